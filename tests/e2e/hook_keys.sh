#!/usr/bin/env bash
# The hook library under Wine: real key presses and clicks sent through the X
# server reach the window given to SetMyHook as the two hook messages; keys
# pressed while that window's thread is busy still arrive; after removal
# nothing more arrives; installing and removing twice are harmless.
. "$(dirname "$0")/lib.sh"
e2e_start_wine

probe_dir=$E2E_BUILD
log=$E2E_WORK/probe.log
trap 'echo "probe log:"; cat "$log" 2>/dev/null; e2e_cleanup' EXIT
(cd "$probe_dir" && wine ./hook_probe.exe "$(winepath -w "$log")") &
probe_pid=$!

wait_for_line() { # wait_for_line REGEX [seconds]
  local deadline=$((SECONDS + ${2:-20}))
  until grep -qE "$1" "$log" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

e2e_check "the probe installed the hook" wait_for_line '^ready$' 60
e2e_check "install reports success, twice" grep -qx 'install 1' "$log"
grep -qx 'install-again 1' "$log" || e2e_fail "second install was not harmless"

# Give the probe window the X focus so that the keys go to Wine at all.
xdotool mousemove 200 150 click 1
e2e_check "a click arrives with its screen position" wait_for_line '^click 200 150$'

xdotool key a
xdotool key F9
xdotool key Return
xdotool key 7
e2e_check "keys arrive as virtual-key codes" wait_for_line '^key 55$'
e2e_check "keys arrive in the order pressed" \
  bash -c "grep '^key' '$log' | tr '\n' ' ' | grep -q 'key 65 key 120 key 13 key 55'"

# A held key that auto-repeats still counts as one press.
xdotool keydown b; sleep 1.2; xdotool keyup b
xdotool key c
wait_for_line '^key 67$' || e2e_fail "key after a held key did not arrive"
e2e_check "a held key is one press" test "$(grep -cx 'key 66' "$log")" -eq 1

# The probe's thread sleeps two seconds after F8; keys pressed meanwhile queue up.
xdotool key F8
wait_for_line '^busy$' || e2e_fail "probe did not get busy"
xdotool key d
xdotool mousemove 300 200 click 3
xdotool key e
e2e_check "input during a busy program thread is kept" wait_for_line '^key 69$'
e2e_check "it arrives after the busy spell, in order" \
  bash -c "sed -n '/^busy\$/,\$p' '$log' | tr '\n' ' ' | grep -q 'busy idle key 68 click 300 200 key 69'"

xdotool key F12
e2e_check "removing twice is harmless" wait_for_line '^removed$'
grep -qx 'remove 1' "$log" && grep -qx 'remove-again 1' "$log" || e2e_fail "remove results"
xdotool key f
xdotool mousemove 250 150 click 1
e2e_check "the probe ended" wait_for_line '^exit$'
e2e_check "nothing arrives after removal" \
  bash -c "! sed -n '/^removed\$/,\$p' '$log' | grep -qE '^(key|click)'"
wait "$probe_pid"
