#!/usr/bin/env python3
"""Draws Tempora's icons and About logo with the standard library alone.

Usage: make_art.py OUTPUT_FOLDER
Writes tempora.ico (the program: a clock dial, 16/32/48 px), ok.ico (a green
tick), cross.ico (a black cross), folder.ico (a yellow folder), all 32-bit,
and logo.bmp (the About page's 200 x 220 picture, 8 bits per pixel).
The pictures are computed, so the same script always gives the same bytes.
"""
import math
import os
import struct
import sys


def clamp(v):
    return max(0, min(255, int(round(v))))


class Canvas:
    """RGBA pixels, top row first; shapes are drawn with 4x4 supersampling."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def blend(self, x, y, color, cover):
        if cover <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        r, g, b, a = color
        a = a / 255.0 * cover
        p = self.px[y * self.w + x]
        out_a = a + p[3] / 255.0 * (1 - a)
        if out_a <= 0:
            return
        for i, c in enumerate((r, g, b)):
            p[i] = clamp((c * a + p[i] * p[3] / 255.0 * (1 - a)) / out_a)
        p[3] = clamp(out_a * 255)

    def shape(self, inside, color, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)) + 1)):
                hits = sum(1 for i in range(4) for j in range(4)
                           if inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4))
                self.blend(x, y, color, hits / 16.0)

    def disc(self, cx, cy, r, color):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, color,
                   (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1))

    def ring(self, cx, cy, r_out, r_in, color):
        self.shape(lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out,
                   color, (cx - r_out - 1, cy - r_out - 1, cx + r_out + 1, cy + r_out + 1))

    def line(self, x0, y0, x1, y1, width, color):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1.0
        half = width / 2.0

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            px, py = x0 + t * dx - x, y0 + t * dy - y
            return px * px + py * py <= half * half

        self.shape(inside, color, (min(x0, x1) - half - 1, min(y0, y1) - half - 1,
                                   max(x0, x1) + half + 1, max(y0, y1) + half + 1))

    def rect(self, x0, y0, x1, y1, color):
        self.shape(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, color, (x0, y0, x1, y1))


def dial(size):
    """The program's icon: a blue clock dial with a gold rim and two hands."""
    c = Canvas(size, size)
    m = size / 2.0
    c.disc(m, m, m - 0.5, (176, 132, 30, 255))
    c.disc(m, m, m * 0.84, (22, 44, 120, 255))
    c.disc(m - m * 0.2, m - m * 0.25, m * 0.45, (60, 90, 180, 90))
    if size >= 32:
        for k in range(12):
            a = k * math.pi / 6
            r0, r1 = m * (0.62 if k % 3 == 0 else 0.7), m * 0.78
            c.line(m + r0 * math.sin(a), m - r0 * math.cos(a), m + r1 * math.sin(a), m - r1 * math.cos(a),
                   max(1.0, size / 24.0), (230, 230, 240, 255))
    c.line(m, m, m + m * 0.05, m - m * 0.6, max(1.5, size / 12.0), (255, 255, 255, 255))
    c.line(m, m, m + m * 0.45, m + m * 0.12, max(1.5, size / 12.0), (255, 210, 80, 255))
    c.disc(m, m, max(1.0, size / 14.0), (255, 255, 255, 255))
    return c


def tick(size):
    c = Canvas(size, size)
    s = size / 16.0
    c.line(3 * s, 8.5 * s, 6.5 * s, 12 * s, 2.6 * s, (20, 150, 40, 255))
    c.line(6.5 * s, 12 * s, 13 * s, 3.5 * s, 2.6 * s, (20, 150, 40, 255))
    return c


def cross(size):
    c = Canvas(size, size)
    s = size / 16.0
    c.line(3.5 * s, 3.5 * s, 12.5 * s, 12.5 * s, 2.4 * s, (0, 0, 0, 255))
    c.line(12.5 * s, 3.5 * s, 3.5 * s, 12.5 * s, 2.4 * s, (0, 0, 0, 255))
    return c


def folder(size):
    c = Canvas(size, size)
    s = size / 16.0
    c.rect(1 * s, 3 * s, 7 * s, 5.5 * s, (200, 150, 20, 255))
    c.rect(1 * s, 4.5 * s, 15 * s, 13.5 * s, (200, 150, 20, 255))
    c.rect(1.8 * s, 6.5 * s, 14.2 * s, 12.8 * s, (250, 210, 70, 255))
    return c


def ico_entry(canvas):
    """One icon image: BITMAPINFOHEADER, BGRA rows bottom-up, 1-bit AND mask."""
    w, h = canvas.w, canvas.h
    header = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = b''.join(bytes(v for p in canvas.px[y * w:(y + 1) * w] for v in (p[2], p[1], p[0], p[3]))
                    for y in reversed(range(h)))
    mask_stride = ((w + 31) // 32) * 4
    mask = b''
    for y in reversed(range(h)):
        bits = bytearray(mask_stride)
        for x in range(w):
            if canvas.px[y * w + x][3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + rows + mask


def write_ico(path, canvases):
    images = [ico_entry(c) for c in canvases]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for c, data in zip(canvases, images):
        out += struct.pack('<BBBBHHII', c.w % 256, c.h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, 'wb') as f:
        f.write(out + b''.join(images))


# The logo's see-through colour. The About page loads the logo with
# LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS, which paints every pixel of the
# first pixel's colour in the dialog colour: the corners round the picture
# then take the page's own colour on any system. No drawn colour comes near it.
LOGO_KEY = (255, 0, 255, 255)


def logo():
    """200 x 220: a dusk sky with rounded corners, the dial, and a small
    build-order timeline; outside the corners the see-through colour."""
    w, h = 200, 220
    c = Canvas(w, h, (0, 0, 0, 255))
    for y in range(h):
        t = y / (h - 1.0)
        row = (clamp(12 + 40 * t), clamp(20 + 50 * t), clamp(70 + 80 * t), 255)
        for x in range(w):
            c.px[y * w + x] = list(row)
    big = dial(120)
    for y in range(120):
        for x in range(120):
            p = big.px[y * 120 + x]
            c.blend(40 + x, 18 + y, (p[0], p[1], p[2], 255), p[3] / 255.0)
    c.rect(14, 158, 186, 160, (200, 200, 210, 255))
    for i, (start, length, color) in enumerate([(16, 40, (90, 170, 255, 255)), (50, 60, (255, 200, 70, 255)),
                                                (100, 30, (120, 220, 120, 255)), (126, 56, (255, 120, 90, 255))]):
        y = 168 + (i % 2) * 14
        c.rect(start, y, start + length, y + 9, color)
    for x in range(16, 190, 29):
        c.rect(x, 155, x + 1, 163, (230, 230, 240, 255))
    # Hard-edged corners (no blending), so that no pixel is half see-through.
    radius = 14
    for y in range(h):
        for x in range(w):
            dx = max(radius - x, x - (w - 1 - radius), 0)
            dy = max(radius - y, y - (h - 1 - radius), 0)
            if dx * dx + dy * dy > radius * radius:
                c.px[y * w + x] = list(LOGO_KEY)
    return c


def write_bmp8(path, canvas):
    """An 8-bit palette bitmap: the 256 most frequent colours, each pixel
    mapped to its nearest palette entry."""
    w, h = canvas.w, canvas.h
    counts = {}
    for p in canvas.px:
        key = (p[0] & ~3, p[1] & ~3, p[2] & ~3)
        counts[key] = counts.get(key, 0) + 1
    palette = sorted(counts, key=lambda k: (-counts[k], k))[:256]
    nearest = {}

    def index_of(r, g, b):
        if (r, g, b) not in nearest:
            nearest[(r, g, b)] = min(range(len(palette)), key=lambda i: (palette[i][0] - r) ** 2 +
                                     (palette[i][1] - g) ** 2 + (palette[i][2] - b) ** 2)
        return nearest[(r, g, b)]

    stride = (w + 3) // 4 * 4
    pixels = bytearray()
    for y in reversed(range(h)):
        row = bytearray(stride)
        for x in range(w):
            r, g, b, _ = canvas.px[y * w + x]
            row[x] = index_of(r, g, b)
        pixels += row
    palette += [(0, 0, 0)] * (256 - len(palette))
    colors = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    offset = 14 + len(info) + len(colors)
    head = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    with open(path, 'wb') as f:
        f.write(head + info + colors + bytes(pixels))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else '.'
    os.makedirs(out, exist_ok=True)
    write_ico(os.path.join(out, 'tempora.ico'), [dial(16), dial(32), dial(48)])
    write_ico(os.path.join(out, 'ok.ico'), [tick(16), tick(32)])
    write_ico(os.path.join(out, 'cross.ico'), [cross(16), cross(32)])
    write_ico(os.path.join(out, 'folder.ico'), [folder(16), folder(32)])
    write_bmp8(os.path.join(out, 'logo.bmp'), logo())


if __name__ == '__main__':
    main()
