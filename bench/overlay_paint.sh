#!/usr/bin/env bash
# Measures what one repaint of a clocked game's overlay costs under Wine: the
# overlay, in the in-game font, shows a clocked game's texts with the timer a
# second further each time, over a 640 x 480 game window and over one of the
# screen's size (Xvfb's 1280 x 1024 when there is no display), and each
# repaint is timed from the texts handed over to the drawing flushed. Run by
# hand after scripts/build.sh:
#
#   bench/overlay_paint.sh [repaints]      (300 unless told)
#
# Prints the median, the mean and the worst repaint in milliseconds for each size.
set -euo pipefail
repaints=${1:-300}
export TEMPORA_SOURCE=${TEMPORA_SOURCE:-$(cd "$(dirname "$0")/.." && pwd)}
export TEMPORA_BUILD=${TEMPORA_BUILD:-$TEMPORA_SOURCE/build/windows}
. "$TEMPORA_SOURCE/tests/e2e/lib.sh"
bench=$E2E_BUILD/overlay_paint_bench.exe
[ -f "$bench" ] || e2e_fail "overlay_paint_bench.exe is missing from $E2E_BUILD: build the Windows build first"
e2e_start_wine
wine "$bench" "$repaints" 2>/dev/null | tr -d '\r'
