#!/usr/bin/env bash
# Installs what is missing, builds the game, its tools and its resources (not the tests and
# benchmarks, which ./test.sh builds), and runs the game's main job headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh --target zorv zorv-save zorv-content zorv_content
exec "${ZORV_BUILD_DIR:-build}/app/zorv" "$@"
