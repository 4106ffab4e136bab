#!/usr/bin/env bash
# The floors at link time: no object of the game library needs a symbol that only a higher floor
# defines (a function a core header declares and a page defines passes every include check but
# climbs when it links). Reads the library's objects with nm: each object's folder is the folder
# its source (or its unity batch, unity_<folder>_N) is of; a symbol an object leaves undefined
# must have a strong definition on its own floor or below, or none in the library at all (a
# library's, the engine's). Prints every climb and fails when there is one.
#
#   link-check.sh OBJECTS   OBJECTS: the game library's object folder (build/CMakeFiles/zorv_game.dir)
#
# The page subfolders of events/ and guide/ share their parent's unity batches: such a batch's
# definitions count as their floor-1 part's and its needs as their pages', so a climb into one of
# their pages, or out of their floor-1 part, is seen only with -DZORV_UNITY_LIBRARIES=OFF.
set -euo pipefail
scripts=$(cd "$(dirname "$0")" && pwd)
objects=${1:?usage: link-check.sh OBJECTS}
[ -d "$objects" ] || { echo "link-check: no object folder $objects" >&2; exit 2; }
source "$scripts/floors.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# folderOf OBJECT: the folder the object's code is of (a page subfolder by its full path).
folderOf() {
  local rel=${1#"$objects"/} name
  name=$(basename "$rel")
  if [[ $name =~ ^unity_([a-z_]+)_[0-9]+_cxx\.cxx\.o$ ]]; then
    echo "${BASH_REMATCH[1]}"
    return
  fi
  rel=${rel%.o}
  local top=${rel%%/*} rest=${rel#*/}
  if [[ " $pageSubfolders " == *" $top/${rest%%/*} "* ]]; then echo "$top/${rest%%/*}"; else echo "$top"; fi
}

found=0
while IFS= read -r -d '' object; do
  folder=$(folderOf "$object")
  [ -n "$folder" ] || continue
  found=1
  nm --defined-only "$object" 2>/dev/null | awk -v f="$folder" '$2 ~ /^[TDBR]$/ {print "def", f, $3}' >>"$work/symbols"
  nm --defined-only "$object" 2>/dev/null | awk -v f="$folder" '$2 ~ /^[VWu]$/ {print "weak", f, $3}' >>"$work/symbols"
  # A batch of events/ or guide/ holds their pages too: what it needs is judged as a page's.
  user=$folder
  [[ $(basename "$object") == unity_* && ( $folder == events || $folder == guide ) ]] && user="$folder/(pages)"
  nm -u "$object" 2>/dev/null | awk -v f="$user" '{print "use", f, $2}' >>"$work/symbols"
done < <(find "$objects" -name '*.o' -print0)
[ $found -eq 1 ] || { echo "link-check: no objects under $objects" >&2; exit 2; }

awk -v core="$core" -v floor1="$floor1" -v run="$run" -v services="$services" -v pages="$pages" \
  -v top="$top" -v pageSubfolders="$pageSubfolders" '
function setRank(folders, rank,   n, i, f) { n = split(folders, f, " "); for (i = 1; i <= n; i++) rankOf[f[i]] = rank }
BEGIN {
  setRank(core, 1); setRank(floor1, 2); setRank(run, 3); setRank(services, 4); setRank(pages, 5)
  setRank(pageSubfolders, 5); setRank(top, 6); rankOf["events/(pages)"] = 5; rankOf["guide/(pages)"] = 5
  bad = 0
}
!($2 in rankOf) { next }
$1 == "def" || $1 == "weak" {
  r = rankOf[$2]
  if (!($3 in lowest) || r < lowest[$3]) lowest[$3] = r
  if ($1 == "def" && (!($3 in definer) || r < rankOf[definer[$3]])) definer[$3] = $2
  next
}
$1 == "use" { uses[$2 " " $3] = 1 }
END {
  for (u in uses) {
    split(u, p, " "); folder = p[1]; symbol = p[2]
    if (!(symbol in definer) || lowest[symbol] <= rankOf[folder]) continue
    print "link-check: " folder "/ needs " symbol ", which only " definer[symbol] "/ defines (a higher floor)"
    bad = 1
  }
  exit bad
}' "$work/symbols" | sort || { echo "link-check: an object needs what only a higher floor defines: the declaration belongs with its definition, or the definition below"; exit 1; }
echo "link-check: no object of the game library needs a higher floor's symbol"
