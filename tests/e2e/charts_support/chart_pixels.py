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
    found = {}
    lit = 0
    for row in range(height):
        base = row * width * 3
        for column in range(width):
            pixel = tuple(raw[base + column * 3: base + column * 3 + 3])
            if pixel == (0, 0, 0):
                continue
            lit += 1
            for kind, colour in KINDS.items():
                if near(pixel, colour):
                    found.setdefault(row // block, set()).add(kind)
    for index in range((height + block // 2) // block):
        kinds = sorted(found.get(index, ()))
        print(index, ",".join(kinds) if kinds else "empty")
    print("lit", lit)


main()
