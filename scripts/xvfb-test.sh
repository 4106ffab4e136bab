#!/usr/bin/env bash
# Runs a test program's window tests on a virtual display: xvfb-run starts Xvfb for them and
# stops it afterwards. Without xvfb-run the tests are skipped (exit 77, which ctest reports as
# skipped), with a message saying so. ZORV_XVFB_SCREEN sets the display's size (default
# 1280x1024x24).
set -euo pipefail
program="$1"
filter="$2"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-test: xvfb-run is missing (scripts/setup.sh installs xvfb); the window tests are skipped"
  exit 77
fi
ZORV_REQUIRE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 ${ZORV_XVFB_SCREEN:-1280x1024x24}" "$program" --gtest_filter="$filter"
