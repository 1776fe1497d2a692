#!/usr/bin/env bash
# The UI driver against its own test window under Wine: every command once on
# its main path, the exit codes of its failures, and the cases that broke
# cross-process drivers before (list texts, list views, popups, busy windows).
. "$(dirname "$0")/lib.sh"

TESTWIN=$E2E_BUILD/uidriver_testwin.exe
[ -f "$E2E_BUILD/uidriver.exe" ] && [ -f "$TESTWIN" ] || e2e_fail "build uidriver and uidriver_testwin first"

drive() { uidriver --title "UI driver" "$@"; }
last_log_line() { drive log | tail -n 1; }

start_testwin() {
  wine "$TESTWIN" >/dev/null 2>&1 &
  e2e_pids+=($!)
  expect "the test window appears" "UI driver test window" drive wait-window
}

e2e_start_wine
# Unmanaged windows, so that the times measured below are the program's own.
e2e_unmanaged_windows

# --- asking the driver itself
for word in --help -h; do
  expect_exit "$word: exit 0" 0 drive "$word"
  grep -q '^usage: uidriver' "$E2E_WORK/stdout" || e2e_fail "$word printed no usage on standard output"
done
expect "--version" "uidriver 1.00N" drive --version

# --- finding the window
expect_exit "no window: exit 2" 2 drive find
expect_exit "waiting in vain for a window: exit 1" 1 drive --timeout 300 wait-window
start_testwin
expect "the class names the window too" "UI driver test window" drive --class "#32770" caption
expect_exit "a caption that is not there: exit 2" 2 uidriver --title "No such" caption

# --- usage errors all end with exit 2
while IFS='|' read -r what args; do
  # shellcheck disable=SC2086
  expect_exit "$what: exit 2" 2 drive $args
done <<'CASES'
no command|
unknown command|frobnicate
missing argument|text
extra argument|caption 1
not a number|text abc
unknown option|--frob caption
option without value|caption --timeout
control not there|text 4242
not a list|list 101
not a list view|cut-cells 110
unknown key|key NoSuchKey
message number too big|post 0x10000
CASES

# --- reading controls
expect "the log's lines" "started" drive log
expect "a list view's rows, columns split by tabs" $'alpha\t1\nbeta\ttwo words\ngamma\t' drive list 105
expect "a list view's headings" $'Name\nValue' drive columns 105
expect "a list view's cut cells" $'1\t1\ttwo words' drive cut-cells 105
expect_exit "the mouse on a row that is not there: exit 1" 1 drive hover-row 105 3
expect "the mouse on a row" "" drive hover-row 105 1
expect "a list view's item check boxes" $'0\n1\n0' drive item-checks 105
expect "a list view's item images" $'2\n0\n1' drive images 105
expect "a combo box's items" $'red\ngreen\nblue' drive list 110
expect "a static text" "ready" drive text 111
expect "a check box, unchecked" "0" drive check 103
expect "a hidden control" "0" drive visible 109
expect "a disabled control" "0" drive enabled 108
expect "the window's state" "normal" drive state
expect "the first control has the focus" "102" drive focus
grep -q $'^109\tButton\thidden\tenabled\tHidden$' <(drive controls) || e2e_fail "controls lists the hidden button"
echo "ok: controls lists every control with its state"

# --- clicking
drive click 101
drive click 101
expect "two clicks, two log lines" $'started\npressed 1\npressed 2' drive log
expect_exit "a disabled button cannot be clicked: exit 1" 1 drive click 108
expect "and the disabled button did nothing" "pressed 2" last_log_line
drive click 109
expect "a hidden button is clicked by its message" "hidden pressed" drive wait-log "hidden"
drive click 202
expect "a shared ID finds the page that is shown" "page 1 button" drive text 111
drive click 101
expect "the window's own control comes before a page's with its ID" "pressed 3" last_log_line
drive --page click 101
expect "--page reaches the shown page's control" "page 1 press" drive text 111
drive click 103
expect "a check box click checks it" "1" drive check 103
expect "and notifies its dialog" "option 1" drive text 111
drive click --mouse 101
expect "a real mouse click at the button's centre" "pressed 4" drive wait-log "pressed 4"

# --- waiting
expect "the n-th line containing a text" "pressed 2" drive --count 2 wait-log pressed
expect_exit "too few such lines: exit 1" 1 drive --count 9 --timeout 300 wait-log pressed
grep -q "the log reads:" "$E2E_WORK/stderr" || e2e_fail "a failed wait-log shows the log"
echo "ok: a failed wait-log shows the log"
expect_exit "a control that stays hidden: exit 1" 1 drive --timeout 300 wait-visible 109
drive click 106
expect "a control that is shown a second later" "1" drive --timeout 5000 wait-visible 109
expect "a line that comes a second later" "later" drive --timeout 5000 wait-log later
expect "a control's text" "option 1" drive wait-text 111 option
expect "a check box's state" "1" drive wait-check 103 1
expect_exit "a state that does not come: exit 1" 1 drive --timeout 300 wait-check 103 0

# --- lists
drive select 105 2
expect "selecting a list-view row notifies the dialog" "row 2 selected" drive text 111
expect "and it is the selected one" "2" drive selected 105
drive select 110 1
expect "selecting a combo box item notifies the dialog" "combo 1" drive text 111
drive select 1001 0
expect "selecting a list box line notifies the dialog" "log line 0" drive text 111
expect_exit "an item that is not there: exit 1" 1 drive select 105 3

# --- text and keys
drive set-text 102 "first words"
expect "set-text replaces the text" "first words" drive text 102
drive set-text 102 ""
drive set-focus 102
expect "set-focus moves the focus" "102" drive focus
drive type "typed"
drive key x Shift+y
expect "typed text and keys arrive in the focused edit" "typedxY" drive text 102
drive key F9
expect "a function key" "key F9" drive wait-log "key F9"
drive key Enter
expect "Enter reaches the dialog" "Enter pressed" drive wait-log "Enter pressed"

# --- messages
drive post 2280 0x74
expect "a posted message with its wParam" "hook key 116" drive wait-log "hook key"
drive post 2281 0 0x00140010
expect "and with its lParam" "hook click 16,20" drive wait-log "hook click"
expect "a sent message returns the window's answer" "0" drive send 2280 5
expect "and was handled before send returned" "hook key 5" last_log_line
played=$(drive play-keys 600 1000)
[ "$played" -ge 6 ] && [ "$played" -le 14 ] || e2e_fail "play-keys 600 for 1 s posted $played keys"
expect "a player's keys arrive as hook keys, the first a control group" "hook key 49" \
  drive --count 1 wait-log "hook key 49"
expect_exit "every key played arrived" 0 drive --count "$((played + 1))" wait-log "hook key"

# --- popups
drive click --no-wait 107
expect "a message box over the window" "Question" drive --popup wait-window
expect "its text" "Go on?" drive --popup text 65535
drive --popup click 2
expect_exit "the message box closes" 0 drive --popup wait-gone
expect "and the program saw the answer" "answer 2" drive wait-log "answer"
expect_exit "a click that opens a modal box is not waited for in vain: exit 1" 1 drive --timeout 500 click 107
drive --popup key Enter
drive --popup wait-gone
expect "Enter answers the box" "answer 1" drive wait-log "answer 1"
drive click --no-wait 107
expect "answer reads caption, icon and text, then presses the button" $'Question\nnone\nGo on?' drive --popup answer 2
expect "and the program saw that answer" "answer 2" drive --count 2 wait-log "answer 2"
drive click --no-wait 107 >/dev/null
expect_exit "answer with a button the box does not have: exit 2" 2 drive --popup answer 4242
drive --popup click 1
drive --popup wait-gone

# --- a window that does not answer
drive click --no-wait 112
expect_exit "a busy window: exit 1 at the time-out" 1 drive --timeout 500 text 111
grep -q "did not answer within 500 ms" "$E2E_WORK/stderr" || e2e_fail "the busy window is named as such"
echo "ok: the busy window is named as such"
expect "and it is read once it answers again" "busy done" drive wait-log "busy done"

# --- the window's frame
expect "resize stops at the window's minimum size" "400 300" drive resize 200 100
expect "resize to a larger size" "700 500" drive resize 700 500
drive move 40 30
expect "move and rect" "40 30 700 500" drive rect
read -r _ _ width height < <(drive rect 101)
[ "$width" -gt 0 ] && [ "$height" -gt 0 ] || e2e_fail "a control's rect"
echo "ok: a control's rect"
drive minimize
expect "minimize" "minimized" drive state
drive restore
expect "restore" "normal" drive state
drive maximize
expect "maximize" "maximized" drive state
drive restore

# --- closing, timed from the action to the window's end
for how in close wm-close "key Esc" "click 2"; do
  # shellcheck disable=SC2086
  ms=$(drive --until-gone $how) || e2e_fail "$how closes the window"
  [[ "$ms" =~ ^[0-9]+$ ]] && [ "$ms" -lt 1000 ] || e2e_fail "$how: closes in under a second, not [$ms] ms"
  echo "ok: $how closes the window ($ms ms)"
  expect_exit "and it is gone" 2 drive find
  start_testwin
done
drive click --no-wait 112
expect_exit "a window busy for 3 s is still there 500 ms after the close: exit 1" 1 \
  drive --timeout 500 --until-gone close
expect_exit "and closes once it is done" 0 drive wait-gone
echo "PASS"
