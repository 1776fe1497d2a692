#!/usr/bin/env bash
# A coached game of the example Protoss training file ("PvZ two gates"): the
# goals are announced in the game's chat ring in order and ahead of their time,
# F9 (as the hook library posts it) confirms them, and at the game's end the
# results file is written, reads back with both build orders, and the Charts
# page is shown with the game's chart.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

tempora_setup
[ -f "$E2E_BUILD/tools/cli/tempora-cli.exe" ] || e2e_fail "tempora-cli.exe is missing"
tempora_start
tempora_place
game_start 9/10 <<'SCENARIO'
speed 3
at 2:10 endwatch change
wait 8
exit 0
SCENARIO
e2e_check "the game is followed" tempora_wait_log "Game started (Multiplayer)" 30000

# The player confirms each goal soon after it is announced.
while ! drive log | grep -q "Game finished"; do
  drive post 2280 0x78 >/dev/null  # F9
  sleep 1.5
done
e2e_check "the results are handed over when the game ends" tempora_wait_log "BW Closed" 20000

planned=("Build Pylon @8 18" "Build Gateway @10 50" "Build Gateway @12 65" "Build Pylon @14 90" "Train Zealot 110" "Check the minimap 120")
mapfile -t announced < <(game_dump | grep -E '^chat .*text=Tempora: ' |
  sed -E 's/.* time=([0-9]+):([0-9]+) text=Tempora: (.*)/\3 \1 \2/')
[ "${#announced[@]}" -eq "${#planned[@]}" ] || e2e_fail "announced ${#announced[@]} goals, planned ${#planned[@]}: ${announced[*]}"
for i in "${!planned[@]}"; do
  goal=${planned[$i]% *} due=${planned[$i]##* }
  read -r -a seen <<<"${announced[$i]}"
  text=${seen[*]:0:${#seen[@]}-2}
  at=$((10#${seen[-2]} * 60 + 10#${seen[-1]}))
  [ "$text" = "$goal" ] || e2e_fail "goal $((i + 1)) announced as \"$text\", planned \"$goal\""
  [ "$at" -lt "$due" ] && [ "$at" -ge $((due - 12)) ] ||
    e2e_fail "\"$goal\" planned at $due s was announced at $at s of game time"
  echo "ok: \"Tempora: $goal\" announced at ${at} s, planned at ${due} s"
done

mapfile -t results < <(ls "$E2E_APP"/results/Demo-*.res 2>/dev/null)
[ "${#results[@]}" -eq 1 ] || e2e_fail "expected one results file, found: ${results[*]:-none}"
echo "ok: results file $(basename "${results[0]}")"
cp "$E2E_BUILD/tools/cli/tempora-cli.exe" "$E2E_APP/"
wine_in_app ./tempora-cli.exe dump "results\\$(basename "${results[0]}")" | tr -d '\r' >"$E2E_WORK/results.json" ||
  e2e_fail "the results file does not read back: $(cat "$E2E_WORK/results.json")"
python3 - "$E2E_WORK/results.json" <<'PY' || e2e_fail "the results file does not hold both build orders"
import json, sys
results = json.load(open(sys.argv[1]))
assert results["kindFolder"] == "results" and results["player"] == "Demo", results
player, planned = results["buildOrders"]
assert player["title"] == "PLAYERBO" and player["matchup"] == "PvZ", player["title"]
confirmed = [goal["text"] for goal in player["goals"]]
assert confirmed[:4] == ["Build Pylon @8", "Build Gateway @10", "Build Gateway @12", "Build Pylon @14"], confirmed
assert planned["title"] == "PvZ two gates" and len(planned["goals"]) == 7, planned["title"]
print("ok: confirmed goals " + ", ".join(confirmed))
PY
echo "ok: the results file reads back with the player's and the planned build order"

[ "$(drive visible 1054)" = 1 ] || e2e_fail "the Charts page is not shown"
selpage=$(setting MAIN selpage)
[ "$((selpage))" -eq 1021 ] || e2e_fail "selpage is $selpage"
echo "ok: the Charts page is selected"
# The game's chart is drawn at once: the coach's and the player's goal boxes
# (structures and the zealot) in the first block of the chart area.
. "$(dirname "$0")/charts_support/chart_screen.bash"
chart_now >"$E2E_WORK/chart.txt"
grep -qx "0 structure,unit" "$E2E_WORK/chart.txt" || e2e_fail "the game's chart is not drawn: $(cat "$E2E_WORK/chart.txt")"
echo "ok: the game's chart shows on the Charts page"
echo "link_coaching: all checks passed"
