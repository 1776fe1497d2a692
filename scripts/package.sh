#!/usr/bin/env bash
# Builds the download a player unzips: dist/tempora-<version>-win64.zip with
# tempora.exe, hkl.dll, the example training files with their tempora.cfg,
# the spoken sound package and the player's guide, all in one folder
# tempora-<version>/. Nothing else goes in: no build files, no test tools.
# TEMPORA_BUILD names the Windows build (build/windows), TEMPORA_DIST the
# folder of the zip (dist/), TEMPORA_NO_BUILD=1 packs the build as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TEMPORA_BUILD:-$PWD/build/windows}
[ -n "${TEMPORA_NO_BUILD:-}" ] || scripts/build.sh

version=$(sed -n 's/.*kProgramVersion\[\] = "\(.*\)";.*/\1/p' app/Version.h)
[ -n "$version" ] || { echo "package: no version in app/Version.h" >&2; exit 1; }
name=tempora-$version
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

mkdir -p "$stage/$name/training" "$stage/$name/sounds"
cp "$build/tempora.exe" "$build/hkl.dll" "$stage/$name/"
cp training/*.trn training/tempora.cfg "$stage/$name/training/"
cp "$build"/sounds/*.wav "$stage/$name/sounds/"
wavs=$(find "$stage/$name/sounds" -name '*.wav' | wc -l)
[ "$wavs" -eq 174 ] || { echo "package: $wavs sound files in $build/sounds, not 174" >&2; exit 1; }
# The guide in Windows line ends, so that Notepad shows it as written.
sed 's/$/\r/' docs/PLAYERS-GUIDE.txt >"$stage/$name/PLAYERS-GUIDE.txt"

dist=${TEMPORA_DIST:-$PWD/dist}
mkdir -p "$dist"
zip_file=$(cd "$dist" && pwd)/$name-win64.zip
rm -f "$zip_file"
(cd "$stage" && TZ=UTC zip -q -X -r "$zip_file" "$name")
echo "package: $zip_file ($(unzip -Z1 "$zip_file" | grep -vc '/$') files)"
