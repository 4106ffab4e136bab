#!/usr/bin/env bash
# same-figures.sh ZORV RESOURCES: runs the main job once in each of three brand-new data
# directories, and fails, printing the difference, unless all three print the same figures; then
# runs it again in the first one, and fails unless that start reads the user record the first run
# left (a run's payout stays in the save) and every other line is the first run's: the stages on
# saves of their own, a fresh player's included, take nothing from the player's. Wall times and
# frame rates are left out: they are the machine's, not the game's.
# same-figures.sh --at-once ZORV RESOURCES: runs three main jobs at the same time, each in a
# data directory of its own, and fails unless each ends well, says no error, prints the recorded
# run as the checked-in input/FirstLevel.expected has it, and all three print the same figures:
# game processes side by side share no folder.
# --runs N: N main jobs at once instead of three. --busy: every core is kept busy (one `yes` per
# core) while they run, and the load ends with the script: the figures are the game's, whatever
# else the machine does.
set -euo pipefail
at_once=false
runs_at_once=3
busy=false
while [ $# -gt 0 ]; do
  case "$1" in
    --at-once) at_once=true ;;
    --runs) runs_at_once=$2; shift ;;
    --busy) busy=true ;;
    *) break ;;
  esac
  shift
done
zorv=$1
resources=$2
work=$(mktemp -d)
load=()
stop_load() {
  local pid
  for pid in "${load[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${load[@]}"; do wait "$pid" 2>/dev/null || true; done
  load=()
}
trap 'stop_load; rm -rf "$work"' EXIT
if $busy; then
  for _ in $(seq "$(nproc)"); do
    yes >/dev/null &
    load+=($!)
  done
fi

figures() {  # figures DATA_DIR OUT: the figures into OUT, what the job said on standard error into OUT.err
  local rc=0
  "$zorv" --headless --data-dir "$1" --resources "$resources" 2>"$2.err" |
    sed -E -e 's/ in [0-9.]+ ms wall time//' -e 's/, [0-9.]+ simulated frames\/s//' >"$2" || rc=$?
  cat "$2.err" >&2
  return "$rc"
}

status=0
summoner_patch='的数据  （补丁）$'
if $at_once; then
  runs=()
  for n in $(seq "$runs_at_once"); do runs+=("run$n"); done
  pids=()
  for run in "${runs[@]}"; do
    mkdir "$work/$run"
    figures "$work/$run" "$work/$run.txt" &
    pids+=($!)
  done
  expected=$(cat "$resources/input/FirstLevel.expected")
  for i in "${!runs[@]}"; do
    run=${runs[$i]}
    if ! wait "${pids[$i]}"; then
      echo "same-figures: the main job '$run' failed" >&2
      status=1
    fi
    # The summoner's stand-in line is the level's own: a summoner laid as the level walk has
    # moved on takes the previous level's points and says so (the road run meets one).
    if grep '^\[error\]' "$work/$run.txt.err" | grep -qv "$summoner_patch"; then
      echo "same-figures: the main job '$run' said:" >&2
      grep '^\[error\]' "$work/$run.txt.err" | grep -v "$summoner_patch" >&2
      status=1
    fi
    if ! grep -qxF "zorv: $expected" "$work/$run.txt"; then
      echo "same-figures: the main job '$run' did not play the recorded run as input/FirstLevel.expected says" >&2
      status=1
    fi
  done
  stop_load
  compared=("${runs[@]:1}")
  first=$work/${runs[0]}.txt
else
  mkdir "$work/used" "$work/fresh1" "$work/fresh2"
  figures "$work/used" "$work/first.txt"
  figures "$work/used" "$work/again.txt"
  figures "$work/fresh1" "$work/fresh1.txt"
  figures "$work/fresh2" "$work/fresh2.txt"
  compared=(fresh1 fresh2)
  first=$work/first.txt
  left=$(sed -nE 's/^zorv: user record at the end: ([^;]*)$/\1/p' "$first")
  found=$(sed -nE 's/^zorv: user record at start: ([^;]*);.*/\1/p' "$work/again.txt")
  if [ -z "$left" ] || [ "$left" != "$found" ]; then
    echo "same-figures: the first run left \"${left:-nothing}\" in the save, the next start read \"${found:-nothing}\"" >&2
    status=1
  fi
  if ! diff -u --label first --label again <(grep -v '^zorv: user record at ' "$first") \
    <(grep -v '^zorv: user record at ' "$work/again.txt"); then
    echo "same-figures: the run in the used data directory printed other figures than the first, besides its user record" >&2
    status=1
  fi
fi
for run in "${compared[@]}"; do
  if ! diff -u "$first" "$work/$run.txt"; then
    echo "same-figures: the $run run printed other figures than the first" >&2
    status=1
  fi
done
[ "$status" -ne 0 ] || cat "$first"
exit "$status"
