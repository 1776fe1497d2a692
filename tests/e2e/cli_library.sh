#!/usr/bin/env bash
# tempora-cli library, natively and as tempora-cli.exe under Wine (the
# Windows build's own SQLite): a folder of the real replays with a damaged file
# and a duplicate is indexed (exit 1, the damaged file listed, the rest in),
# added again unchanged, searched and summarised with the JSON shapes the
# README gives (the newest N with --limit), a plan is made that `check` accepts and is not written over
# without --force, hostile names find
# nothing, and a database that is not one is reported (exit 2) and left alone.
. "$(dirname "$0")/lib.sh"

e2e_cli_start_with_replays
cp "$work/replays/r121-zvp-2023.rep" "$work/replays/copy of zvp.rep"
head -c 3000 "$work/replays/classic-tvz-2008.rep" >"$work/replays/damaged.rep"
cd "$work"

# run TOOL EXPECTED-EXIT ARGS...: TOOL is native or wine; output in TOOL.out, TOOL.err.
run() {
  local tool=$1 expected=$2 rc=0; shift 2
  if [ "$tool" = native ]; then "$native" "$@" >native.out 2>native.err || rc=$?
  else wine "$exe" "$@" >wine.out 2>wine.err || rc=$?; fi
  [ "$rc" -eq "$expected" ] || { echo "$tool: exit $rc, expected $expected for: $*"; cat "$tool.err"; return 1; }
}

for tool in native wine; do
  db=$tool.db
  e2e_check "$tool: add indexes the folder and lists the damaged file" run $tool 1 library add --db $db replays
  grep -q 'damaged.rep is damaged or incomplete (section 3 (commands), chunk 1: ' $tool.err ||
    e2e_fail "$tool: the damaged file: $(cat $tool.err)"
  grep -q ': 5 games; 1 file is a copy of another; 1 file is not a replay: damaged.rep (damaged)' $tool.out ||
    e2e_fail "$tool: the games counted: $(cat $tool.out)"
  grep -q ': files: 7 added, 0 changed, 0 unchanged, 0 dropped' $tool.out || e2e_fail "$tool: the report: $(cat $tool.out)"
  e2e_check "$tool: a second add skips every file" run $tool 1 library add --db $db replays
  grep -q ': files: 0 added, 0 changed, 7 unchanged' $tool.out || e2e_fail "$tool: the second report: $(cat $tool.out)"
  grep -q ': 5 games; 1 file is a copy of another' $tool.out || e2e_fail "$tool: the games again: $(cat $tool.out)"

  e2e_check "$tool: search --json" run $tool 0 library search --db $db --matchup zvt --json
  "$py" - $tool.out <<'PY' || e2e_fail "$tool: the search's JSON"
import json, sys
games = json.load(open(sys.argv[1]))
assert [g["date"] for g in games] == ["2025-04-27", "2017-10-01", "2008-06-28"], games
six = games[1]
assert six["path"].endswith("r118-zvt-6pool-2017.rep") and six["map"] == "| iCCup | Fighting Spirit", six
assert six["length"] == "18:02", six
assert [(p["name"], p["race"], p["matchup"], p["opening"]) for p in six["players"]] == [
    ("babee", "T", "TvZ", "1 Barracks expand"), ("chobo85", "Z", "ZvT", "6 Pool")], six["players"]
assert all(isinstance(p["apm"], int) and p["apm"] > 100 for p in six["players"]), six["players"]
print("ok: three ZvT games, newest first, with their players")
PY
  e2e_check "$tool: search --limit" run $tool 0 library search --db $db --limit 2 --json
  "$py" - $tool.out <<'PY' || e2e_fail "$tool: the limited search's JSON"
import json, sys
games = json.load(open(sys.argv[1]))
assert [g["date"] for g in games] == ["2025-04-27", "2023-10-24"], games
print("ok: the two newest games")
PY
  e2e_check "$tool: --limit 0 is a usage error" run $tool 3 library search --db $db --limit 0
  grep -q -- '--limit takes a number of games above 0, not "0"' $tool.err || e2e_fail "$tool: --limit 0: $(cat $tool.err)"
  e2e_check "$tool: openings --json" run $tool 0 library openings --db $db --matchup ZvT --json
  "$py" - $tool.out <<'PY' || e2e_fail "$tool: the openings' JSON"
import json, sys
openings = json.load(open(sys.argv[1]))
byname = {o["opening"]: o for o in openings}
assert sorted(byname) == ["12 Hatch", "6 Pool"], openings
assert byname["12 Hatch"]["games"] == 2 and abs(byname["12 Hatch"]["share"] - 0.667) < 0.001, byname["12 Hatch"]
pool = [s for s in byname["6 Pool"]["steps"] if s["action"] == "Build Spawning Pool"]
assert pool == [{"action": "Build Spawning Pool", "median": "00:50", "spread": ["00:50", "00:50"], "supply": 6, "games": 1}], pool
print("ok: the openings of ZvT with their steps")
PY
  e2e_check "$tool: a plan of the 6 Pool" run $tool 0 library plan --db $db --matchup ZvT --opening "6 pool" -o $tool-plan.trn
  grep -q '^at=00:50,Build Spawning Pool @6\[' $tool-plan.trn || e2e_fail "$tool: the plan: $(head -12 $tool-plan.trn)"
  e2e_check "$tool: the plan passes check" run $tool 0 check $tool-plan.trn
  cp $tool-plan.trn $tool-plan.before
  e2e_check "$tool: plan -o refuses to write over a file" run $tool 2 library plan --db $db --matchup ZvT --opening "12 hatch" -o $tool-plan.trn
  grep -q "$tool-plan.trn exists already: nothing was written (--force writes over it)" $tool.err ||
    e2e_fail "$tool: the refusal: $(cat $tool.err)"
  cmp -s $tool-plan.trn $tool-plan.before || e2e_fail "$tool: the plan was written over without --force"
  e2e_check "$tool: plan -o --force writes over it" run $tool 0 library plan --db $db --matchup ZvT --opening "12 hatch" -o $tool-plan.trn --force
  grep -q '^\[12 Hatch ZvT from 2 games\]' $tool-plan.trn || e2e_fail "$tool: the plan forced: $(head -12 $tool-plan.trn)"
  e2e_check "$tool: a matchup without its option: 3" run $tool 3 library search --db $db ZvT
  tr -d '\r' <$tool.err | grep -qx "tempora-cli: library search: \"ZvT\" is a matchup: give it as --matchup ZvT" ||
    e2e_fail "$tool: the matchup without --matchup is not named: $(cat $tool.err)"
  e2e_check "$tool: a name that is SQL finds nothing" run $tool 0 library search --db $db --player "' OR ''='"
  grep -qx 'No game matches.' $tool.out || e2e_fail "$tool: no match says so: $(cat $tool.out)"
  e2e_check "$tool: a plan of no game exits 1" run $tool 1 library plan --db $db --matchup PvP --opening "2 Gate"

  printf 'not a database at all, but a long enough text to look like a header' >$tool-bad.db
  cp $tool-bad.db $tool-bad.before
  e2e_check "$tool: a file that is not a database exits 2" run $tool 2 library add --db $tool-bad.db replays
  grep -q 'is not a replay library or is damaged' $tool.err || e2e_fail "$tool: the message: $(cat $tool.err)"
  cmp -s $tool-bad.db $tool-bad.before || e2e_fail "$tool: the file that is not a database was changed"
  e2e_check "$tool: --rebuild replaces it" run $tool 1 library add --rebuild --db $tool-bad.db replays
done

# A path is the system's text and goes out as UTF-8, unconverted.
mkdir -p beyond
cp replays/r118-zvt-6pool-2017.rep beyond/café.rep
for tool in native wine; do
  e2e_check "$tool: a file name beyond ASCII is indexed" run $tool 0 library add --db $tool-beyond.db beyond
  e2e_check "$tool: and found under its name" run $tool 0 library search --db $tool-beyond.db --json
  "$py" - $tool.out <<'PY' || e2e_fail "$tool: the path: $(grep '"path"' $tool.out)"
import json, re, sys
games = json.load(open(sys.argv[1]))
assert [re.split(r"[\\/]", g["path"])[-2:] for g in games] == [["beyond", "caf\u00e9.rep"]], games
PY
done

# A folder of a Hangul name, each character more than one byte: a vanished
# file is dropped. Under Wine in a Korean locale, whose code page 949 is the
# system's text there.
korean() { LC_ALL=ko_KR.UTF-8 run "$@"; }
for tool in native wine; do
  folder="리플레이 $tool"
  mkdir -p "$folder"
  cp replays/r118-zvt-6pool-2017.rep replays/r121-zvp-2023.rep "$folder/"
  e2e_check "$tool: a Hangul folder is indexed" korean $tool 0 library add --db $tool-hangul.db "$folder"
  rm "$folder/r118-zvt-6pool-2017.rep"
  e2e_check "$tool: a file gone from a Hangul folder is dropped" korean $tool 0 library add --db $tool-hangul.db "$folder"
  grep -q 'files: 0 added, 0 changed, 1 unchanged, 1 dropped' $tool.out ||
    e2e_fail "$tool: the second add of the Hangul folder: $(cat $tool.out)"
done
