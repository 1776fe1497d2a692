#!/usr/bin/env bash
# "Help" opens the player's guide that ships beside the program when no help
# address is set ("HELPPAGE" in "OPTIONS"), not a page of the placeholder
# site; without the guide it says so.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/window_common.bash"
e2e_start_wine
e2e_unmanaged_windows
app=$E2E_WORK/app
mkdir -p "$app"
cp "$TEMPORA" "$DRIVER" "$app/"
cp "$E2E_SOURCE/docs/PLAYERS-GUIDE.txt" "$app/"
TEMPORA=$app/tempora.exe

start_tempora
drive wait-log "Please start BW" >/dev/null || e2e_fail "the link never started"
drive click --no-wait 1072 >/dev/null
# The guide opens in the text editor (the test prefix has no program for text
# files, so Help falls back to the editor itself), captioned with its name.
editor() { wine "$DRIVER" --class Notepad "$@"; }
editor --timeout 20000 wait-window >/dev/null || e2e_fail "Help opened no text editor"
caption=$(editor caption | tr -d '\r')
case "$caption" in *PLAYERS-GUIDE*) ;; *) e2e_fail "the editor shows [$caption], not the guide" ;; esac
echo "ok: Help opens the player's guide beside the program ($caption)"
editor wm-close >/dev/null || true
drive click 1002 >/dev/null || true
drive --timeout 10000 wait-gone || e2e_fail "Exit did not close the window"

# Without the guide beside it, Help says so.
rm "$app/PLAYERS-GUIDE.txt"
start_tempora
drive wait-log "Please start BW" >/dev/null || e2e_fail "the link never started"
drive click --no-wait 1072 >/dev/null
box=$(drive --popup answer 1 | tr -d '\r' | sed -n '1p;3p' | paste -sd'|') || e2e_fail "no message without the guide"
want="Tempora|The player's guide $(winepath -w "$app" | tr -d '\r')\\PLAYERS-GUIDE.txt is missing."
[ "$box" = "$want" ] || e2e_fail "without the guide: got [$box], want [$want]"
echo "ok: without the guide Help says it is missing"
drive click 1002 >/dev/null || true
drive --timeout 10000 wait-gone || e2e_fail "Exit did not close the window"
echo "help_guide: all checks passed"
