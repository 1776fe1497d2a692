#!/usr/bin/env bash
# tempora-cli.exe under Wine gives the same answers as the native tool: check
# and dump (also as a table) on the example training folder, a faulty file, a
# missing file and a results file, with the same exit codes.
. "$(dirname "$0")/lib.sh"

native=$E2E_SOURCE/build/native/tools/cli/tempora-cli
exe=$E2E_BUILD/tools/cli/tempora-cli.exe
[ -x "$native" ] || e2e_fail "the native tool is missing: build the native build first ($native)"
[ -f "$exe" ] || e2e_fail "tempora-cli.exe is missing ($exe)"
e2e_start_wine

work=$E2E_WORK/files
mkdir -p "$work/sounds"
cp -r "$E2E_SOURCE/training" "$work/training"
printf 'RIFF' >"$work/sounds/75.wav"
printf 'RIFF' >"$work/sounds/78.wav"
printf '[main]\r\ntitle=bad\r\n\r\n[PvZ]\r\nat=00:18,Build Pylon[26],75\r\nat=00:61,Build Gateway\r\n' >"$work/bad.trn"
printf '[main]\r\nplayer=Player1\r\ntrfile=protoss.trn\r\napm=142\r\ndate=05/06/2004\r\n[PLAYERBO]\r\nmatchup=PvZ\r\nat=00:21+00:03,Build Pylon[26],75.wav\r\n[PvZ two gates]\r\nmatchup=PvZ\r\nat=00:18,Build Pylon[26],75.wav\r\n' >"$work/Player1-040605-2107.res"
cd "$work"

# Runs one command both ways; the outputs must match once the Windows line
# ends (and, for check, the path separators) are made native.
same_both_ways() { # same_both_ways expected-exit args...
  local expected=$1; shift
  local native_rc=0 wine_rc=0
  "$native" "$@" >native.out 2>/dev/null || native_rc=$?
  wine "$exe" "$@" >wine.raw 2>/dev/null || wine_rc=$?
  # check prints paths, with the platform's separator; dump prints none.
  if [ "$1" = check ]; then tr -d '\r' <wine.raw | tr '\\' '/' >wine.out; else tr -d '\r' <wine.raw >wine.out; fi
  [ "$native_rc" -eq "$expected" ] || { echo "native exit $native_rc, expected $expected for: $*"; return 1; }
  [ "$wine_rc" -eq "$expected" ] || { echo "wine exit $wine_rc, expected $expected for: $*"; return 1; }
  diff -u native.out wine.out || return 1
}

e2e_check "check of the example folder" same_both_ways 0 check training
grep -qx 'training/protoss.trn: ok' native.out || e2e_fail "protoss.trn not reported ok"
[ "$(wc -l <native.out)" -eq 3 ] || e2e_fail "expected one line per example file"

e2e_check "check of a faulty and a missing file" same_both_ways 2 check --sounds sounds bad.trn training/zerg.trn missing.trn
grep -qx 'bad.trn:6: error -8: seconds of the time outside 0 to 59' native.out || e2e_fail "faulty line not reported: $(cat native.out)"
grep -qx 'missing.trn: error -30: the file cannot be opened' native.out || e2e_fail "missing file not reported"
e2e_check "a syntax error alone exits 1" same_both_ways 1 check bad.trn

e2e_check "--help prints the usage on standard output" same_both_ways 0 --help
grep -q '^  tempora-cli check ' native.out || e2e_fail "usage without the check command: $(cat native.out)"
e2e_check "-h is --help" same_both_ways 0 -h
grep -q '^usage:' native.out || e2e_fail "-h printed no usage"
e2e_check "--version prints the version" same_both_ways 0 --version
grep -qx 'tempora-cli 1.00N' native.out || e2e_fail "version line: $(cat native.out)"
e2e_check "a mistake prints the usage on the error stream" bash -c "! '$native' frobnicate 2>/dev/null | grep -q ."
mkdir -p empty
e2e_check "check of a folder without training files" same_both_ways 0 check empty
grep -qx 'empty: no training files (\*.trn) in this folder' native.out || e2e_fail "empty folder: $(cat native.out)"

for file in training/protoss.trn training/terran.trn training/zerg.trn; do
  e2e_check "dump of $file" same_both_ways 0 dump --sounds sounds "$file"
done
e2e_check "dump of the faulty file keeps what was read" same_both_ways 1 dump --sounds sounds bad.trn
grep -q '"sound": "75.wav"' native.out || e2e_fail "sound of the first goal not found in the sounds folder"
grep -q '"line": 6' native.out || e2e_fail "line of the faulty goal missing from the dump"
e2e_check "dump of a results file" same_both_ways 0 dump --sounds sounds Player1-040605-2107.res
grep -q '"kindFolder": "results"' native.out || e2e_fail "results file not read as results"
grep -q '"repeat": 3' native.out || e2e_fail "delay of the recorded goal missing"
e2e_check "dump --table of a results file" same_both_ways 0 dump --table Player1-040605-2107.res
grep -qE '^00:21 +- +Build Pylon +26 s$' native.out || e2e_fail "the table's step: $(cat native.out)"
e2e_check "dump --table of a missing file" same_both_ways 2 dump --table missing.trn
# A file name with a letter outside ASCII is found and opened under the same
# ANSI name (the output shows the name in the ANSI code page, not as UTF-8).
mkdir -p accents
printf '[B]\r\nat=00:10,Build Pylon\r\n' >"accents/Proto$(printf '\xc3\x9f').trn"
accents_rc=0
wine "$exe" check accents >accents.out 2>/dev/null || accents_rc=$?
e2e_check "a non-ASCII file name is found and read" \
  grep -q "^accents.Proto$(printf '\xdf')\\.trn: ok" accents.out
[ "$accents_rc" -eq 0 ] || e2e_fail "non-ASCII file name: exit $accents_rc: $(cat accents.out)"

# JSON is UTF-8: the texts are converted from the code page they were written
# in (1252 unless --codepage says otherwise), both ways alike.
printf '[main]\r\ntitle=Zerg \x80 \xC6r\xF8\r\n[PvZ]\r\nmatchup=PvZ\r\nat=00:18,Build Pylon[26]\r\n' >euro.trn
printf '[main]\r\ntitle=\xC7\xD1\xB1\xDB\r\n[PvZ \xC7\xD1]\r\nmatchup=PvZ\r\nat=00:18,Build Pylon[26]\r\n' >hangul.trn
e2e_check "dump in code page 1252" same_both_ways 0 dump euro.trn
grep -qF '"title": "Zerg € Ærø"' native.out || e2e_fail "1252 title not converted: $(grep -m1 title native.out)"
e2e_check "dump in code page 949" same_both_ways 0 dump --codepage 949 hangul.trn
grep -qF '"title": "한글"' native.out || e2e_fail "949 title not converted: $(grep -m1 title native.out)"
grep -qF '"title": "PvZ 한"' native.out || e2e_fail "949 build order not converted"
e2e_check "an unknown code page is refused" same_both_ways 3 dump --codepage 77777 hangul.trn

echo "cli: all checks passed"
