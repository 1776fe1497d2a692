# Shared steps of the game-link tests (tests/e2e/link_*.sh): a program folder of
# its own for each test, Tempora and the game simulator started in it under
# Wine, and the UI driver to watch and drive the main window. Source it after
# lib.sh.

LINK_APP=$E2E_WORK/app
LINK_DUMP=$LINK_APP/gamesim-dump.txt
# The program folder: tempora.exe with hkl.dll beside it, the example training
# files, and the simulator and the UI driver. The goals come by the clock and
# no next-goals line is drawn, unless a test turns supply pacing and the next
# goals on (link_settings).
link_setup() {
  local file
  for file in tempora.exe hkl.dll gamesim.exe uidriver.exe; do
    [ -f "$E2E_BUILD/$file" ] || e2e_fail "$file is missing from $E2E_BUILD: build the Windows build first"
  done
  mkdir -p "$LINK_APP"
  cp "$E2E_BUILD"/{tempora.exe,hkl.dll,gamesim.exe,uidriver.exe} "$LINK_APP/"
  cp -r "$E2E_SOURCE/training" "$LINK_APP/training"
  e2e_start_wine
  printf 'MAIN SUPPLYPACE 0\nMAIN SHOWNEXT 0\n' | link_settings
}

# Integer settings of Tempora in the prefix's registry, one "SECTION KEY VALUE"
# a line on standard input, imported at once.
link_settings() {
  local reg=$E2E_WORK/settings.reg section key value
  printf 'REGEDIT4\n' >"$reg"
  while read -r section key value; do
    printf '\n[HKEY_CURRENT_USER\\Software\\Velmark\\tempora\\%s]\n"%s"=dword:%08x\n' "$section" "$key" "$value" >>"$reg"
  done
  # A regedit started while the prefix's new server settles can fail; a
  # failure that lasts ends the test with its reason, never silently.
  local attempt
  for attempt in 1 2 3 4 5; do
    wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1 && return 0
    sleep 1
  done
  e2e_fail "the settings could not be imported into the prefix's registry"
}

ui() { (cd "$LINK_APP" && wine ./uidriver.exe "$@") | tr -d '\r'; }

# Tempora runs with Wine's time-stamped trace of its dialogs, which tells when
# it closed its main window (see link_exit_ms).
link_start_tempora() {
  (cd "$LINK_APP" && WINEDEBUG=-all,+timestamp,+dialog exec wine ./tempora.exe "$@") >/dev/null 2>"$E2E_WORK/tempora-trace.txt" &
  e2e_pids+=($!)
  ui wait-window --timeout 30000 >/dev/null || e2e_fail "the main window did not come up"
}

# Starts the simulator on a scenario text given on standard input.
link_start_game() {
  cat >"$LINK_APP/scenario.txt"
  (cd "$LINK_APP" && exec wine ./gamesim.exe --dump gamesim-dump.txt scenario.txt) >/dev/null 2>&1 &
  e2e_pids+=($!)
  ui --class SWarClass wait-window --timeout 30000 >/dev/null || e2e_fail "the simulator's window did not come up"
}

# What the simulator's memory holds and what was written into it; the
# simulator rewrites the file after every write from outside.
link_dump() { { tr -d "\r" <"$LINK_DUMP"; } 2>/dev/null; }

# Waits until the dump holds a line matching the pattern: link_wait_dump REGEX [seconds].
link_wait_dump() {
  local deadline=$((SECONDS + ${2:-20}))
  until link_dump | grep -qE -- "$1"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

link_wait_log() { ui wait-log --timeout "${2:-20000}" "$1" >/dev/null; }

# Succeeds when the program's window is gone within the given milliseconds.
link_closes_within() {
  ui wait-gone --timeout "$1" >/dev/null
}

link_log_count() { ui log | grep -c -- "$1" || true; }

# The main window out of the simulator's way (it covers 640 x 480 at the top left).
link_place_tempora() { ui move 660 0 >/dev/null; }

# Clicks "Exit" with the real mouse and prints the milliseconds from the click
# to the moment the program closed its main window (EndDialog). The window's
# disappearance itself is no measure here: without a window manager, Wine
# waits two seconds for one before it unmaps a closing window.
link_exit_ms() {
  local wx wy ww wh cw ch bx by bw bh
  read -r wx wy ww wh < <(ui rect)
  read -r cw ch < <(ui client)
  read -r bx by bw bh < <(ui rect 1002)
  local border=$(((ww - cw) / 2))
  xdotool mousemove $((wx + border + bx + bw / 2)) $((wy + wh - ch - border + by + bh / 2))
  sleep 0.3
  # Wine's trace stamps are milliseconds of the raw monotonic clock.
  local clicked
  clicked=$(python3 -c 'import time; print(int(time.clock_gettime(time.CLOCK_MONOTONIC_RAW) * 1000))')
  xdotool click 1
  ui wait-gone --timeout 10000 >/dev/null || e2e_fail "the main window did not close"
  local closed
  closed=$(grep 'trace:dialog:EndDialog' "$E2E_WORK/tempora-trace.txt" | tail -n 1 | cut -d: -f1 | tr -d '. ')
  [ -n "$closed" ] || e2e_fail "no EndDialog in Wine's trace"
  echo $((10#$closed - clicked))
}

# The event log's lines that contain one of the link's messages, one per line.
link_story() { ui log | sed -E 's/^[0-9]{2}:[0-9]{2}:[0-9]{2} //'; }

# "black light" percentages of pure black pixels and of light ones (the text,
# smoothed at its edges) in a rectangle of a screenshot:
# link_text_shares FILE LEFT TOP RIGHT BOTTOM. The simulator's own picture has
# neither: its darkest colour is (12, 16, 12).
link_text_shares() {
  convert "$1" -crop "$(($4 - $2))x$(($5 - $3))+$2+$3" +repage -depth 8 txt:- | awk -F'[(),]' '
    NR > 1 { total++; r = $3; g = $4; b = $5
             if (r == 0 && g == 0 && b == 0) black++
             if (r >= 200 && g >= 200 && b >= 200) light++ }
    END { printf "%d %d\n", 100 * black / total, 100 * light / total }'
}

# The build folder's screenshots folder, made if need be; fails without ImageMagick.
link_screenshots_folder() {
  command -v import >/dev/null || e2e_fail "ImageMagick's import is missing"
  mkdir -p "$E2E_BUILD/screenshots"
  echo "$E2E_BUILD/screenshots"
}

# Tempora beside the simulator, following a multiplayer game of Protoss
# ("Demo") against Zerg that runs at real time for two minutes, 50 minerals
# and supply 9/10: the texts over the game are drawn once the game is in front.
link_follow_screen_game() {
  link_start_tempora
  link_place_tempora
  link_start_game <<'SCENARIO'
speed 0
frame 9000
wait 4
name Demo
player 0 protoss Demo
player 1 zerg Rival
tag TENB
minerals 50
supply  9/10
frame 0
speed 1
wait 120
SCENARIO
  e2e_check "the game is followed" link_wait_log "Game started (Multiplayer)" 30000
}
