#!/usr/bin/env bash
# After a coached game the game's replay is looked for: the simulator, run
# from a folder of its own as the game is, writes maps\replays\LastReplay.rep
# beside itself at the game's end; Tempora finds it there (the replay folder
# by default), leaves another game's replay and a damaged one alone with a
# line each in the event log, keeps a copy beside the results file (the
# game's own file stays) and charts the game with its played row.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
. "$(dirname "$0")/review_game.bash"

replays=$E2E_SOURCE/../shared/replays
tempora_setup
tempora_start
tempora_place

review_game_start

# Written while the game runs: another game's replay and a damaged one.
if [ -d "$replays" ]; then cp "$replays/r121-zvp-2023.rep" "$bw/maps/replays/Other.rep"; fi
head -c 200 "$E2E_SOURCE/fuzz/corpus/replay/v121.rep" >"$bw/maps/replays/Broken.rep"

while ! drive log | grep -q "Game finished"; do
  drive post 2280 0x78 >/dev/null  # F9
  sleep 1.5
done
review_game_kept
tempora_story | grep -q "Broken.rep left alone: damaged" || e2e_fail "no event-log line for the damaged replay"
echo "ok: the damaged replay is left alone, with its line"
if [ -d "$replays" ]; then
  tempora_story | grep -q "Other.rep left alone: another game's, it is a game of 2023-10-24" ||
    e2e_fail "no event-log line for the other game's replay"
  echo "ok: the other game's replay is left alone, with its line"
fi

[ "$(drive visible 1054)" = 1 ] || e2e_fail "the Charts page is not shown"
sleep 1
screenshot review-after-game
echo "review_after_game: all checks passed"
