#!/usr/bin/env bash
# "Help" opens the player's guide that ships beside the program when no help
# address is set ("HELPPAGE" in "OPTIONS"), not a page of the placeholder
# site; without the guide it says so.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
e2e_start_wine
e2e_unmanaged_windows
tempora_folder "$E2E_WORK/app"
cp "$E2E_SOURCE/docs/PLAYERS-GUIDE.txt" "$E2E_APP/"

tempora_start
drive wait-log "Please start BW" >/dev/null || e2e_fail "the link never started"
drive click --no-wait 1072 >/dev/null
# The guide opens in the text editor (the test prefix has no program for text
# files, so Help falls back to the editor itself), captioned with its name.
editor() { drive --class Notepad "$@"; }
editor --timeout 20000 wait-window >/dev/null || e2e_fail "Help opened no text editor"
caption=$(editor caption)
case "$caption" in *PLAYERS-GUIDE*) ;; *) e2e_fail "the editor shows [$caption], not the guide" ;; esac
echo "ok: Help opens the player's guide beside the program ($caption)"
editor wm-close >/dev/null || true
tempora_exit

# Without the guide beside it, Help says so.
rm "$E2E_APP/PLAYERS-GUIDE.txt"
tempora_start
drive wait-log "Please start BW" >/dev/null || e2e_fail "the link never started"
drive click --no-wait 1072 >/dev/null
box=$(answer_box) || e2e_fail "no message without the guide"
want="Tempora|The player's guide $(winepath -w "$E2E_APP" | tr -d '\r')\\PLAYERS-GUIDE.txt is missing."
[ "$box" = "$want" ] || e2e_fail "without the guide: got [$box], want [$want]"
echo "ok: without the guide Help says it is missing"
tempora_exit
echo "help_guide: all checks passed"
