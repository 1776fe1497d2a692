#!/usr/bin/env bash
# Every page uses the room the main window gives it. Maximised, the lists, the
# text areas and the chart grow, each button keeps its distance to the edge it
# belongs to, and no control leaves the page; at the default size and
# maximised no two controls overlap. Screenshots of the Coaching, Live Alerts,
# About and Charts pages at both sizes are kept ($E2E_SHOTS).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

IDC_PAGE_ALERTS=1019 IDC_PAGE_COACHING=1020 IDC_PAGE_CHARTS=1021 IDC_PAGE_ABOUT=1022

tempora_setup
# Without a window manager's say, the window maximised fills the screen.
e2e_unmanaged_windows
tempora_start
drive move 0 0 >/dev/null
# The window's size at a first start, which each page is seen at first.
read -r _ _ default_width default_height <<<"$(drive rect)"
at_default_size() {
  drive restore >/dev/null 2>&1 || true
  drive resize "$default_width" "$default_height" >/dev/null
}

# page_rect ID: the control's X Y WIDTH HEIGHT in the page's own client
# coordinates, then the page's WIDTH HEIGHT.
page_rect() {
  local x y w h px py pw ph mx my
  read -r x y w h <<<"$(drive --page rect "$1")" || return 1
  read -r px py pw ph <<<"$(drive --page screen-rect "$1")"
  read -r mx my _ _ <<<"$(drive screen-rect)"
  echo "$((x - (px - mx))) $((y - (py - my))) $w $h $pw $ph"
}

# rects FILE ID...: each visible control's "ID X Y W H PAGE-W PAGE-H" into FILE.
rects() {
  local file=$1 id
  shift
  : >"$file"
  for id in "$@"; do
    [ "$(drive --page visible "$id" 2>/dev/null)" = 1 ] || continue
    echo "$id $(page_rect "$id")" >>"$file"
  done
}

# settled_rects FILE ID...: rects, read again until two readings agree: the
# page lays its controls out one by one as the window changes size.
settled_rects() {
  local file=$1 try
  rects "$@"
  for try in 1 2 3 4 5 6; do
    cp "$file" "$file.before"
    sleep 0.3
    rects "$@"
    cmp -s "$file" "$file.before" && return 0
  done
  e2e_fail "the $page_name page's controls never stood still: $(cat "$file")"
}

# inside_and_apart FILE WHAT: every control lies inside the page, and no two
# of them overlap but the group boxes named in $groups, which hold others.
inside_and_apart() {
  awk -v what="$2" -v groups=" $groups " '
    index(groups, " " $1 " ") { if ($2 < 0 || $3 < 0 || $2 + $4 > $6 || $3 + $5 > $7) { print what ": group " $1 " leaves the page"; bad = 1 }; next }
    { n++; id[n] = $1; x[n] = $2; y[n] = $3; r[n] = $2 + $4; b[n] = $3 + $5
      if ($2 < 0 || $3 < 0 || r[n] > $6 || b[n] > $7) { print what ": control " $1 " at " $2 "," $3 " " $4 "x" $5 " leaves the page " $6 "x" $7; bad = 1 } }
    END {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++)
        if (x[i] < r[j] && x[j] < r[i] && y[i] < b[j] && y[j] < b[i]) { print what ": controls " id[i] " and " id[j] " overlap"; bad = 1 }
      exit bad }' "$1"
}

# field FILE ID N: the Nth number of the control's line (1 X, 2 Y, 3 W, 4 H, 5 page W, 6 page H).
field() { awk -v id="$2" -v n="$3" '$1 == id { print $(n + 1) }' "$1"; }
right_gap() { echo $(($(field "$1" "$2" 5) - $(field "$1" "$2" 1) - $(field "$1" "$2" 3))); }
bottom_gap() { echo $(($(field "$1" "$2" 6) - $(field "$1" "$2" 2) - $(field "$1" "$2" 4))); }

small=$E2E_WORK/small.txt big=$E2E_WORK/big.txt groups=

# grows ID ACROSS|DOWN|BOTH: the control is wider (taller) maximised, by most of
# what the page grew.
grows() {
  local id=$1 how=$2 dw dh pw ph
  dw=$(($(field "$big" "$id" 3) - $(field "$small" "$id" 3)))
  dh=$(($(field "$big" "$id" 4) - $(field "$small" "$id" 4)))
  pw=$(($(field "$big" "$id" 5) - $(field "$small" "$id" 5)))
  ph=$(($(field "$big" "$id" 6) - $(field "$small" "$id" 6)))
  case $how in
  ACROSS) e2e_check "$page_name: $id grows across by $dw of $pw" test "$dw" -gt $((pw / 2)) ;;
  DOWN) e2e_check "$page_name: $id grows down by $dh of $ph" test "$dh" -gt $((ph / 2)) ;;
  BOTH) e2e_check "$page_name: $id grows by $dw x $dh of $pw x $ph" test "$dw" -gt $((pw / 2)) -a "$dh" -gt $((ph / 2)) ;;
  esac
}

# keeps ID RIGHT|BOTTOM|TOPLEFT: the control keeps its size and its distance to
# that edge (TOPLEFT: its place).
keeps() {
  local id=$1 edge=$2 before after
  case $edge in
  RIGHT) before=$(right_gap "$small" "$id") after=$(right_gap "$big" "$id") ;;
  BOTTOM) before=$(bottom_gap "$small" "$id") after=$(bottom_gap "$big" "$id") ;;
  TOPLEFT) before=$(field "$small" "$id" 1),$(field "$small" "$id" 2) after=$(field "$big" "$id" 1),$(field "$big" "$id" 2) ;;
  esac
  e2e_check "$page_name: $id keeps its place to the $edge ($before, maximised $after)" test "$before" = "$after"
  e2e_check "$page_name: $id keeps its size" \
    test "$(field "$small" "$id" 3)x$(field "$small" "$id" 4)" = "$(field "$big" "$id" 3)x$(field "$big" "$id" 4)"
}

# measure NAME BUTTON ID...: the page shown at the default size and maximised,
# each time checked and photographed.
measure() {
  page_name=$1
  local button=$2
  shift 2
  at_default_size
  drive click "$button" >/dev/null || e2e_fail "the $page_name page button"
  drive wait-visible "$1" >/dev/null || e2e_fail "the $page_name page is not shown"
  settled_rects "$small" "$@"
  e2e_check "$page_name at the default size: inside the page, apart" inside_and_apart "$small" "$page_name"
  screenshot "page-$page_name-default"
  drive maximize >/dev/null || e2e_fail "the window cannot be maximised"
  settled_rects "$big" "$@"
  e2e_check "$page_name maximised: inside the page, apart" inside_and_apart "$big" "$page_name"
  screenshot "page-$page_name-maximised"
  # The smallest window the program allows.
  drive restore >/dev/null
  read -r size <<<"$(drive resize 300 200)"
  settled_rects "$E2E_WORK/smallest.txt" "$@"
  e2e_check "$page_name at the smallest size ($size): inside the page, apart" \
    inside_and_apart "$E2E_WORK/smallest.txt" "$page_name"
}

# --- the Coaching page: the lists grow, the text fields widen, the buttons
# keep to their edges. (The training list is shown even in an empty folder's
# place by a note of the same rectangle; either is measured.)
TRAINING=1036 NO_FILES=1093 FOLDERS=1062 IMPORT=1077 STRATEGY=1060 BOS=1052 EDIT=1038 SIMULATE=1041
FILE_NAME=1027 MATCHUPS=1026 DESCRIPTION=1029 REPLAY_FOLDER=1094 BROWSE=1095 REFRESH=1040 LINK=1300
measure Coaching $IDC_PAGE_COACHING $FOLDERS $TRAINING $NO_FILES $REFRESH $IMPORT $FILE_NAME $MATCHUPS \
  $DESCRIPTION $BOS $EDIT $SIMULATE $STRATEGY $LINK $REPLAY_FOLDER $BROWSE
list=$TRAINING
grep -q "^$TRAINING " "$small" || list=$NO_FILES
grows "$list" BOTH
grows $FOLDERS DOWN
grows $DESCRIPTION ACROSS
grows $REPLAY_FOLDER ACROSS
keeps $IMPORT RIGHT
keeps $STRATEGY RIGHT
keeps $BROWSE RIGHT
keeps $BROWSE BOTTOM
keeps $LINK BOTTOM
keeps $REFRESH BOTTOM

# --- the Live Alerts page: the groups and the note widen, the "Options..."
# buttons keep to the right edge.
APM_GROUP=1024 APM_OPTIONS=1067 SUPPLY_OPTIONS=1071 GAS_HIGH_OPTIONS=1070 APM_LIMIT=1009 SHOW_APM=1015
groups=$APM_GROUP
measure Alerts $IDC_PAGE_ALERTS $SHOW_APM $APM_GROUP $APM_LIMIT $APM_OPTIONS $GAS_HIGH_OPTIONS $SUPPLY_OPTIONS
grows $APM_GROUP ACROSS
keeps $APM_OPTIONS RIGHT
keeps $SUPPLY_OPTIONS RIGHT
keeps $APM_LIMIT TOPLEFT
keeps $SHOW_APM TOPLEFT

# --- the About page: the frame and the sounds folder widen, its buttons keep
# to the right edge, "Check for update" stays put.
LOGO_FRAME=1077 SOUNDS_FOLDER=1073 CHOOSE=1007 DETAILS=1076 CHECK_UPDATE=1056
groups=$LOGO_FRAME
measure About $IDC_PAGE_ABOUT $SOUNDS_FOLDER $LOGO_FRAME $CHOOSE $DETAILS $CHECK_UPDATE
grows $LOGO_FRAME ACROSS
grows $SOUNDS_FOLDER ACROSS
keeps $CHOOSE RIGHT
keeps $DETAILS RIGHT
keeps $CHECK_UPDATE TOPLEFT

# --- the Charts page: the chart takes the room above its buttons, which keep
# to the bottom.
ADD_RESULTS=1054 CLEAR=1055
measure Charts $IDC_PAGE_CHARTS $ADD_RESULTS $CLEAR
keeps $ADD_RESULTS BOTTOM
keeps $CLEAR BOTTOM
# The chart (black) reaches from the page's top left to just above the buttons
# and to its right, maximised: its corners' pixels in the screenshot.
read -r px py pw ph <<<"$(drive --page screen-rect $ADD_RESULTS)"
read -r _ by _ _ <<<"$(page_rect $ADD_RESULTS)"
pixel() { convert "$E2E_SHOTS/page-Charts-maximised.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'; }
for corner in "$((px + 4)) $((py + 4))" "$((px + pw - 40)) $((py + by - 8))"; do
  e2e_check "Charts: the chart reaches $corner of the page at $px,$py $pw x $ph" test "$(pixel $corner)" = "#000000"
done

# --- at the default size, a long replay folder's line under the field loses
# the middle of the path, not its words (seen in the screenshot).
long="$E2E_WORK/a folder with a rather long name/that holds another long-named one/replays"
mkdir -p "$long"
long_win=$(winepath -w "$long" | tr -d '\r')
at_default_size
drive click $IDC_PAGE_COACHING >/dev/null
drive --page set-text $REPLAY_FOLDER "$long_win" >/dev/null
expect "the line names the whole folder" "Replays are looked for in $long_win" drive --page text 1402
sleep 0.5
screenshot page-Coaching-long-folder
drive --page set-text $REPLAY_FOLDER "" >/dev/null
tempora_exit
