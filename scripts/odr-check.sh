#!/usr/bin/env bash
# Builds the game program with the one-definition check (ZORV_ODR_CHECK) into build-odr/ (or
# $ZORV_ODR_BUILD_DIR) and fails when two translation units define one class differently: such a
# class compiles cleanly in each file, yet each side reads the other's objects at its own offsets.
# It builds the game as a player gets it (no developer tools), so that build is compiled by every
# test run too; the developer build in build/ compiles the tools.
# ZORV_JOBS limits the compile jobs run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZORV_ODR_BUILD_DIR:-build-odr}
if [ ! -f "$build_dir/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORV_ODR_CHECK=ON \
    -DZORV_BUILD_TESTS=OFF -DZORV_BUILD_BENCH=OFF -DZORV_DEVELOPER_TOOLS=OFF "${launcher[@]}" >/dev/null
fi
jobs=()
[ -z "${ZORV_JOBS:-}" ] || jobs=(-j "$ZORV_JOBS")
if ! cmake --build "$build_dir" "${jobs[@]}" --target zorv; then
  echo "odr-check: the game does not link as one program; look for 'One Definition Rule' above" >&2
  exit 1
fi
echo "odr-check: every class and function has one definition"
