#!/usr/bin/env bash
# tempora-cli replay info: the real replays beside the checkout give the facts
# of their README, tempora-cli.exe under Wine prints the same as the native
# tool (with and without the commands), and the exit codes tell a damaged file
# (1) from one that cannot be opened (2).
. "$(dirname "$0")/lib.sh"

e2e_cli_start_with_replays
head -c 100 "$work/replays/r118-zvt-6pool-2017.rep" >"$work/cut.rep"
cd "$work"

e2e_check "replay info of the real replays" e2e_same_both_ways 0 replay info replays
"$py" - native.out <<'PY' || e2e_fail "the facts of the replays' README"
import json, sys
files = {r["file"]: r for r in json.load(open(sys.argv[1]))}
expected = {
    "classic-tvz-2008.rep": ("classic", 45149, "31:36", [("MBC_Sea[Shield]", "Terran"), ("CJ sAviOr", "Zerg")]),
    "classic-pvt-cp949-2010.rep": ("classic", 44578, "31:12", [("Light[aLive]", "Terran"), ("Minus)Candy", "Protoss")]),
    "r118-zvt-6pool-2017.rep": ("1.18", 25778, "18:02", [("babee", "Terran"), ("chobo85", "Zerg")]),
    "r121-zvp-2023.rep": ("1.21", 34292, "24:00", [("LC_Tyson", "Protoss"), ("lllIlIlIIIl11", "Zerg")]),
    "r121-zvt-rawchunk-2025.rep": ("1.21", 30979, "21:41", [("[z]home", "Zerg"), ("IlIIlIlIlIIllII", "Terran")]),
}
assert sorted(files) == sorted("replays/" + name for name in expected), sorted(files)
for name, (form, frames, duration, players) in expected.items():
    r = files["replays/" + name]
    assert (r["form"], r["frames"], r["duration"], r["speed"]) == (form, frames, duration, "Fastest"), r
    assert [(p["name"], p["race"]) for p in r["players"]] == players, r["players"]
    assert all(p["gave_commands"] and p["commands_per_minute"] > 100 for p in r["players"]), r["players"]
assert files["replays/classic-pvt-cp949-2010.rep"]["map"] == "\x07\ud22c\ud63c \x051.3"
print("ok: forms, frames, durations, players and races of all five")
PY

# A path is the system's text and goes out as UTF-8, unconverted.
cp replays/r118-zvt-6pool-2017.rep café.rep
e2e_check "a file name beyond ASCII" e2e_same_both_ways 0 replay info café.rep
grep -q '"file": "caf\\u00e9.rep"' native.out || e2e_fail "the file name: $(grep '"file"' native.out)"

e2e_check "replay info --commands of a 1.21 replay" e2e_same_both_ways 0 replay info --commands replays/r121-zvp-2023.rep
grep -q '"type": "Building Morph"' native.out || e2e_fail "no Building Morph (the Lair) among the commands"

e2e_check "a damaged replay exits 1" e2e_same_both_ways 1 replay info replays/r118-zvt-6pool-2017.rep cut.rep
grep -qxF 'cut.rep is damaged or incomplete (section 2 (header), chunk 1: length 187 past the end of the file (offset 24))' native.err ||
  e2e_fail "the damaged file's message: $(cat native.err)"
grep -q '"file": "replays/r118-zvt-6pool-2017.rep"' native.out || e2e_fail "the good file is not printed beside the damaged one"
printf 'my notes, not a replay\n' >notes.rep
e2e_check "a file that is not a replay exits 1" e2e_same_both_ways 1 replay info notes.rep
grep -qxF 'notes.rep is not a replay of the game.' native.err || e2e_fail "the message of a file that is not a replay: $(cat native.err)"
e2e_check "a missing file exits 2" e2e_same_both_ways 2 replay info cut.rep missing.rep
grep -qx 'missing.rep: cannot open the file' native.err || e2e_fail "the missing file's message: $(cat native.err)"
e2e_check "replay --help" e2e_same_both_ways 0 replay --help
grep -q 'Exit status: 0 when all files were read' native.out || e2e_fail "the help: $(cat native.out)"
info_usage='tempora-cli replay info [--commands] FILE_OR_FOLDER...'
order_usage='tempora-cli replay order [--player NAME|--slot N] [--until MM:SS] [--workers] [--raw] FILE'
for usage in "$info_usage" "$order_usage"; do
  grep -qF "$usage" native.out || e2e_fail "replay --help without \"$usage\": $(cat native.out)"
done
# Every form of the usage stands under the one before: "tempora-cli" in one column.
columns=$(grep -E '^(usage: | +)tempora-cli replay' native.out | awk '{ print index($0, "tempora-cli") }' | sort -u)
e2e_check "replay --help's three forms aligned (columns: $(echo $columns))" \
  test "$(grep -cE '^(usage: | +)tempora-cli replay' native.out)" = 3 -a "$(echo "$columns" | wc -l)" = 1
e2e_check "an unknown replay command is a usage error" e2e_same_both_ways 3 replay orders replays/r121-zvp-2023.rep
grep -qxF 'tempora-cli: unknown replay command "orders"' native.err || e2e_fail "the unknown command: $(cat native.err)"
for usage in "$info_usage" "$order_usage"; do
  grep -qF "$usage" native.err || e2e_fail "the unknown command's usage without \"$usage\": $(cat native.err)"
done
e2e_check "the main usage" e2e_same_both_ways 0 --help
grep -qF "$order_usage" native.out || e2e_fail "the main usage without replay order's options: $(cat native.out)"

e2e_check "--player in another letter case" e2e_same_both_ways 0 replay order --player CHOBO85 replays/r118-zvt-6pool-2017.rep
e2e_check "chobo85's build order: $(head -1 native.out)" test "$(head -1 native.out)" = "[chobo85 ZvT 6 Pool] chobo85 (Z)"

# import -o writes a file once, says so, and never writes over it without --force.
for tool in native wine; do
  run() { if [ $tool = native ]; then "$native" "$@"; else wine "$exe" "$@"; fi; }
  out=$tool-6pool.trn rc=0
  run import -o "$out" replays/r118-zvt-6pool-2017.rep >said.txt 2>&1 || rc=$?
  e2e_check "$tool: import -o exits 0 ($rc)" test "$rc" = 0
  e2e_check "$tool: import -o says what it wrote: $(cat said.txt)" \
    test "$(tr -d '\r' <said.txt)" = "Imported 2 build orders from replays/r118-zvt-6pool-2017.rep into $out"
  printf 'kept\n' >"$out"
  rc=0
  run import -o "$out" replays/r118-zvt-6pool-2017.rep >said.txt 2>&1 || rc=$?
  e2e_check "$tool: an existing OUT.trn exits 2 ($rc): $(cat said.txt)" test "$rc" = 2
  e2e_check "$tool: the existing file is kept" test "$(cat "$out")" = kept
  grep -q -- '--force' said.txt || e2e_fail "$tool: the refusal does not name --force: $(cat said.txt)"
  rc=0
  run import --force -o "$out" replays/r118-zvt-6pool-2017.rep >said.txt 2>&1 || rc=$?
  e2e_check "$tool: --force writes over it ($rc)" test "$rc" = 0
  grep -q '^title=babee TvZ 1 Barracks expand & chobo85 ZvT 6 Pool' "$out" || e2e_fail "$tool: the file written: $(head -3 "$out")"
done
