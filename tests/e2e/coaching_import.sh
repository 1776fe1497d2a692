#!/usr/bin/env bash
# "&Import..." on the Coaching page: a real replay is chosen in the open-file
# dialog, the players dialog lists who played (name, race, APM) with the
# first preselected, and OK writes the training file into the folder shown,
# lists it selected, and "&BOs..." shows its build order. The same import
# again never overwrites ("(2)"); a file that is no replay says why and
# writes nothing. Screenshots of each step are kept in $CHARTS_SHOTS when it
# is set.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/link_support/common.bash"
. "$(dirname "$0")/charts_support/chart_screen.bash"

replays=$E2E_SOURCE/../shared/replays
if [ ! -d "$replays" ]; then
  echo "skipped: no real replays ($replays is absent)"
  exit 0
fi
link_setup
e2e_unmanaged_windows
mkdir -p "$E2E_WORK/replays"
# The test works on a copy beside it; the project never holds the replays.
cp "$replays/r118-zvt-6pool-2017.rep" "$E2E_WORK/replays/"
printf 'no replay at all' >"$E2E_WORK/replays/broken.rep"
replays_win=$(winepath -w "$E2E_WORK/replays" | tr -d '\r')

shot() { import -window root "$shots/$1"; }

choose_file() { # choose_file NAME: picked in the open-file dialog of "&Import..."
  ui click --no-wait 1077 >/dev/null || e2e_fail "the Import button cannot be clicked"
  local caption
  caption=$(ui --popup wait-window) || e2e_fail "no open-file dialog"
  ui --popup set-text 1148 "$replays_win\\$1" >/dev/null || e2e_fail "the file name field: $(ui --popup controls)"
  ui --popup wait-text 1148 "$1" >/dev/null || e2e_fail "the file name was not taken"
  # IDOK, as the Open button sends it, until the open-file dialog goes (it
  # may let the first pass while it fills its list).
  local deadline=$((SECONDS + 10))
  while [ "$(ui --popup caption 2>/dev/null)" = "$caption" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the open-file dialog stayed open"
    ui --popup post 0x111 1 >/dev/null 2>&1 || true
    sleep 0.5
  done
}

link_start_tempora
ui move 0 0 >/dev/null
ui click 1020 >/dev/null || e2e_fail "the Coaching page button"
ui wait-visible 1036 >/dev/null || e2e_fail "the Coaching page is not shown"
e2e_check "the Import button is on the page" test "$(ui --page text 1077)" = "&Import..."
shot coaching-import-button.png

choose_file r118-zvt-6pool-2017.rep
caption=$(ui --popup wait-window) || e2e_fail "the players dialog did not open"
e2e_check "the players dialog: [$caption]" test "$caption" = "Import build orders"
ui --popup list 1078 >"$E2E_WORK/players.txt"
e2e_check "the players with race and APM: $(cat "$E2E_WORK/players.txt")" \
  grep -qP '^babee\tTerran\t[1-9][0-9]*$' "$E2E_WORK/players.txt"
e2e_check "chobo85 is listed" grep -qP '^chobo85\tZerg\t[1-9][0-9]*$' "$E2E_WORK/players.txt"
e2e_check "the first player preselected" test "$(ui --popup selected 1078)" = "0"
e2e_check "until 07:00" test "$(ui --popup text 1079)" = "07:00"
ui --popup select 1078 1 >/dev/null
shot coaching-import-players.png
ui --popup click --no-wait 1 >/dev/null
ui --popup wait-gone >/dev/null 2>&1 || true
deadline=$((SECONDS + 10))
until ls "$LINK_APP/training/" | grep -q "^chobo85 - "; do
  [ $SECONDS -lt $deadline ] || e2e_fail "no file written: $(ls "$LINK_APP/training")"
  sleep 0.3
done
written=$(ls "$LINK_APP/training/" | grep "^chobo85 - ")
e2e_check "written as player, map and date: [$written]" test "$written" = "chobo85 - iCCup _ Fighting Spirit - 2017-10-01.trn"
grep -q '^\[chobo85 ZvT 6 Spawning Pool, 9 Extractor\]' "$LINK_APP/training/$written" ||
  e2e_fail "the section of chobo85: $(head -20 "$LINK_APP/training/$written")"
title="babee (T) vs chobo85 (Z) on | iCCup | Fighting Spirit"
row=$(ui list 1036 | grep -n -F "$title" | cut -d: -f1)
[ -n "$row" ] || e2e_fail "the new file is not listed: $(ui list 1036)"
e2e_check "the new file is selected" test "$(ui selected 1036)" = "$((row - 1))"
e2e_check "its title shown" test "$(ui text 1027)" = "$title"
shot coaching-import-listed.png

ui click --no-wait 1052 >/dev/null || e2e_fail "the BOs button cannot be clicked"
caption=$(ui --popup wait-window) || e2e_fail "the build-order view did not open"
e2e_check "the view of the new file: [$caption]" test "$caption" = "$title by chobo85"
ui --popup move 0 0 >/dev/null
ui --popup resize 900 300 >/dev/null
sleep 1
shot coaching-import-build-order-view.png
ui --popup close >/dev/null
ui --popup wait-gone --timeout 5000 >/dev/null || e2e_fail "the view did not close"

# The same import again: a second file beside the first.
choose_file r118-zvt-6pool-2017.rep
ui --popup wait-window >/dev/null || e2e_fail "the players dialog did not open again"
ui --popup select 1078 1 >/dev/null
ui --popup click --no-wait 1 >/dev/null
deadline=$((SECONDS + 10))
until [ -f "$LINK_APP/training/${written%.trn} (2).trn" ]; do
  [ $SECONDS -lt $deadline ] || e2e_fail "no second file: $(ls "$LINK_APP/training")"
  sleep 0.3
done
echo "ok: the second import went to \"${written%.trn} (2).trn\""

# A file that is no replay: a message says why, nothing is written.
before=$(ls "$LINK_APP/training" | wc -l)
choose_file broken.rep
message=$(ui --popup wait-window) || e2e_fail "no message for the broken file"
text=$(ui --popup text 0xFFFF 2>/dev/null || ui --popup controls)
shot coaching-import-broken.png
echo "$text" | grep -q "Cannot import broken.rep: " || e2e_fail "the message: [$message] $text"
ui --popup key Enter >/dev/null
ui --popup wait-gone >/dev/null 2>&1 || true
e2e_check "nothing written for the broken file" test "$(ls "$LINK_APP/training" | wc -l)" = "$before"
echo "coaching_import: all checks passed"
