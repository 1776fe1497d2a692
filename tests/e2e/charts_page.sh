#!/usr/bin/env bash
# The Charts page and the build-order view under Wine, read back from the
# screen: with no results the chart area is black; "&Add results..." charts a
# chosen file at the front, and says why it cannot chart one; "Clear" empties
# the page; the newest results come back at the next start; a "LASTFILE" that
# no longer exists, or names a file of fewer than two build orders, is
# cleared; the mouse wheel scrolls the chart under the pointer wherever the
# keyboard focus is. The screenshot of the page with two results is kept in
# the screenshots folder ($E2E_SHOTS).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
. "$(dirname "$0")/charts_support/chart_screen.bash"

tempora_setup
e2e_unmanaged_windows
mkdir -p "$E2E_APP/results" "$E2E_WORK/elsewhere"
fixtures=$E2E_SOURCE/tests/e2e/fixtures/results
native=$E2E_SOURCE/build/native/tools/cli/tempora-cli
[ -x "$native" ] || e2e_fail "the native tool is missing: build the native build first ($native)"
command -v rsvg-convert >/dev/null || e2e_fail "rsvg-convert is missing (scripts/setup.sh installs librsvg2-bin)"
cp "$fixtures"/Player1-040605-2107.res "$fixtures"/Player1-040612-2010.res "$E2E_APP/results/"
cp "$E2E_APP/training/protoss.trn" "$E2E_WORK/elsewhere/"
printf '[main]\r\ntitle=one\r\n[PvZ]\r\nat=00:10,Build Pylon\r\n' >"$E2E_APP/results/Single-000000-0000.res"
printf '[main]\r\nplayer=P\r\n[PLAYERBO]\r\nat=00:61,Build Pylon\r\n' >"$E2E_APP/results/Bad-000000-0000.res"
# A game of twenty minutes: wider than the page, so that it scrolls sideways.
sed 's/^at=02:40+00:10,/at=20:00+00:10,/; s/^at=02:30,/at=19:30,/' "$fixtures/Player1-040612-2010.res" \
  >"$E2E_APP/results/Long-000000-0000.res"
# A game whose goals need eight rows a band, their labels beside the boxes:
# cannons (structures) in the coach's band, zealots (units) in the player's.
{
  printf '[main]\r\nplayer=Dense\r\napm=120\r\ndate=16/12/2026\r\n[PLAYERBO]\r\nmatchup=PvZ\r\n'
  for i in 0 1 2 3 4 5 6 7; do printf 'at=00:%02d+00:%02d,Train Zealot @%d[25]\r\n' $((25 + 2 * i)) $((5 + i)) $((9 + i)); done
  printf '[Plan 9 gate]\r\nmatchup=PvZ\r\n'
  for i in 0 1 2 3 4 5 6 7; do printf 'at=00:%02d,Build Photon Cannon @%d[25]\r\n' $((20 + 2 * i)) $((9 + i)); done
} >"$E2E_APP/results/Dense-000000-0000.res"
results_win=$(winepath -w "$E2E_APP/results" | tr -d '\r')
lastfile() { setting RESULTS LASTFILE; }

# The Charts page made as tall as the screen allows, so that two blocks show.
show_charts_page() {
  drive click 1021 >/dev/null || e2e_fail "the Charts page button"
  drive wait-visible 1054 >/dev/null || e2e_fail "the Charts page is not shown"
  drive move 0 0 >/dev/null
  drive resize 720 1000 >/dev/null
}
restart() {
  tempora_exit 20000
  tempora_start
  show_charts_page
}
add_results() { choose_in_open_dialog 1054 "$results_win\\$1"; }  # picked through "&Add results..."

tempora_start
show_charts_page
# The strip's buttons and hint stand apart: at least 4 pixels between them.
read -r add_x _ add_w _ <<<"$(drive rect 1054)"
read -r clear_x _ clear_w _ <<<"$(drive rect 1055)"
read -r hint_x _ <<<"$(drive --page rect 1067)"
[ $((add_x + add_w + 4)) -le "$clear_x" ] || e2e_fail "\"Clear\" at $clear_x touches \"&Add results...\" ($add_x + $add_w)"
[ $((clear_x + clear_w + 4)) -le "$hint_x" ] || e2e_fail "the wheel hint at $hint_x touches \"Clear\" ($clear_x + $clear_w)"
echo "ok: the strip's buttons and hint stand apart"
chart_now >"$E2E_WORK/empty.txt"
e2e_check "no results: a black chart area" grep -qx "lit 0" "$E2E_WORK/empty.txt"

# PvT results (structures and research), then PvZ ones (with a unit and a marker).
add_results Player1-040612-2010.res
add_results Player1-040605-2107.res
chart_now >"$E2E_WORK/two.txt"
cp "$E2E_WORK/shot.png" "$E2E_SHOTS/charts-page-two-results.png"
e2e_check "the newest results are drawn first" grep -qx "0 other,structure,unit" "$E2E_WORK/two.txt"
e2e_check "the earlier results below them" grep -qx "1 research,structure" "$E2E_WORK/two.txt"
[ "$(lastfile)" = "" ] || e2e_fail "LASTFILE written before the page closed"

# The SVG of the same results at the chart area's width shows the same blocks;
# the chart area and the SVG side by side go to the screenshots.
read -r -a area <<<"$(drive screen-rect 1054)"
height=$((area[3] - 32 < 772 ? area[3] - 32 : 772))
"$native" chart --width "${area[2]}" -o "$E2E_WORK/two.svg" \
  "$fixtures/Player1-040605-2107.res" "$fixtures/Player1-040612-2010.res" || e2e_fail "tempora-cli chart failed"
rsvg-convert "$E2E_WORK/two.svg" -o "$E2E_SHOTS/charts-svg-two-results.png" || e2e_fail "rsvg-convert failed"
chart_pixels "$E2E_SHOTS/charts-svg-two-results.png" 0 0 "${area[2]}" "$height" 386 | grep -v '^lit' >"$E2E_WORK/svg.txt"
grep -v '^lit' "$E2E_WORK/two.txt" >"$E2E_WORK/page.txt"
e2e_check "the SVG shows the blocks the page shows" diff "$E2E_WORK/page.txt" "$E2E_WORK/svg.txt"
convert "$E2E_WORK/shot.png" -crop "${area[2]}x$height+${area[0]}+${area[1]}" +repage \
  \( "$E2E_SHOTS/charts-svg-two-results.png" -crop "${area[2]}x$height+0+0" +repage \) \
  -background grey40 -splice 8x0 +append "$E2E_SHOTS/charts-page-beside-svg.png"

# A file that cannot be charted is refused with the reason, the chart unchanged.
while IFS='|' read -r name reason; do
  add_results "$name"
  answer=$(answer_box) || e2e_fail "$name: no message box"
  want="Tempora|$results_win\\$name cannot be charted: $reason."
  [ "$answer" = "$want" ] || e2e_fail "$name: got [$answer], want [$want]"
  echo "ok: $name: $reason"
  chart_now >"$E2E_WORK/refused.txt"
  e2e_check "$name is not charted, the chart stays" diff -q "$E2E_WORK/two.txt" "$E2E_WORK/refused.txt"
done <<'REFUSED'
Single-000000-0000.res|fewer than two build orders: not a results file
Bad-000000-0000.res|error -8 at line 4: seconds of the time outside 0 to 59
REFUSED

drive click 1055 >/dev/null
chart_now >"$E2E_WORK/cleared.txt"
e2e_check "Clear empties the chart" grep -qx "lit 0" "$E2E_WORK/cleared.txt"

# The dense game's block grows as its rows need, so that the player's band
# reaches below the first 386 pixels; the SVG of it, laid out by the same
# rule, shows the same. Its screenshot goes to the screenshots.
add_results Dense-000000-0000.res
chart_now >/dev/null
cp "$E2E_WORK/shot.png" "$E2E_SHOTS/charts-page-dense-game.png"
"$native" chart --width "${area[2]}" -o "$E2E_WORK/dense.svg" "$E2E_APP/results/Dense-000000-0000.res" ||
  e2e_fail "tempora-cli chart failed on the dense game"
rsvg-convert "$E2E_WORK/dense.svg" -o "$E2E_WORK/dense-svg.png" || e2e_fail "rsvg-convert failed"
dense_height=$(identify -format %h "$E2E_WORK/dense-svg.png")
# In halves: the coach's band in the upper, the player's in the lower.
chart_pixels "$E2E_WORK/dense-svg.png" 0 0 "${area[2]}" "$dense_height" $((dense_height / 2)) | grep -v '^lit' \
  >"$E2E_WORK/dense-svg.txt"
chart_pixels "$E2E_WORK/shot.png" "${area[0]}" "${area[1]}" "${area[2]}" "$dense_height" $((dense_height / 2)) | grep -v '^lit' \
  >"$E2E_WORK/dense-page.txt"
e2e_check "the player's band of the dense game lies below the coach's" grep -qx "1 unit" "$E2E_WORK/dense-page.txt"
e2e_check "the dense game's block is drawn alike on the page and in the SVG" \
  diff "$E2E_WORK/dense-page.txt" "$E2E_WORK/dense-svg.txt"
drive click 1055 >/dev/null

add_results Player1-040612-2010.res
restart
e2e_check "LASTFILE names the newest results in the results folder" \
  test "$(lastfile)" = "$results_win\\Player1-040612-2010.res"
chart_now >"$E2E_WORK/restored.txt"
e2e_check "the newest results come back at the next start" grep -qx "0 research,structure" "$E2E_WORK/restored.txt"

for missing in "$results_win\\Gone-000000-0000.res" "$results_win\\Single-000000-0000.res"; do
  tempora_exit 20000
  echo "RESULTS LASTFILE \"$missing\"" | tempora_settings
  tempora_start
  show_charts_page
  e2e_check "LASTFILE $(basename "${missing//\\//}") is cleared" test "$(lastfile)" = ""
  chart_now >"$E2E_WORK/none.txt"
  grep -qx "lit 0" "$E2E_WORK/none.txt" || e2e_fail "something charted from $missing"
done

# The wheel scrolls the chart under the pointer, wherever the keyboard focus
# is. The system hands a wheel turn to the window with the focus; here that is
# the main window (its Charts button), as the turn is posted to it with the
# pointer's place over the chart: a forward turn scrolls the chart a page
# right. A real backward turn (through the X server) scrolls it back.
add_results Long-000000-0000.res
chart_area() { # chart_area FILE: the chart area as it shows now
  local page
  read -r -a page <<<"$(drive screen-rect 1054)"
  chart_now >/dev/null
  convert "$E2E_WORK/shot.png" -crop "${page[2]}x$((page[3] - 32))+${page[0]}+${page[1]}" +repage "$1"
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
drive set-focus 1021 >/dev/null
[ "$(drive focus)" = 1021 ] || e2e_fail "the Charts button did not take the focus"
read -r -a page <<<"$(drive screen-rect 1054)"
wheel_x=$((page[0] + page[2] / 2)) wheel_y=$((page[1] + 100))
xdotool mousemove "$wheel_x" "$wheel_y"
chart_area "$E2E_WORK/wheel-start.png"
# WM_MOUSEWHEEL, one notch forward (120 << 16), at the pointer's screen point.
drive post 0x20A $((120 << 16)) $(((wheel_y << 16) | wheel_x)) >/dev/null
sleep 0.5
chart_area "$E2E_WORK/wheel-right.png"
! same_picture "$E2E_WORK/wheel-start.png" "$E2E_WORK/wheel-right.png" ||
  e2e_fail "a forward turn over the chart did not scroll it (the focus is on the Charts button)"
echo "ok: a forward turn over the chart scrolls it"
xdotool click 5
sleep 0.5
chart_area "$E2E_WORK/wheel-back.png"
e2e_check "a backward turn of the wheel scrolls it back" same_picture "$E2E_WORK/wheel-start.png" "$E2E_WORK/wheel-back.png"
e2e_check "the focus stayed on the Charts button" test "$(drive focus)" = 1021

echo "charts_page: all checks passed"
