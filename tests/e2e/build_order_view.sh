#!/usr/bin/env bash
# "&BOs..." on the Coaching page opens the build-order view of the selected
# training file: captioned with the file's title and author, one block per
# build order (the common ones left out), read back from the screen by the
# colours of their goal boxes. The screenshot is kept in the screenshots
# folder ($E2E_SHOTS).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
. "$(dirname "$0")/charts_support/chart_screen.bash"

tempora_setup
"$E2E_SOURCE/build/native/tools/cli/tempora-cli" dump --table "$E2E_SOURCE/training/protoss.trn" >"$E2E_WORK/table.txt" ||
  e2e_fail "the table of protoss.trn"
e2e_unmanaged_windows
tempora_start
drive click 1020 >/dev/null || e2e_fail "the Coaching page button"
drive wait-visible 1036 >/dev/null || e2e_fail "the Coaching page is not shown"
protoss=$(drive list 1036 | grep -n -i "protoss" | head -1 | cut -d: -f1)
[ -n "$protoss" ] || e2e_fail "protoss.trn is not in the training list: $(drive list 1036)"
drive select 1036 $((protoss - 1)) >/dev/null
drive click --no-wait 1052 >/dev/null || e2e_fail "the BOs button cannot be clicked"
caption=$(drive --popup wait-window) || e2e_fail "the build-order view did not open"
[ "$caption" = "Protoss openings by Tempora team" ] || e2e_fail "view caption [$caption]"
echo "ok: the view is captioned with the file's title and author"

# Tall enough for the three build orders of the file.
drive --popup move 0 0 >/dev/null
drive --popup resize 900 700 >/dev/null
read -r -a view <<<"$(drive --popup screen-rect)"
[ "${view[3]}" -ge $((3 * 194)) ] || e2e_fail "the view did not grow: ${view[*]}"
# The screen is read until two readings agree (a paint may be under way).
previous="" deadline=$((SECONDS + 10))
while :; do
  grab_screen "$E2E_WORK/shot.png"
  blocks=$(chart_pixels "$E2E_WORK/shot.png" "${view[0]}" "${view[1]}" "${view[2]}" $((3 * 194)) 194 | grep -v '^lit')
  [ "$blocks" = "$previous" ] && break
  [ $SECONDS -lt $deadline ] || break
  previous=$blocks
  sleep 0.3
done
cp "$E2E_WORK/shot.png" "$E2E_SHOTS/build-order-view.png"
# Two gates (structures and a zealot), forge expand (structures), one gate
# core (structures and research).
expected=$'0 structure,unit\n1 structure\n2 research,structure'
[ "$blocks" = "$expected" ] || e2e_fail "blocks of the view: $blocks"
echo "ok: one block per build order"

# "Table": the window takes the table's size, every line of it in view (12
# pixels a line at the least), not the chart's wide and short one.
lines=$(wc -l <"$E2E_WORK/table.txt")
drive --popup click 1181 >/dev/null || e2e_fail "the Table button"
drive --popup wait-visible 1182 >/dev/null || e2e_fail "the table is not shown"
read -r -a table <<<"$(drive --popup rect 1182)"
e2e_check "the table's $lines lines fit its ${table[3]} pixels" test "${table[3]}" -ge $((lines * 12))
e2e_check "the table is no wider than its lines need: ${table[2]}" test "${table[2]}" -le 900
e2e_check "the whole table in view shows no scroll bar ($(drive --popup scroll-bars 1182))" \
  test "$(drive --popup scroll-bars 1182)" = none
sleep 0.5
grab_screen "$E2E_WORK/table.png"
cp "$E2E_WORK/table.png" "$E2E_SHOTS/build-order-table.png"
# Made smaller than the table, the window gives it the bars it then needs.
drive --popup resize 300 200 >/dev/null
sleep 0.5
e2e_check "a table cut both ways scrolls both ways ($(drive --popup scroll-bars 1182))" \
  test "$(drive --popup scroll-bars 1182)" = both
drive --popup close >/dev/null
drive --popup wait-gone --timeout 5000 >/dev/null || e2e_fail "the view did not close"
echo "build_order_view: all checks passed"
