#!/usr/bin/env bash
# What the Wine tests measure does not depend on the machine's fonts. A face
# called "Liberation Sans" (which a browser package brings, and which Wine
# prefers as the stand-in for a missing sans-serif face such as the skin's
# "Verdana") is put into the test prefix; the skin's texts still measure as the
# SVG canvas's tables say, because the prefix pins the stand-in face
# (scripts/wine_fonts.bash). Without the pin the page's text breaks move.
. "$(dirname "$0")/lib.sh"
e2e_start_wine
tests_exe=$E2E_BUILD/tests/win/tempora_win_tests.exe
[ -f "$tests_exe" ] || e2e_fail "build tempora_win_tests.exe first"
stand_in=/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf
[ -f "$stand_in" ] || e2e_fail "fonts-dejavu-core is missing (scripts/setup.sh installs it)"

mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
python3 "$E2E_SOURCE/tests/e2e/fonts_support/rename_face.py" "$stand_in" \
  "$WINEPREFIX/drive_c/windows/Fonts/LiberationSans-Regular.ttf" "Liberation Sans" ||
  e2e_fail "the face could not be made"
e2e_check "the prefix names the skin font's stand-in" bash -c \
  "wine reg query 'HKCU\\Software\\Wine\\Fonts\\Replacements' /v Verdana 2>/dev/null | tr -d '\\r' | grep -q 'DejaVu Sans\$'"
wine "$tests_exe" --gtest_filter='ChartPaint.SvgTextBreaksWhereThePageDoes' >"$E2E_WORK/out.txt" 2>&1 ||
  e2e_fail "the page's texts moved with another face installed: $(grep -c Failure "$E2E_WORK/out.txt") failures"
grep -q '\[  PASSED  \] 1 test' "$E2E_WORK/out.txt" || e2e_fail "the measuring test did not run: $(tail -3 "$E2E_WORK/out.txt")"
echo "ok: the skin's texts measure as before with \"Liberation Sans\" installed"
echo "wine_fonts: all checks passed"
