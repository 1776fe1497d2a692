# Tempora under Wine, for the end-to-end tests: its program folder and
# settings, starting it and waiting for its window, driving it, the game
# simulator beside it, and stopping it. Source it after lib.sh.
#
# Program folder and settings
#   tempora_runs_from DIR    Tempora runs from DIR (until then from the build folder)
#   tempora_folder DIR       DIR becomes the program folder: tempora.exe and hkl.dll
#   tempora_setup [DIR]      a program folder with the example training files
#                            (default $E2E_WORK/app), a fresh prefix, goals by the
#                            clock and no next-goals line
#   tempora_settings         stores "SECTION NAME VALUE" lines of standard input:
#                            a number as a DWORD, "text" in double quotes as a string
#   setting SECTION NAME...  the stored values, separated by spaces
#   windows_path_of_tempora  tempora.exe's path as the program itself sees it
# Starting and stopping
#   tempora_launch [ARGS]    starts tempora.exe and returns at once
#   tempora_wait_shown       waits until its main window is shown
#   tempora_start [ARGS]     both
#   tempora_exit [MS]        "Exit", and the window is gone within MS (10000)
#   tempora_exit_ms          "Exit" clicked with the mouse: the ms until the dialog ended
# Driving and reading
#   drive ARGS...            the UI driver, aimed at Tempora's main window
#   drive_each [--page|--popup] COMMAND ID...   one answer per control, on one line
#   popup_captioned CAPTION  waits for the front popup to bear CAPTION; prints its caption
#   answer_box               presses OK on the front message box; prints "CAPTION|TEXT"
#   choose_in_open_dialog ID PATH   the button opens the open-file dialog, PATH is chosen;
#                            the dialog's caption is left in $open_dialog_caption
#   go_down_folder_browser PATH     in the open folder browser, PATH selected by typing its folders
#   control_rect ID          "X Y WIDTH HEIGHT" of a control in the client area
#   tempora_place            the main window out of the simulator's way
#   tempora_wait_log TEXT [MS], tempora_log_count TEXT, tempora_story   the event log
# The game simulator
#   game_start [SUPPLY]      starts it on the scenario given on standard input, in
#                            its own folder $GAME (dump.txt, stderr.txt, exit-code.txt);
#                            with SUPPLY, after the lines of demo_game_head SUPPLY
#                            (the program $GAMESIM, the build's gamesim.exe unless set)
#   demo_game_head SUPPLY    the first lines of a paused game of Protoss against Zerg
#   game_dump, game_wait_dump REGEX [S]   what its memory holds and what was written into it
#   follow_screen_game       Tempora beside a two-minute game, the game followed
#   text_shares FILE L T R B "BLACK LIGHT" percentages of a rectangle of a screenshot

PROFILE_KEY='HKCU\Software\Velmark\tempora'
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
E2E_APP=$E2E_BUILD
TEMPORA=$E2E_APP/tempora.exe
[ -f "$TEMPORA" ] || e2e_fail "tempora.exe is missing from $E2E_BUILD: build the Windows build first"

tempora_folder() {
  local file
  for file in tempora.exe hkl.dll; do
    [ -f "$E2E_BUILD/$file" ] || e2e_fail "$file is missing from $E2E_BUILD: build the Windows build first"
  done
  mkdir -p "$1"
  cp "$E2E_BUILD"/{tempora.exe,hkl.dll} "$1/"
  tempora_runs_from "$1"
}

tempora_runs_from() {
  E2E_APP=$1
  TEMPORA=$1/tempora.exe
}

tempora_setup() {
  tempora_folder "${1:-$E2E_WORK/app}"
  cp -r "$E2E_SOURCE/training" "$E2E_APP/training"
  e2e_start_wine
  printf 'MAIN SUPPLYPACE 0\nMAIN SHOWNEXT 0\n' | tempora_settings
}

tempora_settings() {
  local reg=$E2E_WORK/settings.reg section name value
  printf 'REGEDIT4\n' >"$reg"
  while read -r section name value; do
    case $value in
    \"*\")
      value=${value:1:${#value}-2}
      value=${value//\\/\\\\}
      value="\"${value//\"/\\\"}\""
      ;;
    *) value=$(printf 'dword:%08x' "$value") ;;
    esac
    printf '\n[%s\\%s]\n"%s"=%s\n' "${PROFILE_KEY/#HKCU/HKEY_CURRENT_USER}" "$section" "$name" "$value" >>"$reg"
  done
  e2e_settled "the settings could not be imported into the prefix's registry" wine regedit /S "$(winepath -w "$reg")"
}

setting() { # setting SECTION NAME...
  local section=$1 name values=()
  shift
  for name; do values+=("$(reg_value "$PROFILE_KEY\\$section" "$name")"); done
  echo "${values[*]}"
}

windows_path_of_tempora() { winepath -w "$TEMPORA" 2>/dev/null | tr -d '\r'; }

# Tempora runs with Wine's time-stamped trace of its dialogs, which tells when
# it closed its main window (see tempora_exit_ms).
tempora_launch() {
  WINEDEBUG=-all,+timestamp,+dialog wine_in_app ./tempora.exe "$@" >/dev/null 2>"$E2E_WORK/tempora-trace.txt" &
  e2e_pids+=($!)
}

# The window exists, still hidden, while the program initialises.
tempora_wait_shown() {
  drive --timeout 30000 wait-window >/dev/null || e2e_fail "the main window of tempora.exe did not come up"
  for _ in $(seq 100); do
    [ "$(drive visible 2>/dev/null)" = 1 ] && return
    sleep 0.1
  done
  e2e_fail "the main window of tempora.exe was never shown"
}

tempora_start() {
  tempora_launch "$@"
  tempora_wait_shown
}

tempora_exit() {
  drive click 1002 >/dev/null || true
  drive --timeout "${1:-10000}" wait-gone >/dev/null || e2e_fail "Exit did not close the window"
}

drive() { uidriver "$@"; }

drive_each() { # drive_each [--page|--popup] COMMAND ID...
  local options=() id answers=()
  while [[ $1 == --* ]]; do options+=("$1"); shift; done
  local command=$1
  shift
  for id; do answers+=("$(drive "${options[@]}" "$command" "$id")"); done
  echo "${answers[*]}"
}

# Waits (up to ten seconds) for the front popup to bear the caption; prints it.
popup_captioned() {
  local caption
  for _ in $(seq 50); do
    caption=$(drive --popup caption 2>/dev/null) || true
    [ "$caption" = "$1" ] && break
    sleep 0.2
  done
  echo "$caption"
}

answer_box() {
  local answer
  answer=$(drive --popup answer 1) || return
  sed -n '1p;3p' <<<"$answer" | paste -sd'|'
}

go_down_folder_browser() { # go_down_folder_browser WINDOWS-PATH
  local steps i
  drive --popup set-focus 14145 >/dev/null  # the shell's folder tree
  # Down the tree by typing each folder's name, as a user may.
  IFS='\' read -r -a steps <<<"${1#*:\\}"
  for i in "${!steps[@]}"; do
    drive --popup type "${steps[$i]}" >/dev/null
    sleep 1.2 # the tree's type-ahead starts afresh after a pause
    [ "$i" -lt $((${#steps[@]} - 1)) ] && drive --popup key Right >/dev/null
  done
  [ "$(drive --popup text 14147)" = "$1" ] || e2e_fail "the browser's status line: $(drive --popup text 14147)"
}

choose_in_open_dialog() { # choose_in_open_dialog BUTTON-ID WINDOWS-PATH
  drive click --no-wait "$1" >/dev/null || e2e_fail "the button $1 cannot be clicked"
  local caption name=${2##*\\}
  caption=$(drive --popup wait-window) || e2e_fail "no open-file dialog"
  open_dialog_caption=$caption
  drive --popup set-text 1148 "$2" >/dev/null || e2e_fail "the file name field: $(drive --popup controls)"
  drive --popup wait-text 1148 "$name" >/dev/null || e2e_fail "the file name was not taken"
  # IDOK, as the Open button sends it, until the open-file dialog goes (it
  # may let the first pass while it fills its list).
  local deadline=$((SECONDS + 10))
  while [ "$(drive --popup caption 2>/dev/null)" = "$caption" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the open-file dialog stayed open"
    drive --popup post 0x111 1 >/dev/null 2>&1 || true
    sleep 0.5
  done
}

control_rect() {
  local rect
  rect=$(drive rect "$1") || e2e_fail "no rectangle for control $1"
  echo "$rect"
}

# The main window out of the simulator's way (it covers 640 x 480 at the top left).
tempora_place() { drive move 660 0 >/dev/null; }

tempora_wait_log() { drive wait-log --timeout "${2:-20000}" "$1" >/dev/null; }
tempora_log_count() { drive log | grep -c -- "$1" || true; }
# The event log's lines without their times, one per line.
tempora_story() { drive log | sed -E 's/^[0-9]{2}:[0-9]{2}:[0-9]{2} //'; }

# Clicks "Exit" with the real mouse and prints the milliseconds from the click
# to the moment the program closed its main window (EndDialog). The window's
# disappearance itself is no measure here: without a window manager, Wine
# waits two seconds for one before it unmaps a closing window.
tempora_exit_ms() {
  local wx wy ww wh cw ch bx by bw bh
  read -r wx wy ww wh < <(drive rect)
  read -r cw ch < <(drive client)
  read -r bx by bw bh < <(drive rect 1002)
  local border=$(((ww - cw) / 2))
  xdotool mousemove $((wx + border + bx + bw / 2)) $((wy + wh - ch - border + by + bh / 2))
  sleep 0.3
  # Wine's trace stamps are milliseconds of the raw monotonic clock.
  local clicked
  clicked=$(python3 -c 'import time; print(int(time.clock_gettime(time.CLOCK_MONOTONIC_RAW) * 1000))')
  xdotool click 1
  drive wait-gone --timeout 10000 >/dev/null || e2e_fail "the main window did not close"
  local closed
  closed=$(grep 'trace:dialog:EndDialog' "$E2E_WORK/tempora-trace.txt" | tail -n 1 | cut -d: -f1 | tr -d '. ') || true
  [ -n "$closed" ] || e2e_fail "no EndDialog in Wine's trace"
  echo $((10#$closed - clicked))
}

# The simulator runs in a folder of its own: scenario.txt, dump.txt (what its
# memory holds and what was written into it, rewritten after every write from
# outside), stderr.txt and, once it ended, exit-code.txt.
GAME=$E2E_WORK/game
# The simulator's program: a test that runs it from a folder of its own, as
# the game runs, copies it there and points GAMESIM at the copy.
GAMESIM=$E2E_BUILD/gamesim.exe
# The opening of a multiplayer game of Protoss ("Demo") against Zerg
# ("Rival"), 50 minerals, no gas and the supply given, at 00:00 and paused.
demo_game_head() { # demo_game_head SUPPLY
  printf '%s\n' "speed 0" "frame 9000" "wait 4" "name Demo" "player 0 protoss Demo" \
    "player 1 zerg Rival" "tag TENB" "minerals 50" "gas 0" "supply $1" "frame 0"
}
game_start() { # game_start [SUPPLY]: with SUPPLY, the scenario goes on from demo_game_head
  [ -f "$GAMESIM" ] || e2e_fail "the simulator is missing ($GAMESIM): build the Windows build first"
  mkdir -p "$GAME"
  rm -f "$GAME/dump.txt" "$GAME/exit-code.txt"
  { [ $# -eq 0 ] || demo_game_head "$1"; cat; } >"$GAME/scenario.txt"
  (
    cd "$GAME"
    rc=0
    wine "$GAMESIM" --dump dump.txt scenario.txt >/dev/null 2>stderr.txt || rc=$?
    echo "$rc" >exit-code.txt
  ) &
  e2e_pids+=($!)
  drive --class SWarClass wait-window --timeout 30000 >/dev/null ||
    e2e_fail "the simulator's window did not come up ($(game_state))"
}

# What became of the simulator: its exit code and its last error lines, or
# that it still runs.
game_state() {
  if [ -f "$GAME/exit-code.txt" ]; then
    echo "it ended with exit code $(cat "$GAME/exit-code.txt"): $(tail -n 5 "$GAME/stderr.txt" 2>/dev/null | tr '\n' ' ')"
  else
    echo "it still runs; its windows: $(drive --class SWarClass find 2>&1 | tr '\n' ' ')"
  fi
}

game_dump() { { tr -d "\r" <"$GAME/dump.txt"; } 2>/dev/null; }

# Waits until the dump holds a line matching the pattern: game_wait_dump REGEX [seconds].
game_wait_dump() {
  local deadline=$((SECONDS + ${2:-20}))
  until game_dump | grep -qE -- "$1"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

# "BLACK LIGHT": percentages of pure black pixels and of light ones (the text,
# smoothed at its edges) in a rectangle of a screenshot:
# text_shares FILE LEFT TOP RIGHT BOTTOM. The simulator's own picture has
# neither: its darkest colour is (12, 16, 12).
text_shares() {
  convert "$1" -crop "$(($4 - $2))x$(($5 - $3))+$2+$3" +repage -depth 8 txt:- | awk -F'[(),]' '
    NR > 1 { total++; r = $3; g = $4; b = $5
             if (r == 0 && g == 0 && b == 0) black++
             if (r >= 200 && g >= 200 && b >= 200) light++ }
    END { printf "%d %d\n", 100 * black / total, 100 * light / total }'
}

# Tempora beside the simulator, following a multiplayer game of Protoss
# ("Demo") against Zerg that runs at real time for two minutes, 50 minerals
# and supply 9/10: the texts over the game are drawn once the game is in front.
follow_screen_game() {
  tempora_start
  tempora_place
  game_start 9/10 <<'SCENARIO'
speed 1
wait 120
SCENARIO
  e2e_check "the game is followed" tempora_wait_log "Game started (Multiplayer)" 30000
}
