#!/usr/bin/env bash
# The game link's life beside the game simulator: no game; a game already under
# way when the link attaches is not taken; a multiplayer game from its start to
# the change of its end watch; the game closing; Exit while the link waits for
# the game window.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

tempora_setup
tempora_start
tempora_place
e2e_check "without a game the link asks for it" tempora_wait_log "Please start BW"

game_start <<'SCENARIO'
# A multiplayer game one minute old when the simulator starts.
name Demo
player 0 protoss Demo
player 1 zerg Rival
tag TENB
minerals 75
frame 1440
speed 1
wait 9
# Back in the menus, then a new game begins.
name
frame 0
wait 1
name Demo
at 0:06 endwatch change
wait 3
exit 0
SCENARIO
started=$SECONDS
e2e_check "the link attaches within its settle time" tempora_wait_log "Waiting for game..." 5000
sleep 4
[ "$(tempora_log_count "Game started")" -eq 0 ] || e2e_fail "a game past frame 150 was taken: $(drive log)"
echo "ok: a game already under way is not taken"

e2e_check "the new game is seen as multiplayer" tempora_wait_log "Game started (Multiplayer)" 15000
e2e_check "the change of the end watch ends it" tempora_wait_log "Game finished" 15000
e2e_check "closing the simulator is seen" tempora_wait_log "BW Closed" 15000
drive wait-log --count 2 --timeout 10000 "Please start BW" >/dev/null || e2e_fail "no second \"Please start BW\""
expected='Please start BW
Waiting for game...
Game started (Multiplayer)
Game finished
Waiting for game...
BW Closed
Please start BW'
# The look for the game's replay after it (its own lines, "Replay ...") is
# the review's story, tested on its own.
story=$(tempora_story | grep -v '^Replay ')
[ "$story" = "$expected" ] || e2e_fail "the event log tells another story:
$story"
echo "ok: the event log reads in order (after $((SECONDS - started)) s)"
game_dump | grep -qE '^minerals-written .* value=0$' || e2e_fail "the game's minerals were not cleared at its end"
echo "ok: the game's minerals were written with 0 at its end"

ms=$(tempora_exit_ms)
echo "Exit while waiting for the game window: the window closed $ms ms after the click"
[ "$ms" -le 500 ] || e2e_fail "Exit took $ms ms while waiting for the game window"
echo "link_life: all checks passed"
