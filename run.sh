#!/usr/bin/env bash
# Installs what is missing, builds the game as a player gets it (its tools and resources; not the
# tests, benchmarks and developer tools, which ./test.sh builds in build/) into build-game/, and
# starts the game: in its window where there is a display, else (or with --headless) the headless
# main job. An option that picks what to run (--headless, --window, --screenshot, --record-input,
# --help) is passed on as it is.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export ZORV_BUILD_DIR=${ZORV_BUILD_DIR:-build-game}
ZORV_PLAYER_BUILD=1 scripts/build.sh --target zorv zorv-save zorv-content zorv_content
if ! printf '%s\n' "$@" | grep -qxE -- '--(headless|window|screenshot|record-input|help)(=.*)?|-h'; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    set -- --window "$@"
  else
    echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset); running the headless main job" >&2
  fi
fi
exec "$ZORV_BUILD_DIR/app/zorv" "$@"
