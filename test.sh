#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Non-zero exit on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
ctest --test-dir "${ZORV_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)" "$@"
# Every parser under the fuzzer for a short budget (ZORV_FUZZ_SECONDS each, default 5).
scripts/fuzz.sh
