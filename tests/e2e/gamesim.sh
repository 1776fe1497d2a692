#!/usr/bin/env bash
# The game simulator under Wine: another process opens it by its window class
# with the program's four rights, sees its frame counter run and its values,
# writes chat lines that the simulator shows until they expire and reports in
# its dump file, and the scenario ends the process with its exit code.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
e2e_start_wine

dump=$GAME/dump.txt
cat >"$E2E_WORK/small.txt" <<'SCENARIO'
# A multiplayer game at four times real speed, ended by the scenario.
speed 4
name Probe
player 0 zerg Foe
player 1 protoss Probe
tag TENB
minerals 50
gas 20
supply 4/9
at 0:40 supply 9/17
until 3:00
exit 7
SCENARIO

probe() { (cd "$E2E_BUILD" && wine ./gamesim_probe.exe "$@"); }
field() { grep -m1 "^$1 " "$dump" | cut -d' ' -f2-; }  # field NAME: a scalar of the dump
# The share of the chat area's pixels in the chat lines' green.
chat_ink() { # chat_ink SHOT: takes a screenshot of the game window into SHOT
  grab_screen "$1"
  mogrify -crop 640x480+0+0 +repage "$1"
  convert "$1" -crop 620x104+10+190 +repage -fx '(g>0.8 && r<0.6) ? 1 : 0' -format '%[fx:mean]' info:
}

# A faulty scenario stops the simulator with the line at fault.
printf 'speed 2\nfly 3\n' >"$E2E_WORK/bad.txt"
set +e
wine "$E2E_BUILD/gamesim.exe" "$(winepath -w "$E2E_WORK/bad.txt")" 2>"$E2E_WORK/bad.err"
rc=$?
set -e
e2e_check "a faulty scenario ends the simulator with code 2" test "$rc" -eq 2
e2e_check "and names the line at fault" grep -q 'line 2: unknown command "fly"' "$E2E_WORK/bad.err"

# On failure, what the simulator and the last probe said.
trap 'for f in "$GAME/stderr.txt" "$GAME/exit-code.txt" "$E2E_WORK/probe.err"; do
        [ -s "$f" ] && echo "$(basename "$f"): $(cat "$f")"; done; e2e_cleanup' EXIT
game_start <"$E2E_WORK/small.txt"

deadline=$((SECONDS + 90))
until probe read >"$E2E_WORK/read.txt" 2>"$E2E_WORK/probe.err"; do
  [ $SECONDS -lt $deadline ] && [ ! -s "$GAME/exit-code.txt" ] || break
  sleep 0.3
done
cat "$E2E_WORK/read.txt"
e2e_check "the probe opens the simulator's process and reads its name" grep -qx 'name Probe' "$E2E_WORK/read.txt"
grep -qx 'tag TENB' "$E2E_WORK/read.txt" && grep -qx 'minerals 50' "$E2E_WORK/read.txt" ||
  e2e_fail "tag and minerals: $(cat "$E2E_WORK/read.txt")"

read -r _ before after < <(probe frames 1000)
e2e_check "the frame counter runs at four times 24 frames a second ($before -> $after)" \
  test $((after - before)) -ge 84 -a $((after - before)) -le 108

read -r _ slot expiry < <(probe chat "Tempora: Sound OFF" 8)
e2e_check "the chat line went into slot 0" test "$slot" = "slot=0"
for _ in $(seq 50); do [ -f "$dump" ] && grep -q '^chat ' "$dump" && break; sleep 0.1; done
e2e_check "the dump shows the line, its expiry and the next index" \
  grep -qx "slot 0 $expiry text=Tempora: Sound OFF" "$dump"
test "$(field index)" = 1 || e2e_fail "index $(field index)"
seen=$(grep -m1 '^chat ' "$dump")
ahead=$(( $(sed -E 's/.* expiry=([0-9]+) .*/\1/' <<<"$seen") - $(sed -E 's/.* tick=([0-9]+) .*/\1/' <<<"$seen") ))
e2e_check "the line was seen at once, its expiry about 8 s ahead ($ahead ms)" test "$ahead" -ge 7700 -a "$ahead" -le 8000

probe chat "Tempora: Build Pylon" 3 >/dev/null
sleep 0.5
mkdir -p "$E2E_SHOTS"
ink=$(chat_ink "$E2E_SHOTS/gamesim.png")
e2e_check "the chat lines are drawn (ink $ink)" awk "BEGIN { exit !($ink > 0.002) }"
sleep 8.5
ink=$(chat_ink "$E2E_WORK/expired.png")
e2e_check "and are gone once they expire (ink $ink)" awk "BEGIN { exit !($ink == 0) }"

probe minerals 0
sleep 0.3
e2e_check "an outside write of the minerals is reported" grep -q '^minerals-written .* value=0$' "$dump"
tick=$(field tick)
probe dump
sleep 0.5
e2e_check "a dump is written on request" test "$(field tick)" -gt "$tick"
e2e_check "the process can be waited on while it runs" test "$(probe waitexit 100)" = running

e2e_check "the scenario ends the process" test "$(probe waitexit 60000)" = ended
for _ in $(seq 50); do [ -s "$GAME/exit-code.txt" ] && break; sleep 0.1; done
e2e_check "with the scenario's exit code" test "$(cat "$GAME/exit-code.txt")" = 7
e2e_check "and a last dump of the game at 3:00" test "$(field time)" = "03:00"
test "$(field supply)" = 9/17 || e2e_fail "supply $(field supply)"
test "$(grep -c '^chat ' "$dump")" -eq 2 || e2e_fail "chat history: $(grep '^chat ' "$dump")"
echo "screenshot: $E2E_SHOTS/gamesim.png"
