#!/usr/bin/env bash
# "Place overlay..." on the Coaching page: the overlay framed, with sample
# texts, over the monitor when no game runs (a place kept off the screen
# brought back onto it); Esc leaves the kept place as it was, a drag and Done
# keep the new one (in the settings, as 96-DPI pixels from the game window's
# top-left corner), the frame opens there next time, and a clocked game's
# overlay opens at that place over the game's window.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

tempora_setup
# A place kept from a larger desktop: right of and below Xvfb's one screen.
printf 'CLOCK OVERLAYX 5000\nCLOCK OVERLAYY 3000\n' | tempora_settings
documents=$WINEPREFIX/drive_c/users/$(id -un)/Documents
rm -f "$documents"
mkdir -p "$documents"
tempora_start
tempora_place
tempora_wait_log "Please start BW" || e2e_fail "the link never started"
drive click 1020 >/dev/null  # the Coaching page
drive --page wait-text 1301 "No game that Tempora can read" >/dev/null || e2e_fail "no link line on the Coaching page"
screenshot place-overlay-page

frame() { drive --class TemporaOverlay "$@"; }
open_frame() {
  drive --page click --no-wait 1306 >/dev/null  # "Place overlay..."
  frame wait-window >/dev/null || e2e_fail "the placing frame did not come up"
  [ "$(drive enabled)" = 0 ] || e2e_fail "the main window takes input while the frame is placed"
}
frame_closed() {
  frame wait-gone || e2e_fail "the placing frame stayed open"
  drive wait-window >/dev/null
  [ "$(drive enabled)" = 1 ] || e2e_fail "the main window stays disabled after placing"
}
kept_place() { setting CLOCK OVERLAYX OVERLAYY; }

# No game: the frame covers the monitor Tempora is on (Xvfb's one screen),
# the place kept off it brought back onto it.
open_frame
expect "the frame over the monitor, brought back from off it" "0 0 1280 1024" frame rect
caption=$(frame caption)
grep -q "^Drag to place the texts; Enter or a click on Done keeps the place, Esc cancels | " <<<"$caption" &&
  grep -q "Tempora ON - Training file: Sample training" <<<"$caption" && grep -q "To do :Build Pylon (F9)" <<<"$caption" ||
  e2e_fail "the frame's sample texts: $caption"
echo "ok: the frame shows its caption and the sample texts: $caption"
screenshot place-overlay-frame
frame move 300 200 >/dev/null
frame key Esc >/dev/null
frame_closed
[ "$(kept_place)" = "0x1388 0xbb8" ] || e2e_fail "Esc changed the kept place: $(kept_place)"
echo "ok: Esc leaves the place as it was"

# Dragged (moved by the driver as a drag moves it) and kept by Done.
open_frame
frame move 60 40 >/dev/null
expect "the frame where it was dragged" "60 40 1280 1024" frame rect
frame click 1 >/dev/null  # Done
frame_closed
expect "the dragged place kept (60, 40)" "0x3c 0x28" kept_place
echo "ok: Done keeps the dragged place"

# The next frame opens at the kept place; Enter keeps it as it is.
open_frame
expect "the frame at the kept place" "60 40 1280 1024" frame rect
frame key Enter >/dev/null
frame_closed
expect "Enter keeps the place" "0x3c 0x28" kept_place
echo "ok: the frame opens at the kept place and Enter keeps it"

# A clocked game: its overlay over the game's window, moved by the kept place.
GAME=$E2E_WORK/game
mkdir -p "$GAME"
printf '%s\n' "speed 1" "wait 3" "player 0 protoss Demo" "player 1 zerg Rival" "name Demo" "foreground" \
  "frame 0" "at 0:01 press 145" "wait 60" "exit 0" >"$GAME/scenario.txt"
(cd "$GAME" && wine "$E2E_BUILD/gamesim.exe" --later-version scenario.txt >/dev/null 2>&1) &
e2e_pids+=($!)
drive --class LaterWarClass wait-window --timeout 30000 >/dev/null || e2e_fail "the simulator's window did not come up"
drive --class LaterWarClass move 150 100 >/dev/null  # away from the screen's corner: the place is the game's
e2e_check "the start key starts the clock" tempora_wait_log "Game started (by the clock" 30000
read -r gx gy gw gh <<<"$(drive --class LaterWarClass screen-rect)"
frame wait-window >/dev/null || e2e_fail "the clocked game's overlay did not come up"
expect "the overlay at the kept place over the game" "$((gx + 60)) $((gy + 40)) $gw $gh" frame rect
echo "ok: the clocked game's overlay opens at the kept place: $(frame rect) (the game's client area: $gx $gy $gw $gh)"
screenshot place-overlay-clocked
drive post 2280 0x23 >/dev/null  # End: the clocked game ends by hand
e2e_check "the clocked game ends" tempora_wait_log "Game stopped by hand" 10000
echo "place_overlay: all checks passed"
