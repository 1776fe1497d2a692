#!/usr/bin/env bash
# "Exit" during a game: the link ends its tick, pauses a second and closes the
# main window, about a second and a half after the click.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

tempora_setup
tempora_start
tempora_place
game_start <<'SCENARIO'
speed 0
frame 9000
wait 4
name Demo
player 0 zerg Demo
tag TENB
frame 0
speed 1
wait 120
SCENARIO
e2e_check "the game is followed" tempora_wait_log "Game started (Multiplayer)" 30000
sleep 2
ms=$(tempora_exit_ms)
echo "Exit during a game: the window closed $ms ms after the click"
[ "$ms" -le 1800 ] || e2e_fail "Exit took $ms ms during a game"
[ "$ms" -ge 1000 ] || e2e_fail "the window closed after $ms ms, before the one-second pause after the game"
echo "link_exit: all checks passed"
