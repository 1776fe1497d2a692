#!/usr/bin/env bash
# Makes build/sqlite/sqlite3.c and sqlite3.h, the SQLite the Windows build
# compiles in, from Debian's own source package of the very version the
# native build links (libsqlite3-dev), so that both builds run the same
# SQLite. The deb-src entries are derived from the machine's apt sources and
# kept, with their package lists, in build/sqlite/apt: the machine's apt
# configuration is not changed. Does nothing when the amalgamation of that
# version is already there. Called by scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/sqlite
apt_dir=$out/apt
want=$(dpkg-query -W -f='${Version}' libsqlite3-dev)
if [ -f "$out/sqlite3.c" ] && [ "$(cat "$out/VERSION" 2>/dev/null)" = "$want" ]; then
  exit 0
fi
echo "setup: making the SQLite amalgamation $want for the Windows build"
rm -rf "$apt_dir" "$out/src"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$out/src"

# Every enabled Debian entry of the machine, as deb-src.
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]+(.*debian.*)$/deb-src \1/p' "$f"
  done
} >"$apt_dir/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  # deb822 stanzas are separated by blank lines; keep those of a Debian archive.
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)URIs:[^\n]*debian/ && /(^|\n)Types:[^\n]*deb/ && !/(^|\n)Enabled:[[:space:]]*no/ {
         sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" \
    >"$apt_dir/sources.list.d/$(basename "$f")"
done

apt_options=(
  -o "Dir::Etc::SourceList=$PWD/$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$PWD/$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$PWD/$apt_dir/lists"
  -o "Dir::Cache=$PWD/$apt_dir/cache"
  -o "Debug::NoLocking=true"
  -o "APT::Sandbox::User=$(id -un)"
)
apt-get "${apt_options[@]}" update -qq
# The exact version of the native library; apt-get source runs dpkg-source,
# which applies Debian's patches as the native build had them. When the
# archive has moved on to a newer revision, the native library follows it.
fetch_source() { (cd "$out/src" && apt-get "${apt_options[@]}" source -qq "sqlite3=$want" >/dev/null 2>&1); }
if ! fetch_source; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends libsqlite3-dev >/dev/null
  want=$(dpkg-query -W -f='${Version}' libsqlite3-dev)
  fetch_source || { echo "setup: Debian's sources offer no sqlite3 $want" >&2; exit 1; }
fi
tree=$(find "$PWD/$out/src" -mindepth 1 -maxdepth 1 -type d -name 'sqlite3-*' | head -n1)
[ -n "$tree" ] || { echo "setup: the sqlite3 $want source package did not unpack" >&2; exit 1; }
mkdir -p "$out/src/make"
(cd "$out/src/make" && "$tree/configure" --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null)
cp "$out/src/make/sqlite3.c" "$out/src/make/sqlite3.h" "$out/"
echo "$want" >"$out/VERSION"
rm -rf "$out/src"
