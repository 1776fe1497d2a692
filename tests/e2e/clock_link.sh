#!/usr/bin/env bash
# A later version of the game, which Tempora cannot read: the simulator in
# its later-version mode (a window of another class, nothing at the game's
# addresses, its replays in Documents\BW\Maps\Replays as LastReplay.rep and a
# dated copy). The player presses the start key (Scroll Lock) two seconds
# after the game began; Tempora coaches by the clock in its overlay (its texts
# read back from the overlay's caption), announces the goals by the clock,
# ends the game when its replay appears, reviews it, writes the results,
# shows the Charts page and says the clock started 2.0 s late (within 0.5 s).
# The second game's clock starts by that delay and is about right.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

tempora_setup
# Wine links the user's Documents to the home folder: this prefix gets one of its own.
documents=$WINEPREFIX/drive_c/users/$(id -un)/Documents
rm -f "$documents"
mkdir -p "$documents"
rm -rf "$E2E_APP/training"/*
printf '%s\r\n' "[main]" "title=Clock drill" "[Clock drill]" "matchup=*v*" \
  "at=00:14,Build Pylon[20],75" "at=00:24,Build Gateway[51],78" "at=00:36,Build Assimilator[30],3" \
  >"$E2E_APP/training/clock.trn"
tempora_start
tempora_place
tempora_wait_log "Please start BW" || e2e_fail "the link never started"
drive click 1020 >/dev/null  # the Coaching page
status=$(drive --page text 1301)
[ "$status" = "No game that Tempora can read: press Scroll Lock when the game begins to coach by the clock" ] ||
  e2e_fail "the link's line on the Coaching page: $status"
echo "ok: the Coaching page says: $status"
screenshot clock-link-armed

GAME=$E2E_WORK/game
mkdir -p "$GAME"
cat >"$GAME/scenario.txt" <<'SCENARIO'
speed 1
frame 9000
wait 3
player 0 protoss Demo
player 1 zerg Rival
name Demo
foreground
frame 0
at 0:02 press 145
at 0:05 order Probe
at 0:16 order Pylon
at 0:26 order Gateway
at 0:45 endwatch change
wait 6
foreground
frame 0
at 0:02 press 145
at 0:05 order Probe
at 0:15 order Pylon
at 0:30 endwatch change
wait 20
exit 0
SCENARIO
(
  cd "$GAME"
  rc=0
  wine "$E2E_BUILD/gamesim.exe" --later-version --dump dump.txt scenario.txt >/dev/null 2>stderr.txt || rc=$?
  echo "$rc" >exit-code.txt
) &
e2e_pids+=($!)
drive --class LaterWarClass wait-window --timeout 30000 >/dev/null || e2e_fail "the simulator's window did not come up"

e2e_check "the start key starts the clock" tempora_wait_log "Game started (by the clock, Scroll Lock)" 30000
# The overlay's texts, read back from its caption: the timer, the to-do line, the goal announced.
overlay() { drive --class TemporaOverlay caption 2>/dev/null || true; }
deadline=$((SECONDS + 30))
until overlay | grep -q "Tempora: Build Pylon"; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the overlay never showed the first goal: $(overlay)"
  sleep 0.3
done
shown=$(overlay)
echo "overlay: $shown"
grep -qE "00:00:(09|1[0-9])" <<<"$shown" || e2e_fail "no timer near 00:00:09 in the overlay"
grep -q "To do :Build Pylon (F9)" <<<"$shown" || e2e_fail "no to-do line in the overlay"
echo "ok: the overlay shows the timer, the to-do line and the goal announced by the clock"
screenshot clock-link-overlay
drive post 2280 0x78 >/dev/null  # F9: the goal is done
deadline=$((SECONDS + 30))
until overlay | grep -q "To do :Build Gateway (F9)"; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the second goal never came by the clock: $(overlay)"
  sleep 0.3
done
echo "ok: F9 took the first goal; the second came by the clock: $(overlay)"
memory_note="Minerals, gas and supply alerts need the game's memory: they are off while Tempora coaches by the clock"
drive click 1019 >/dev/null  # the Alerts page
note=$(drive --page text 1309)
[ "$note" = "$memory_note" ] || e2e_fail "the Alerts page's line in a clocked game: $note"
echo "ok: the Alerts page says: $note"
screenshot clock-link-alerts

e2e_check "the replay ends the game" tempora_wait_log "Replay of the game found" 60000
e2e_check "the lateness is learnt" tempora_wait_log "Your clock started" 10000
line=$(tempora_story | grep "Your clock started" | head -1)
echo "$line"
# How far a line says the clock was off, in seconds, late positive: "on time"
# is within 0.05 s.
clock_off() {
  sed -E 's/.*Your clock started on time.*/0 late/; s/.*Your clock started ([0-9.]+) s (late|early).*/\1 \2/' |
    awk '{ print ($2 == "early" ? -$1 : $1) }'
}
late=$(clock_off <<<"$line")
# The simulator notes when it really pressed the key (a busy machine may press it after 0:02).
pressed=$(awk 'NR == 1 { printf "%.1f", $2 / 1000 }' "$GAME/keys-pressed.txt")
echo "the simulator pressed the start key $pressed s after the game began (its scenario: 2.0 s)"
awk -v x="$late" -v p="$pressed" 'BEGIN { d = x - p; exit !(d >= -0.5 && d <= 0.5) }' ||
  e2e_fail "the clock started $late s late, the key came $pressed s after the game began"
echo "ok: started $late s late (the key $pressed s after the game began; within 0.5 s)"
e2e_check "the results are kept with the replay" tempora_wait_log "Replay kept as" 20000
ls "$E2E_APP"/results/Demo-*.res >/dev/null 2>&1 || e2e_fail "no results file Demo-*.res"
[ "$(drive visible 1054)" = 1 ] || e2e_fail "the Charts page is not shown"
echo "ok: review, results and the Charts page after the replay"
screenshot clock-link-charts
grep -q '^clockoff=' "$E2E_APP"/results/Demo-*.res || e2e_fail "the results keep no clockoff"
echo "ok: the results keep how far the clock was off: $(grep -h '^clockoff=' "$E2E_APP"/results/Demo-*.res)"
drive click 1019 >/dev/null
note=$(drive --page text 1309)
[ -z "$note" ] || e2e_fail "the Alerts page's line stays after the clocked game: $note"
drive click 1021 >/dev/null  # back to the Charts page
echo "ok: the Alerts page's line goes with the clocked game"

e2e_check "the second game's clock starts by the usual delay" \
  tempora_wait_log "The clock starts 2" 40000
e2e_check "the second replay is found" drive wait-log --timeout 60000 --count 2 "Your clock started"
second=$(tempora_story | grep "Your clock started" | sed -n 2p)
echo "$second"
# Signed: late is positive. Set earlier by the first game's delay, the clock is
# off by this game's key against that delay.
off=$(clock_off <<<"$second")
pressed2=$(awk 'NR == 2 { printf "%.1f", $2 / 1000 }' "$GAME/keys-pressed.txt")
awk -v x="$off" -v p="$pressed2" -v a="$late" 'BEGIN { d = x - (p - a); exit !(d >= -0.5 && d <= 0.5) }' ||
  e2e_fail "the second clock was $off s off; its key came $pressed2 s after the game began, the clock set $late s earlier"
ls "$documents/BW/Maps/Replays/LastReplay.rep" >/dev/null || e2e_fail "no LastReplay.rep in the prefix's Documents"
echo "ok: the second game's clock started corrected ($off s off, its key $pressed2 s after the game began)"
tempora_story | grep -E "clock|Replay|Game" || true
echo "clock_link: all checks passed"
