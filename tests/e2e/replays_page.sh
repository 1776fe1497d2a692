#!/usr/bin/env bash
# The Replays page: "Add folder..." indexes a copy of the real replays beside
# a damaged one (named with its reason, the rest indexed), the games (a page of
# the newest 500 in a larger library) and the
# openings of a matchup are listed, "Make plan" writes the consensus of an
# opening into the training folder and the Coaching page lists it selected,
# "Import game..." imports the selected game as the Coaching page's Import
# does. Tab walks the page in order. A damaged library is named on the page
# and left as it is. Screenshots of each step are kept ($E2E_SHOTS).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

IDC_PAGE_REPLAYS=1023 IDC_PAGE_COACHING=1020
FOLDERS=1101 ADD_FOLDER=1102 REFRESH=1103 STATUS=1105 MATCHUP=1106 PLAYER=1107 OPENING=1108
GAMES=1109 OPENINGS=1110 IMPORT_GAME=1111 MAKE_PLAN=1112 FOUND=1113 STEPS=1114 NEWER=1115 OLDER=1116
TRAINING_LIST=1036 FILE_NAME=1027

e2e_real_replays
tempora_setup
e2e_unmanaged_windows
# The test works on a copy; the project never holds the replays.
mkdir -p "$E2E_WORK/reps"
cp "$replays"/*.rep "$E2E_WORK/reps/"
printf 'no replay at all' >"$E2E_WORK/reps/broken.rep"
reps_win=$(winepath -w "$E2E_WORK/reps" | tr -d '\r')

tempora_start
drive move 0 0 >/dev/null
drive click $IDC_PAGE_REPLAYS >/dev/null || e2e_fail "the Replays page button"
drive wait-visible $GAMES >/dev/null || e2e_fail "the Replays page is not shown"
expect "the page button" "Replays" drive text $IDC_PAGE_REPLAYS
expect "no game yet" "No game matches these filters." drive --page text $FOUND
expect "the focus starts on Add folder" "$ADD_FOLDER" drive focus
screenshot replays-empty

# --- a folder chosen with the folder browser is indexed
drive --page click --no-wait $ADD_FOLDER >/dev/null
expect "the folder browser" "Browse for Folder" drive --popup wait-window
go_down_folder_browser "$reps_win"
drive --popup click 1 >/dev/null
drive --popup wait-gone >/dev/null 2>&1 || true
status=$(drive --page wait-text $STATUS "Indexed") || e2e_fail "the indexing never ended: $(drive --page text $STATUS)"
e2e_check "the status counts the games and names the file that is not a replay: [$status]" \
  test "$status" = "Indexed 5 games; 1 file is not a replay: broken.rep (not a replay)"
expect "the folder listed" "$reps_win" drive --page list $FOLDERS
expect "the folder kept" "$reps_win" setting REPLAYS folder1
[ -f "$E2E_APP/replays.db" ] || e2e_fail "no replays.db in the program folder: $(ls "$E2E_APP")"
drive --page list $GAMES >"$E2E_WORK/games.txt"
e2e_check "five games listed: $(cat "$E2E_WORK/games.txt")" test "$(wc -l <"$E2E_WORK/games.txt")" = 5
e2e_check "newest first, with date, players, map and length" \
  grep -qP '^2025-\d\d-\d\d\t.*\[z\]home \(Z, .*\t.*clipse.*\t21:4\d$' <(head -1 "$E2E_WORK/games.txt")
e2e_check "chobo85's 6 Pool" grep -qF "chobo85 (Z, 6 Pool)" "$E2E_WORK/games.txt"
expect "the count" "5 games, $(drive --page list $OPENINGS | wc -l) openings" drive --page text $FOUND
screenshot replays-indexed

# --- each game's players and openings read whole at the window's default
# size: a column each, as wide as its texts where the list has the room, and
# a row whose cell is still cut holds the whole text in its tip
drive --page cut-cells $GAMES >"$E2E_WORK/cut.txt"
while IFS=$'\t' read -r row column text; do
  drive --page hover-row $GAMES "$row" >/dev/null || e2e_fail "the mouse on game $row"
  tip=$(drive --page tips | grep "^$GAMES"$'\t')
  e2e_check "game $row's tip holds its cut cell [$text]: [$tip]" grep -qF -- "$text" <<<"$tip"
done <"$E2E_WORK/cut.txt"
headings=$(drive --page columns $GAMES | paste -sd'|')
e2e_check "a column per player: [$headings]" test "$headings" = "Date|Player 1 (race, opening)|Player 2|Map|Length"
e2e_check "the date and the length are never cut: $(cat "$E2E_WORK/cut.txt")" \
  test -z "$(awk -F'\t' '$2 == 0 || $2 == 4' "$E2E_WORK/cut.txt")"
cut_rows=$(cut -f1 "$E2E_WORK/cut.txt" | sort -u | wc -l)
echo "replays_page: $cut_rows of 5 games have a cut cell at the default size"
if [ "$cut_rows" -gt 0 ]; then
  sleep 1.5  # the tip shows once the mouse has rested on the row
  screenshot replays-row-tip
fi

# --- the filters
drive --page select $MATCHUP 1 >/dev/null
expect "the matchup ZvT chosen" "ZvT" drive --page text $MATCHUP
drive --page list $GAMES >"$E2E_WORK/zvt.txt"
e2e_check "three ZvT games: $(cat "$E2E_WORK/zvt.txt")" test "$(wc -l <"$E2E_WORK/zvt.txt")" = 3
drive --page list $OPENINGS >"$E2E_WORK/openings.txt"
e2e_check "the openings of ZvT with counts and median timings: $(cat "$E2E_WORK/openings.txt")" \
  grep -qP '^6 Pool\t1\t33%\tSpawning Pool 00:5\d @6' "$E2E_WORK/openings.txt"
drive --page set-text $PLAYER "CHOBO*" >/dev/null
e2e_check "the player filter, any case and a wildcard" test "$(drive --page list $GAMES | wc -l)" = 1
drive --page set-text $PLAYER "nobody" >/dev/null
expect "no match says so" "No game matches these filters." drive --page text $FOUND
drive --page set-text $PLAYER "" >/dev/null
e2e_check "the player filter cleared: the three games again" test "$(drive --page list $GAMES | wc -l)" = 3
screenshot replays-zvt

# --- the keyboard: Tab walks the page in order
drive --page set-focus $FOLDERS >/dev/null
order=$FOLDERS
for _ in 1 2 3 4 5 6 7 8 9 10; do
  drive key Tab >/dev/null
  order="$order $(drive focus)"
done
expect "the tab order" "$order" echo "$FOLDERS $ADD_FOLDER $REFRESH $MATCHUP $PLAYER $OPENING $GAMES $OPENINGS $STEPS $IMPORT_GAME $MAKE_PLAN"

# --- a plan of the 6 Pool, selected on the Coaching page
row=$(grep -n "^6 Pool" "$E2E_WORK/openings.txt" | cut -d: -f1)
drive --page select $OPENINGS $((row - 1)) >/dev/null
# Its steps in a table of their own: step, median time, middle half, supply, games.
drive --page list $STEPS >"$E2E_WORK/steps.txt"
e2e_check "the 6 Pool's steps as a table: $(head -2 "$E2E_WORK/steps.txt")" \
  grep -qP '^Spawning Pool\t00:5\d\t00:5\d-00:5\d\t@6\t1 of 1$' "$E2E_WORK/steps.txt"
# The main window maximised: the lists take the room, the buttons stay at the bottom.
read -r -a small <<<"$(drive --page rect $GAMES)"
drive maximize >/dev/null || e2e_fail "the window cannot be maximised"
sleep 0.5
read -r -a big <<<"$(drive --page rect $GAMES)"
read -r -a steps <<<"$(drive --page rect $STEPS)"
read -r -a plan <<<"$(drive --page rect $MAKE_PLAN)"
read -r -a page <<<"$(drive --page screen-rect $GAMES)"
e2e_check "the games list grows: ${small[*]} to ${big[*]}" test "${big[2]}" -gt $((small[2] + 200)) -a "${big[3]}" -gt "${small[3]}"
e2e_check "the steps list reaches the page's right: ${steps[*]} in ${page[*]}" test $((steps[0] + steps[2])) -gt $((page[2] - 20))
e2e_check "Make plan stays under the lists: ${plan[*]}" test "${plan[1]}" -gt $((steps[1] + steps[3]))
screenshot replays-maximised
drive restore >/dev/null
drive --page click $MAKE_PLAN >/dev/null || e2e_fail "Make plan"
drive wait-visible $TRAINING_LIST >/dev/null || e2e_fail "the Coaching page did not come to the front"
plan="$E2E_APP/training/6 Pool ZvT (1 game).trn"
[ -f "$plan" ] || e2e_fail "no plan written: $(ls "$E2E_APP/training")"
grep -q "Build Spawning Pool @6" "$plan" || e2e_fail "the plan's steps: $(cat "$plan")"
title=$(sed -n 's/^title=//p' "$plan" | tr -d '\r')
row=$(drive list $TRAINING_LIST | grep -n -F "$title" | cut -d: -f1)
[ -n "$row" ] || e2e_fail "the plan [$title] is not listed: $(drive list $TRAINING_LIST)"
expect "the plan selected" "$((row - 1))" drive selected $TRAINING_LIST
expect "its title shown" "$title" drive text $FILE_NAME
drive wait-log "Made the plan 6 Pool ZvT (1 game).trn from the replay library" >/dev/null ||
  e2e_fail "Make plan wrote no line in the event log"
screenshot replays-plan-on-coaching
# The same plan again: the file made before, selected, and no second copy.
drive click $IDC_PAGE_REPLAYS >/dev/null
drive --page click $MAKE_PLAN >/dev/null || e2e_fail "Make plan again"
drive wait-log "The plan 6 Pool ZvT (1 game).trn is in the training folder already" >/dev/null ||
  e2e_fail "Make plan again did not say the plan is there already"
e2e_check "no second copy of the plan: $(ls "$E2E_APP/training")" test ! -e "$E2E_APP/training/6 Pool ZvT (1 game) (2).trn"
expect "the plan selected again" "$title" drive text $FILE_NAME

# --- a game imported as the Coaching page's Import does, the player the
# filter names chosen at first
drive click $IDC_PAGE_REPLAYS >/dev/null
drive --page set-text $PLAYER "chobo85" >/dev/null
row=$(drive --page list $GAMES | grep -n "chobo85" | cut -d: -f1)
drive --page select $GAMES $((row - 1)) >/dev/null
drive --page click --no-wait $IMPORT_GAME >/dev/null
expect "the players dialog" "Import build orders" drive --popup wait-window
chobo=$(drive --popup list 1078 | grep -n "^chobo85" | cut -d: -f1)
expect "the player the filter names is preselected" "$((chobo - 1))" drive --popup selected 1078
drive --popup click --no-wait 1 >/dev/null
drive --popup wait-gone >/dev/null 2>&1 || true
imported="$E2E_APP/training/chobo85 - ZvT 6 Pool - 2017-10-01.trn"
deadline=$((SECONDS + 10))
until [ -f "$imported" ]; do
  [ $SECONDS -lt $deadline ] || e2e_fail "no import written: $(ls "$E2E_APP/training")"
  sleep 0.3
done
drive wait-visible $TRAINING_LIST >/dev/null || e2e_fail "the Coaching page did not come to the front"
expect "the import selected" "chobo85 ZvT 6 Pool" drive text $FILE_NAME

# --- Refresh: 400 more replays are indexed a slice at a time, the window
# answering meanwhile (the screenshot shows the progress bar part way)
mkdir -p "$E2E_WORK/reps/more"
for i in $(seq 1 400); do cp "$replays/r121-zvp-2023.rep" "$E2E_WORK/reps/more/copy$i.rep"; done
drive click $IDC_PAGE_REPLAYS >/dev/null
drive --page click $REFRESH >/dev/null
status=$(drive --page --timeout 500 text $STATUS) || e2e_fail "the window did not answer while indexing"
e2e_check "indexing under way: [$status]" grep -qE '^Indexing .*: [0-9]+ of 406 files$' <<<"$status"
expect "Refresh is off while indexing" "0" drive --page enabled $REFRESH
screenshot replays-indexing
status=$(drive --page --timeout 60000 wait-text $STATUS "Indexed") || e2e_fail "Refresh never ended: $(drive --page text $STATUS)"
e2e_check "Refresh: [$status]" test "$status" = \
  "Indexed 5 games; 400 files are copies of others; 1 file is not a replay: broken.rep (not a replay)"
expect "Refresh is on again" "1" drive --page enabled $REFRESH
tempora_exit

# --- a library larger than a page: the newest 500 games, and how many match
python3 - "$E2E_APP/replays.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
with db:
    for n in range(600):
        id = 1000000 + n
        db.execute("INSERT INTO games VALUES(?, ?, '1.21', ?, 'Generated', 600, 15)", (id, "gen%d" % n, 1000000000 + n * 60))
        db.execute("INSERT INTO players VALUES(?, 0, ?, 'Z', 1, 150, '9 Pool', 'ZvT')", (id, "gen%d" % n))
PY
tempora_start
drive click $IDC_PAGE_REPLAYS >/dev/null
drive wait-visible $GAMES >/dev/null || e2e_fail "the Replays page is not shown"
e2e_check "a page of 500 games: $(drive --page text $FOUND)" \
  grep -qE '^1 to 500 of 605 games, [0-9]+ openings$' <(drive --page text $FOUND)
e2e_check "500 rows" test "$(drive --page list $GAMES | wc -l)" = 500
e2e_check "the newest first" grep -qP '^2025-' <(drive --page list $GAMES | head -1)
expect "no newer games than the newest" "0" drive --page enabled $NEWER
screenshot replays-page-of-games
# The older games, a page at a time, and back.
drive --page click $OLDER >/dev/null || e2e_fail "Older"
e2e_check "the older games: $(drive --page text $FOUND)" \
  grep -qE '^501 to 605 of 605 games, [0-9]+ openings$' <(drive --page text $FOUND)
e2e_check "105 rows, the oldest last" test "$(drive --page list $GAMES | wc -l)" = 105 -a \
  "$(drive --page list $GAMES | tail -1 | cut -f1)" = "2001-09-09"
expect "no older games than the oldest" "0" drive --page enabled $OLDER
screenshot replays-older-games
drive --page click $NEWER >/dev/null || e2e_fail "Newer"
e2e_check "the newest again: $(drive --page text $FOUND)" \
  grep -qE '^1 to 500 of 605 games' <(drive --page text $FOUND)
tempora_exit

# --- a damaged library is named and left as it is
head -c 4096 /dev/urandom >"$E2E_APP/replays.db"
cp "$E2E_APP/replays.db" "$E2E_WORK/damaged.db"
tempora_start
drive click $IDC_PAGE_REPLAYS >/dev/null
status=$(drive --page text $STATUS)
e2e_check "the damaged library named: [$status]" grep -qF "replays.db: is not a replay library or is damaged" <<<"$status"
screenshot replays-damaged-library
tempora_exit
cmp -s "$E2E_APP/replays.db" "$E2E_WORK/damaged.db" || e2e_fail "the damaged library was changed"
echo "replays_page: all checks passed"
