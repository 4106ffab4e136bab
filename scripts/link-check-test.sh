#!/usr/bin/env bash
# Plants objects in a scratch folder shaped like the game library's (a file's object by its path,
# a unity batch by its folder) and fails when the link check lets a climb through or refuses a
# lawful need.
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
compiler=${CXX:-c++}

# object PATH SOURCE: PATH (below the scratch library) compiled from SOURCE.
object() {
  mkdir -p "$scratch/$2/$(dirname "$1")"
  printf '%s\n' "$3" >"$scratch/source.cpp"
  "$compiler" -c -o "$scratch/$2/$1" "$scratch/source.cpp"
}

failures=0
# expect CASE refuses|passes EXPECTED: runs the check on the case's library.
expect() {
  local name=$1 want=$2 expected=${3:-} output
  if output=$("$scripts/link-check.sh" "$scratch/$name" 2>&1); then
    [ "$want" = passes ] && return
    echo "link-check-test: let through $name"
  else
    if [ "$want" = refuses ] && [[ $output == *"$expected"* ]]; then return; fi
    echo "link-check-test: $name: wanted it to $want${expected:+ saying \"$expected\"}, got:"
    echo "$output"
  fi
  failures=$((failures + 1))
}

page='int PlantedPageAnswer() { return 7; }'
asks='int PlantedPageAnswer(); int Ask() { return PlantedPageAnswer(); }'
object core/services/Planted.cpp.o core-asks-a-page "$asks"
object home/Planted.cpp.o core-asks-a-page "$page"
expect core-asks-a-page refuses "core/ needs _Z17PlantedPageAnswerv, which only home/ defines"

object Unity/unity_services_0_cxx.cxx.o batch-climb "$asks"
object Unity/unity_shop_1_cxx.cxx.o batch-climb "$page"
expect batch-climb refuses "services/ needs _Z17PlantedPageAnswerv, which only shop/ defines"

object run/Planted.cpp.o run-asks-an-event-page "$asks"
object events/ladder/Planted.cpp.o run-asks-an-event-page "$page"
expect run-asks-an-event-page refuses "run/ needs _Z17PlantedPageAnswerv, which only events/ladder/ defines"

object home/Planted.cpp.o page-asks-core "$asks"
object core/Planted.cpp.o page-asks-core "$page"
expect page-asks-core passes

object core/Planted.cpp.o core-asks-a-library 'int puts(const char*); int Ask() { return puts("x"); }'
expect core-asks-a-library passes

[ $failures -eq 0 ] && echo "link-check-test: the link check refuses every planted climb and lets the rest through"
exit $((failures > 0))
