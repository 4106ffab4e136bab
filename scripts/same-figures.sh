#!/usr/bin/env bash
# same-figures.sh ZORV RESOURCES: runs the main job twice in one data directory and once in each
# of two brand-new ones, and fails, printing the difference, unless all four print the same
# figures. Wall times and frame rates are left out: they are the machine's, not the game's.
set -euo pipefail
zorv=$1
resources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

figures() {  # figures DATA_DIR OUT
  "$zorv" --data-dir "$1" --resources "$resources" |
    sed -E -e 's/ in [0-9.]+ ms wall time//' -e 's/, [0-9.]+ simulated frames\/s//' >"$2"
}

mkdir "$work/used" "$work/fresh1" "$work/fresh2"
figures "$work/used" "$work/first.txt"
figures "$work/used" "$work/again.txt"
figures "$work/fresh1" "$work/fresh1.txt"
figures "$work/fresh2" "$work/fresh2.txt"
status=0
for run in again fresh1 fresh2; do
  if ! diff -u "$work/first.txt" "$work/$run.txt"; then
    echo "same-figures: the $run run printed other figures than the first" >&2
    status=1
  fi
done
[ "$status" -ne 0 ] || cat "$work/first.txt"
exit "$status"
