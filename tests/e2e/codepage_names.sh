#!/usr/bin/env bash
# File names in the system's ANSI code page under Wine: a program folder, two
# training files and a player (so a results file) whose names hold characters
# of Windows-1252 outside ASCII, 0x80 to 0x9F among them ("€", "—"). The
# command-line tool lists and reads the training files, Tempora's Coaching
# page lists them and its library coaches a game from one, the results file
# goes into the results folder, and the tool reads that back. Training
# subfolders of such names ("Zerg €", "Ærø") are listed and their files load
# when chosen. Then the same for Hangul names (files and a subfolder) in the
# double-byte code page 949, with Wine started in a Korean locale.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

cli=$E2E_BUILD/tools/cli/tempora-cli.exe
[ -f "$cli" ] || e2e_fail "tempora-cli.exe is missing"
tempora_setup "$E2E_WORK/Prøgram€ — folder"
cp "$cli" "$E2E_APP/"
rm -f "$E2E_APP"/training/*
# Each with a title of its own, in the ANSI code page as training files are written.
sed 's/^title=.*/title=Zerg € test/' "$E2E_SOURCE/training/protoss.trn" | iconv -f UTF-8 -t CP1252 >"$E2E_APP/training/Zerg€ test.trn"
sed 's/^title=.*/title=Ærø — plan/' "$E2E_SOURCE/training/protoss.trn" | iconv -f UTF-8 -t CP1252 >"$E2E_APP/training/Ærø—plan.trn"

# Two training subfolders of such names, each with a file of its own.
mkdir -p "$E2E_APP/training/Zerg €" "$E2E_APP/training/Ærø"
sed 's/^title=.*/title=In Zerg €/' "$E2E_SOURCE/training/protoss.trn" | iconv -f UTF-8 -t CP1252 >"$E2E_APP/training/Zerg €/zerg.trn"
sed 's/^title=.*/title=In Ærø/' "$E2E_SOURCE/training/protoss.trn" | iconv -f UTF-8 -t CP1252 >"$E2E_APP/training/Ærø/Ærø.trn"

# The tool prints names as the program holds them: in the ANSI code page.
wine_in_app ./tempora-cli.exe check training | tr -d '\r' | iconv -f CP1252 -t UTF-8 |
  tr '\\' '/' >"$E2E_WORK/check.out" || e2e_fail "check failed: $(cat "$E2E_WORK/check.out")"
e2e_check "the tool lists and reads both training files" \
  diff -u <(printf 'training/Zerg€ test.trn: ok\ntraining/Ærø—plan.trn: ok\n') "$E2E_WORK/check.out"

# A short coached game of a player named "Ærø" (the game's memory holds ANSI
# text): Tempora's training library coaches it from the first training file,
# "Zerg€ test.trn", and the results go to the results folder of that program folder.
tempora_start
drive click 1020 >/dev/null
drive list 1036 | cut -f1 >"$E2E_WORK/coaching.out"
e2e_check "the Coaching page lists both training files by their titles" \
  diff -u <(printf 'Zerg € test\nÆrø — plan\n') "$E2E_WORK/coaching.out"
# The folder list holds the subfolders by their names, and choosing one loads its file.
# The row of a folder in the folder list (empty when it is not there). Read a
# few times: a read of the list can come back short while the page fills it.
folder_row() {
  local row
  for _ in $(seq 20); do
    row=$(drive list 1062 | grep -nx -- "$1" | cut -d: -f1) || true
    [ -z "$row" ] || { echo $((row - 1)); return; }
    sleep 0.25
  done
}
e2e_check "the folder list holds both subfolders" \
  diff -u <(printf '(training folder)\nZerg €\nÆrø\n' | sort) <(drive list 1062 | sort)
for pair in "Zerg €|In Zerg €" "Ærø|In Ærø"; do
  row=$(folder_row "${pair%%|*}")
  [ -n "$row" ] || e2e_fail "no row for ${pair%%|*} in: $(drive list 1062 | tr '\n' '|')"
  drive select 1062 "$row" >/dev/null
  e2e_check "the file of subfolder ${pair%%|*} is listed" [ "$(drive list 1036 | cut -f1)" = "${pair#*|}" ]
done
row=$(folder_row "(training folder)")
[ -n "$row" ] || e2e_fail "no row for the training folder in: $(drive list 1062 | tr '\n' '|')"
drive select 1062 "$row" >/dev/null
e2e_check "back in the training folder" diff -u <(printf 'Zerg € test\nÆrø — plan\n') <(drive list 1036 | cut -f1)
player=$(printf '\xc6r\xf8')
game_start <<SCENARIO
speed 0
frame 9000
wait 4
name $player
player 0 protoss $player
player 1 zerg Rival
tag TENB
frame 0
speed 4
at 0:40 endwatch change
wait 8
exit 0
SCENARIO
e2e_check "the game is followed" tempora_wait_log "Game started (Multiplayer)" 30000
deadline=$((SECONDS + 60))
until drive log | grep -q "Game finished"; do
  [ $SECONDS -lt $deadline ] || e2e_fail "the game did not finish: $(drive log)"
  drive post 2280 0x78 >/dev/null  # F9
  sleep 1
done
tempora_wait_log "BW Closed" 20000 || e2e_fail "the game did not end"
mapfile -t results < <(cd "$E2E_APP/results" 2>/dev/null && ls Ærø-*.res)
[ "${#results[@]}" -eq 1 ] || e2e_fail "expected one results file of Ærø, found: $(ls -R "$E2E_APP/results" 2>&1)"
echo "ok: results file results/${results[0]}"
# Wine hands the program its arguments in the ANSI code page.
wine_in_app ./tempora-cli.exe check "results\\${results[0]}" | tr -d '\r' >"$E2E_WORK/results.out" ||
  e2e_fail "the results file does not read back: $(cat "$E2E_WORK/results.out")"
echo "ok: the results file reads back"
iconv -f CP1252 -t UTF-8 "$E2E_APP/results/${results[0]}" >"$E2E_WORK/results.txt"
e2e_check "it names the player and the training file the library coached from" \
  grep -qzP 'player=Ærø\r\ntrfile=Zerg€ test.trn\r\n' "$E2E_WORK/results.txt"
tempora_exit
e2e_stop_wine

# Korean Windows: Hangul names in the double-byte code page 949, in a program
# folder of a Hangul name (the names above have no place in that code page).
korean="$E2E_WORK/코치 폴더"
tempora_folder "$korean"
mkdir -p "$korean/training"
cp "$cli" "$korean/"
sed 's/^title=.*/title=저그 연습/' "$E2E_SOURCE/training/protoss.trn" | iconv -f UTF-8 -t CP949 >"$korean/training/저그 연습.trn"
sed 's/^title=.*/title=프로토스/' "$E2E_SOURCE/training/protoss.trn" | iconv -f UTF-8 -t CP949 >"$korean/training/프로토스.trn"
mkdir -p "$korean/training/테란 폴더"
sed 's/^title=.*/title=테란 빌드/' "$E2E_SOURCE/training/protoss.trn" | iconv -f UTF-8 -t CP949 >"$korean/training/테란 폴더/테란.trn"
E2E_LOCALE=ko_KR.UTF-8
wine_in_app ./tempora-cli.exe check training | tr -d '\r' | iconv -f CP949 -t UTF-8 | tr '\\' '/' >"$E2E_WORK/hangul.out" ||
  e2e_fail "check failed: $(cat "$E2E_WORK/hangul.out")"
e2e_check "code page 949: the tool lists and reads Hangul names" \
  diff -u <(printf 'training/저그 연습.trn: ok\ntraining/프로토스.trn: ok\n' | sort) <(sort "$E2E_WORK/hangul.out")
tempora_start
drive click 1020 >/dev/null
drive list 1036 | cut -f1 | sort >"$E2E_WORK/hangul-page.out"
e2e_check "code page 949: the Coaching page lists both training files" \
  diff -u <(printf '저그 연습\n프로토스\n' | sort) "$E2E_WORK/hangul-page.out"
drive list 1062 >"$E2E_WORK/hangul-folders.out"
e2e_check "code page 949: the folder list holds the Hangul subfolder" \
  diff -u <(printf '(training folder)\n테란 폴더\n' | sort) <(sort "$E2E_WORK/hangul-folders.out")
row=$(grep -nx '테란 폴더' "$E2E_WORK/hangul-folders.out" | cut -d: -f1)
drive select 1062 $((row - 1)) >/dev/null
e2e_check "code page 949: the subfolder's file is listed" \
  [ "$(drive list 1036 | cut -f1)" = "테란 빌드" ]
echo "codepage_names: all checks passed"
