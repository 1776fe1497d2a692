#!/usr/bin/env bash
# Studying an opening from a replay, as a learner does: "&Import..." asks
# for "a replay or results file"; the players dialog shows the game above the
# list, Ctrl+A picks every player, "Include workers" and a bare "7" in "Until"
# are taken; "&BOs..." opens the build-order view at the size of its chart
# (the densest import there is: both players of a long game, workers
# included), and its "Table" view lists time, supply, action and duration;
# the Simulation lists the goals readably with the whole build order's name.
# After a restart the Coaching page selects the imported file again. The
# screenshots of each step are kept in the screenshots folder ($E2E_SHOTS).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

e2e_real_replays
tempora_setup
e2e_unmanaged_windows
mkdir -p "$E2E_WORK/replays"
# The test works on a copy beside it; the project never holds the replays.
cp "$replays/classic-tvz-2008.rep" "$E2E_WORK/replays/"
replay_win="$(winepath -w "$E2E_WORK/replays" | tr -d '\r')\\classic-tvz-2008.rep"

tempora_start
drive move 0 0 >/dev/null
drive click 1020 >/dev/null || e2e_fail "the Coaching page button"
drive wait-visible 1036 >/dev/null || e2e_fail "the Coaching page is not shown"
e2e_check "the training folder is named in words" \
  grep -qx "(training folder)" <<<"$(drive list 1062)"

choose_in_open_dialog 1077 "$replay_win"
e2e_check "the open-file dialog: [$open_dialog_caption]" test "$open_dialog_caption" = "Import a replay or results file"

caption=$(drive --popup wait-window) || e2e_fail "the players dialog did not open"
e2e_check "the players dialog: [$caption]" test "$caption" = "Import build orders"
game=$(drive --popup text 1183)
e2e_check "the game above the list: [$game]" \
  grep -qx 'TvZ on Andromeda 1.0, 20[0-9-]*, 31:36 long' <<<"$game"
drive --popup key Ctrl+A >/dev/null || e2e_fail "Ctrl+A in the players list"
for _ in $(seq 20); do [ "$(drive --popup selected 1078 | wc -l)" = 2 ] && break; sleep 0.2; done
e2e_check "Ctrl+A picks both players" test "$(drive --popup selected 1078 | tr '\n' ' ')" = "0 1 "
drive --popup click 1184 >/dev/null
e2e_check "Include workers is checked" test "$(drive --popup check 1184)" = 1
drive --popup set-text 1079 "7" >/dev/null
screenshot study-players-dialog
drive --popup click --no-wait 1 >/dev/null
drive --popup wait-gone >/dev/null 2>&1 || true
deadline=$((SECONDS + 10))
until [ "$(ls "$E2E_APP/training/" | grep -c '\.trn$')" -gt 3 ]; do
  [ $SECONDS -lt $deadline ] || e2e_fail "no file written: $(ls "$E2E_APP/training")"
  sleep 0.3
done
written=$(cd "$E2E_APP/training" && ls -t -- *.trn | head -1)
e2e_check "the workers are in the file" grep -q ',Train SCV @' "$E2E_APP/training/$written"
e2e_check "both players are in the file" test "$(grep -c '^\[' "$E2E_APP/training/$written")" = 3
last=$(grep '^at=' "$E2E_APP/training/$written" | cut -d, -f1 | sort | tail -1)
e2e_check "until 7 is 07:00 (the last goal at $last)" test "${last#at=}" \< "07:01"
selected=$(drive selected 1036)

drive click --no-wait 1052 >/dev/null || e2e_fail "the BOs button cannot be clicked"
drive --popup wait-window >/dev/null || e2e_fail "the build-order view did not open"
read -r -a view <<<"$(drive --popup screen-rect)"
# Two blocks grown for their rows: taller than two of 194 pixels, and as
# wide as 07:00 of time line at 2.5 pixels a second, within the screen.
e2e_check "the view opens at its chart's size: ${view[*]}" \
  test "${view[2]}" -ge 1000 -a "${view[3]}" -gt 500
sleep 1
screenshot study-build-order-chart
drive --popup click 1181 >/dev/null || e2e_fail "the Table view"
table=$(drive --popup text 1182 | tr -d '\r')
e2e_check "the table's columns" grep -q '^ time  supply  action  *duration$' <<<"$table"
e2e_check "a step with its supply and duration" grep -qE '^00:[0-9]{2} +[0-9]+  Train SCV +[0-9]+ s$' <<<"$table"
sleep 0.5
screenshot study-build-order-table
drive --popup click 1180 >/dev/null
e2e_check "the chart again" test "$(drive --popup visible 1182)" = 0
drive --popup close >/dev/null
drive --popup wait-gone --timeout 5000 >/dev/null || e2e_fail "the view did not close"

drive --page click --no-wait 1041 >/dev/null
drive --popup wait-window >/dev/null || e2e_fail "the simulation did not open"
drive --popup click 1045 >/dev/null  # Terran
drive --popup click 1051 >/dev/null  # against Zerg
drive --popup click 1006 >/dev/null  # x16
drive --popup click 1000 >/dev/null  # Start
deadline=$((SECONDS + 20))
until [ "$(drive --popup list 1047 | wc -l)" -ge 8 ]; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the simulation listed: $(drive --popup list 1047)"
  sleep 0.3
done
drive --popup click 1000 >/dev/null  # Stop
e2e_check "a goal listed readably: $(drive --popup list 1047 | head -1)" \
  grep -qE '^00:[0-9]{2}  @[0-9]+  Train SCV  \([0-9]+ s\)' <<<"$(drive --popup list 1047)"
bo=$(drive --popup text 1043)
e2e_check "the whole build order's name: [$bo]" grep -q '^1/1 MBC_Sea(Shield) TvZ ' <<<"$bo"
screenshot study-simulation
drive --popup close >/dev/null
drive --popup wait-gone --timeout 5000 >/dev/null 2>&1 || true

tempora_exit
tempora_start
drive click 1020 >/dev/null
drive wait-visible 1036 >/dev/null || e2e_fail "the Coaching page is not shown after the restart"
e2e_check "the imported file is selected again after a restart" test "$(drive selected 1036)" = "$selected"
echo "build_order_study: all checks passed"
