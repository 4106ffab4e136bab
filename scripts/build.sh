#!/usr/bin/env bash
# Configures and builds into build/ (or $ZORV_BUILD_DIR): everything, or the targets given
# ("--target zorv zorv-save"). ZORV_JOBS limits the compile jobs run at once (default: ninja's,
# one per core and two more). ZORV_PLAYER_BUILD=1 configures a new folder as the game a player
# gets: without the tests, the benchmarks and the developer tools (./run.sh builds so).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZORV_BUILD_DIR:-build}
# The compiler cache keys on paths below the checkout and leaves the build folder out of the key,
# so two checkouts share their compiles (an object's recorded build folder may then be the other
# checkout's, which only a debugger reads); precompiled headers are cached too once their time
# stamps are left out of the key.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
# One build at a time in a folder: ./run.sh started beside ./test.sh waits for its build instead of
# running a second ninja over the same outputs.
mkdir -p "$build_dir"
exec 9>"$build_dir/.build.lock"
if ! flock -n 9; then
  echo "build: another build is running in $build_dir; waiting for it" >&2
  flock 9
fi
configure=()
if [ "${ZORV_PLAYER_BUILD:-0}" = 1 ]; then
  configure=(-DZORV_BUILD_TESTS=OFF -DZORV_BUILD_BENCH=OFF -DZORV_DEVELOPER_TOOLS=OFF)
fi
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}"
fi
jobs=()
[ -z "${ZORV_JOBS:-}" ] || jobs=(-j "$ZORV_JOBS")
cmake --build "$build_dir" "${jobs[@]}" "$@"
