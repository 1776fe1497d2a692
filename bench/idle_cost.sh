#!/usr/bin/env bash
# Measures what Tempora costs while it follows a game: the CPU time that the
# tempora.exe process uses over 60 seconds, attached to a simulated multiplayer
# game that runs in real time, with the APM line, the timer, the alerts and the
# coaching on (the settings' defaults). Run by hand after scripts/build.sh:
#
#   bench/idle_cost.sh [--clocked] [seconds] [warm-up seconds]
#
# With --clocked the simulator plays a later version of the game, which Tempora
# cannot read: the start key starts the clock, and Tempora coaches by it in
# its overlay, looking for the game's replay once a second.
#
# The first seconds of a followed game (15 unless told) are a warm-up, measured
# apart and discarded: one run right after its Wine prefix was made once gave
# twice the usual figure. The script also says when the prefix was made by
# this run, so that such a figure can be told apart.
# Prints the CPU seconds and the share of one core for tempora.exe, and for the
# Wine server and the X server over the same time (they do the drawing and the
# cross-process reads on its behalf, for the simulator too).
set -euo pipefail
clocked=0
if [ "${1:-}" = --clocked ]; then clocked=1; shift; fi
seconds=${1:-60}
warmup=${2:-15}
export TEMPORA_SOURCE=${TEMPORA_SOURCE:-$(cd "$(dirname "$0")/.." && pwd)}
export TEMPORA_BUILD=${TEMPORA_BUILD:-$TEMPORA_SOURCE/build/windows}
. "$TEMPORA_SOURCE/tests/e2e/lib.sh"
. "$TEMPORA_SOURCE/tests/e2e/tempora.bash"

new_prefix=no
[ -e "$TEMPORA_BUILD/e2e-prefix/system.reg" ] || new_prefix=yes
tempora_setup
# Every alert on, with its text and its sound, besides the defaults' APM line,
# timer, alerts and coaching.
for alert in apm minlow minhi gaslow gashi sply; do
  for switch in enable useText useSound; do echo "MEASURE $alert$switch 1"; done
done | tempora_settings
tempora_start
if [ $clocked = 1 ]; then
  tempora_wait_log "Please start BW" || e2e_fail "the link never started"
  mkdir -p "$E2E_WORK/game"
  printf '%s\n' "speed 1" "wait 3" "player 0 protoss Demo" "player 1 zerg Opponent" "name Demo" "foreground" \
    "frame 0" "at 0:02 press 145" "wait 600" >"$E2E_WORK/game/scenario.txt"
  (cd "$E2E_WORK/game" && wine "$E2E_BUILD/gamesim.exe" --later-version scenario.txt >/dev/null 2>&1) &
  e2e_pids+=($!)
  tempora_wait_log "Game started (by the clock" 30000 || e2e_fail "the clocked game was not started"
  drive --class LaterWarClass activate >/dev/null
else
tempora_wait_log "Please start BW"
game_start <<'SCENARIO'
# In the menus first, so that the link attaches before the game begins.
speed 0
frame 9000
wait 6
name Demo
player 0 protoss Demo
player 1 zerg Opponent
tag TENB
minerals 250
gas 120
supply  18/26
frame 0
speed 1
wait 600
SCENARIO
tempora_wait_log "Game started (Multiplayer)" 30000 || e2e_fail "the game was not seen"
drive --class SWarClass activate >/dev/null
fi
sleep 5

# The Linux process that runs tempora.exe under Wine.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Several Wine prefixes may be running on this machine: take the process of ours.
prefix_pid() {
  local pid
  for pid in $(pgrep -f "$1"); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then echo "$pid"; return; fi
  done
}
tempora_pid=$(prefix_pid 'tempora\.exe')
wineserver_pid=$(prefix_pid wineserver)
xvfb_pid=${_e2e_xvfb_pid:-}
[ -n "$tempora_pid" ] || e2e_fail "no tempora.exe process found"
echo "tempora.exe runs as process $tempora_pid: $(tr '\0' ' ' <"/proc/$tempora_pid/cmdline")"
hz=$(getconf CLK_TCK)

[ "$new_prefix" = yes ] && echo "the Wine prefix was made by this run"
warm=$(cpu_ticks "$tempora_pid")
sleep "$warmup"
awk -v t="$(( $(cpu_ticks "$tempora_pid") - warm ))" -v hz="$hz" -v s="$warmup" \
  'BEGIN { printf "warm-up, discarded: tempora.exe %.2f s CPU over %d s = %.2f %% of one core\n", t / hz, s, 100 * t / hz / s }'

declare -A before
for who in tempora wineserver xvfb; do
  pid_var=${who}_pid
  [ -n "${!pid_var}" ] && before[$who]=$(cpu_ticks "${!pid_var}")
done
sleep "$seconds"
echo "CPU time over $seconds s of a followed game (ticking every 250 ms):"
for who in tempora wineserver xvfb; do
  pid_var=${who}_pid
  [ -n "${!pid_var}" ] || continue
  used=$(( $(cpu_ticks "${!pid_var}") - ${before[$who]} ))
  awk -v who="$who" -v t="$used" -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "  %-11s %6.2f s CPU = %5.2f %% of one core\n", who, t / hz, 100 * t / hz / s }'
done
drive log | tail -n 3
