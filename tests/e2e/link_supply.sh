#!/usr/bin/env bash
# A game coached by supply: the example Protoss file's "PvZ two gates" names
# the supply of its first goals ("Build Pylon @8", "Build Gateway @10").
# "Pace goals by supply when they name one" and "Show the next goals" are on
# in a new profile; the simulator's supply rises slower than the clock for the
# pylon and faster for the gateway: each chat line comes when the supply
# reaches N - 1, not at the planned time, and the next-goals line stands white
# on black under the to-do line. The options the page shows are saved with the
# coaching settings. The screenshot is kept in the screenshots folder
# ($E2E_SHOTS/link_supply-next-goals.png).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

tempora_setup
# A new profile: the two options as Tempora starts without them.
for key in SUPPLYPACE SHOWNEXT; do
  wine reg delete 'HKCU\Software\Velmark\tempora\MAIN' /v $key /f >/dev/null 2>&1 || e2e_fail "$key was not stored"
done
tempora_start
tempora_place
page() { drive --page "$@"; }

drive click 1020 >/dev/null
e2e_check "a new profile paces by supply, one ahead, and shows the next goals" \
  [ "$(page check 1090) $(page text 1091) $(page check 1092)" = "1 1 1" ]

# The pylon (planned 00:18, by the clock at 00:13) comes at supply 7, at 00:26;
# the first gateway (planned 00:50, by the clock at 00:45) at supply 9, at 00:38.
game_start 4/9 <<'SCENARIO'
speed 2
at 0:08 supply 5/9
at 0:16 supply 6/9
at 0:26 supply 7/9
at 0:32 supply 8/9
at 0:38 supply 9/17
at 1:00 endwatch change
wait 6
exit 0
SCENARIO
e2e_check "the game is followed" tempora_wait_log "Game started (Multiplayer)" 30000

# Around 00:20 of game time the next goals are the pylon and the gateway.
drive --class SWarClass activate >/dev/null
sleep 6
screenshot link_supply-next-goals
for area in "to-do 155 372 485 385" "next-goals 155 385 485 398"; do
  read -r name left top right bottom <<<"$area"
  read -r black light < <(text_shares "$E2E_SHOTS/link_supply-next-goals.png" "$left" "$top" "$right" "$bottom")
  echo "$name area: $black % black, $light % light"
  [ "$black" -ge 40 ] && [ "$light" -ge 3 ] || e2e_fail "no white-on-black $name line at ($left, $top, $right, $bottom)"
done

e2e_check "the game ends" tempora_wait_log "Game finished" 60000
announced_at() { # the game second at which the simulator saw "Tempora: TEXT"
  game_dump | grep -E "^chat .*text=Tempora: $1\$" | head -1 | sed -E 's/.* time=([0-9]+):([0-9]+) .*/\1 \2/' |
    { read -r m s && echo $((10#$m * 60 + 10#$s)); }
}
for goal in "Build Pylon @8 26" "Build Gateway @10 38"; do
  text=${goal% *} supplied=${goal##* }
  at=$(announced_at "$text")
  [ -n "$at" ] || e2e_fail "\"$text\" was not announced: $(game_dump | grep '^chat')"
  # One coaching check a second of real time is two seconds of this game.
  [ "$at" -ge "$supplied" ] && [ "$at" -le $((supplied + 3)) ] ||
    e2e_fail "\"$text\" was announced at $at s; its supply came at $supplied s"
  echo "ok: \"Tempora: $text\" announced at $at s, when the supply reached one below"
done

# What the page shows is what is saved.
page click 1090 >/dev/null
page set-text 1091 3 >/dev/null
tempora_exit
e2e_check "the options are saved with the coaching settings" \
  [ "$(setting MAIN SUPPLYPACE SUPPLYADVANCE SHOWNEXT)" = "0x0 0x3 0x1" ]
echo "link_supply: all checks passed"
