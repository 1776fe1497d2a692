#!/usr/bin/env bash
# "Auto start" and the Run value, the minimised start with -auto, the
# smallest window size and the layout of a larger one, and how it looks.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
e2e_start_wine

tempora_start
exe=$(windows_path_of_tempora)
[ -n "$exe" ] || e2e_fail "no Windows path for tempora.exe"
case $exe in *" "*) command="\"$exe\" -auto" ;; *) command="$exe -auto" ;; esac

# --- checking and unchecking Auto start
drive click 1008 >/dev/null
expect "checked" "1" drive check 1008
expect "the Run value holds the path and -auto" "REG_SZ $command" reg_entry "$RUN_KEY" Tempora
expect "AUTOSTART is 1" "0x1" setting MAIN AUTOSTART
drive click 1008 >/dev/null
expect "unchecked" "0" drive check 1008
reg_entry "$RUN_KEY" Tempora >/dev/null && e2e_fail "unchecking left the Run value"
echo "ok: unchecking deletes the Run value"
expect "AUTOSTART is 0" "0x0" setting MAIN AUTOSTART

# --- closing leaves the Run value as it is, even when it disagrees
drive click 1008 >/dev/null
reg_delete "$RUN_KEY" Tempora
tempora_exit 5000
reg_entry "$RUN_KEY" Tempora >/dev/null && e2e_fail "closing wrote the Run value"
echo "ok: closing does not touch the Run value"
expect "closing keeps AUTOSTART" "0x1" setting MAIN AUTOSTART

# --- started with -auto the window comes up minimised, the box still checked
tempora_start -auto
expect "-auto: minimised" "minimized" drive state
expect "-auto: Auto start is checked from the settings" "1" drive check 1008
drive restore >/dev/null
expect "restored" "normal" drive state

# --- sizes: never below 580 x 660; a larger window keeps log and buttons at the bottom
expect "the smallest size" "580 660" drive resize 300 200
read -r width height <<<"$(drive resize 900 820)"
[ "$width" = 900 ] && [ "$height" = 820 ] || e2e_fail "resize to 900 x 820 gave $width x $height"
read -r cw ch <<<"$(drive client)"
expect "log at the bottom" "6 $((ch - 130)) $((cw - 12)) 92" drive rect 1001
read -r x y _ <<<"$(control_rect 1002)"
[ "$x $y" = "$((cw - 90)) $((ch - 30))" ] || e2e_fail "Exit at $x,$y"
read -r x y _ <<<"$(control_rect 1072)"
[ "$x $y" = "$((cw - 190)) $((ch - 30))" ] || e2e_fail "Help at $x,$y"
read -r x y _ <<<"$(control_rect 1008)"
[ "$x $y" = "6 $((ch - 28))" ] || e2e_fail "Auto start at $x,$y"
echo "ok: buttons and check box at the bottom"

# The page fills the space between the header band and the log: its controls
# stand 8 pixels from the left and from 62 pixels down.
read -r px py _ <<<"$(control_rect 1024)"
[ "$px" -ge 8 ] && [ "$py" -ge 62 ] && [ "$py" -lt 80 ] || e2e_fail "Live Alerts page content at $px,$py"
echo "ok: the page stands under the header band"

# --- how it looks: the shaded header band, and the page mark under the
# selected button only (the mark has the dialog's base colour, the band not)
drive resize 580 660 >/dev/null
drive activate >/dev/null
sleep 1
screenshot window_main
shot=$E2E_SHOTS/window_main.png
echo "screenshot: $shot"
read -r cw ch <<<"$(drive client)"
wid=$(xdotool search --name '^Tempora' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$wid")"
pixel() { convert "$shot" -crop "1x1+$(($X + $1))+$(($Y + $2))" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'; }
read -r bx _ bw _ <<<"$(control_rect 1019)"
read -r cx _ cwid _ <<<"$(control_rect 1021)"
[ -n "$bw" ] && [ -n "$cwid" ] || e2e_fail "no page button rectangles"
base=$(pixel $((cw - 4)) $((ch / 2 + 20)))     # right margin beside the page: base colour
band=$(pixel $((cw - 4)) 20)                  # header band right of the buttons
mark=$(pixel $((bx + bw / 2)) 50)             # under "Live Alerts", the selected page
nomark=$(pixel $((cx + cwid / 2)) 50)         # under "Charts"
echo "base $base band $band mark $mark under-charts $nomark"
[ "$band" != "$base" ] || e2e_fail "no header band"
[ "$mark" = "$base" ] || e2e_fail "no page mark under the selected button"
[ "$nomark" != "$base" ] || e2e_fail "a page mark under a button that is not selected"
echo "ok: header band and page mark"

drive resize 900 820 >/dev/null
drive key Esc >/dev/null
drive --timeout 5000 wait-gone || e2e_fail "Esc did not close the window"
echo "ok: Esc closes the window"

# --- the size it was left at comes back at the next start
tempora_start
read -r _ _ width height <<<"$(drive rect)"
e2e_check "the size kept: $width x $height" test "$width" = 900 -a "$height" = 820
tempora_exit
