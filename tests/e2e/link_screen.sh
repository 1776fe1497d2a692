#!/usr/bin/env bash
# The texts drawn over the game: with the simulator in front, the timer, the
# APM line and the to-do line stand white on black in their rectangles; with
# another window in front nothing is drawn. The screenshots are kept in the
# screenshots folder ($E2E_SHOTS, link_screen-*.png) to be looked at.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

tempora_setup
follow_screen_game

areas=("timer 77 324 132 336" "APM 520 337 615 350" "to-do 155 372 485 385")

drive --class SWarClass activate >/dev/null
sleep 2
screenshot link_screen-game-in-front
for area in "${areas[@]}"; do
  read -r name left top right bottom <<<"$area"
  read -r black light < <(text_shares "$E2E_SHOTS/link_screen-game-in-front.png" "$left" "$top" "$right" "$bottom")
  echo "game in front: $name area $black % black, $light % light"
  [ "$black" -ge 40 ] && [ "$light" -ge 3 ] || e2e_fail "no white-on-black $name line at ($left, $top, $right, $bottom)"
done

# Tempora in front: the texts are no longer drawn, so the timer on the screen
# stands still while the game's clock (in the simulator's own panel) runs on.
# With the game in front again, the timer moves.
differing() { # differing FILE1 FILE2 LEFT TOP RIGHT BOTTOM: pixels that differ
  local crop="$(($5 - $3))x$(($6 - $4))+$3+$4"
  convert "$1" -crop "$crop" +repage "$E2E_WORK/crop1.png"
  convert "$2" -crop "$crop" +repage "$E2E_WORK/crop2.png"
  compare -metric AE "$E2E_WORK/crop1.png" "$E2E_WORK/crop2.png" null: 2>&1 | cut -d' ' -f1 || true
}
drive activate >/dev/null
sleep 1.5
screenshot link_screen-other-in-front
sleep 3
grab_screen "$E2E_WORK/later.png"
[ "$(differing "$E2E_SHOTS/link_screen-other-in-front.png" "$E2E_WORK/later.png" 360 20 636 110)" -gt 0 ] ||
  e2e_fail "the simulator's clock did not move on the screen"
for area in "${areas[@]}"; do
  read -r name left top right bottom <<<"$area"
  [ "$(differing "$E2E_SHOTS/link_screen-other-in-front.png" "$E2E_WORK/later.png" "$left" "$top" "$right" "$bottom")" -eq 0 ] ||
    e2e_fail "the $name line was drawn while another window was in front"
done
echo "ok: nothing drawn over the game while Tempora is in front"
drive --class SWarClass activate >/dev/null
sleep 2
grab_screen "$E2E_WORK/again.png"
[ "$(differing "$E2E_WORK/later.png" "$E2E_WORK/again.png" 77 324 132 336)" -gt 0 ] ||
  e2e_fail "the timer was not drawn again with the game in front"
echo "ok: the timer is drawn again once the game is back in front"
echo "link_screen: all checks passed"
