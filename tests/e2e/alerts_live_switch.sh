#!/usr/bin/env bash
# A switch of the Live Alerts page counts during a followed game: with the
# simulator in front the timer is drawn over the game; unchecking "Display
# timer" stops it at once (the APM line goes on), checking it again brings it
# back. Screenshots: screenshots/alerts_live_switch-*.png in the build folder.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/link_support/common.bash"

link_setup
shots=$(link_screenshots_folder)
link_follow_screen_game
ui --class SWarClass activate >/dev/null

timer="77 324 132 336"
apm="520 337 615 350"
# drawn NAME AREA...: the area holds a white-on-black line in a new screenshot
# (the screenshot is taken again until a deadline, the loop draws four times a second).
drawn() {
  local name=$1 shot=$shots/alerts_live_switch-$1.png black light
  shift
  for _ in $(seq 20); do
    import -window root "$shot"
    read -r black light < <(link_text_shares "$shot" "$@")
    [ "$black" -ge 40 ] && [ "$light" -ge 3 ] && return 0
    sleep 0.5
  done
  return 1
}
blank() { # blank NAME LEFT TOP RIGHT BOTTOM: nothing of a drawn line is there
  local shot=$shots/alerts_live_switch-$1.png black light
  shift
  import -window root "$shot"
  read -r black light < <(link_text_shares "$shot" "$@")
  [ "$black" -eq 0 ]
}

# shellcheck disable=SC2086
e2e_check "the timer is drawn over the game" drawn timer-on $timer
ui --page click 1017 >/dev/null
[ "$(ui --page check 1017)" = 0 ] || e2e_fail "Display timer did not uncheck"
# The simulator repaints itself whole: what the loop still draws comes back at once.
ui --class SWarClass post 0x8002 >/dev/null
sleep 2
# shellcheck disable=SC2086
e2e_check "unchecked during the game: the timer is no longer drawn" blank timer-off $timer
# shellcheck disable=SC2086
e2e_check "the APM line is still drawn" drawn apm-still-on $apm
ui --page click 1017 >/dev/null
# shellcheck disable=SC2086
e2e_check "checked again: the timer is back" drawn timer-again $timer
echo "alerts_live_switch: all checks passed"
