#!/usr/bin/env bash
# The player's download: scripts/package.sh builds the zip from the Windows
# build; unpacked into a fresh folder it holds exactly the program, its hook
# library, the example training files, the 174 spoken sounds and the guide;
# started in a fresh Wine prefix, Tempora lists the examples on its Coaching
# page and finds every sound of its Sounds Package.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/tempora.bash"

[ "$(ls "$E2E_BUILD"/sounds/*.wav 2>/dev/null | wc -l)" -eq 174 ] || e2e_fail "the build has not spoken its 174 sounds"
TEMPORA_NO_BUILD=1 TEMPORA_BUILD=$E2E_BUILD TEMPORA_DIST=$E2E_WORK/dist "$E2E_SOURCE/scripts/package.sh" >/dev/null ||
  e2e_fail "scripts/package.sh failed"
zips=("$E2E_WORK"/dist/tempora-1.00N-win64.zip)
[ -f "${zips[0]}" ] || e2e_fail "no dist/tempora-1.00N-win64.zip"
echo "ok: $(basename "${zips[0]}") ($(du -k "${zips[0]}" | cut -f1) KiB)"

mkdir -p "$E2E_WORK/unpacked"
(cd "$E2E_WORK/unpacked" && unzip -q "${zips[0]}") || e2e_fail "the zip does not unpack"
app=$E2E_WORK/unpacked/tempora-1.00N
listing=$(cd "$app" && find . -type f | sed 's|^\./||' | grep -v '^sounds/' | sort | tr '\n' ' ')
[ "$listing" = "PLAYERS-GUIDE.txt hkl.dll tempora.exe training/protoss.trn training/tempora.cfg training/terran.trn training/zerg.trn " ] ||
  e2e_fail "the zip holds: $listing"
[ "$(find "$app/sounds" -type f -name '*.wav' | wc -l)" -eq 174 ] && [ "$(find "$app/sounds" -type f | wc -l)" -eq 174 ] ||
  e2e_fail "the sounds folder does not hold exactly the 174 sounds"
echo "ok: exactly tempora.exe, hkl.dll, the guide, training/ and 174 sounds"

# Every sound: 22.05 kHz mono 16-bit PCM, a short clip that is not silence.
python3 - "$app/sounds" <<'PY' || e2e_fail "a sound file is not as it should be"
import array, os, sys, wave
folder = sys.argv[1]
for name in sorted(os.listdir(folder)):
    with wave.open(os.path.join(folder, name)) as clip:
        assert (clip.getframerate(), clip.getnchannels(), clip.getsampwidth()) == (22050, 1, 2), name
        seconds = clip.getnframes() / 22050
        assert 0.2 < seconds < 5, (name, seconds)
        samples = array.array("h", clip.readframes(clip.getnframes()))
        assert max(abs(s) for s in samples) > 25000, (name, "not normalised")
print("ok: 174 clips of 22.05 kHz mono 16-bit PCM, 0.2 to 5 s, normalised")
PY

e2e_start_wine
tempora_runs_from "$app"
tempora_start
drive click 1020 >/dev/null
files=$(drive --page list 1036 | cut -f1 | tr '\n' '|')
[ "$files" = "Protoss openings|Terran basics|Zerg pools and hatcheries|" ] || e2e_fail "the Coaching page lists: $files"
echo "ok: the Coaching page lists the three example training files"
drive click 1022 >/dev/null
drive --no-wait click 1076 >/dev/null
drive --popup wait-window >/dev/null || e2e_fail "no Sounds Package dialog"
missing=$(drive --popup list 1075 | cut -f3 | grep -c '<missing>' || true)
rows=$(drive --popup list 1075 | wc -l)
[ "$rows" -eq 174 ] && [ "$missing" -eq 0 ] || e2e_fail "$rows rows, $missing of them <missing>"
echo "ok: every one of the 174 sounds is present"
