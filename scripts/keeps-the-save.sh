#!/usr/bin/env bash
# keeps-the-save.sh ZORV ZORV_SAVE RESOURCES: runs the main job against data directories in the
# states a player's machine can be in and fails, saying which, unless
#   - an entry written into the save is still there after a run;
#   - a damaged save is set aside byte for byte, the run reads its previous generation, and a
#     second damage keeps both copies; an empty save is damaged too;
#   - a save whose settings and device files are lost is still the player's;
#   - a file size limit (ulimit -f) ends the run with an error line and exit code 1;
#   - a kept save-file suffix that is no plain name never puts a file outside the data directory;
#   - a bad data directory, resource folder or table key gives its message and exit code.
set -uo pipefail
zorv=$1
save_tool=$2
resources=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "keeps-the-save: $*" >&2
  failures=$((failures + 1))
}

# run DATA_DIR [ARGS...]: the main job; its exit code in $rc, its stderr in $work/err.
run() {
  local data=$1
  shift
  "$zorv" --headless --data-dir "$data" --resources "$resources" "$@" >"$work/out" 2>"$work/err"
  rc=$?
}

printf 'damaged\001\377 : cut' >"$work/first-damage"

# The game writes the secure form once its services are up, the plain one before.
# Its digest, previous generation and set-aside copies lie beside it under longer names.
save_file() { find "$1" -maxdepth 1 -regextype posix-extended -regex '.*/(Advanced)?PlayerPrefs1005-[0-9]+' | head -n 1; }

# An entry written into the save survives a run.
data=$work/kept
run "$data"
[ "$rc" -eq 0 ] || fail "a first run ended with exit code $rc"
save=$(save_file "$data")
if [ -z "$save" ]; then
  fail "a first run left no save in $data"
else
  # A secure save is enciphered with a key from the device identifier the game keeps beside it:
  # zorv-save takes it from there, whatever the default data directory holds.
  elsewhere() { env -u ZORV_DATA_DIR HOME="$work/elsewhere" XDG_DATA_HOME= "$@"; }
  elsewhere "$save_tool" dump "$save" >/dev/null 2>"$work/err" ||
    fail "zorv-save could not read the game's own $(basename "$save"): $(cat "$work/err")"
  { elsewhere "$save_tool" dump "$save" 2>/dev/null
    echo '{"key":"kept_by_the_player","kind":"text","value":"still here"}'; } >"$work/lines"
  elsewhere "$save_tool" write "$save" <"$work/lines" || fail "zorv-save write failed"
  run "$data"
  [ "$rc" -eq 0 ] || fail "a run over a good save ended with exit code $rc"
  elsewhere "$save_tool" dump "$save" 2>/dev/null | grep -q '"kept_by_the_player".*"still here"' ||
    fail "an entry written into the save is gone after a run"

  # The settings and the device file lost: their second copies name the same save and key.
  rm -f "$data"/settings.prefs* "$data"/device.prefs*
  run "$data"
  [ "$rc" -eq 0 ] || fail "a run without its settings ended with exit code $rc"
  [ "$(save_file "$data")" = "$save" ] || fail "a run without its settings took another save: $(save_file "$data")"
  elsewhere "$save_tool" dump "$save" 2>/dev/null | grep -q kept_by_the_player ||
    fail "a run without its settings lost the player's save"

  # A damaged save is set aside byte for byte and its previous generation read; a second damage
  # keeps both.
  cp "$work/first-damage" "$save"
  run "$data"
  [ "$rc" -eq 0 ] || fail "a run over a damaged save ended with exit code $rc"
  grep -q 'cannot be read.*read the previous generation' "$work/err" || fail "a damaged save gave no error line naming both"
  cmp -s "$work/first-damage" "$save.unreadable" || fail "the damaged save was not kept byte for byte"
  elsewhere "$save_tool" dump "$save" 2>/dev/null | grep -q kept_by_the_player ||
    fail "the run over a damaged save did not read its previous generation"
  printf '{"cut": ' >"$work/second-damage"
  cp "$work/second-damage" "$save"
  run "$data"
  cmp -s "$work/first-damage" "$save.unreadable" || fail "a second damage replaced the first copy"
  cmp -s "$work/second-damage" "$save.unreadable.2" || fail "a second damage was not kept as .unreadable.2"
  : >"$save"
  run "$data"
  grep -q 'cannot be read' "$work/err" || fail "an empty save gave no error line"
  [ -f "$save.unreadable.3" ] || fail "an empty save was not set aside"
fi

# A file size limit below the save's size: the write fails and says so; the game does not die by
# SIGXFSZ (exit code 153).
data=$work/limited
mkdir -p "$data"
(ulimit -f 4; exec "$zorv" --data-dir "$data" --resources "$resources" >"$work/out" 2>"$work/err")
rc=$?
[ "$rc" -eq 1 ] || fail "a run under a file size limit ended with exit code $rc, not 1"
grep -q 'File too large' "$work/err" || fail "a run under a file size limit gave no error line"

# zorv-save dump only looks: a damaged save stays as it is, beside no new file, and no data
# directory or device file is made for a secure one.
looked=$work/looked
mkdir -p "$looked"
cp "$work/first-damage" "$looked/PlayerPrefs1005-7"
cp "$work/first-damage" "$looked/AdvancedPlayerPrefs1005-7"
for file in PlayerPrefs1005-7 AdvancedPlayerPrefs1005-7; do
  env -u ZORV_DATA_DIR HOME="$work/home" XDG_DATA_HOME= "$save_tool" dump "$looked/$file" >/dev/null 2>"$work/err"
  [ $? -ne 0 ] || fail "dump of a damaged $file succeeded"
done
[ "$(ls "$looked" | wc -l)" -eq 2 ] || fail "dump made or moved files: $(ls "$looked")"
cmp -s "$work/first-damage" "$looked/PlayerPrefs1005-7" || fail "dump changed the file it looked at"
[ ! -e "$work/home" ] || fail "dump made a data directory: $(find "$work/home")"
grep -q -- "--device-id" "$work/err" || fail "dump of a secure file without a device identifier did not say what to give"
# Writing a secure file takes its key from the same identifier: with none kept, nothing is
# written rather than a file no game could open.
echo '{"key":"k","kind":"text","value":"v"}' |
  env -u ZORV_DATA_DIR HOME="$work/home" XDG_DATA_HOME= "$save_tool" write "$looked/AdvancedPlayerPrefs1005-8" 2>"$work/err" &&
  fail "write of a secure file without a device identifier succeeded"
[ ! -e "$looked/AdvancedPlayerPrefs1005-8" ] || fail "write without a device identifier left a file"
[ ! -e "$work/home" ] || fail "write made a data directory: $(find "$work/home")"
grep -q -- "--device-id" "$work/err" || fail "write of a secure file without a device identifier did not say what to give"

# A kept suffix that is no plain name is replaced; no file lands outside the data directory.
for suffix in '../x' '/../../x' $'12\x01\x1b[2J' 'a\nb'; do
  nest=$work/suffix/one/two
  data=$nest/data
  rm -rf "$work/suffix"
  mkdir -p "$data"
  printf 'zorv-prefs 1\ns\tZORV_USER_PLAYERPREFS_OPEN_KEY\t%s\n' "$suffix" >"$data/settings.prefs"
  run "$data"
  [ "$rc" -eq 0 ] || fail "suffix '$suffix': the run ended with exit code $rc"
  grep -q 'not a plain name' "$work/err" || fail "suffix '$suffix': no error line"
  outside=$(find "$work/suffix" -path "$data" -prune -o -type f -print)
  [ -z "$outside" ] || fail "suffix '$suffix' put files outside the data directory: $outside"
  [ -n "$(save_file "$data")" ] || fail "suffix '$suffix': no save in the data directory"
done

# Bad folders and keys: message and exit code. Each case: exit code, message part, then how.
touch "$work/a-file"
mkdir -p "$work/no-tables"
check() {
  local want=$1 message=$2
  shift 2
  "$@" >/dev/null 2>"$work/err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "$* ended with exit code $got, not $want"
  grep -q -- "$message" "$work/err" || { fail "$* did not say '$message'"; sed 's/^/  /' "$work/err" >&2; }
}
good=$work/good
check 2 "no folder given" "$zorv" --data-dir "" --resources "$resources"
check 2 "ZORV_DATA_DIR is set but empty" env ZORV_DATA_DIR= "$zorv" --resources "$resources"
check 2 "is a file, not a folder" "$zorv" --data-dir "$work/a-file" --resources "$resources"
check 2 "is a file, not a folder" env ZORV_DATA_DIR="$work/a-file" "$zorv" --resources "$resources"
check 2 "cannot be created" "$zorv" --data-dir "$work/a-file/below" --resources "$resources"
check 2 "cannot be written" "$zorv" --data-dir /proc/self --resources "$resources"
check 2 "is no folder" "$zorv" --data-dir "$good" --resources "$work/missing"
check 2 "holds no built tables" "$zorv" --data-dir "$good" --resources "$work/no-tables"
check 2 "holds no built tables" env ZORV_RESOURCES="$work/no-tables" "$zorv" --data-dir "$good"
check 1 "does not decipher with the table key" env ZORV_TABLE_KEY=not-the-key "$zorv" --data-dir "$good" --resources "$resources"
errors=$(grep -c '^\[error\]' "$work/err")
tables=$(find "$resources/WWWText" -name '*.txt' | wc -l)
[ "$errors" -le "$tables" ] || fail "a wrong key gave $errors error lines for $tables tables"

# A save that cannot be written makes the run fail: the places of both forms of the save are
# taken by folders (which form a run writes last depends on when its services come up).
data=$work/unwritable
run "$data"
save=$(save_file "$data")
if [ -n "$save" ]; then
  name=$(basename "$save")
  plain=$data/${name#Advanced}
  rm -f "$plain" "$data/Advanced${plain##*/}"
  mkdir "$plain" "$data/Advanced${plain##*/}"
  run "$data"
  [ "$rc" -eq 1 ] || fail "a run whose save could not be written ended with exit code $rc"
fi

[ "$failures" -eq 0 ] && echo "keeps-the-save: all cases hold"
[ "$failures" -eq 0 ]
