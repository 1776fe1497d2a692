# A coached game for the review's end-to-end tests: the simulator, run from a
# folder of its own as the game is, plays a Protoss opening against Zerg and
# writes maps\replays\LastReplay.rep beside itself at the game's end, where
# Tempora looks by default. Source it after lib.sh and tempora.bash.
#
#   review_game_start    $bw/gamesim.exe plays the game; returns once Tempora follows it
#   review_game_kept     the replay was found and kept beside the one results file:
#                        sets $results (that file) and $kept (the copy)

bw=$E2E_WORK/bw

review_game_start() {
  mkdir -p "$bw/maps/replays"
  cp "$E2E_BUILD/gamesim.exe" "$bw/"
  GAMESIM=$bw/gamesim.exe
  game_start 4/9 <<'SCENARIO'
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
  e2e_check "the game is followed" tempora_wait_log "Game started (Multiplayer)" 30000
}

review_game_kept() {
  e2e_check "the simulator writes its replay" test -s "$bw/maps/replays/LastReplay.rep"
  e2e_check "the game's replay is found" tempora_wait_log "Replay of the game found" 20000
  e2e_check "it is kept beside the results" tempora_wait_log "Replay kept as" 10000
  tempora_story | grep -E "Replay|Results" || true

  local found
  mapfile -t found < <(ls "$E2E_APP"/results/Demo-*.res 2>/dev/null)
  [ "${#found[@]}" -eq 1 ] || e2e_fail "expected one results file, found: ${found[*]:-none}"
  results=${found[0]}
  kept=${results%.res}.rep
  cmp -s "$kept" "$bw/maps/replays/LastReplay.rep" || e2e_fail "no copy of the game's replay at $kept"
  echo "ok: $(basename "$kept") beside $(basename "$results"), the game's own file stays"
}
