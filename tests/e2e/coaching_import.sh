#!/usr/bin/env bash
# "&Import..." on the Coaching page: a real replay is chosen in the open-file
# dialog, the players dialog lists who played (name, race, APM) with the
# first preselected, and OK writes the training file into the folder shown,
# lists it selected, and "&BOs..." shows its build order. The same import
# again never overwrites ("(2)"); a file that is no replay says why and
# writes nothing. Screenshots of each step are kept in the screenshots folder
# ($E2E_SHOTS).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
. "$(dirname "$0")/charts_support/chart_screen.bash"

e2e_real_replays
tempora_setup
e2e_unmanaged_windows
mkdir -p "$E2E_WORK/replays"
# The test works on a copy beside it; the project never holds the replays.
cp "$replays/r118-zvt-6pool-2017.rep" "$E2E_WORK/replays/"
printf 'no replay at all' >"$E2E_WORK/replays/broken.rep"
replays_win=$(winepath -w "$E2E_WORK/replays" | tr -d '\r')

choose_file() { choose_in_open_dialog 1077 "$replays_win\\$1"; }  # picked through "&Import..."

tempora_start
drive move 0 0 >/dev/null
drive click 1020 >/dev/null || e2e_fail "the Coaching page button"
drive wait-visible 1036 >/dev/null || e2e_fail "the Coaching page is not shown"
e2e_check "the Import button is on the page" test "$(drive --page text 1077)" = "&Import..."
screenshot coaching-import-button

choose_file r118-zvt-6pool-2017.rep
caption=$(drive --popup wait-window) || e2e_fail "the players dialog did not open"
e2e_check "the players dialog: [$caption]" test "$caption" = "Import build orders"
drive --popup list 1078 >"$E2E_WORK/players.txt"
e2e_check "the players with race and APM: $(cat "$E2E_WORK/players.txt")" \
  grep -qP '^babee\tTerran\t[1-9][0-9]*$' "$E2E_WORK/players.txt"
e2e_check "chobo85 is listed" grep -qP '^chobo85\tZerg\t[1-9][0-9]*$' "$E2E_WORK/players.txt"
e2e_check "the first player preselected" test "$(drive --popup selected 1078)" = "0"
e2e_check "until 07:00" test "$(drive --popup text 1079)" = "07:00"
drive --popup select 1078 1 >/dev/null
screenshot coaching-import-players
drive --popup click --no-wait 1 >/dev/null
drive --popup wait-gone >/dev/null 2>&1 || true
deadline=$((SECONDS + 10))
until ls "$E2E_APP/training/" | grep -q "^chobo85 - "; do
  [ $SECONDS -lt $deadline ] || e2e_fail "no file written: $(ls "$E2E_APP/training")"
  sleep 0.3
done
written=$(ls "$E2E_APP/training/" | grep "^chobo85 - ")
e2e_check "written as player, opening and date: [$written]" test "$written" = "chobo85 - ZvT 6 Pool - 2017-10-01.trn"
grep -q '^\[chobo85 ZvT 6 Pool\]' "$E2E_APP/training/$written" ||
  e2e_fail "the section of chobo85: $(head -20 "$E2E_APP/training/$written")"
e2e_check "the event log says what was written" \
  tempora_wait_log "Imported 1 build order from r118-zvt-6pool-2017.rep into $written" 5000
title="chobo85 ZvT 6 Pool"
row=$(drive list 1036 | grep -n -F "$title" | cut -d: -f1)
[ -n "$row" ] || e2e_fail "the new file is not listed: $(drive list 1036)"
e2e_check "the new file is selected" test "$(drive selected 1036)" = "$((row - 1))"
e2e_check "its title shown" test "$(drive text 1027)" = "$title"
screenshot coaching-import-listed

drive click --no-wait 1052 >/dev/null || e2e_fail "the BOs button cannot be clicked"
caption=$(drive --popup wait-window) || e2e_fail "the build-order view did not open"
e2e_check "the view of the new file: [$caption]" test "$caption" = "$title by chobo85"
drive --popup move 0 0 >/dev/null
drive --popup resize 900 300 >/dev/null
sleep 1
screenshot coaching-import-build-order-view
drive --popup close >/dev/null
drive --popup wait-gone --timeout 5000 >/dev/null || e2e_fail "the view did not close"

# The same import again: a second file beside the first.
choose_file r118-zvt-6pool-2017.rep
drive --popup wait-window >/dev/null || e2e_fail "the players dialog did not open again"
drive --popup select 1078 1 >/dev/null
drive --popup click --no-wait 1 >/dev/null
deadline=$((SECONDS + 10))
until [ -f "$E2E_APP/training/${written%.trn} (2).trn" ]; do
  [ $SECONDS -lt $deadline ] || e2e_fail "no second file: $(ls "$E2E_APP/training")"
  sleep 0.3
done
echo "ok: the second import went to \"${written%.trn} (2).trn\""

# A file that is no replay: a message says why, nothing is written.
before=$(ls "$E2E_APP/training" | wc -l)
choose_file broken.rep
message=$(drive --popup wait-window) || e2e_fail "no message for the broken file"
text=$(drive --popup text 0xFFFF 2>/dev/null || drive --popup controls)
screenshot coaching-import-broken
echo "$text" | grep -qF "broken.rep is not a replay of the game." || e2e_fail "the message: [$message] $text"
drive --popup key Enter >/dev/null
drive --popup wait-gone >/dev/null 2>&1 || true
e2e_check "nothing written for the broken file" test "$(ls "$E2E_APP/training" | wc -l)" = "$before"
e2e_check "the refusal is in the event log" test "$(tempora_log_count "broken.rep is not a replay of the game.")" = 1
echo "coaching_import: all checks passed"
