#!/usr/bin/env bash
# The to-do line of an imported build order: the real replay's opening is
# imported with tempora-cli, its build order given a long name, and in the
# game the line is drawn in its place. The screenshot (link_todo_line-*.png
# in $E2E_SHOTS) is there to be looked at: the goal whole, the name shortened
# in its middle (what the line holds is tested natively, CoachedGameTest).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

e2e_real_replays
tempora_setup
rm -f "$E2E_APP"/training/*.trn "$E2E_APP"/training/tempora.cfg
wine "$E2E_BUILD/tools/cli/tempora-cli.exe" import --player LC_Tyson -o "$(winepath -w "$E2E_WORK/imported.trn")" \
  "$(winepath -w "$replays/r121-zvp-2023.rep")" >/dev/null || e2e_fail "the import"
grep -q '^\[LC_Tyson PvZ Gate expand\]' "$E2E_WORK/imported.trn" || e2e_fail "the import: $(head -8 "$E2E_WORK/imported.trn")"
# A name as long as the ones players give their files.
sed -E 's/^\[LC_Tyson PvZ Gate expand\]/[LC_Tyson PvZ 8 Pylon, 9 Gateway into 1 base Reaver drop]/' \
  "$E2E_WORK/imported.trn" >"$E2E_APP/training/imported.trn"

follow_screen_game
e2e_check "the first goal is announced" game_wait_dump 'text=Tempora: Build Pylon @' 70
drive --class SWarClass activate >/dev/null
sleep 2
screenshot link_todo_line-imported
read -r black light < <(text_shares "$E2E_SHOTS/link_todo_line-imported.png" 155 372 485 385)
[ "$black" -ge 40 ] && [ "$light" -ge 3 ] || e2e_fail "no to-do line ($black % black, $light % light)"
echo "link_todo_line: all checks passed"
