#!/usr/bin/env bash
# Pages reach another folder's service through its interface in core/services/, never through its
# implementation: prints every include line (any spelling) of a `*Impl.h` that lies in another
# top-level folder and fails when there is one. Only the composition root (startup/), the
# programs (app/) and what measures or tests the composed game (bench/, fuzz/, testing/, tests)
# know implementations, and so do the component registrations (which name the classes templates
# load). A subfolder of services/
# counts as services/. Run from anywhere; `--refuses-planted` checks that the check itself refuses
# each spelling of such an include, planted in a scratch copy of the tree.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# owner PATH: the folder a path belongs to for this rule (services/x/... -> services).
owner() { local path=$1; echo "${path%%/*}"; }

# check DIR: the violations under DIR, one "file:line: text" each; fails when there is one.
check() {
  local dir=$1 status=0 file line number text target from to
  cd "$dir" || return 2
  while IFS= read -r line; do
    file=${line%%:*}; line=${line#*:}
    number=${line%%:*}; text=${line#*:}
    target=$(sed -E 's/^\s*#\s*include\s*[<"]([^>"]*)[>"].*/\1/' <<<"$text")
    # A path that names no top-level folder is relative to the including file.
    if [ ! -d "$(owner "$target")" ] || [ "$(owner "$target")" = "$target" ]; then
      target=$(realpath -m --relative-to=. "$(dirname "$file")/$target")
    fi
    from=$(owner "$file"); to=$(owner "$target")
    [ "$from" = "$to" ] && continue
    echo "impl-check: $file:$number reaches another folder's implementation: $text"
    status=1
  done < <(grep -rnE --include='*.h' --include='*.cpp' --include='*.inc' \
             '^\s*#\s*include\s*[<"][^>"]*Impl\.h[>"]' . 2>/dev/null \
           | sed 's|^\./||' \
           | grep -vE '^(startup|app|bench|fuzz|testing|build[^/]*)/|(_test\.cpp|_test\.h|Fixture\.h):' \
           | grep -vE 'ComponentRegistration\.cpp:')
  return $status
}

# refuses_planted: a scratch copy of the sources passes, and each planted spelling is refused.
refuses_planted() {
  local scratch status=0 spelling
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' RETURN
  (cd "$root" && find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -print0 \
      | tar -c --null -T - -f -) | tar -x -C "$scratch" -f -
  [ -d "$scratch/core" ] || { echo "impl-check: the scratch copy holds no sources"; return 1; }
  if ! check "$scratch" >/dev/null; then
    echo "impl-check: the unchanged copy was refused"; check "$scratch"; return 1
  fi
  mkdir -p "$scratch/services/user" "$scratch/home"
  touch "$scratch/services/user/PlantedImpl.h"
  for spelling in '#include "services/user/PlantedImpl.h"' '#include <services/user/PlantedImpl.h>' \
                  '  #  include "services/user/PlantedImpl.h"' '#include "../services/user/PlantedImpl.h"' \
                  '#include "services/user/PlantedImpl.h"  // startup/ may'; do
    echo "$spelling" > "$scratch/home/Planted.cpp"
    if check "$scratch" >/dev/null; then echo "impl-check: let through: $spelling"; status=1; fi
  done
  # What stays allowed: the composition root, a test, and a folder's own implementation.
  rm "$scratch/home/Planted.cpp"
  mkdir -p "$scratch/startup"
  echo '#include "services/user/PlantedImpl.h"' > "$scratch/startup/Planted.cpp"
  echo '#include "services/user/PlantedImpl.h"' > "$scratch/home/Planted_test.cpp"
  echo '#include "services/user/PlantedImpl.h"' > "$scratch/services/Planted.cpp"
  if ! check "$scratch" >/dev/null; then echo "impl-check: refused an allowed include"; check "$scratch"; status=1; fi
  [ $status -eq 0 ] && echo "impl-check: every planted spelling was refused"
  return $status
}

if [ "${1:-}" = --refuses-planted ]; then refuses_planted; exit $?; fi
check "$root"; status=$?
[ $status -eq 0 ] && echo "impl-check: no folder outside startup/ and app/ includes another folder's implementation"
exit $status
