#!/usr/bin/env bash
# Installs what is missing, builds, checks that every class has one definition, and runs every
# test (ZORV_JOBS at once, else one per core). Non-zero exit on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
# Two different definitions of one class link silently in the build above; this build refuses them.
scripts/odr-check.sh
ctest --test-dir "${ZORV_BUILD_DIR:-build}" --output-on-failure -j"${ZORV_JOBS:-$(nproc)}" "$@"
# Every test program once more as a whole, its tests shuffled with one seed for the pass.
scripts/shuffled-tests.sh
# Every parser under the fuzzer for a short budget (ZORV_FUZZ_SECONDS each, default 5).
scripts/fuzz.sh
