#!/usr/bin/env bash
# Installs every Debian package the two builds and the tests need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  cmake make g++ libgtest-dev googletest libbenchmark-dev
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
  wine wine64 xvfb xauth x11-utils xdotool imagemagick python3
  clang-14 libclang-rt-14-dev
  espeak-ng sox zip unzip
  python3-lxml librsvg2-bin locales
  ccache zlib1g-dev libz-mingw-w64-dev libdynamite-dev fonts-wine fonts-dejavu-core
  libsqlite3-dev tcl dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The MinGW compilers come in two threading flavours; the posix one gives std::thread.
for tool in x86_64-w64-mingw32-g++ x86_64-w64-mingw32-gcc; do
  if [ -x "/usr/bin/${tool}-posix" ] && [ "$(readlink -f /usr/bin/$tool)" != "/usr/bin/${tool}-posix" ]; then
    $([ "$(id -u)" -ne 0 ] && echo sudo) update-alternatives --set "$tool" "/usr/bin/${tool}-posix" >/dev/null
  fi
done

# Korean file names under Wine: Wine takes the ANSI code page (949) from the
# locale and reads the Unix file names through it, so that locale must exist.
if ! locale -a 2>/dev/null | grep -qi '^ko_KR\.utf-\?8$'; then
  echo "setup: generating the ko_KR.UTF-8 locale"
  $([ "$(id -u)" -ne 0 ] && echo sudo) localedef -i ko_KR -f UTF-8 ko_KR.UTF-8
fi

# SQLite: the native build links Debian's library; the Windows build compiles
# the amalgamation made from Debian's source of the same version.
"$(dirname "$0")/sqlite_amalgamation.sh"
