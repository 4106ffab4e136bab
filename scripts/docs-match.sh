#!/usr/bin/env bash
# docs-match.sh: fails, saying what differs, when a doc no longer says what the game does.
#   docs-match.sh main-job ZORV RESOURCES DOC   the main job's lines against the line patterns the
#       tables of DOC (docs/main-job.md) list, in their order: a row's first cell is a pattern in
#       backticks, "#" standing for a figure; each line the job prints on standard output starts
#       with the next pattern, or with the one before when that line repeats.
#   docs-match.sh options ZORV README           the options table of README (rows whose first cell
#       is `--option ...`) against the options `zorv --help` lists, and every option the README's
#       ./run.sh commands use against them too.
set -euo pipefail
mode=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# pattern_regex PATTERN: the pattern as an extended regular expression anchored at the start.
pattern_regex() {
  printf '%s' "$1" | sed -E -e 's/[][\.*^$?+(){}|/]/\\&/g' -e 's/#/[0-9][0-9.]*/g' -e 's/^/^/'
}

case $mode in
  main-job)
    zorv=$1 resources=$2 doc=$3
    sed -nE 's/^\| `([^`]+)` \|.*/\1/p' "$doc" >"$work/patterns"
    [ -s "$work/patterns" ] || { echo "docs-match: $doc lists no line patterns" >&2; exit 1; }
    data=$work/data
    mkdir "$data"
    if ! "$zorv" --headless --data-dir "$data" --resources "$resources" >"$work/out" 2>"$work/err"; then
      cat "$work/err" >&2
      echo "docs-match: the main job failed" >&2
      exit 1
    fi
    mapfile -t patterns <"$work/patterns"
    next=0
    number=0
    while IFS= read -r line; do
      number=$((number + 1))
      if [ "$next" -lt "${#patterns[@]}" ] && grep -qE -- "$(pattern_regex "${patterns[$next]}")" <<<"$line"; then
        next=$((next + 1))
      elif [ "$next" -gt 0 ] && grep -qE -- "$(pattern_regex "${patterns[$((next - 1))]}")" <<<"$line"; then
        :
      else
        echo "docs-match: line $number of the main job is not the one $doc lists next" >&2
        echo "  the job printed:  $line" >&2
        echo "  $doc expects:    ${patterns[$next]:-(no more lines)}" >&2
        echo "  (after: ${patterns[$((next - 1))]:-the start})" >&2
        echo "docs-match: when the main job changed on purpose, write its stages anew in $doc" >&2
        exit 1
      fi
    done <"$work/out"
    if [ "$next" -lt "${#patterns[@]}" ]; then
      echo "docs-match: the main job ended before the line $doc lists as '${patterns[$next]}'" >&2
      exit 1
    fi
    echo "docs-match: the main job's $number lines follow the ${#patterns[@]} patterns of $doc"
    ;;
  options)
    zorv=$1 readme=$2
    "$zorv" --help | sed -nE 's/^ +(-[a-zA-Z],)?(--[a-z][a-z-]*).*/\2/p' | grep -vx -- --help | sort -u >"$work/help"
    sed -nE 's/^\| `(--[a-z][a-z-]*)[^`]*` \|.*/\1/p' "$readme" | sort -u >"$work/readme"
    status=0
    if ! diff -u --label "zorv --help" --label "$readme" "$work/help" "$work/readme" >"$work/diff"; then
      echo "docs-match: the options table of $readme differs from what zorv --help lists:" >&2
      cat "$work/diff" >&2
      status=1
    fi
    # The commands a newcomer copies: every option they give must be one the game takes.
    grep -oE '\./run\.sh( +[^`|]*)?' "$readme" | grep -oE -- '--[a-z][a-z-]*' | sort -u >"$work/used" || true
    if unknown=$(comm -23 "$work/used" "$work/help") && [ -n "$unknown" ]; then
      echo "docs-match: $readme's ./run.sh commands use options zorv --help does not list: $unknown" >&2
      status=1
    fi
    [ "$status" -ne 0 ] || echo "docs-match: $readme lists the $(wc -l <"$work/help") options zorv --help lists"
    exit "$status"
    ;;
  *)
    echo "docs-match: no such check: $mode (main-job or options)" >&2
    exit 2
    ;;
esac
