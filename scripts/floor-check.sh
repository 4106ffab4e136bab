#!/usr/bin/env bash
# The include floors of docs/ARCHITECTURE.md, checked by grep: prints every include line that
# reaches above its folder's floor and fails when there is one. Run from anywhere.
set -uo pipefail
cd "$(dirname "$0")/.."

# floor NAME "FOLDERS" "ALLOWED PREFIXES": the include lines of FOLDERS that name no allowed folder.
status=0
floor() {
  local name=$1 folders=$2 allowed=$3 pattern="" prefix lines
  for prefix in $allowed; do pattern="$pattern\|\"$prefix/"; done
  # shellcheck disable=SC2086
  lines=$(grep -rn $pageFolders '#include "' $folders 2>/dev/null | grep -v "${pattern#\\|}")
  if [ -n "$lines" ]; then
    echo "floor-check: $name reach above their floor:"
    echo "$lines"
    status=1
  fi
}

engine="engine testing"
core="$engine core"
# The page folders (floor 3: hud results rewards shop blindbox seasonal weapons outfits home server
# payment layout) may include every floor; no floor below may include them, which the lists below keep.
# The page kit and the small services: what every floor above may use.
lower="ui analytics tasks events guide"
runs="level player monsters pickups run visuals"
# The live events' pages (events/ranking, events/ladder, events/pages, events/detail, events/prize)
# are page folders inside a small service's folder: they stand on the page floor, so the lower
# floors' check leaves them out.
pageFolders="--exclude-dir=ranking --exclude-dir=ladder --exclude-dir=pages --exclude-dir=detail --exclude-dir=prize"

floor "engine/" "engine" "$engine"
floor "core/" "core" "$core"
# The guide's service is of the small services; its overlay, triggers and pages are page folders.
for folder in $lower; do
  if [ "$folder" = guide ]; then
    floor "guide/" "$(ls guide/*.h guide/*.cpp 2>/dev/null | tr '\n' ' ')" "$core guide"
  else
    floor "$folder/" "$folder" "$core $folder"
  fi
done
floor "the run's folders ($runs)" "$runs" "$core $lower $runs"
# services/ stands on the run's folders and below: of events/ and guide/ only their top-level
# headers (every subfolder of theirs is a page folder); its tests may reach the composed game above.
floor "services/" "$(find services \( -name '*.h' -o -name '*.cpp' \) ! -name '*_test.cpp' | tr '\n' ' ')" "$core ui analytics tasks $runs services events/[A-Za-z0-9_]*\.h\"\|\"guide/[A-Za-z0-9_]*\.h\"\|\"core"
[ $status -eq 0 ] && echo "floor-check: every folder includes only its floor and those below"
exit $status
