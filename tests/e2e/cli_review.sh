#!/usr/bin/env bash
# tempora-cli review: a real replay against a hand-written plan gives the same
# table and JSON natively and as tempora-cli.exe under Wine, with the shape
# and exit codes the README gives (1 for a player or build order not in the
# files, 2 for a file that cannot be read).
. "$(dirname "$0")/lib.sh"

e2e_cli_tools
e2e_start_wine

work=$E2E_WORK/files
mkdir -p "$work"
cp "$replays/r118-zvt-6pool-2017.rep" "$work/6pool.rep"
head -c 300 "$work/6pool.rep" >"$work/cut.rep"
printf '[main]\r\ntitle=Hand plan\r\n[ZvT 6 pool]\r\nmatchup=ZvT\r\nat=00:45,Build Spawning Pool @6[68],138\r\nat=01:00,Scout\r\nat=01:40,Build Evolution Chamber @8[34],135\r\nat=02:00,Build Extractor @9[34],142\r\nat=03:30,Build Hatchery @14[102],127\r\n' >"$work/plan.trn"
cd "$work"

e2e_check "review as a table" e2e_same_both_ways 0 review plan.trn 6pool.rep
grep -q "missed Evolution Chamber" native.out || e2e_fail "the table's summary: $(cat native.out)"
e2e_check "review --json" e2e_same_both_ways 0 review --json plan.trn 6pool.rep
"$py" - native.out <<'PY' || e2e_fail "the JSON of the review"
import json, sys
r = json.load(open(sys.argv[1]))
assert list(r)[:8] == ["player", "race", "build_order", "summary", "steps", "extra", "supply_blocks", "workers"], list(r)
assert (r["player"], r["race"], r["build_order"]) == ("chobo85", "Z", "ZvT 6 pool"), r
steps = r["steps"]
assert steps[0] == {"goal": "Build Spawning Pool @6", "planned": "00:45", "planned_supply": 6, "status": "matched",
                    "real": "00:50", "real_supply": 6, "delta_seconds": 5, "delta_supply": 0}, steps[0]
assert steps[1] == {"goal": "Scout", "planned": "01:00", "planned_supply": None, "status": "unknown"}, steps[1]
assert steps[2]["status"] == "missed" and "real" not in steps[2], steps[2]
assert r["supply_blocks"] == [{"from": "01:43", "seconds": 33}], r["supply_blocks"]
assert [w["minute"] for w in r["workers"]] == [1, 2, 3], r["workers"]
print("ok:", r["summary"])
PY
e2e_check "a player not in the replay: 1" e2e_same_both_ways 1 review --player nobody plan.trn 6pool.rep
grep -q "chobo85" native.err || e2e_fail "the players are not listed: $(cat native.err)"
e2e_check "a build order not in the file: 1" e2e_same_both_ways 1 review --bo nothing plan.trn 6pool.rep
# A results file whose F9 row says the Evolution Chamber was built when the
# replay shows none: the summary says they disagree.
printf '[main]\r\nplayer=chobo85\r\napm=150\r\ndate=04/03/2017\r\n[PLAYERBO]\r\nmatchup=ZvT\r\nat=00:52,Build Spawning Pool @6\r\nat=01:41,Build Evolution Chamber @8\r\n[ZvT 6 pool]\r\nmatchup=ZvT\r\nat=00:45,Build Spawning Pool @6[68],138\r\nat=01:40,Build Evolution Chamber @8[34],135\r\nat=02:00,Build Extractor @9[34],142\r\n' >"$work/chobo85.res"
e2e_check "a results file reviewed" e2e_same_both_ways 0 review chobo85.res 6pool.rep
grep -q "; Evolution Chamber @8: confirmed with F9 at 01:41, but the replay shows no Evolution Chamber for it up to 03:00" native.out ||
  e2e_fail "the F9 row and the replay disagree, unsaid: $(cat native.out)"
e2e_check "the opponent named, a plan of the other race: 1" e2e_same_both_ways 1 review --player babee plan.trn 6pool.rep
grep -q "no build order for TvZ, the matchup babee played (Terran)" native.err ||
  e2e_fail "the race of the player named is not said: $(cat native.err)"
e2e_check "an unknown option: 3" e2e_same_both_ways 3 review --plan plan.trn 6pool.rep
grep -qx "tempora-cli: review: unknown option --plan (review --help lists the options)" native.err ||
  e2e_fail "the unknown option is not named: $(cat native.err)"
e2e_check "a damaged replay: 2" e2e_same_both_ways 2 review plan.trn cut.rep
e2e_check "a missing plan: 2" e2e_same_both_ways 2 review none.trn 6pool.rep
echo "ok: review"
