#!/usr/bin/env bash
# The Live Alerts page and its options dialog: every box checked with the
# defaults, an alert switched off greyed and saved at once (and greyed at the
# next start), the three switches saved at once, the minerals-high options
# with their defaults, a sound picked with "...", Cancel, a threshold that is
# no integer, numbers no alert can use (each field named), OK with a new
# threshold and an over-long text. A screenshot of the page and of the dialog
# is kept in the build folder (screenshots/alerts_page-*.png).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
e2e_start_wine
mkdir -p "$WINEPREFIX/drive_c/elsewhere"
: >"$WINEPREFIX/drive_c/elsewhere/beep.wav"
page() { drive --page "$@"; }
# A screenshot without a tool tip: the mouse goes to the corner first.
shoot() { xdotool mousemove 0 0 >/dev/null 2>&1 || true; sleep 0.3; screenshot "alerts_page-$1"; }
popup() { drive --popup "$@"; }

tempora_start
drive wait-log "Please start BW" >/dev/null || e2e_fail "the link never started"

# --- defaults: every alert box and the three switches checked, the thresholds shown
expect "defaults: the alert boxes and the switches" "1 1 1 1 1 1 1 1 1" \
  drive_each --page check 1015 1016 1021 1022 1032 1033 1034 1017 1018
expect "defaults: the thresholds" "50 100 1500 100 1500 8" drive_each --page text 1009 1011 1012 1020 1026 1027
expect "the start saved every monitor" "0x1 0x5dc minhigh.wav" setting MEASURE gaslowenable minhilimit minhisound
shoot page

# --- an alert switched off: greyed and saved at once
page click 1032 >/dev/null
expect "gas low: unchecked" "0" page check 1032
expect "gas low: its threshold is greyed" "0" page enabled 1020
expect "gas low: its Options... is greyed" "0" page enabled 1069
expect "gas low: saved at once" "0x0" setting MEASURE gaslowenable
expect "gas high stays usable" "1 1" drive_each --page enabled 1026 1070

# --- the switches count and are saved the moment they are clicked
page click 1017 >/dev/null
expect "Display timer: saved at once" "0x0" setting MEASURE mshowtimer
page click 1015 >/dev/null
page click 1015 >/dev/null
expect "Display APM off and on again: saved" "0x1" setting MEASURE mshowapm

# --- the options of minerals-high: caption and defaults
page click --no-wait 1068 >/dev/null
expect "options: caption" "Alerts options for Min Too High" popup wait-window
shoot options
expect "options: defaults" "1500|0|minhigh.wav|10|1|Use more MINERAL!|4|45" \
  echo "$(popup text 1016)|$(popup check 1063)|$(popup text 1012)|$(popup text 1010)|$(popup check 1064)|$(popup text 1065)|$(popup text 1013)|$(popup text 1015)"

# --- "..." keeps only the picked file's name and fills every field anew
popup set-text 1016 777 >/dev/null
popup click --no-wait 1007 >/dev/null
expect "...: the open-file dialog" "Open" popup_captioned Open
popup type 'C:\elsewhere\beep.wav' >/dev/null
popup key Enter >/dev/null
expect "...: the sound is the file's name" "beep.wav" popup wait-text 1012 beep.wav
expect "...: the threshold typed before is put back" "1500" popup text 1016

# --- Cancel changes nothing, not even the sound picked
popup click 2 >/dev/null
drive --popup --timeout 5000 wait-gone >/dev/null 2>&1 || true
expect "Cancel: the page still shows 1500" "1500" page text 1012
expect "Cancel: nothing saved" "0x5dc minhigh.wav" setting MEASURE minhilimit minhisound

# --- a threshold that is no integer: the standard message, the dialog stays open
page click --no-wait 1068 >/dev/null
popup wait-window >/dev/null || e2e_fail "the options did not open again"
expect "options again: the threshold and the sound as stored" "1500 minhigh.wav" drive_each --popup text 1016 1012
popup set-text 1016 12x >/dev/null
popup click --no-wait 1 >/dev/null
# The first text the message box shows (it may take a moment to come).
box_text() {
  local text
  for _ in $(seq 50); do
    text=$(popup text 65535 2>/dev/null) || true
    [ -z "$text" ] || { echo "$text"; return; }
    sleep 0.2
  done
}
expect "no integer: the message box" "Please enter an integer." box_text
popup key Enter >/dev/null
expect "no integer: the dialog stays open" "Alerts options for Min Too High" popup wait-window
expect "no integer: nothing saved" "0x5dc" setting MEASURE minhilimit

# --- numbers no alert can use: the box (captioned "Tempora") names the field,
# the field gets the focus, the dialog stays open and nothing is saved
# (each case puts its field back to the stored value afterwards)
while IFS='|' read -r field value stored focus message; do
  popup set-text "$field" "$value" >/dev/null
  popup click --no-wait 1 >/dev/null
  expect "$field=$value: a box comes" "Tempora" popup_captioned Tempora
  [ "$field" = 1010 ] && shoot refusing
  expect "$field=$value: the box" "Tempora|$message" answer_box
  expect "$field=$value: the dialog stays open" "Alerts options for Min Too High" popup wait-window
  expect "$field=$value: the wrong field has the focus" "$focus" popup focus
  popup set-text "$field" "$stored" >/dev/null
done <<'CASES'
1016|12x|1500|1016|Please enter an integer.
1016|-1|1500|1016|Please enter an integer between 0 and 99999 for "Threshold value".
1010|0|10|1010|Please enter an integer between 1 and 3600 for "Repeat sounds every".
1013|50|4|1015|Please enter a "Stop alerting after" later than "Start alerting after".
1015|0|45|1015|Please enter an integer between 1 and 9999 for "Stop alerting after".
CASES
expect "refused numbers: nothing saved" "0x5dc 0xa 0x4 0x2d" \
  setting MEASURE minhilimit minhibeepFreq minhitimeMin minhitimeMax

# --- OK with 2000 and a text longer than the message line
long=$(printf 'x%.0s' $(seq 200))
popup set-text 1016 2000 >/dev/null
popup set-text 1065 "$long" >/dev/null
popup click 1 >/dev/null
drive --popup --timeout 5000 wait-gone >/dev/null 2>&1 || true
expect "OK: the page shows 2000" "2000" page text 1012
expect "OK: minhilimit saved" "0x7d0" setting MEASURE minhilimit
text=$(setting MEASURE minhitext)
expect "OK: the text keeps 127 characters" "127" echo "${#text}"
expect "OK: the switch clicked before stays as clicked" "0" page check 1017

# --- the next start shows what was saved
tempora_exit
tempora_start
expect "next start: gas low unchecked and greyed" "0 0 0" \
  echo "$(page check 1032) $(page enabled 1020) $(page enabled 1069)"
expect "next start: Display timer unchecked, the others checked" "0 1 1" drive_each --page check 1017 1015 1018
expect "next start: minerals-high shows 2000" "2000" page text 1012
tempora_exit
echo "alerts_page: all checks passed"
