#!/usr/bin/env bash
# Plants each include the floor check must refuse, one at a time, in a scratch copy of the tree's
# code and allow-lists, and fails when the check lets one through (or refuses the clean copy).
set -euo pipefail
source="$(cd "$(dirname "$0")/.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The copy holds what the check reads: every top-level folder, its code files and the allow-lists.
mkdir "$scratch/clean"
(cd "$source" && for dir in */; do
  case $dir in build*) continue ;; esac
  mkdir -p "$scratch/clean/$dir"
done && find . -path ./build\* -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' -o -name '*.allow' \) \
  -print | xargs cp --parents -t "$scratch/clean")
mkdir -p "$scratch/clean/events" "$scratch/clean/guide"

if ! "$source/scripts/floor-check.sh" "$scratch/clean" >/dev/null; then
  echo "floor-check-test: the check refuses the clean copy of the tree"
  exit 1
fi

failures=0
# refuses CASE FILE LINE EXPECTED: appends LINE to FILE in the copy; the check must fail and print
# EXPECTED. The copy is put back as it was afterwards.
refuses() {
  local name=$1 file=$2 line=$3 expected=$4 tree="$scratch/clean" output
  local newFolder
  newFolder=$(first_missing_folder "$tree" "$(dirname "$file")")
  [ -f "$tree/$file" ] && cp "$tree/$file" "$scratch/kept"
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$line" >>"$tree/$file"
  if output=$("$source/scripts/floor-check.sh" "$tree" 2>&1); then
    echo "floor-check-test: let through $name ($file: $line)"
    failures=$((failures + 1))
  elif [[ $output != *"$expected"* ]]; then
    echo "floor-check-test: refused $name without saying \"$expected\":"
    echo "$output"
    failures=$((failures + 1))
  fi
  if [ -f "$scratch/kept" ]; then mv "$scratch/kept" "$tree/$file"; else rm "$tree/$file"; fi
  [ -z "$newFolder" ] || rm -r "${tree:?}/$newFolder"
}

# first_missing_folder TREE FOLDER: the outermost folder of FOLDER that TREE does not have yet.
first_missing_folder() {
  local tree=$1 folder=$2 path="" part
  IFS=/ read -ra parts <<<"$folder"
  for part in "${parts[@]}"; do
    path=${path:+$path/}$part
    [ -d "$tree/$path" ] || { echo "$path"; return; }
  done
}

home='home/GameDataLocalImpl.h'
refuses "an angle-bracket include" level/Planted.h "#include <$home>" "level/Planted.h:1:"
refuses "spaces after the #" level/Planted.h "#  include \"$home\"" "level/Planted.h:1:"
refuses "indented include" level/Planted.h "   #include\"$home\"" "level/Planted.h:1:"
refuses "a comment naming an allowed folder" level/Planted.h "#include \"$home\"  // \"core/\" engine/" \
  "level/Planted.h:1:"
for name in pages detail ranking ladder prize; do
  refuses "a small service's new $name/ folder" "tasks/$name/Planted.h" "#include \"$home\"" \
    "tasks/$name/Planted.h:1:"
done
refuses "a new subfolder of guide/" guide/hints/Planted.h "// nothing" "guide/hints/ is no known page folder"
refuses "a new subfolder of events/" events/board/Planted.h "// nothing" "events/board/ is no known page folder"
refuses "an unknown top-level folder" gadgets/Planted.h "// nothing" "gadgets/ is on no floor"
refuses "a page including startup/" home/Planted.h '#include "startup/ServiceComposition.h"' \
  "only startup/, app/, bench/ and testing/game/ include startup/"
refuses "a page including app/" hud/Planted.h '#include "app/stages/RecordedRun.h"' "only app/ includes app/"
refuses "startup/ including app/" startup/Planted.h '#include "app/stages/RecordedRun.h"' "only app/ includes app/"
refuses "a page include not on the list" home/Planted.h '#include "shop/ZorvMarketSale.h"' \
  "a page folder includes another page folder"
refuses "services/ including a page folder" services/time/Planted.h "#include \"$home\"" \
  "services may not include pages"
refuses "a floor 1 folder including another" ui/Planted.h '#include "tasks/TaskService.h"' \
  "a floor 1 folder includes only itself"
refuses "a page including services/" home/Planted.cpp '#include "services/net/GameGate.h"' \
  "a page reaches services/ only through its core/services/ interface"
refuses "a page header including services/" events/ladder/Planted.h '#include <services/rewards/RewardNeighbours.h>' \
  "events/ladder/Planted.h:1:"
refuses "a climb spelt from the own folder" level/Planted.h "#include \"../home/GameDataLocalImpl.h\"" \
  "level/Planted.h:1:"
refuses "a climb spelt from the own folder with dots" level/sub/Planted.h "#include \"./../../home/GameDataLocalImpl.h\"" \
  "level/sub/Planted.h:1:"
refuses "a climb out of the tree" level/Planted.h '#include "../../outside.h"' "climbs out of the tree"
refuses "a file of another ending" level/Planted.ipp "#include \"$home\"" "level/Planted.ipp:1:"
refuses "an include by an undefined macro" hud/Planted.cpp '#include ZORV_PLANTED_HEADER' \
  "an include by a macro the tree does not define"
refuses "an include by a macro naming a page header" level/Planted.h \
  "$(printf '#define ZORV_PLANTED_HEADER "%s"\n#include ZORV_PLANTED_HEADER' "$home")" "level/Planted.h:2:"
refuses "a game file including a test fixture" shop/Planted.cpp '#include "shop/ShopPurchaseFixture.h"' \
  "only tests include a test fixture"
refuses "a stage outside app/stages" shop/PlantedReport.cpp "// nothing" "a main-job stage outside app/stages/: shop/PlantedReport.cpp"
refuses "a stage's namespace outside app/stages" shop/Planted.cpp "namespace PlantedReport { bool Run(); }" \
  "a main-job stage outside app/stages/: shop/Planted.cpp"
refuses "an allow-list line no longer needed" scripts/page-includes.allow "home/Gone.cpp:shop/Gone.h" \
  "remove the line"

[ $failures -eq 0 ] && echo "floor-check-test: the floor check refuses every planted include and folder"
exit $((failures > 0))
