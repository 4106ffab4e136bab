#!/usr/bin/env bash
# The include floors of docs/ARCHITECTURE.md. Every top-level folder stands on exactly one floor;
# a folder may include its own floor and those below it. Prints every include line that breaks
# that and fails when there is one, and fails on a folder no floor names.
#
#   floor-check.sh [ROOT]                       check the tree at ROOT (default: this repository)
#   floor-check.sh --count-pages [ROOT]         page-to-page include lines and two-way page pairs
#   floor-check.sh --shrink-allow-lists [ROOT]  drop the allow-list lines the tree no longer needs
#
# Two lists hold the include lines that break a rule today, one `file:included-path` a line. They
# only shrink: a line the tree no longer needs fails the check until it is removed.
#   scripts/services-climbs.allow  services/ files that still include a page folder (to empty)
#   scripts/page-includes.allow    a page folder's non-test file including another page folder's
set -euo pipefail

mode=check
case "${1:-}" in
  --count-pages | --shrink-allow-lists) mode=${1#--}; shift ;;
  --*) echo "floor-check: unknown option $1" >&2; exit 2 ;;
esac
scripts=$(cd "$(dirname "$0")" && pwd)
cd "${1:-$scripts/..}"

# The floors and the page folders.
source "$scripts/floors.sh"

servicesAllowList=scripts/services-climbs.allow
pageAllowList=scripts/page-includes.allow

status=0
unknownFolder() {
  [ "$mode" = check ] && echo "floor-check: $1"
  status=1
}

# Every top-level folder is on a floor; build output (ignored by git) and hidden folders are not
# the tree's.
known=" $ground $core $floor1 $run $services $pages $top $tooling "
# No folder is on two floors.
for dir in $(tr ' ' '\n' <<<"$known" | sort | uniq -d); do
  unknownFolder "$dir/ is on two floors in scripts/floors.sh"
done
for dir in */; do
  dir=${dir%/}
  case $dir in build*) continue ;; esac
  if [[ $known != *" $dir "* ]]; then
    unknownFolder "$dir/ is on no floor: name it on one in scripts/floors.sh"
  fi
done
for parent in events guide; do
  for dir in "$parent"/*/; do
    [ -d "$dir" ] || continue
    dir=${dir%/}
    if [[ " $pageSubfolders " != *" $dir "* ]]; then
      unknownFolder "$dir/ is no known page folder of $parent/: name it in scripts/floors.sh"
    fi
  done
done

# A main-job stage (a `*Report` file, or the `namespace ...Report` that holds a stage's Run) lives in
# app/stages/ only.
while IFS= read -r stage; do
  [ -n "$stage" ] && unknownFolder "a main-job stage outside app/stages/: $stage"
done < <(find . -path ./build\* -prune -o -path ./app/stages -prune -o -type f \
           \( -name '*Report.cpp' -o -name '*Report.h' \) -print | sed 's#^\./##' | sort
         grep -rlIE --exclude='*.md' --exclude-dir='build*' --exclude-dir=.git '^\s*namespace\s+[A-Za-z_0-9]*Report\b' . 2>/dev/null |
           grep -vE '^\./(build|app/stages/)' | sed 's#^\./##' | sort)

# Every include line of the code, in any spelling and in a file of any ending (`#include <home/x.h>`,
# `#  include "x.h"`, `#include "../home/x.h"` in an .ipp, `#include MACRO`); text files only, the
# READMEs aside.
codeFolders=()
for dir in $ground $core $floor1 $run $services $pages $top $tooling; do
  [ -d "$dir" ] && codeFolders+=("$dir")
done
includeLines() {
  grep -rnIE --exclude='*.md' '^\s*#\s*include\b' "${codeFolders[@]}" || true
}
# Every macro the code defines as a header's name (`#define NAME "x.h"`), "NAME path" a line, so
# an include by that macro is judged by the header it names.
macroHeaders() {
  grep -rhIE --exclude='*.md' '^\s*#\s*define\s+[A-Za-z_][A-Za-z0-9_]*\s+[<"][^">]+[">]' "${codeFolders[@]}" |
    sed -E 's/^\s*#\s*define\s+([A-Za-z_][A-Za-z0-9_]*)\s+[<"]([^">]+)[">].*/\1 \2/' || true
}
macroList=$(mktemp)
trap 'rm -f "$macroList"' EXIT
macroHeaders >"$macroList"

# Judges each include line by its included path alone (a comment after it counts for nothing).
includeLines | awk -v mode="$mode" \
  -v ground="$ground" -v core="$core" -v floor1="$floor1" -v run="$run" -v services="$services" \
  -v pages="$pages" -v top="$top" -v tooling="$tooling" -v pageSubfolders="$pageSubfolders" \
  -v servicesList="$servicesAllowList" -v pageList="$pageAllowList" -v macroList="$macroList" '
function setFloor(name, rank, folders,   n, i, f) {
  n = split(folders, f, " ")
  for (i = 1; i <= n; i++) floorOf[f[i]] = name
  rankOf[name] = rank
}
# A page subfolder of events/ or guide/ is a unit of its own; any other path is its top folder.
function unitOf(path,   parts, n) {
  n = split(path, parts, "/")
  if (n > 2 && ((parts[1] "/" parts[2]) in pageSubfolder)) return parts[1] "/" parts[2]
  return parts[1]
}
function floorOfUnit(unit) { return (unit in pageSubfolder) ? "pages" : floorOf[unit] }
# The path FILE includes as PATH names, from the root of the tree: a path the include spells from its
# own folder ("./x.h", "../home/x.h", or a file beside it) resolved and made plain; any other as
# spelt.
function resolved(file, path,   dir, joined, parts, n, i, out, m) {
  dir = file; sub(/\/[^\/]*$/, "", dir)
  if (path ~ /^\.\.?\//) joined = dir "/" path
  else if (!(unitOf(path) in floorOf) && !(unitOf(path) in pageSubfolder) && (getline junk < (dir "/" path)) >= 0) {
    close(dir "/" path); joined = dir "/" path
  } else return path
  n = split(joined, parts, "/"); m = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "." || parts[i] == "") continue
    if (parts[i] == "..") { if (m > 0) m--; else return "../" path; continue }
    out[++m] = parts[i]
  }
  joined = out[1]
  for (i = 2; i <= m; i++) joined = joined "/" out[i]
  return joined
}
# The test side of a page folder: its tests and the fixtures only tests include.
function isTestSide(file) { return file ~ /_test\.cpp$/ || file ~ /Fixture\.(h|cpp)$/ }
function readList(file, entries,   line) {
  while ((getline line < file) > 0) {
    if (line ~ /^[ \t]*(#|$)/) continue
    entries[line] = 0
  }
  close(file)
}
# Why FILE may not include PATH, or "" when it may; "page" for a page-to-page line of a non-test
# file, which its allow-list decides.
function refusal(file, path,   fileUnit, pathUnit, fileFloor, pathFloor, isTest) {
  fileUnit = unitOf(file); pathUnit = unitOf(path)
  fileFloor = floorOfUnit(fileUnit); pathFloor = floorOfUnit(pathUnit)
  if (pathFloor == "" || pathUnit == "testing") return ""   # a library header; the test fixtures
  isTest = file ~ /_test\.cpp$/
  if (path ~ /Fixture\.h$/ && !isTestSide(file) && fileFloor != "tooling") return "only tests include a test fixture (" path ")"
  if (fileFloor == "pages" && pathFloor == "services" && !isTestSide(file))
    return "a page reaches services/ only through its core/services/ interface (Factory()->Get...)"
  if (pathUnit == "startup") {
    if (fileUnit == "startup" || fileUnit == "app" || fileUnit == "bench" || file ~ /^testing\/game\//) return ""
    return "only startup/, app/, bench/ and testing/game/ include startup/"
  }
  if (pathUnit == "app") {
    if (fileUnit == "app" || fileFloor == "tooling") return ""
    if (isTest && path ~ /^app\/zorv-server\//) return ""
    return "only app/ includes app/ (a test may use the local game server, app/zorv-server/)"
  }
  if (pathFloor == "tooling") return fileFloor == "tooling" ? "" : "game code includes no tooling folder"
  if (fileFloor == "tooling" || fileFloor == "top") return ""
  if (rankOf[pathFloor] > rankOf[fileFloor]) return fileFloor " may not include " pathFloor
  if (pathFloor != fileFloor || pathUnit == fileUnit) return ""
  if (fileFloor == "floor 1") return "a floor 1 folder includes only itself and the floors below"
  if (fileFloor == "pages" && !isTest) return "page"
  return ""
}
BEGIN {
  setFloor("ground", 0, ground); setFloor("core", 1, core); setFloor("floor 1", 2, floor1)
  setFloor("the run", 3, run); setFloor("services", 4, services); setFloor("pages", 5, pages)
  setFloor("top", 6, top); setFloor("tooling", 7, tooling)
  n = split(pageSubfolders, subs, " ")
  for (i = 1; i <= n; i++) pageSubfolder[subs[i]] = 1
  readList(servicesList, servicesAllowed)
  readList(pageList, pageAllowed)
  while ((getline line < macroList) > 0) { split(line, m, " "); macroHeader[m[1]] = m[2] }
  close(macroList)
  bad = 0; pageLines = 0
}
{
  file = $0; sub(/:.*/, "", file)
  if (match($0, /#[ \t]*include[ \t]*[<"][^">]+[">]/)) {
    path = substr($0, RSTART, RLENGTH); sub(/^[^<"]*[<"]/, "", path); sub(/[">]$/, "", path)
  } else if (match($0, /#[ \t]*include[ \t]+[A-Za-z_][A-Za-z0-9_]*/)) {
    # An include by macro: judged by the header the tree defines it as; a macro the tree does not
    # define is a library header (FreeType: FT_FREETYPE_H), which only the ground that wraps the
    # libraries may use.
    macro = substr($0, RSTART, RLENGTH); sub(/^#[ \t]*include[ \t]+/, "", macro)
    if (macro in macroHeader) path = macroHeader[macro]
    else if (unitOf(file) == "engine" || floorOfUnit(unitOf(file)) == "tooling") next
    else { complain("floor-check: an include by a macro the tree does not define (name the header): " $0); next }
  } else {
    complain("floor-check: an include line that names no header: " $0); next
  }
  path = resolved(file, path)
  if (path ~ /^\.\.\//) { complain("floor-check: an include that climbs out of the tree: " $0); next }
  why = refusal(file, path)
  if (why == "") next
  entry = file ":" path
  if (why == "page") {
    pageLines++; pairs[unitOf(file) " " unitOf(path)] = 1
    if (entry in pageAllowed) { pageAllowed[entry] = 1; next }
    complain("floor-check: a page folder includes another page folder (" pageList " does not list it): " $0)
    next
  } else if (floorOfUnit(unitOf(file)) == "services" && (entry in servicesAllowed)) {
    servicesAllowed[entry] = 1; next
  }
  complain("floor-check: " why ": " $0)
}
function complain(message) {
  if (mode == "check") print message
  bad = 1
}
function reportUnused(list, entries,   entry) {
  for (entry in entries) if (!entries[entry]) {
    complain("floor-check: " list " lists " entry ", which the tree no longer needs: remove the line")
  }
}
function shrink(list, entries,   line, kept) {
  kept = list ".kept"
  while ((getline line < list) > 0)
    if (line ~ /^[ \t]*(#|$)/ || entries[line]) print line > kept
  close(list); close(kept)
  system("touch \"" kept "\" && mv \"" kept "\" \"" list "\"")
}
END {
  if (mode == "count-pages") {
    twoWay = 0
    for (pair in pairs) { split(pair, u, " "); if (u[1] < u[2] && ((u[2] " " u[1]) in pairs)) twoWay++ }
    print "page-to-page include lines (non-test) " pageLines ", two-way page pairs " twoWay
    exit 0
  }
  if (mode == "shrink-allow-lists") { shrink(servicesList, servicesAllowed); shrink(pageList, pageAllowed); exit 0 }
  reportUnused(servicesList, servicesAllowed)
  reportUnused(pageList, pageAllowed)
  exit bad
}' || status=1

[ "$mode" = check ] || exit 0
[ $status -eq 0 ] && echo "floor-check: every folder includes only its floor and those below"
exit $status
