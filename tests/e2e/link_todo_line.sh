#!/usr/bin/env bash
# The to-do line of an imported build order: the real replay's opening is
# imported with tempora-cli, its build order given a long name, and in the
# game the line keeps its place with the goal whole, the name shortened in
# its middle. The screenshot (link_todo_line-*.png in $E2E_SHOTS) is looked at.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

replays=$E2E_SOURCE/../shared/replays
if [ ! -d "$replays" ]; then
  echo "skipped: no real replays ($replays is absent)"
  exit 0
fi
tempora_setup
rm -f "$E2E_APP"/training/*.trn "$E2E_APP"/training/tempora.cfg
wine "$E2E_BUILD/tools/cli/tempora-cli.exe" import --player LC_Tyson -o "$(winepath -w "$E2E_WORK/imported.trn")" \
  "$(winepath -w "$replays/r121-zvp-2023.rep")" >/dev/null || e2e_fail "the import"
grep -q '^\[LC_Tyson PvZ [0-9]* Gate\]' "$E2E_WORK/imported.trn" || e2e_fail "the import: $(head -8 "$E2E_WORK/imported.trn")"
# A name as long as the ones players give their files.
sed -E 's/^\[LC_Tyson PvZ [0-9]+ Gate\]/[LC_Tyson PvZ 8 Pylon, 9 Gateway into 1 base Reaver drop]/' \
  "$E2E_WORK/imported.trn" >"$E2E_APP/training/imported.trn"

tempora_start
tempora_place
game_start <<'SCENARIO'
speed 0
frame 9000
wait 4
name Demo
player 0 protoss Demo
player 1 zerg Rival
tag TENB
minerals 50
supply  8/10
frame 0
speed 1
wait 90
SCENARIO
e2e_check "the game is followed" tempora_wait_log "Game started (Multiplayer)" 30000
e2e_check "the first goal is announced" game_wait_dump 'text=Tempora: Build Pylon @' 70
drive --class SWarClass activate >/dev/null
sleep 2
screenshot link_todo_line-imported
read -r black light < <(text_shares "$E2E_SHOTS/link_todo_line-imported.png" 155 372 485 385)
[ "$black" -ge 40 ] && [ "$light" -ge 3 ] || e2e_fail "no to-do line ($black % black, $light % light)"
# The goal is the end of the line: the rightmost light pixels of the area
# lie before its right edge, so nothing is cut off there.
last=$(convert "$E2E_SHOTS/link_todo_line-imported.png" -crop 330x13+155+372 +repage -depth 8 txt:- |
  awk -F'[:,()]' 'NR > 1 && $4 >= 200 && $5 >= 200 && $6 >= 200 && $1 > max { max = $1 } END { print max + 0 }')
[ "$last" -lt 326 ] || e2e_fail "the line runs to the area's right edge (last light pixel at $last of 330): cut off"
echo "ok: the to-do line ends at $last of 330 pixels"
echo "link_todo_line: all checks passed"
