#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game's main job headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
exec "${ZORV_BUILD_DIR:-build}/app/zorv" "$@"
