#!/usr/bin/env bash
# Builds the fuzz targets with clang (build/fuzz, or $ZORV_FUZZ_BUILD_DIR) and runs each for
# ZORV_FUZZ_SECONDS seconds (default 5) on its seed corpus, several at once (ZORV_JOBS, or one
# per core), failing on any crash, leak or sanitizer report. Without clang it says so and does
# nothing. Names given run only those targets ("scripts/fuzz.sh png wav"). A longer hunt:
# ZORV_FUZZ_SECONDS=600 scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is missing; the fuzz targets are left out"
  exit 0
fi
build_dir=${ZORV_FUZZ_BUILD_DIR:-build/fuzz}
seconds=${ZORV_FUZZ_SECONDS:-5}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S fuzz -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
jobs=()
[ -z "${ZORV_JOBS:-}" ] || jobs=(-j "$ZORV_JOBS")
cmake --build "$build_dir" "${jobs[@]}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/targets/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
dict_of() {
  case "$1" in
    save_text) echo fuzz/dict/save_text.dict ;;
    settings) echo fuzz/dict/settings.dict ;;
    object_template|string_table|save_file|save_record|save_lines|credential_store|faults_file|server_replies) echo fuzz/dict/json.dict ;;
    http_request) echo fuzz/dict/http.dict ;;
  esac
}
# run_one: one target for its budget; new finds go to a scratch corpus, the checked-in seeds
# stay as they are. Its outcome lands in $build_dir/<name>.status.
run_one() {
  local name=$1 work="$build_dir/corpus/$1" dict
  mkdir -p "$work" "$build_dir/crashes"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0
                 -artifact_prefix="$build_dir/crashes/$name-")
  dict=$(dict_of "$name")
  [ -z "$dict" ] || options+=(-dict="$dict")
  if "$build_dir/fuzz_$name" "${options[@]}" "$work" "fuzz/corpus/$name" >"$build_dir/$name.log" 2>&1; then
    echo clean >"$build_dir/$name.status"
  else
    echo failed >"$build_dir/$name.status"
  fi
}
# The targets run side by side, as many at once as ZORV_JOBS or the cores allow.
parallel=${ZORV_JOBS:-$(nproc)}
running=0
for name in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
  run_one "$name" &
  running=$((running + 1))
done
wait
failed=()
for name in "${targets[@]}"; do
  if [ "$(cat "$build_dir/$name.status" 2>/dev/null)" = clean ]; then
    echo "fuzz: $name ran ${seconds}s clean"
  else
    echo "fuzz: $name FAILED (log $build_dir/$name.log, input under $build_dir/crashes/)"
    tail -40 "$build_dir/$name.log"
    failed+=("$name")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: failed: ${failed[*]}"; exit 1; }
