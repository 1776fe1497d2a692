#!/usr/bin/env python3
"""What a chart shows, read from a screenshot: the goal kinds whose box
colours appear in each block, so that a test can tell which results are
drawn where. No imaging library: ImageMagick cuts the area to raw RGB.

usage: chart_pixels.py SHOT.png X Y WIDTH HEIGHT BLOCK_HEIGHT
prints one line per block that lies at least half in the area:
  INDEX KIND,KIND,...   (or "INDEX empty" when no goal box shows)
and a last line "lit N": the number of pixels that are not black.
"""
import subprocess
from collections import Counter
import sys

KINDS = {
    "other": (215, 0, 0),
    "unit": (130, 230, 130),
    "research": (152, 81, 40),
    "structure": (130, 230, 230),
}


def near(pixel, colour, slack=3):
    return all(abs(a - b) <= slack for a, b in zip(pixel, colour))


def main():
    shot, x, y, width, height, block = sys.argv[1], *map(int, sys.argv[2:7])
    raw = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage",
                          "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    if len(raw) != width * height * 3:
        sys.exit("the area %dx%d+%d+%d is not inside the screenshot" % (width, height, x, y))
    lit = 0
    row_bytes = width * 3
    for index in range((height + block // 2) // block):
        part = raw[index * block * row_bytes: min(height, (index + 1) * block) * row_bytes]
        colours = Counter(zip(part[0::3], part[1::3], part[2::3]))
        lit += sum(colours.values()) - colours.get((0, 0, 0), 0)
        kinds = sorted(kind for kind, colour in KINDS.items() if any(near(c, colour) for c in colours))
        print(index, ",".join(kinds) if kinds else "empty")
    rest = raw[((height + block // 2) // block) * block * row_bytes:]
    lit += sum(1 for c in zip(rest[0::3], rest[1::3], rest[2::3]) if c != (0, 0, 0))
    print("lit", lit)

main()
