# Shared by the main-window tests: starting Tempora, driving it, reading the
# registry. Source it after lib.sh.
DRIVER=$E2E_BUILD/uidriver.exe
TEMPORA=$E2E_BUILD/tempora.exe
[ -f "$DRIVER" ] && [ -f "$TEMPORA" ] || e2e_fail "build tempora.exe and uidriver.exe first"

PROFILE_KEY='HKCU\Software\Velmark\tempora'
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

drive() { wine "$DRIVER" "$@"; }

# expect WHAT WANTED COMMAND...: the command succeeds and prints exactly WANTED.
expect() {
  local what=$1 want=$2 got rc=0
  shift 2
  got=$("$@" 2>"$E2E_WORK/stderr") || rc=$?
  got=${got%$'\r'}
  [ "$rc" -eq 0 ] || e2e_fail "$what: exit $rc: $(cat "$E2E_WORK/stderr")"
  [ "$got" = "$want" ] || e2e_fail "$what: got [$got], want [$want]"
  echo "ok: $what"
}

# Starts Tempora and returns once its window is shown (the window exists, still
# hidden, while it initialises).
start_tempora() {
  wine "$TEMPORA" "$@" >/dev/null 2>&1 &
  drive --timeout 30000 wait-window >/dev/null || e2e_fail "tempora.exe did not come up"
  for _ in $(seq 100); do
    [ "$(drive visible 2>/dev/null | tr -d '\r')" = 1 ] && return
    sleep 0.1
  done
  e2e_fail "the window of tempora.exe was never shown"
}

# Waits (up to ten seconds) for the front popup to bear the caption; prints it.
popup_captioned() {
  local caption
  for _ in $(seq 50); do
    caption=$(drive --popup caption 2>/dev/null | tr -d '\r')
    [ "$caption" = "$1" ] && break
    sleep 0.2
  done
  echo "$caption"
}

# The type and data of a registry value, "REG_SZ C:\x -auto"; fails when the
# value is not there. (reg query prints "    NAME    TYPE    DATA".)
reg_entry() { # reg_entry KEY NAME
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v name="$2" '$1 == name { $1 = ""; sub(/^ +/, ""); type = $1; $1 = ""; sub(/^ +/, "");
                                   print type " " $0; found = 1 } END { exit !found }'
}
# The data alone.
reg_value() { reg_entry "$1" "$2" | cut -d' ' -f2-; }

# The Windows path of tempora.exe as the program itself reports it.
windows_path_of_tempora() { winepath -w "$TEMPORA" 2>/dev/null | tr -d '\r'; }

# A control's rectangle in the window's client area, "X Y WIDTH HEIGHT"; the
# test fails when the driver cannot give it.
control_rect() {
  local rect
  rect=$(drive rect "$1" | tr -d '\r') || e2e_fail "no rectangle for control $1"
  echo "$rect"
}
