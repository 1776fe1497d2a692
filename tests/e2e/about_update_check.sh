#!/usr/bin/env bash
# The update check end to end: Tempora's "Check for update" button, its WinInet
# request and its message boxes, against a small HTTP server on 127.0.0.1 that
# this test starts. Each answer of the server is read off the message box the
# user sees (title, text, icon) and the box is answered as a user would.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

IDC_PAGE_ABOUT=1022
IDC_CHECK_UPDATE=1056

e2e_start_wine
e2e_unmanaged_windows
# "Open the web site" lands in a file instead of a browser.
e2e_settled "the handler of web addresses could not be set" wine reg add 'HKCR\http\shell\open\command' /ve /t REG_SZ \
  /d 'C:\windows\system32\cmd.exe /c echo %1> C:\opened.txt' /f

python3 "$E2E_SOURCE/tests/e2e/update_server.py" "$E2E_WORK/port" 240 "$E2E_WORK/next" >/dev/null 2>"$E2E_WORK/server.log" &
e2e_pids+=($!)
for _ in $(seq 200); do [ -s "$E2E_WORK/port" ] && break; sleep 0.05; done
[ -s "$E2E_WORK/port" ] || e2e_fail "the test server did not start"
server="http://127.0.0.1:$(cat "$E2E_WORK/port")"
# A port nobody listens on: bound once, then let go.
closed_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

script_address() { echo "OPTIONS UPDATESCRIPT \"$1\"" | tempora_settings; }
# The script's address stays; the server answers as the test tells it to. A
# silent server is given up after 2 s, not 10.
tempora_settings <<SETTINGS
OPTIONS WEBSITE "$server"
OPTIONS UPDATESCRIPT "$server/next/download.js"
OPTIONS UPDATETIMEOUT 2
SETTINGS

tempora_start
drive click $IDC_PAGE_ABOUT >/dev/null

box() { drive --title "$1" --class '#32770' "${@:2}"; }
# How many pixels of the box have the orange of the warning triangle.
warning_orange() {
  local rect
  rect=$(box "$1" rect)
  read -r x y w h <<<"$rect"
  grab_screen "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_WORK/box.png"
  convert "$E2E_WORK/box.png" -fill white -fuzz 8% +opaque '#F57900' -fill black -opaque '#F57900' \
    -negate -format '%[fx:int(mean*w*h)]' info:
}

# check_update WHAT ANSWER TITLE TEXT ICON BUTTON: presses "Check for update"
# with the server answering as for the path ANSWER (or, for a full address,
# with the script's address set to it) and expects one box with that title,
# text and icon (icon or none), which is answered with BUTTON.
check_update() {
  local what=$1 answer=$2 title=$3 text=$4 icon=$5 button=$6 got orange
  case "$answer" in
  http://*) script_address "$answer" ;;
  *) echo "$answer" >"$E2E_WORK/next" ;;
  esac
  drive --no-wait click $IDC_CHECK_UPDATE >/dev/null
  if [ "$icon" = icon ]; then
    box "$title" --timeout 20000 wait-window >/dev/null || e2e_fail "$what: no \"$title\" box"
    orange=$(warning_orange "$title")
    [ "$orange" -ge 50 ] || e2e_fail "$what: $orange pixels of the warning triangle's orange"
  fi
  got=$(box "$title" --timeout 20000 answer "$button") || e2e_fail "$what: no \"$title\" box to answer"
  [ "$got" = "$title"$'\n'"$icon"$'\n'"$text" ] || e2e_fail "$what: the box shows [$got]"
  echo "ok: $what"
}
script() { echo "/script/$1/download.js"; }

IDOK=1 IDYES=6 IDNO=7
newer() { printf 'A newer version (%s) is available on the server.\nDo you want to visit 127.0.0.1 for download?' "$1"; }
more_recent() { printf "Your version (1.00N) is more recent than the one on the server (%s).\nYou don't need to update." "$1"; }
up_to_date=$'Your version (1.00N) is up to date.\nThere is no need to download another version.'
unreachable() { echo "Unable to reach Tempora server. Please try later. (err=$1)"; }

check_update "marker in capitals, newer 1.00P: named 1.00p, Yes/No" \
  "$(script 'var%20v;%0D%0A//%20DOWNLOAD%20TEMPORA%201.00P%0D%0A')" "Update Available" "$(newer 1.00p)" none $IDNO
check_update "1.00n: up to date" "$(script 'download%20tempora%201.00n')" Result "$up_to_date" none $IDOK
check_update "1.00A: ours is more recent" "$(script 'download%20tempora%201.00A')" Result "$(more_recent 1.00a)" none $IDOK
check_update "=1.01x: the character after the marker is skipped" \
  "$(script 'download%20tempora=1.01x')" "Update Available" "$(newer 1.01x)" none $IDNO
check_update "marker at the very end: an empty version" "$(script 'download%20TEMPORA')" Result "$(more_recent '')" none $IDOK
check_update "only the first marker counts" \
  "$(script 'download%20tempora%201.00A%0Adownload%20tempora%201.00P')" Result "$(more_recent 1.00a)" none $IDOK
# 127978 bytes before the 22 of the marker and version: the body is cut at
# 127999 bytes, which leaves the version "1.00".
check_update "a body longer than the read buffer is cut first" \
  "/big/127978/download%20tempora%201.00P/download.js" Result "$(more_recent 1.00)" none $IDOK
check_update "no marker" "$(script 'nothing%20here')" Result "Unable to check updates. Please try later" none $IDOK
check_update "404: err=404 with the warning icon" "/missing/download.js" Error "$(unreachable 404)" icon $IDOK
check_update "closed port: err=0" "http://127.0.0.1:$closed_port/download.js" Error "$(unreachable 0)" icon $IDOK
script_address "$server/next/download.js"

check_update "a server that always encodes: asked 6 times, then reported" \
  "/encoded/download.js" Error "$(unreachable 200)" icon $IDOK
asked=$(grep -c '^/encoded/download.js encoding=identity$' "$E2E_WORK/server.log")
[ "$asked" -eq 6 ] || e2e_fail "the encoding server was asked $asked times, want 6 (each with identity)"

started=$(date +%s%N)
check_update "a server that never answers: ended by the time-out" \
  "/silent/download.js" Error "$(unreachable 0)" icon $IDOK
waited=$(( ($(date +%s%N) - started) / 1000000 ))
[ "$waited" -lt 9000 ] || e2e_fail "the silent server held the check for $waited ms"
echo "ok: the silent server was given up after ${waited} ms (time-outs of 2 s)"

# While a check runs its button is greyed (the window is held, with no other
# sign of work), and a click on it then does nothing; afterwards it is usable.
echo /silent/download.js >"$E2E_WORK/next"
drive --no-wait click $IDC_CHECK_UPDATE >/dev/null
sleep 0.7
[ "$(drive enabled $IDC_CHECK_UPDATE)" = 0 ] || e2e_fail "the button is usable while the check runs"
echo "ok: Check for update is greyed while the check runs"
box Error --timeout 20000 answer $IDOK >/dev/null || e2e_fail "no box after the silent server"
[ "$(drive enabled $IDC_CHECK_UPDATE)" = 1 ] || e2e_fail "the button stays greyed after the check"
echo "ok: Check for update is usable again after the check"

# Yes on a newer version opens the web site and ends the program.
script 'download%20tempora%202.00a' >"$E2E_WORK/next"
drive --no-wait click $IDC_CHECK_UPDATE >/dev/null
box "Update Available" --timeout 20000 answer $IDYES >/dev/null || e2e_fail "no box to say Yes to"
drive --timeout 20000 wait-gone || e2e_fail "Tempora is still running after Yes"
echo "ok: Yes ends Tempora"
opened=$WINEPREFIX/drive_c/opened.txt
for _ in $(seq 100); do [ -s "$opened" ] && break; sleep 0.1; done
[ "$(tr -d '\r\n ' <"$opened" 2>/dev/null)" = "$server" ] ||
  e2e_fail "the web site was not opened: [$(cat "$opened" 2>/dev/null)]"
echo "ok: Yes opened $server"
