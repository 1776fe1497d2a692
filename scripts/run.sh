#!/usr/bin/env bash
# Runs Tempora beside the game simulator, which plays the bundled demo: a
# coached multiplayer Protoss game against Zerg, a few minutes of game time at
# high speed, with minerals, gas and supply that set off the live alerts.
# The player types at a human pace and confirms the goals with F9, both sent
# as the input hook sends them, so the APM line and the results show real
# values. Runs on the current display, or on a virtual one when there is none.
#
# Left behind in build/demo/:
#   results/*.res          the results file of the coached game
#   screenshots/*.png      the screen during the game and Tempora at the end
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh

build=$PWD/build/windows
demo=$PWD/build/demo
scenario=$PWD/tools/gamesim/scenarios/demo-protoss.txt
mkdir -p "$demo/screenshots"
rm -f "$demo"/screenshots/*.png
cp "$build"/{tempora.exe,hkl.dll,gamesim.exe,uidriver.exe} "$demo/"
rm -rf "$demo/training" && cp -r training "$demo/training"
cp "$scenario" "$demo/demo-protoss.txt"

export WINEPREFIX=$demo/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="

xvfb_pid=""
stop_all() {
  [ -n "$xvfb_pid" ] || return 0
  wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb_pid" >/dev/null 2>&1 || true
}
trap stop_all EXIT

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "run: on display $DISPLAY"
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$demo/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$demo/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$demo/display")"
  echo "run: no display here, so on a virtual one ($DISPLAY); screenshots show what it showed"
fi
. scripts/wine_fonts.bash
if [ ! -d "$WINEPREFIX" ]; then
  echo "run: preparing the Wine prefix build/demo/wineprefix (once, about ten seconds)"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
fi
# Also in a prefix made before the stand-in face was pinned.
if [ ! -e "$WINEPREFIX/fonts-pinned" ]; then
  pin_wine_fonts
  wineserver -w >/dev/null 2>&1 || true
  touch "$WINEPREFIX/fonts-pinned"
fi

ui() { (cd "$demo" && wine ./uidriver.exe "$@" 2>/dev/null) | tr -d '\r'; }
shot() { import -window root "$demo/screenshots/$1.png" 2>/dev/null || true; }
shopt -s nullglob
results_before=("$demo"/results/*.res)

(cd "$demo" && exec wine ./tempora.exe) >/dev/null 2>&1 &
ui wait-window --timeout 30000 >/dev/null
ui move 660 0 >/dev/null || true  # beside the simulator, which takes 640 x 480 at the top left
(cd "$demo" && exec wine ./gamesim.exe demo-protoss.txt) >/dev/null 2>&1 &
ui --class SWarClass wait-window --timeout 30000 >/dev/null
ui wait-log "Waiting for game..." --timeout 30000 >/dev/null
ui --class SWarClass activate >/dev/null
# The player's hands: about 110 actions a minute of game time. The demo's game
# runs at four times real speed, so four times as many a minute of real time.
(cd "$demo" && exec wine ./uidriver.exe play-keys $((110 * 4)) 300000) >/dev/null 2>&1 &
typing_pid=$!
echo "run: the demo game is on; Tempora's event log:"

shown=0
shots=0
next_shot=$((SECONDS + 8))
while ui --class SWarClass find >/dev/null; do
  ui post 2280 0x78 >/dev/null || true  # F9: the goal on the to-do list is done
  mapfile -t lines < <(ui log || true)
  for ((i = shown; i < ${#lines[@]}; i++)); do echo "  ${lines[$i]}"; done
  shown=${#lines[@]}
  if [ $SECONDS -ge $next_shot ]; then
    shots=$((shots + 1))
    shot "$(printf 'game-%02d' "$shots")"
    next_shot=$((SECONDS + 15))
  fi
  sleep 2
done
kill "$typing_pid" 2>/dev/null || true
ui wait-log "BW Closed" --timeout 20000 >/dev/null || true
{ ui log || true; } | tail -n +$((shown + 1)) | sed 's/^/  /'
ui activate >/dev/null || true
sleep 1
shot tempora-at-the-end

echo
results_after=("$demo"/results/*.res)
if [ "${#results_after[@]}" -gt "${#results_before[@]}" ]; then
  newest=$(ls -t "${results_after[@]}" | head -1)
  echo "run: the results file of the game: $newest ($(grep -a '^apm=' "$newest" | tr -d '\r'))"
else
  echo "run: no results file was written (no goal was confirmed)"
fi
echo "run: screenshots in $demo/screenshots/"
if [ -n "$xvfb_pid" ]; then
  ui click 1002 >/dev/null || true
else
  echo "run: Tempora stays open; close it with Exit"
fi
