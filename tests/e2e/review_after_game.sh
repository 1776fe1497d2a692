#!/usr/bin/env bash
# After a coached game the game's replay is looked for: the simulator, run
# from a folder of its own as the game is, writes maps\replays\LastReplay.rep
# beside itself at the game's end; Tempora finds it there (the replay folder
# by default), leaves another game's replay and a damaged one alone with a
# line each in the event log, keeps a copy beside the results file (the
# game's own file stays) and charts the game with its played row.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

replays=$E2E_SOURCE/../shared/replays
tempora_setup
tempora_start
tempora_place

# The game's folder: the simulator and, below it, its replay folder.
bw=$E2E_WORK/bw
mkdir -p "$bw/maps/replays" "$GAME"
cp "$E2E_BUILD/gamesim.exe" "$bw/"
cat >"$GAME/scenario.txt" <<'SCENARIO'
speed 0
frame 9000
wait 4
name Demo
player 0 protoss Demo
player 1 zerg Rival
tag TENB
minerals 50
gas 0
supply 4/9
frame 0
speed 3
at 0:06 order Probe
at 0:14 order Probe
at 0:27 order Probe
at 0:40 order Probe
at 0:45 order Pylon
at 0:53 order Probe
at 0:58 order Probe
at 1:06 order Probe
at 1:14 order Gateway
at 1:24 order Probe
at 1:38 order Probe
at 1:48 order Pylon
at 2:10 endwatch change
wait 8
exit 0
SCENARIO
(
  cd "$GAME"
  rc=0
  wine "$bw/gamesim.exe" --dump dump.txt scenario.txt >/dev/null 2>stderr.txt || rc=$?
  echo "$rc" >exit-code.txt
) &
e2e_pids+=($!)
drive --class SWarClass wait-window --timeout 30000 >/dev/null || e2e_fail "the simulator's window did not come up"
e2e_check "the game is followed" tempora_wait_log "Game started (Multiplayer)" 30000

# Written while the game runs: another game's replay and a damaged one.
if [ -d "$replays" ]; then cp "$replays/r121-zvp-2023.rep" "$bw/maps/replays/Other.rep"; fi
head -c 200 "$E2E_SOURCE/fuzz/corpus/replay/v121.rep" >"$bw/maps/replays/Broken.rep"

while ! drive log | grep -q "Game finished"; do
  drive post 2280 0x78 >/dev/null  # F9
  sleep 1.5
done
e2e_check "the simulator writes its replay" test -s "$bw/maps/replays/LastReplay.rep"
e2e_check "the game's replay is found" tempora_wait_log "Replay of the game found" 20000
e2e_check "it is kept beside the results" tempora_wait_log "Replay kept as" 10000
tempora_story | grep -E "Replay" || true

mapfile -t results < <(ls "$E2E_APP"/results/Demo-*.res 2>/dev/null)
[ "${#results[@]}" -eq 1 ] || e2e_fail "expected one results file, found: ${results[*]:-none}"
kept=${results[0]%.res}.rep
cmp -s "$kept" "$bw/maps/replays/LastReplay.rep" || e2e_fail "no copy of the game's replay at $kept"
echo "ok: $(basename "$kept") beside $(basename "${results[0]}"), the game's own file stays"
tempora_story | grep -q "Broken.rep left alone: damaged" || e2e_fail "no event-log line for the damaged replay"
echo "ok: the damaged replay is left alone, with its line"
if [ -d "$replays" ]; then
  tempora_story | grep -q "Other.rep left alone: another game's, it started" ||
    e2e_fail "no event-log line for the other game's replay"
  echo "ok: the other game's replay is left alone, with its line"
fi

[ "$(drive visible 1054)" = 1 ] || e2e_fail "the Charts page is not shown"
sleep 1
screenshot review-after-game
echo "review_after_game: all checks passed"
