#!/usr/bin/env bash
# The player's keys during a game: F5 as the hook library posts it, and F5 as a
# real key press caught by the hook library that Tempora loads, each announced
# in the game's chat ring with its expiry and the ring's next index.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

tempora_setup
tempora_start
tempora_place
game_start <<'SCENARIO'
speed 0
frame 9000
wait 4
chatindex 4
name Demo
player 0 terran Demo
player 1 zerg Rival
tag TENB
frame 0
speed 1
wait 120
SCENARIO
e2e_check "the game is followed" tempora_wait_log "Game started (Multiplayer)" 30000

# "chat slot=S expiry=E tick=T ... text=X" for the line announcing $1.
chat_line() { game_dump | grep -E "^chat .*text=Tempora: $1\$" | head -1; }
field() { sed -E "s/.* $1=([0-9]+).*/\1/" <<<"$2"; }

drive post 2280 0x74 >/dev/null  # F5, as the hook library posts it
e2e_check "F5 announces the sound going off" game_wait_dump '^chat .*text=Tempora: Sound OFF$' 10
line=$(chat_line "Sound OFF")
[ "$(field slot "$line")" -eq 4 ] || e2e_fail "the line went to another slot than the game's index: $line"
ahead=$(($(field expiry "$line") - $(field tick "$line")))
[ "$ahead" -gt 7000 ] && [ "$ahead" -le 8000 ] || e2e_fail "the line expires $ahead ms after it appeared, not about 8 s"
e2e_check "the ring's index moves on to the next line" game_wait_dump '^index 5$' 5
echo "ok: \"Tempora: Sound OFF\" in slot 4, expiring $ahead ms after it was seen, index 5"

# A click on the game gives it the keyboard (there is no window manager here).
xdotool mousemove 300 100 click 1
sleep 0.5
xdotool key F5  # a real key press, seen by the hook library
e2e_check "a real F5 reaches Tempora through its hook library" game_wait_dump '^chat .*text=Tempora: Sound ON$' 10
line=$(chat_line "Sound ON")
[ "$(field slot "$line")" -eq 5 ] || e2e_fail "the second line is not in the next slot: $line"
e2e_check "and the index after it" game_wait_dump '^index 6$' 5
echo "link_keys: all checks passed"
