#!/usr/bin/env bash
# The sounds on the About page, end to end: the Sounds Package dialog without
# and with the spoken package (174 rows, "<missing>" or the full path), a
# sounds folder chosen with the folder browser (shown, saved, listed), and that
# folder used at once by the next alert and the next goal of a followed game.
# The screenshots of the page and the dialog are kept ($E2E_SHOTS).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

IDC_PAGE_ABOUT=1022 IDC_CHOOSE_SOUNDS=1007 IDC_SOUNDS_FOLDER=1073 IDC_SOUNDS_DETAILS=1076
IDC_SOUND_LIST=1075 IDC_LISTEN=1014 IDCANCEL=2 IDOK=1

[ "$(ls "$E2E_BUILD"/sounds/*.wav 2>/dev/null | wc -l)" -eq 174 ] || e2e_fail "the build has not spoken its 174 sounds"
e2e_null_sound_device
tempora_setup
app_windows=$(winepath -w "$E2E_APP" | tr -d '\r')

# The dialog's rows, one per line, columns split by tabs.
sound_rows() {
  drive --no-wait click $IDC_SOUNDS_DETAILS >/dev/null
  [ "$(drive --popup wait-window)" = "Sounds Package" ] || e2e_fail "no Sounds Package dialog"
  drive --popup list $IDC_SOUND_LIST >"$E2E_WORK/rows.txt"
  [ "$(drive --popup columns $IDC_SOUND_LIST)" = $'Action\nDuration\nSound file' ] || e2e_fail "the list's columns"
  [ -z "${1:-}" ] || screenshot "$1"
  drive --popup click $IDCANCEL >/dev/null
  drive --popup wait-gone >/dev/null || e2e_fail "Close does not close the dialog"
}

tempora_settings <<'SETTINGS'
MEASURE apmenable 0
MEASURE minlowuseSound 1
MEASURE minlowtimeMin 0
SETTINGS
tempora_start
tempora_place
drive click $IDC_PAGE_ABOUT >/dev/null
[ "$(drive text $IDC_SOUNDS_FOLDER)" = "$app_windows\\sounds\\" ] || e2e_fail "the default sounds folder is not shown"
echo "ok: the default sounds folder shows as $app_windows\\sounds\\"

# --- without the package: every row is there, every file "<missing>"
sound_rows
[ "$(wc -l <"$E2E_WORK/rows.txt")" -eq 174 ] || e2e_fail "$(wc -l <"$E2E_WORK/rows.txt") rows, want 174"
[ "$(cut -f3 "$E2E_WORK/rows.txt" | sort -u)" = "<missing>" ] || e2e_fail "a row without its file is not <missing>"
[ "$(head -n 1 "$E2E_WORK/rows.txt")" = $'Train Marine\t20\t<missing>' ] || e2e_fail "first row: $(head -n 1 "$E2E_WORK/rows.txt")"
[ "$(tail -n 1 "$E2E_WORK/rows.txt")" = $'Default message\t0\t<missing>' ] || e2e_fail "last row: $(tail -n 1 "$E2E_WORK/rows.txt")"
echo "ok: without the sound package 174 rows, all <missing>"

# --- with the package: each row names its file by its full path
mkdir -p "$E2E_APP/sounds"
cp "$E2E_BUILD"/sounds/*.wav "$E2E_APP/sounds/"
screenshot about-page
sound_rows sounds-package
python3 - "$E2E_WORK/rows.txt" "$app_windows\\sounds\\" <<'PY' || e2e_fail "the rows do not name their files"
import sys
rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1], encoding="utf-8")]
folder = sys.argv[2]
fixed = ["goodluck", "apmlow", "minlow", "gaslow", "minhigh", "gashigh", "supplylow", "message"]
names = ["%d.wav" % n for n in range(1, 167)] + [name + ".wav" for name in fixed]
assert len(rows) == 174, len(rows)
for row, name in zip(rows, names):
    assert row[2] == folder + name, (row, name)
assert rows[74][:2] == ["Build Pylon", "26"], rows[74]
assert rows[166][:2] == ["Good Luck!", "0"] and rows[173][:2] == ["Default message", "0"], rows[166:]
PY
echo "ok: with the sound package 174 rows, each with its full path"

# --- choosing a folder: the browser's status line follows the selection
mkdir -p "$E2E_APP/voices"
cp "$E2E_BUILD"/sounds/{75.wav,minlow.wav,message.wav} "$E2E_APP/voices/"
python3 "$E2E_SOURCE/tests/e2e/watch_opens.py" "$E2E_WORK/opened.txt" 120 "$E2E_APP/sounds" "$E2E_APP/voices" &
e2e_pids+=($!)
drive --no-wait click $IDC_CHOOSE_SOUNDS >/dev/null
[ "$(drive --popup wait-window)" = "Browse for Folder" ] || e2e_fail "no folder browser"
[ "$(drive --popup text 14146)" = "Select sound path" ] || e2e_fail "the browser's title is not \"Select sound path\""
windows_voices="$app_windows\\voices"
go_down_folder_browser "$windows_voices"
echo "ok: the browser's status line shows the selected folder"
drive --popup click $IDOK >/dev/null
drive --popup wait-gone >/dev/null
[ "$(drive text $IDC_SOUNDS_FOLDER)" = "$windows_voices" ] || e2e_fail "field shows $(drive text $IDC_SOUNDS_FOLDER)"
stored=$(setting OPTIONS SOUNDS)
[ "$stored" = "$windows_voices" ] || e2e_fail "OPTIONS/SOUNDS holds [$stored]"
echo "ok: the chosen folder is shown and saved"
sound_rows
[ "$(sed -n 75p "$E2E_WORK/rows.txt")" = $'Build Pylon\t26\t'"$windows_voices\\75.wav" ] || e2e_fail "row 75: $(sed -n 75p "$E2E_WORK/rows.txt")"
[ "$(sed -n 76p "$E2E_WORK/rows.txt" | cut -f3)" = "<missing>" ] || e2e_fail "row 76 is not <missing>"
echo "ok: the Sounds Package lists the chosen folder's files"

# --- a followed game: the low-minerals alert and the first goal sound from it
: >"$E2E_WORK/opened.txt"
game_start 9/10 <<'SCENARIO'
speed 2
at 0:24 endwatch change
wait 4
exit 0
SCENARIO
tempora_wait_log "Game started (Multiplayer)" 30000 || e2e_fail "the game was not followed"
game_wait_dump "text=Tempora: Build Pylon" 30 || e2e_fail "Build Pylon was not announced"
tempora_wait_log "Game finished" 30000 || e2e_fail "the game did not end"
grep -qx "voices/minlow.wav" "$E2E_WORK/opened.txt" || e2e_fail "the alert did not sound from the chosen folder"
# The training files were read while the default folder was still empty, so
# the goals kept no sound of their own: they play message.wav.
grep -qx "voices/message.wav" "$E2E_WORK/opened.txt" || e2e_fail "the goal did not sound from the chosen folder"
! grep -q "^sounds/" "$E2E_WORK/opened.txt" || e2e_fail "a sound was still taken from the default folder"
echo "ok: the next alert and the next goal sounded from the chosen folder"
