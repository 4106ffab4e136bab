#!/usr/bin/env bash
# survives-kills.sh ZORV ZORV_SAVE RESOURCES [KILLS]: gives a player's save guide entries the
# main job's runs set aside while they play, then starts the main job KILLS times (default 5) on
# that data directory and kills it (SIGKILL) at a random moment of its run; fails unless after
# each kill the save still reads and holds every guide entry as the player had it, and a last
# run on it ends well.
set -uo pipefail
zorv=$1
save_tool=$2
resources=$3
kills=${4:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
failures=0
fail() {
  echo "survives-kills: $*" >&2
  failures=$((failures + 1))
}
# The save is enciphered with the data directory's own device identifier, which zorv-save reads.
save_tool() { env -u ZORV_DATA_DIR HOME="$work/elsewhere" XDG_DATA_HOME= "$save_tool" "$@"; }
save_file() { find "$data" -maxdepth 1 -regextype posix-extended -regex '.*/(Advanced)?PlayerPrefs1005-[0-9]+' | head -n 1; }
guides() { save_tool dump "$1" 2>/dev/null | grep '"key":"KG_' | sort; }

if ! "$zorv" --headless --data-dir "$data" --resources "$resources" >/dev/null 2>"$work/err"; then
  echo "survives-kills: a first run failed: $(tail -n 3 "$work/err")" >&2
  exit 1
fi
save=$(save_file)
[ -n "$save" ] || { echo "survives-kills: a first run left no save" >&2; exit 1; }
{ save_tool dump "$save" 2>/dev/null | grep -v -E '"key":"KG_(I_8|I_18|INDEX|STEP)"'
  echo '{"key":"KG_I_8","kind":"bool","value":true}'
  echo '{"key":"KG_I_18","kind":"bool","value":true}'
  echo '{"key":"KG_INDEX","kind":"int","value":21}'
  echo '{"key":"KG_STEP","kind":"int","value":3}'; } >"$work/lines"
save_tool write "$save" <"$work/lines" || { echo "survives-kills: zorv-save write failed" >&2; exit 1; }
expected=$(guides "$save")

for n in $(seq "$kills"); do
  "$zorv" --headless --data-dir "$data" --resources "$resources" >/dev/null 2>&1 &
  pid=$!
  # Anywhere from the start-up to the last stages (a job alone takes some seconds).
  sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.2f", 0.3 + rand() * 5 }')"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  save=$(save_file)
  if [ -z "$save" ] || ! save_tool dump "$save" >/dev/null 2>"$work/err"; then
    fail "after kill $n the save does not read: $(cat "$work/err")"
  elif [ "$(guides "$save")" != "$expected" ]; then
    fail "after kill $n the guide entries differ:"
    diff <(echo "$expected") <(guides "$save") >&2
  fi
done
"$zorv" --headless --data-dir "$data" --resources "$resources" >/dev/null 2>"$work/err" ||
  fail "a run after the kills failed: $(tail -n 3 "$work/err")"
exit $((failures > 0))
