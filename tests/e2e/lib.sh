# Shared set-up of the end-to-end tests; source it first thing:
#   . "$(dirname "$0")/lib.sh"
# It gives each test a throw-away Wine prefix and, when no display is there,
# its own Xvfb; everything is torn down when the script exits. A test that
# starts Tempora sources tempora.bash after it.
#
#   e2e_start_wine          a fresh prefix (a copy of the build's template) and a display
#   e2e_null_sound_device   sounds play on ALSA's null device (call before e2e_start_wine)
#   e2e_unmanaged_windows   windows close without waiting for a window manager
#   e2e_stop_wine           ends every program of the prefix and its server
#   e2e_fail REASON         ends the test, saying what failed
#   e2e_check WHAT CMD...   CMD succeeds: "ok: WHAT", or the test fails with WHAT
#   expect WHAT WANT CMD... CMD succeeds and prints exactly WANT
#   expect_exit WHAT CODE CMD...  CMD ends with exit code CODE
#   e2e_settled WHAT CMD... CMD, tried again while the prefix's new server settles
#   reg_set KEY NAME TYPE DATA, reg_delete KEY [NAME]   registry writes that fail loudly
#   reg_entry KEY NAME      "TYPE DATA" of a value; fails when it is not there
#   reg_value KEY NAME      the data alone; empty when the value is not there
#   wine_in_app PROG ARGS...  a Windows program run in the program folder ($E2E_APP)
#   uidriver ARGS...        tools/uidriver under Wine, its output without carriage returns
#   grab_screen FILE        the whole screen into FILE
#   screenshot NAME         the whole screen into $E2E_SHOTS/NAME.png, kept to be looked at
#   e2e_real_replays        the real replays in $replays; the test is skipped when absent
#   e2e_cli_tools           $native and $exe (tempora-cli both ways), $py and the real
#                           replays ($replays); the test is skipped when those are absent
#   e2e_cli_start_with_replays  e2e_cli_tools, then a prefix and $work, a folder holding
#                           a copy of the real replays in $work/replays
#   e2e_same_both_ways CODE ARGS...  tempora-cli natively and under Wine ends with CODE and
#                           prints the same bytes (native.out, wine.out in this folder)
set -euo pipefail

E2E_SOURCE=${TEMPORA_SOURCE:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
. "$E2E_SOURCE/scripts/wine_fonts.bash"
E2E_BUILD=${TEMPORA_BUILD:-$E2E_SOURCE/build/windows}
E2E_WORK=$(mktemp -d /tmp/tempora-e2e.XXXXXX)
# Screenshots worth looking at stay here after the test.
E2E_SHOTS=${E2E_SHOTS:-$E2E_BUILD/screenshots}
export WINEPREFIX=$E2E_WORK/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
_e2e_xvfb_pid=""
# Programs a test starts in the background (Tempora, the simulator, servers,
# watchers): ended with the test, or their open output would keep ctest
# waiting for them.
e2e_pids=()

e2e_stop_wine() { wineserver -k >/dev/null 2>&1 || true; }

e2e_cleanup() {
  local pid
  for pid in "${e2e_pids[@]}"; do kill "$pid" >/dev/null 2>&1 || true; done
  e2e_stop_wine
  [ -n "$_e2e_xvfb_pid" ] && kill "$_e2e_xvfb_pid" >/dev/null 2>&1 || true
  if [ -z "${E2E_KEEP:-}" ]; then rm -rf "$E2E_WORK"; else echo "e2e: kept $E2E_WORK"; fi
}
trap e2e_cleanup EXIT

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# Under set -e a failing command ends the test; it says which command failed
# and where, down the calls of the helpers (set -E hands the trap to them).
_e2e_failed_step() {
  local rc=$1 command=$2 where="" i
  [[ $- == *e* ]] || return 0
  for ((i = 1; i < ${#BASH_SOURCE[@]}; i++)); do
    where+="${where:+, called from }$(basename "${BASH_SOURCE[i]}") line ${BASH_LINENO[i - 1]}"
  done
  e2e_fail "\"$command\" failed (exit $rc) in $where"
}
set -E
trap '_e2e_failed_step $? "$BASH_COMMAND"' ERR
e2e_check() { # e2e_check "what" command...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else e2e_fail "$what"; fi
}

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

# expect_exit WHAT CODE COMMAND...: the command ends with that exit code; its
# output is left in $E2E_WORK/stdout and $E2E_WORK/stderr.
expect_exit() {
  local what=$1 want=$2 rc=0
  shift 2
  "$@" >"$E2E_WORK/stdout" 2>"$E2E_WORK/stderr" || rc=$?
  [ "$rc" -eq "$want" ] || e2e_fail "$what: exit $rc, want $want: $(cat "$E2E_WORK/stderr")"
  echo "ok: $what"
}

# A display: the caller's, or a fresh Xvfb of 1280x1024.
e2e_start_display() {
  if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ] && xdpyinfo >/dev/null 2>&1; then return; fi
  local fd_file=$E2E_WORK/display
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  _e2e_xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$fd_file" ] && break; sleep 0.05; done
  [ -s "$fd_file" ] || e2e_fail "Xvfb gave no display"
  export DISPLAY=":$(cat "$fd_file")"
}

# A new 64-bit prefix. wineboot takes some ten seconds to make one, so the
# first test of a build makes a template (build folder, e2e-prefix) and every
# test starts from a copy of it, a fraction of a second.
e2e_start_wine() {
  e2e_start_display
  local template=$E2E_BUILD/e2e-prefix
  (
    flock 9
    # A template made before the stand-in face was pinned is made again.
    [ -e "$template/system.reg" ] && [ -e "$template/fonts-pinned" ] && exit 0
    rm -rf "$template" "$template.new" "$template.home"
    mkdir -p "$template.new" "$template.home"
    # The user's folders of a prefix point at the home folder of its maker;
    # the template's point at a folder of its own, re-pointed in each copy.
    export WINEPREFIX=$template.new HOME=$template.home
    wineboot -i >/dev/null 2>&1 || true
    pin_wine_fonts
    wineserver -w >/dev/null 2>&1 || true
    touch "$template.new/fonts-pinned"
    mv "$template.new" "$template"
  ) 9>"$E2E_BUILD/e2e-prefix.lock" || e2e_fail "the template prefix could not be made"
  mkdir -p "$WINEPREFIX"
  cp -a "$template/." "$WINEPREFIX/"
  # The name of the wine server's socket folder is the template's own: each
  # prefix must get a server of its own. The server is started here, before
  # the test starts programs side by side: a prefix without that name lets
  # each of them choose one, and so talk to servers of their own. It stays
  # until the test ends (e2e_stop_wine): a server that left with each
  # program's end raced the next program's start, which then lost its exit
  # code or never showed its window.
  rm -f "$WINEPREFIX/wineserver"
  wineserver -p >/dev/null 2>&1 || true
  local link
  while IFS= read -r -d '' link; do
    if [ "$(readlink "$link")" = "$template.home" ]; then ln -sfn "$HOME" "$link"; fi
  done < <(find "$WINEPREFIX/drive_c/users" -type l -print0)
}

# e2e_settled WHAT COMMAND...: a Wine program started while the prefix's new
# server settles can fail; the command is tried five times, a second apart,
# and a failure that lasts ends the test with WHAT, never silently.
e2e_settled() {
  local what=$1
  shift
  for _ in 1 2 3 4 5; do
    "$@" >/dev/null 2>&1 && return 0
    sleep 1
  done
  e2e_fail "$what"
}

# Registry writes: reg_set KEY NAME TYPE DATA, reg_delete KEY [NAME].
reg_set() {
  e2e_settled "$1\\$2 could not be written" wine reg add "$1" /v "$2" /t "$3" /d "$4" /f
}
reg_delete() {
  local value=()
  [ -z "${2:-}" ] || value=(/v "$2")
  e2e_settled "$1${2:+\\$2} could not be deleted" wine reg delete "$1" "${value[@]}" /f
}

# The type and data of a registry value, "REG_SZ C:\x -auto"; fails when the
# value is not there. (reg query prints "    NAME    TYPE    DATA".)
reg_entry() { # reg_entry KEY NAME
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v name="$2" '$1 == name { $1 = ""; sub(/^ +/, ""); type = $1; $1 = ""; sub(/^ +/, "");
                                   print type " " $0; found = 1 } END { exit !found }'
}
# The data alone, or nothing when the value is not there.
reg_value() { { reg_entry "$1" "$2" || true; } | cut -d' ' -f2-; }

# Without a window manager, Wine's X11 driver waits two seconds in vain for one
# whenever a managed window is destroyed; unmanaged windows close at once.
# Call it after e2e_start_wine.
e2e_unmanaged_windows() { reg_set 'HKCU\Software\Wine\X11 Driver' Managed REG_SZ N; }

# A sound device for Wine where there is no sound card: ALSA's null device,
# through a home folder of the test's own. PlaySound then plays (and returns
# TRUE) instead of failing at once. Call it before e2e_start_wine.
e2e_null_sound_device() {
  export HOME=$E2E_WORK/home
  mkdir -p "$HOME"
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
}

# wine_in_app PROGRAM ARGS...: a Windows program run in the program folder
# ($E2E_APP, the build folder unless tempora.bash's tempora_folder chose
# another) and, when $E2E_LOCALE is set, in that locale.
wine_in_app() {
  (cd "${E2E_APP:-$E2E_BUILD}" && exec ${E2E_LOCALE:+env LC_ALL=$E2E_LOCALE} wine "$@")
}

# The UI driver (tools/uidriver) under Wine, its lines without their carriage
# returns; the exit code is the driver's.
uidriver() {
  [ -f "$E2E_BUILD/uidriver.exe" ] || e2e_fail "uidriver.exe is missing from $E2E_BUILD: build the Windows build first"
  wine_in_app "$E2E_BUILD/uidriver.exe" "$@" | tr -d '\r'
}

grab_screen() { # grab_screen FILE
  command -v import >/dev/null || e2e_fail "ImageMagick's import is missing"
  import -window root "$1" || e2e_fail "no screenshot into $1"
}
screenshot() { # screenshot NAME
  mkdir -p "$E2E_SHOTS"
  grab_screen "$E2E_SHOTS/$1.png"
}

# The real replays beside the checkout in $replays (tests copy what they use,
# the project never holds them); a test without them is skipped.
e2e_real_replays() {
  replays=$E2E_SOURCE/../shared/replays
  if [ ! -d "$replays" ]; then
    echo "skipped: no real replays ($replays is absent)"
    exit 0
  fi
}

# The command-line tool both ways and the real replays, for the tests that
# compare them; a test without the replays beside the checkout is skipped.
e2e_cli_tools() {
  native=$E2E_SOURCE/build/native/tools/cli/tempora-cli
  exe=$E2E_BUILD/tools/cli/tempora-cli.exe
  [ -x "$native" ] || e2e_fail "the native tool is missing: build the native build first ($native)"
  [ -f "$exe" ] || e2e_fail "tempora-cli.exe is missing ($exe)"
  e2e_real_replays
  py=/usr/bin/python3
  [ -x "$py" ] || py=python3
}

e2e_cli_start_with_replays() {
  e2e_cli_tools
  e2e_start_wine
  work=$E2E_WORK/files
  mkdir -p "$work"
  cp -r "$replays" "$work/replays"
}

# One command both ways: the same exit code, and the same bytes of output.
e2e_same_both_ways() { # e2e_same_both_ways expected-exit args...
  local expected=$1; shift
  local native_rc=0 wine_rc=0
  "$native" "$@" >native.out 2>native.err || native_rc=$?
  wine "$exe" "$@" >wine.out 2>wine.err || wine_rc=$?
  [ "$native_rc" -eq "$expected" ] || { echo "native exit $native_rc, expected $expected for: $*"; return 1; }
  [ "$wine_rc" -eq "$expected" ] || { echo "wine exit $wine_rc, expected $expected for: $*"; return 1; }
  diff -u native.out wine.out >/dev/null || { diff -u native.out wine.out | head -20; return 1; }
}
