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

start_tempora() {
  wine "$TEMPORA" "$@" >/dev/null 2>&1 &
  drive --timeout 30000 wait-window >/dev/null || e2e_fail "tempora.exe did not come up"
}

# The data of a registry value ("" when it is not there): reg query prints
# "    NAME    TYPE    DATA".
reg_value() { # reg_value KEY NAME
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^  /, ""); print; found = 1 } END { exit !found }'
}

# The Windows path of tempora.exe as the program itself reports it.
windows_path_of_tempora() { winepath -w "$TEMPORA" 2>/dev/null | tr -d '\r'; }
