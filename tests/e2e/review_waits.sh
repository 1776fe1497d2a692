#!/usr/bin/env bash
# A coached game without F9 presses whose replay cannot be found at its end
# waits for it on disk: with a "Replay folder" that does not exist, the event
# log says what waits and why, no results are written and a note lies in the
# results folder. Tempora is closed, the folder set right, and Tempora started
# again finds the replay, writes the results, keeps the replay beside them and
# removes the note.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
. "$(dirname "$0")/review_game.bash"

tempora_setup
mkdir -p "$bw/maps"
wrong=$(winepath -w "$bw/maps/replay" | tr -d '\r')
printf 'MAIN REPLAYFOLDER "%s"\n' "$wrong" | tempora_settings
tempora_start
tempora_place

review_game_start
e2e_check "the game ends" tempora_wait_log "Game finished" 90000
e2e_check "the game says that it waits" tempora_wait_log "Waiting for the replay of the game of" 20000
tempora_story | grep -E "Replay folder|Waiting for the replay"
tempora_story | grep -q "^Waiting for the replay of the game of [0-9:]*: set the Coaching page's Replay folder$" ||
  e2e_fail "the waiting line does not say what to do"
tempora_story | grep -qF "Replay folder $wrong not found" || e2e_fail "no line names the folder not found"
tempora_story | grep -q "the game is not reviewed" && e2e_fail "the game was given up"
ls "$E2E_APP"/results/Demo-*.res >/dev/null 2>&1 && e2e_fail "results written without the replay"
ls "$E2E_APP"/results/Demo-*.wait >/dev/null 2>&1 || e2e_fail "no note of the waiting game in the results folder"
echo "ok: the game waits, the event log says why"
screenshot review-waiting

tempora_exit
right=$(winepath -w "$bw/maps/replays" | tr -d '\r')
printf 'MAIN REPLAYFOLDER "%s"\n' "$right" | tempora_settings
tempora_start
tempora_place
review_game_kept
tempora_story | grep -q "Results written to .*Demo-.*\.res" || e2e_fail "no event-log line for the results written"
grep -q '^\[PLAYERBO\]' "$results" || e2e_fail "no player's build order in $results"
ls "$E2E_APP"/results/Demo-*.wait >/dev/null 2>&1 && e2e_fail "the note stays after the game was finished"
[ "$(drive visible 1054)" = 1 ] || e2e_fail "the Charts page is not shown"
sleep 1
screenshot review-waits
echo "review_waits: all checks passed"
