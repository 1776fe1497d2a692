# Reading charts back from the screen, for the end-to-end tests: source it
# after tempora.bash (it uses `drive`). Screenshots of charts are kept in the
# screenshots folder ($E2E_SHOTS).
mkdir -p "$E2E_SHOTS"

chart_pixels() { python3 "$E2E_SOURCE/tests/e2e/charts_support/chart_pixels.py" "$@"; }

# What the Charts page's chart area shows now, one line per 386-pixel block
# ("0 structure,unit"), then "lit N" (pixels that are not black). The screen
# is read until two readings agree, so that a paint under way is waited for;
# the last screenshot stays in $E2E_WORK/shot.png.
chart_now() {
  local page previous="" now deadline=$((SECONDS + 10))
  read -r -a page <<<"$(drive screen-rect 1054)"
  while :; do
    grab_screen "$E2E_WORK/shot.png"
    # The chart area: the page's client area above its 32-pixel strip of buttons.
    now=$(chart_pixels "$E2E_WORK/shot.png" "${page[0]}" "${page[1]}" "${page[2]}" $((page[3] - 32)) 386)
    [ "$now" = "$previous" ] && break
    [ $SECONDS -lt $deadline ] || break
    previous=$now
    sleep 0.3
  done
  echo "$now"
}
