# Shared set-up of the end-to-end tests; source it first thing:
#   . "$(dirname "$0")/lib.sh"
# It gives each test a throw-away Wine prefix and, when no display is there,
# its own Xvfb; everything is torn down when the script exits.
set -euo pipefail

E2E_SOURCE=${TEMPORA_SOURCE:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
. "$E2E_SOURCE/scripts/wine_fonts.bash"
E2E_BUILD=${TEMPORA_BUILD:-$E2E_SOURCE/build/windows}
E2E_WORK=$(mktemp -d /tmp/tempora-e2e.XXXXXX)
export WINEPREFIX=$E2E_WORK/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
_e2e_xvfb_pid=""
# Helpers a test starts in the background (servers, watchers): ended with the
# test, or their open output would keep ctest waiting for them.
e2e_pids=()

e2e_cleanup() {
  local pid
  for pid in "${e2e_pids[@]}"; do kill "$pid" >/dev/null 2>&1 || true; done
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$_e2e_xvfb_pid" ] && kill "$_e2e_xvfb_pid" >/dev/null 2>&1 || true
  if [ -z "${E2E_KEEP:-}" ]; then rm -rf "$E2E_WORK"; else echo "e2e: kept $E2E_WORK"; fi
}
trap e2e_cleanup EXIT

# A display: the caller's, or a fresh Xvfb of 1280x1024.
e2e_start_display() {
  if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ] && xdpyinfo >/dev/null 2>&1; then return; fi
  local fd_file=$E2E_WORK/display
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  _e2e_xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$fd_file" ] && break; sleep 0.05; done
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
  ) 9>"$E2E_BUILD/e2e-prefix.lock"
  mkdir -p "$WINEPREFIX"
  cp -a "$template/." "$WINEPREFIX/"
  # The name of the wine server's socket folder is the template's own: each
  # prefix must get a server of its own. The server is started here, before
  # the test starts programs side by side: a prefix without that name lets
  # each of them choose one, and so talk to servers of their own.
  rm -f "$WINEPREFIX/wineserver"
  wineserver -p0 >/dev/null 2>&1 || true
  local link
  while IFS= read -r -d '' link; do
    if [ "$(readlink "$link")" = "$template.home" ]; then ln -sfn "$HOME" "$link"; fi
  done < <(find "$WINEPREFIX/drive_c/users" -type l -print0)
}

# Without a window manager, Wine's X11 driver waits two seconds in vain for one
# whenever a managed window is destroyed; unmanaged windows close at once.
# Call it after e2e_start_wine.
e2e_unmanaged_windows() {
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }
e2e_check() { # e2e_check "what" command...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else e2e_fail "$what"; fi
}

# A sound device for Wine where there is no sound card: ALSA's null device,
# through a home folder of the test's own. PlaySound then plays (and returns
# TRUE) instead of failing at once. Call it before e2e_start_wine.
e2e_null_sound_device() {
  export HOME=$E2E_WORK/home
  mkdir -p "$HOME"
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
}
