#!/usr/bin/env bash
# The main window's first start, its page buttons and the page remembered for
# the next start, Enter that never closes it, and Exit and Esc that do.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"
e2e_start_wine

# --- first start with an empty registry
tempora_start
expect "caption" "Tempora 1.00N" drive caption
expect "the Live Alerts page is shown" "1" drive visible 1015
expect "the Coaching page is hidden" "0" drive visible 1062
expect "the Charts page is hidden" "0" drive visible 1054
expect "Auto start is unchecked" "0" drive check 1008
expect "the focus is on the Live Alerts page" "1015" drive focus
drive wait-log "Please start BW" >/dev/null || e2e_fail "the log never showed the link's first line"
echo "ok: the log shows the link's first line"
expect "the log and the buttons are there" "1 1 1" drive_each visible 1001 1072 1002
expect "the hidden buttons stay hidden" "0 0" drive_each visible 1000 1053

# --- Enter does not close the window (the hidden default button is "Start")
drive key Enter >/dev/null
sleep 1
expect "Enter leaves the window open" "normal" drive state

# --- the page buttons
drive click 1020 >/dev/null
# No training folder beside the build's tempora.exe: the list's place says so.
expect "Coaching: its page is shown" "1" drive visible 1062
expect "Coaching: without training files the focus is on the folder list" "1062" drive focus
expect "Coaching: selpage" "0x3fc" setting MAIN selpage
drive click 1022 >/dev/null
expect "About: its page is shown" "1" drive visible 1056
expect "About: the Live Alerts page is hidden" "0" drive visible 1015
drive click 1021 >/dev/null
expect "Charts: its page is shown" "1" drive visible 1054
expect "Charts: the focus is on Add results" "1054" drive focus
expect "Charts: the other pages are hidden" "0 0 0" drive_each visible 1015 1062 1056
expect "Charts writes 1021 to selpage" "0x3fd" setting MAIN selpage

# --- Exit requests the stop and the window closes
tempora_exit 5000
echo "ok: Exit closes the window"
expect "closing writes AUTOSTART" "0x0" setting MAIN AUTOSTART

# --- the next start opens on the Charts page
tempora_start
expect "next start: the Charts page is shown" "1" drive visible 1054
expect "next start: the Live Alerts page is hidden" "0" drive visible 1015
expect "next start: the focus is on Add results" "1054" drive focus

# --- Esc requests the stop too
drive key Esc >/dev/null
drive --timeout 5000 wait-gone || e2e_fail "Esc did not close the window"
echo "ok: Esc closes the window"

# --- a stored page that is no page button opens Live Alerts
echo "MAIN selpage 4242" | tempora_settings
tempora_start
expect "unknown selpage: Live Alerts is shown" "1" drive visible 1015
expect "unknown selpage: it is stored as Live Alerts" "0x3fb" setting MAIN selpage
drive close >/dev/null
drive --timeout 5000 wait-gone || e2e_fail "the close box did not close the window"
echo "ok: the close box closes the window"
