#!/usr/bin/env bash
# Runs every test program whole, its tests in a shuffled order, so that a test leaning on what an
# earlier one left behind fails here (ctest runs each test in a process of its own, where such a
# dependence never shows). One seed for the whole pass: ZORV_SHUFFLE_SEED, else one drawn now,
# printed so that a failing order can be played again. ZORV_JOBS programs at once, else one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZORV_BUILD_DIR:-build}
seed=${ZORV_SHUFFLE_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}
echo "shuffled tests: seed $seed (ZORV_SHUFFLE_SEED=$seed plays this order again)"
logs="$build_dir/shuffled"
mkdir -p "$logs"
programs=()
for program in "$build_dir"/zorv_*_tests; do
  name=$(basename "$program")
  # The window and GPU programs need a display; ctest gives them a virtual one.
  case "$name" in zorv_engine_window_tests|zorv_engine_gpu_tests) continue ;; esac
  [ -x "$program" ] && programs+=("$program")
done
export seed logs
run_one() {
  local name
  name=$(basename "$1")
  if ZORV_SOURCE_DIR="$PWD" "$1" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"$logs/$name.log" 2>&1; then
    echo "clean" >"$logs/$name.status"
  else
    echo "failed" >"$logs/$name.status"
    echo "shuffled tests: $name failed with seed $seed (see $logs/$name.log)"
    # CI keeps only this output, so the failing tests and their first complaint go with it.
    grep -E '^\[  FAILED  \]|Failure$|^Expected|^  Actual|Which is|^Value of' "$logs/$name.log" | head -40 | sed "s/^/  $name: /" || true
    tail -n 3 "$logs/$name.log" | sed "s/^/  $name (last lines): /"
  fi
}
export -f run_one
rm -f "$logs"/*.status
printf '%s\n' "${programs[@]}" | xargs -P "${ZORV_JOBS:-$(nproc)}" -I{} bash -c 'run_one "$1"' _ {}
failed=$( (grep -l failed "$logs"/*.status 2>/dev/null || true) | wc -l)
echo "shuffled tests: ${#programs[@]} programs, $failed failed"
[ "$failed" -eq 0 ]
