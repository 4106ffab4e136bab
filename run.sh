#!/usr/bin/env bash
# Installs what is missing, builds the game, its tools and its resources (not the tests and
# benchmarks, which ./test.sh builds), and starts the game: in its window where there is a
# display, else (or with --headless) the headless main job. An option that picks what to run
# (--headless, --window, --screenshot, --record-input, --help) is passed on as it is.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh --target zorv zorv-save zorv-content zorv_content
if ! printf '%s\n' "$@" | grep -qxE -- '--(headless|window|screenshot|record-input|help)(=.*)?|-h'; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    set -- --window "$@"
  else
    echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset); running the headless main job" >&2
  fi
fi
exec "${ZORV_BUILD_DIR:-build}/app/zorv" "$@"
