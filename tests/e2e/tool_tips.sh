#!/usr/bin/env bash
# Tool tips: every window of Tempora (the main window, its five pages, the
# alert options and the Sounds Package dialog) explains each control a user
# may wonder about with a tip of its own. Control IDs repeat across the pages,
# and a tip looked up by the ID alone showed one page's control the tip of
# another's (the Charts page's wheel hint the APM alert's); here no tip may
# turn up on two windows. A screenshot of the Live Alerts page with a tip
# showing is kept (screenshots/tool_tips-alerts.png).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
e2e_start_wine
tips=$E2E_WORK/tips
mkdir -p "$tips"

tempora_start
drive wait-log "Please start BW" >/dev/null || e2e_fail "the link never started"

# Reads the tips of one window into $tips/NAME: "ID<TAB>kind<TAB>tip" per control.
read_tips() { # read_tips NAME uidriver-options...
  local name=$1; shift
  drive "$@" tips >"$tips/$name" || e2e_fail "$name: the tips could not be read"
  [ -s "$tips/$name" ] || e2e_fail "$name: no controls seen"
}
wait_popup() { [ "$(popup_captioned "$1")" = "$1" ] || e2e_fail "no popup \"$1\""; }

read_tips main
for page in 1019:alerts 1020:coaching 1021:charts 1022:about 1023:replays; do
  drive click "${page%%:*}" >/dev/null
  read_tips "${page#*:}" --page
done
drive click 1019 >/dev/null
drive --page click --no-wait 1067 >/dev/null
wait_popup "Alerts options for APM Too Low"
read_tips alert-options --popup
drive --popup click 2 >/dev/null
drive --popup --timeout 5000 wait-gone >/dev/null 2>&1 || true
drive click 1022 >/dev/null
drive --page click --no-wait 1076 >/dev/null
wait_popup "Sounds Package"
read_tips sounds --popup
drive --popup click 2 >/dev/null
drive --popup --timeout 5000 wait-gone >/dev/null 2>&1 || true

# Every control a user works with has a tip: buttons, check boxes, fields,
# lists (OK, Cancel and Close, IDs 1 and 2, explain themselves).
for name in main alerts coaching charts about replays alert-options sounds; do
  missing=$(awk -F'\t' '$2 ~ /^(Button|CheckBox|RadioButton|Edit|ListBox|SysListView32|ComboBox)$/ && $3 == "" &&
                         $1 != 1 && $1 != 2 { print $1 }' \
    "$tips/$name" | paste -sd' ')
  [ -z "$missing" ] || e2e_fail "$name: controls without a tip: $missing"
  echo "ok: $name: $(awk -F'\t' '$3 != ""' "$tips/$name" | wc -l) controls with a tip"
done

# No tip belongs to two windows: a tip seen on one window and again on
# another was looked up for an ID the two windows share.
shared=$(for name in main alerts coaching charts about replays alert-options sounds; do
  awk -F'\t' -v w="$name" '$3 != "" { print $3 "\t" w ":" $1 }' "$tips/$name"
done | sort | awk -F'\t' '$1 == last { print last " (" where ", " $2 ")" } { last = $1; where = $2 }')
[ -z "$shared" ] || e2e_fail "tips shown on two windows: $shared"
echo "ok: no tip is shown on two windows"

# A few tips that say what their own page's control does.
expect_tip() { # expect_tip WINDOW ID WORD
  local tip
  tip=$(awk -F'\t' -v id="$2" '$1 == id { print $3 }' "$tips/$1")
  case "$tip" in *"$3"*) echo "ok: $1 $2: $tip" ;; *) e2e_fail "$1 $2: tip [$tip] does not mention \"$3\"" ;; esac
}
expect_tip charts 1067 "mouse wheel"
expect_tip main 1020 "Coaching"
expect_tip alerts 1020 "gas"
expect_tip about 1022 "web site"
expect_tip coaching 1027 "Title"
expect_tip alert-options 1016 "beyond which"

# The Live Alerts page with a tip showing: the mouse rests on the APM threshold.
drive click 1019 >/dev/null
drive activate >/dev/null
read -r cx cy _ < <(drive screen-rect)
read -r x y w h < <(drive --page rect 1009)
xdotool mousemove $((cx + x + w / 2)) $((cy + y + h / 2))
sleep 0.3
xdotool mousemove $((cx + x + w / 2 + 2)) $((cy + y + h / 2))
sleep 1.5
screenshot tool_tips-alerts

tempora_exit
echo "tool_tips: all checks passed"
