#!/usr/bin/env bash
# A switch of the Live Alerts page counts during a followed game: with the
# simulator in front the timer is drawn over the game; unchecking "Display
# timer" stops it at once (the APM line goes on), checking it again brings it
# back. Screenshots: alerts_live_switch-*.png in the screenshots folder ($E2E_SHOTS).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

tempora_setup
follow_screen_game
drive --class SWarClass activate >/dev/null

timer="77 324 132 336"
apm="520 337 615 350"
# drawn NAME AREA...: the area holds a white-on-black line in a new screenshot
# (the screenshot is taken again until a deadline, the loop draws four times a second).
drawn() {
  local name=alerts_live_switch-$1 black light
  shift
  for _ in $(seq 20); do
    screenshot "$name"
    read -r black light < <(text_shares "$E2E_SHOTS/$name.png" "$@")
    [ "$black" -ge 40 ] && [ "$light" -ge 3 ] && return 0
    sleep 0.5
  done
  return 1
}
blank() { # blank NAME LEFT TOP RIGHT BOTTOM: nothing of a drawn line is there
  local name=alerts_live_switch-$1 black light
  shift
  screenshot "$name"
  read -r black light < <(text_shares "$E2E_SHOTS/$name.png" "$@")
  [ "$black" -eq 0 ]
}

# shellcheck disable=SC2086
e2e_check "the timer is drawn over the game" drawn timer-on $timer
drive --page click 1017 >/dev/null
[ "$(drive --page check 1017)" = 0 ] || e2e_fail "Display timer did not uncheck"
# The simulator repaints itself whole: what the loop still draws comes back at once.
drive --class SWarClass post 0x8002 >/dev/null
sleep 2
# shellcheck disable=SC2086
e2e_check "unchecked during the game: the timer is no longer drawn" blank timer-off $timer
# shellcheck disable=SC2086
e2e_check "the APM line is still drawn" drawn apm-still-on $apm
drive --page click 1017 >/dev/null
# shellcheck disable=SC2086
e2e_check "checked again: the timer is back" drawn timer-again $timer
echo "alerts_live_switch: all checks passed"
