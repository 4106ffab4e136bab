#!/usr/bin/env bash
# Plays the game through as a person would, three starts on one fresh data directory, each its own
# program in a window on a virtual display (app/ScriptedPlayer_test.cpp says what each start
# plays): scripted-player.sh PROGRAM SHOTS_DIR. A start that fails names the screen it was stuck
# on and keeps a screenshot of it in SHOTS_DIR; the later starts are not played. Without xvfb-run
# the starts are skipped (exit 77, which ctest reports as skipped). ZORV_SCRIPTED_PLAYER_SCREEN=WxH
# (say 1080x2280 or 1536x2048) plays on a screen of that shape, the layout of its device class.
set -euo pipefail
program="$1"
shots="$2"
here=$(dirname "$0")
data=$(mktemp -d "${TMPDIR:-/tmp}/zorv-scripted-player.XXXXXX")
# The game keeps its device keys beside the data directory. Its logs stay beside the screenshots,
# so a played session can be read afterwards.
trap 'cp "$data"/zorv-*.log "$shots"/ 2>/dev/null || true; rm -rf "$data" "$data-keys"' EXIT
rm -rf "$shots"
mkdir -p "$shots"
# A small display draws a small window: the software rasteriser then keeps up with the game.
export ZORV_XVFB_SCREEN=800x600x24 ZORV_SCRIPTED_PLAYER_DATA="$data" ZORV_SCRIPTED_PLAYER_SHOTS="$shots"
for start in First Second Third; do
  echo "scripted-player: start $start"
  status=0
  "$here/xvfb-test.sh" "$program" "ScriptedPlayerStart.$start" || status=$?
  [ "$status" -ne 77 ] || exit 77
  if [ "$status" -ne 0 ]; then
    echo "scripted-player: start $start failed; screenshots in $shots, the end of the game's log below"
    grep -v '^\[info\]' "$data/zorv-$start.log" | uniq -c | tail -n 30 || true
    exit 1
  fi
done
