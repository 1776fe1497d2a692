#!/usr/bin/env bash
# The Simulation dialog on a training folder of one Zerg file: at x16 the goal
# planned at 01:00 is listed as 00:55 at the fourth tick (announce ahead 5);
# an announced goal is not listed again until a race button re-arms the
# goals; F7 without a player race changes nothing, with one it turns the
# opponent; the races chosen are kept. Then a Protoss file of long sounds
# with no races chosen before: the dialog opens on its first build order's
# races, announces as far ahead as the page's field says now, and "Stop" acts
# at once while a goal's sound plays. Screenshots of the field without a
# number and of the dialog are kept in the screenshots folder ($E2E_SHOTS).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

# Sounds play (on a null device) for their length, as on a sound card.
e2e_null_sound_device
tempora_setup
mkdir -p "$E2E_APP/training/slow" "$E2E_APP/sounds"
printf '[main]\r\ntitle=Slow\r\n[PvT]\r\nmatchup=PvT\r\nat=00:06,First long,long.wav\r\nat=00:07,Second long,long.wav\r\nat=00:08,Third long,long.wav\r\nat=00:09,Fourth long,long.wav\r\n[ZvZ]\r\nmatchup=ZvZ\r\nat=00:10,Never\r\n' \
  >"$E2E_APP/training/slow/slow.trn"
# Four seconds of silence, 22.05 kHz mono 16-bit, as the sound package's files.
python3 - "$E2E_APP/sounds/long.wav" <<'PY'
import sys, wave
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1); out.setsampwidth(2); out.setframerate(22050)
    out.writeframes(b"\0\0" * 22050 * 4)
PY
mkdir -p "$E2E_APP/training/sim"
printf '[main]\r\ntitle=Pools\r\n[ZvZ]\r\nmatchup=ZvZ\r\nat=01:00,Build Spawning Pool\r\n[ZvT]\r\nmatchup=ZvT\r\nat=00:20,Build Hatchery\r\n' \
  >"$E2E_APP/training/sim/pools.trn"
echo 'MAIN FOLDER "sim"' | tempora_settings
sim() { drive --popup "$@"; }
seconds_of() { echo $((10#${1%%:*} * 60 + 10#${1##*:})); }

open_simulation() {
  drive --page click --no-wait 1041 >/dev/null
  drive --popup wait-window >/dev/null || e2e_fail "the simulation did not open"
}
close_simulation() {
  sim close >/dev/null
  drive --popup --timeout 5000 wait-gone >/dev/null 2>&1 || true
  for _ in $(seq 50); do [ "$(drive --popup caption 2>/dev/null)" != Simulation ] && return; sleep 0.1; done
  e2e_fail "the simulation did not close"
}
# Waits until the list holds a line; prints the list and the time shown then.
wait_for_line() {
  local deadline=$((SECONDS + 20)) lines
  while [ $SECONDS -lt $deadline ]; do
    lines=$(sim list 1047)
    if [ -n "$lines" ]; then
      echo "$lines|$(sim text 1048)"
      return
    fi
    sleep 0.2
  done
  e2e_fail "no goal was listed"
}

tempora_start
drive click 1020 >/dev/null
open_simulation
e2e_check "caption" [ "$(sim caption)" = Simulation ]
e2e_check "the training file" [ "$(sim text 1042)" = "Pools (pools.trn)" ]
e2e_check "the build order for Zerg against Zerg" [ "$(sim text 1043)" = "1/1 ZvZ" ]
e2e_check "the races last chosen (none yet: Zerg and Zerg)" [ "$(sim check 1044)$(sim check 1051)" = 11 ]
e2e_check "the clock at 00:00, speed x1" [ "$(sim text 1048) $(sim text 1050)" = "00:00 x1" ]

sim click 1006 >/dev/null
e2e_check "x16" [ "$(sim text 1050)" = x16 ]
sim click 1000 >/dev/null
e2e_check "Start reads Stop while the clock runs" [ "$(sim text 1000)" = "&Stop" ]
IFS='|' read -r line shown < <(wait_for_line)
e2e_check "the goal planned at 01:00 is listed at 00:55" [ "$line" = "00:55  Build Spawning Pool" ]
at=$(seconds_of "$shown")
[ "$at" -ge 64 ] && [ $(((at - 64) % 16)) -eq 0 ] ||
  e2e_fail "the clock showed $shown when the goal was listed: not 16 seconds a tick from the fourth tick"
echo "ok: listed by the fourth tick of 16 seconds (the clock showed $shown)"
sim click 1000 >/dev/null
e2e_check "Stop reads Start again" [ "$(sim text 1000)" = "&Start" ]

# Started again, the announced goal stays announced ...
sim click 1000 >/dev/null
e2e_check "Start empties the list and sets the clock to 00:00" [ -z "$(sim list 1047)" ]
until [ "$(seconds_of "$(sim text 1048)")" -ge 80 ]; do sleep 0.3; done
e2e_check "an announced goal is not listed again" [ -z "$(sim list 1047)" ]
sim click 1000 >/dev/null
# ... until a race button re-arms the goals.
sim click 1044 >/dev/null
sim click 1000 >/dev/null
IFS='|' read -r line shown < <(wait_for_line)
e2e_check "a race button re-arms the goals" [ "$line" = "00:55  Build Spawning Pool" ]
sim click 1000 >/dev/null

# F7 turns the opponent; the buttons follow; the choice of a button is kept.
sim key F7 >/dev/null
for _ in $(seq 50); do [ "$(sim check 1052)" = 1 ] && break; sleep 0.1; done
e2e_check "F7 turns the opponent to Terran" [ "$(sim check 1052)$(sim text 1043)" = "11/1 ZvT" ]
sim click 1046 >/dev/null
e2e_check "a player race chosen" [ "$(sim check 1046)" = 1 ]
close_simulation
e2e_check "RACE and OPPRACE are kept" [ "$(setting SIMULATION RACE OPPRACE)" = "0x2 0x1" ]

# No player race: F7 changes nothing.
echo 'SIMULATION RACE 0xffffffff' | tempora_settings
open_simulation
e2e_check "no player button checked" [ "$(sim check 1044)$(sim check 1045)$(sim check 1046)" = 000 ]
before="$(sim check 1051)$(sim check 1052)$(sim check 1053) $(sim text 1043)"
sim key F7 >/dev/null
sleep 0.5
e2e_check "F7 without a player race changes nothing" \
  [ "$(sim check 1051)$(sim check 1052)$(sim check 1053) $(sim text 1043)" = "$before" ]
close_simulation

# The slow file, no races ever chosen, the field at 3 seconds ahead.
reg_delete "$PROFILE_KEY\\SIMULATION"
row=$(drive --page list 1062 | grep -nx slow | cut -d: -f1)
drive --page select 1062 $((row - 1)) >/dev/null
e2e_check "the slow file is listed" [ "$(drive --page list 1036 | cut -f1)" = Slow ]
drive --page set-text 1058 ab7 >/dev/null
screenshot coaching-field-without-number
drive --page set-text 1058 3 >/dev/null
open_simulation
e2e_check "no races chosen before: those of the first build order" \
  [ "$(sim check 1046)$(sim check 1052) $(sim text 1043)" = "11 1/1 PvT" ]
sim click 1000 >/dev/null
IFS='|' read -r line shown < <(wait_for_line)
e2e_check "the field's 3 seconds count at once (no game needed)" [ "$line" = "00:03  First long  long.wav" ]
screenshot simulation-dialog
# The four sounds of 4 seconds play one after another; meanwhile the dialog answers.
sleep 1
sim click --no-wait 1000 >/dev/null
e2e_check "\"Stop\" acts within 200 ms during a long sound" sim --timeout 200 wait-text 1000 "&Start"
e2e_check "the scroll bar's time answers too" sim --timeout 200 text 1048
close_simulation
echo "simulation: all checks passed"
