#!/usr/bin/env bash
# The Coaching page on the example training folder: its lists, their order
# and icons, the move buttons, "&Save", "On/Off" and "Enable coaching"; a
# faulty file's message once per load; another folder chosen; the strategy
# guide's dossier.html (in the temporary folder when the program folder
# cannot take it); a number field left holding no number refused by name;
# an empty folder saying where training files go; and F6
# during a followed game moving the highlighted row. Screenshots of the page,
# full and empty, are kept in the screenshots folder ($E2E_SHOTS).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

tempora_setup
# A subfolder without training files.
mkdir -p "$E2E_APP/training/empty"
# A faulty file beside the examples: found by the search, never in tempora.cfg.
printf '[B]\r\nmatchup=PvZ\r\nat=00:61,Build Pylon\r\n' >"$E2E_APP/training/bad.trn"
# A second folder whose only file carries a strategy page.
mkdir -p "$E2E_APP/training/guide"
printf '[main]\r\ntitle=Guide\r\n[ZvZ]\r\nmatchup=ZvZ\r\nat=01:00,Build Spawning Pool\r\n[strategy]\r\n<html><body>\r\n<table width="100%%"><tr><td>Pool &amp; drones</td></tr></table>\r\n<script>alert(1)</script>\r\n</body></html>\r\n' \
  >"$E2E_APP/training/guide/guide.trn"
cfg=$E2E_APP/training/tempora.cfg
cfg_is() { [ "$(cat "$cfg")" = "$(printf "$1")" ]; }
page() { drive --page "$@"; }
popup_text() { drive --popup text "$1"; }

# The faulty file's message comes while the page loads its folder, once,
# over the program's window (which shows once the message is closed).
tempora_launch
drive --popup --timeout 30000 wait-window >/dev/null || e2e_fail "no message for the faulty file"
message=$(drive --popup text 65535)
[ "$message" = "Syntax error -8 in file /./bad.trn at line 3" ] || e2e_fail "message: $message"
drive --popup click 1 >/dev/null
tempora_wait_shown
drive --popup --timeout 1500 wait-window >/dev/null 2>&1 && e2e_fail "the message came twice"
echo "ok: the faulty file's message comes once"
e2e_check "the message is in the event log too" grep -q "Syntax error -8 in file /./bad.trn at line 3" <<<"$(drive log)"

drive click 1020 >/dev/null
e2e_check "the Coaching page is shown" [ "$(drive visible 1036)" = 1 ]
e2e_check "the folder list: the training folder, then its subfolders" [ "$(page list 1062)" = $'(training folder)\nempty\nguide' ]
e2e_check "the folder rows show the folder icon" [ "$(page images 1062)" = $'2\n2\n2' ]
rows=$(page list 1036 | cut -f1 | head -3 | tr '\n' '|')
e2e_check "the files in tempora.cfg order" [ "$rows" = "Protoss openings|Terran basics|Zerg pools and hatcheries|" ]
e2e_check "on, on, on, and the faulty file off" [ "$(page images 1036)" = $'0\n0\n0\n1' ]
e2e_check "a file without a title is listed by its name" [ "$(page list 1036 | cut -f1 | tail -1)" = bad.trn ]
e2e_check "the columns" [ "$(page columns 1036)" = $'Training file\nDescription\nAuthor\nDate' ]
e2e_check "the first file is selected" [ "$(page selected 1036)" = 0 ]
e2e_check "the list shows, the empty folder's text does not" [ "$(page visible 1036) $(page visible 1093)" = "1 0" ]
screenshot coaching-page
e2e_check "its title is shown" [ "$(page text 1027)" = "Protoss openings" ]
e2e_check "\"&Save\" starts disabled" [ "$(page enabled 1039)" = 0 ]
e2e_check "\"&BOs...\" is enabled with a file selected" [ "$(page enabled 1052)" = 1 ]
e2e_check "the faulty file made no rewrite" cfg_is '0=protoss.trn\r\n0=terran.trn\r\n0=zerg.trn\r\n'

# "<<" on the first file: nothing moves, but "&Save" is enabled.
page click 1031 >/dev/null
e2e_check "\"<<\" on the first file enables \"&Save\"" [ "$(page enabled 1039)" = 1 ]
[ "$(page list 1036 | cut -f1 | head -1)" = "Protoss openings" ] || e2e_fail "\"<<\" moved something"
e2e_check "\"<<\" writes nothing" cfg_is '0=protoss.trn\r\n0=terran.trn\r\n0=zerg.trn\r\n'
# ">" then "&Save" writes the new order.
page click 1033 >/dev/null
e2e_check "\">\" keeps the moved file selected" [ "$(page selected 1036)" = 1 ]
page click 1039 >/dev/null
e2e_check "\"&Save\" writes the new order" cfg_is '0=terran.trn\r\n0=protoss.trn\r\n0=zerg.trn\r\n1=bad.trn\r\n'
e2e_check "\"&Save\" is disabled again" [ "$(page enabled 1039)" = 0 ]
# "On/Off" writes at once and changes the row's icon.
page click 1035 >/dev/null
e2e_check "\"On/Off\" writes at once" cfg_is '0=terran.trn\r\n1=protoss.trn\r\n0=zerg.trn\r\n1=bad.trn\r\n'
e2e_check "the file switched off shows the cross" [ "$(page images 1036 | sed -n 2p)" = 1 ]
page click 1035 >/dev/null

# "Enable coaching" off disables exactly the list and the buttons that change it.
page click 1037 >/dev/null
e2e_check "ENCOACHING is written at once" [ "$(setting MAIN ENCOACHING)" = 0x0 ]
for id in 1036 1031 1032 1033 1034 1035; do
  [ "$(page enabled $id)" = 0 ] || e2e_fail "control $id stays enabled without coaching"
done
for id in 1062 1038 1040 1041 1060 1057 1058; do
  [ "$(page enabled $id)" = 1 ] || e2e_fail "control $id is disabled without coaching"
done
echo "ok: without coaching the list, the move buttons and On/Off are disabled, the rest works"
page click 1037 >/dev/null
e2e_check "coaching back on enables the list" [ "$(page enabled 1036)" = 1 ]

# "&Refresh" reads the folder again: the faulty file's message comes once more.
page click --no-wait 1040 >/dev/null
drive --popup wait-window >/dev/null || e2e_fail "no message at the reload"
drive --popup click 1 >/dev/null
drive --popup --timeout 1500 wait-window >/dev/null 2>&1 && e2e_fail "the message came twice at the reload"
e2e_check "\"&Refresh\" keeps the saved order" [ "$(page list 1036 | cut -f1 | head -1)" = "Terran basics" ]

# The strategy guide of the Protoss file.
page select 1036 1 >/dev/null
e2e_check "a file with a strategy enables \"Strate&gy\"" [ "$(page enabled 1060)" = 1 ]
page click --no-wait 1060 >/dev/null
drive --popup wait-window >/dev/null || e2e_fail "the strategy guide did not open"
e2e_check "the guide's caption" [ "$(drive --popup caption)" = "Strategy Guide" ]
e2e_check "the page's text is shown without tags (no browser engine here)" \
  grep -q "Against Terran, get the cybernetics core" <<<"$(popup_text 1061)"
python3 - "$E2E_APP/dossier.html" "$E2E_APP/training/protoss.trn" <<'PY' || e2e_fail "dossier.html is not the strategy text"
import sys
page = open(sys.argv[1], "rb").read()
lines = open(sys.argv[2], "rb").read().splitlines()
strategy = lines[lines.index(b"[strategy]") + 1:]
while strategy and not strategy[-1]:
    strategy.pop()
assert page == b"\r\n".join(strategy), (page, strategy)
PY
echo "ok: dossier.html holds the strategy text byte for byte"
view_in_place() {
  local width height
  read -r width height < <(drive --popup client)
  [ "$(drive --popup rect 1061)" = "8 48 $((width - 16)) $((height - 56))" ]
}
e2e_check "the page's view lies 8 pixels inside the client area, 48 below its top" view_in_place
drive --popup resize 100 100 >/dev/null
e2e_check "so it does at the smallest size" view_in_place
drive --popup click 2 >/dev/null
drive --popup --timeout 5000 wait-gone >/dev/null 2>&1 || true

# "&Edit..." opens the selected file in the system's text editor.
page click 1038 >/dev/null
e2e_check "the editor shows the selected file" grep -q "protoss.trn" <<<"$(drive --class Notepad wait-window)"
drive --class Notepad close >/dev/null

# F6 during a followed game: the library switches to the next file that is
# on, and the page's highlighted row and texts follow.
tempora_place
game_start <<'SCENARIO'
speed 0
frame 9000
wait 3
name Demo
player 0 protoss Demo
player 1 zerg Rival
tag TENB
frame 0
speed 1
SCENARIO
e2e_check "the game is followed" tempora_wait_log "Game started (Multiplayer)" 30000
e2e_check "the game coaches the selected file" [ "$(page selected 1036)" = 1 ]
drive post 2280 0x75 >/dev/null
for _ in $(seq 50); do [ "$(page selected 1036)" = 2 ] && break; sleep 0.1; done
e2e_check "F6 moves the highlighted row to the next file" [ "$(page selected 1036)" = 2 ]
e2e_check "the name follows" [ "$(page text 1027)" = "Zerg pools and hatcheries" ]
e2e_check "the matchups follow" [ "$(page text 1026)" = "ZvT, ZvP, ZvZ" ]

# An empty folder: its place in the list says where training files go, and
# nothing that needs a file can be used.
page select 1062 1 >/dev/null
e2e_check "an empty folder hides the list" [ "$(page visible 1036) $(page visible 1093)" = "0 1" ]
app_windows=$(winepath -w "$E2E_APP" | tr -d '\r')
e2e_check "it says where training files go" grep -qF "Put training files (*.trn) into
$app_windows\\training\\empty\\
and click Refresh, or make one from a replay with \"Import...\"." <<<"$(page text 1093)"
for id in 1038 1041 1035 1052 1060 1031 1034; do
  [ "$(page enabled $id)" = 0 ] || e2e_fail "control $id stays enabled without a training file"
done
echo "ok: without a training file Edit, Simulate, On/Off, BOs, Strategy and the move buttons are disabled"
screenshot coaching-page-empty-folder

# Another folder: "FOLDER" is written, its file listed, its strategy with "100%".
page select 1062 2 >/dev/null
e2e_check "\"FOLDER\" is written when a folder is chosen" [ "$(setting MAIN FOLDER)" = guide ]
e2e_check "the folder's file is listed" [ "$(page list 1036 | cut -f1)" = Guide ]
page click --no-wait 1060 >/dev/null
drive --popup wait-window >/dev/null || e2e_fail "the strategy guide did not open"
e2e_check "\"100%\" survives in dossier.html" grep -q 'width="100%"' "$E2E_APP/dossier.html"
e2e_check "the text view shows the table's text, entities decoded, scripts left out" \
  [ "$(popup_text 1061)" = "Pool & drones" ]
drive --popup click 2 >/dev/null
drive --popup --timeout 5000 wait-gone >/dev/null 2>&1 || true
# A program folder that takes no dossier.html (a folder of that name stands
# in for a write-protected one): the page goes to the temporary folder.
rm -f "$E2E_APP/dossier.html" && mkdir "$E2E_APP/dossier.html"
page click --no-wait 1060 >/dev/null
drive --popup wait-window >/dev/null || e2e_fail "the strategy guide did not open"
e2e_check "the guide still shows the page" [ "$(popup_text 1061)" = "Pool & drones" ]
temp_dossier=$(find "$WINEPREFIX/drive_c/users" -name dossier.html -path '*Temp*' | head -1)
e2e_check "dossier.html went to the temporary folder" grep -q 'width="100%"' "$temp_dossier"
drive --popup click 2 >/dev/null

# A number field left holding no number it takes says so, naming the field,
# and gets the focus back, as "abc250" in "or at supply".
page click --mouse 1091 >/dev/null
page set-text 1091 abc250 >/dev/null
page click --mouse --no-wait 1058 >/dev/null
answer=$(answer_box) || e2e_fail "no message when the field is left holding abc250"
e2e_check "the message names the field: [$answer]" \
  test "$answer" = 'Tempora|"or at supply" takes a supply from 0 to 199, for example 1.'
for _ in $(seq 20); do [ "$(page focus)" = 1091 ] && break; sleep 0.1; done
e2e_check "the focus is back in the field" test "$(page focus)" = 1091
page set-text 1091 1 >/dev/null

# The line under "Replay folder" says in words which folder is in use: the
# game's own while the field is empty (the game's install is known here), the
# one typed, or none.
in_use=$(page text 1402)
e2e_check "the game's own folder in use: [$in_use]" \
  test "$in_use" = "Replays are looked for in the game's own folder: $(winepath -w "$E2E_BUILD/maps/replays" | tr -d '\r')"
page set-text 1094 'C:\windows' >/dev/null
expect "the folder typed in use" 'Replays are looked for in C:\windows' page text 1402
page set-text 1094 "" >/dev/null

# A replay folder that does not exist is refused the same way, naming the
# field and the folder; emptied, the field takes the game's own folder again.
page click --mouse 1094 >/dev/null
page set-text 1094 'C:\no such folder' >/dev/null
expect "no folder in use" "No replay folder in use: games are not reviewed." page text 1402
page click --mouse --no-wait 1058 >/dev/null
answer=$(answer_box) || e2e_fail "no message when the replay folder is left naming no folder"
e2e_check "the message names the field and the folder: [$answer]" \
  test "$answer" = 'Tempora|"Replay folder" names no folder: C:\no such folder does not exist, so a game played now would not be reviewed. Type a folder that exists, or leave the field empty for the game'"'"'s own.'
for _ in $(seq 20); do [ "$(page focus)" = 1094 ] && break; sleep 0.1; done
e2e_check "the focus is back in the replay folder" test "$(page focus)" = 1094
page set-text 1094 "" >/dev/null

# The announce-ahead field counts at every change; a field without a number
# (while it is retyped) keeps the last number. The options are kept on exit.
page set-text 1058 12 >/dev/null
page set-text 1058 "" >/dev/null
page click 1057 >/dev/null
tempora_exit
e2e_check "ADVANCE and WAITKEY are kept" [ "$(setting MAIN ADVANCE WAITKEY)" = "0xc 0x0" ]

echo "coaching_page: all checks passed"
