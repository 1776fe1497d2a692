#!/usr/bin/env bash
# A coached game in which F9 is never pressed: no results are written at the
# game's end, yet once its replay is found the game gets its results file
# (an empty player's build order, the planned one), the replay beside it,
# and the Charts page comes to the front with the game charted. The Coaching
# page's empty "Replay folder" then shows the game's folder greyed, and
# "Import..." opens in it.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
. "$(dirname "$0")/review_game.bash"

tempora_setup
tempora_start
tempora_place
[ "$(drive visible 1054)" = 0 ] || e2e_fail "the Charts page is shown before any game"

review_game_start
e2e_check "the game ends" tempora_wait_log "Game finished" 90000
review_game_kept
tempora_story | grep -q "Results written to .*Demo-.*\.res" || e2e_fail "no event-log line for the results written"
echo "ok: the results are written once the replay is found"

# The player's build order is there, and empty: the planned one follows it.
grep -q '^\[PLAYERBO\]' "$results" || e2e_fail "no player's build order in $results"
if sed -n '/^\[PLAYERBO\]/,/^\[/p' "$results" | grep -q '^at='; then
  e2e_fail "the player's build order is not empty"
fi
[ "$(grep -c '^\[' "$results")" -ge 3 ] || e2e_fail "no planned build order in $results"
echo "ok: an empty player's build order and the planned one"

[ "$(drive visible 1054)" = 1 ] || e2e_fail "the Charts page is not shown"
sleep 1
screenshot review-without-f9

# The Coaching page: "Replay folder" stays empty, the game's folder shown greyed in it.
drive click 1020 >/dev/null
e2e_check "the Coaching page is shown" [ "$(drive visible 1036)" = 1 ]
[ -z "$(drive --page text 1094)" ] || e2e_fail "the replay folder field is not empty: $(drive --page text 1094)"
sleep 1
screenshot coaching-replay-folder

# "Import..." opens in that folder: the bare name of the game's replay is found there.
choose_in_open_dialog 1077 LastReplay.rep
drive --popup wait-window >/dev/null || e2e_fail "the players dialog did not open: LastReplay.rep not found in the replay folder"
drive --popup click --no-wait 1 >/dev/null
drive --popup wait-gone >/dev/null 2>&1 || true
e2e_check "the game's replay is imported from the replay folder" \
  tempora_wait_log "Imported 1 build order from LastReplay.rep into" 10000
echo "review_without_f9: all checks passed"
