#!/usr/bin/env bash
# Installs what is missing, builds the game as a player gets it (its tools and resources, no tests,
# benchmarks or developer tools) into build-game/, and runs the game's main job headless. The
# developer build, with the tools, is the one ./test.sh makes in build/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export ZORV_BUILD_DIR=${ZORV_BUILD_DIR:-build-game}
ZORV_PLAYER_BUILD=1 scripts/build.sh --target zorv zorv-save zorv-content zorv_content
exec "$ZORV_BUILD_DIR/app/zorv" "$@"
