#!/usr/bin/env python3
"""scripts/make_icon.py - draws orvelin's application icon into an .ico file.

Usage: make_icon.py out.ico

The icon is computed, not stored, so the tree holds no binary: a rounded
blue square with a white ring and a short orange bar (a prompt). Each size is
drawn supersampled and stored as a 32-bit BGRA bitmap entry (the
form every Windows version reads), with its AND mask.
"""
import math
import struct
import sys

SIZES = (16, 24, 32, 48, 64, 256)
BLUE = (0x23, 0x4E, 0x9A)
WHITE = (0xFF, 0xFF, 0xFF)
ORANGE = (0xF5, 0x9E, 0x1B)


def shade(u, v):
    """Colour and coverage (0 or 1) of the point (u, v) of the unit square."""
    # Rounded square: corner radius 0.2 of the size.
    r = 0.2
    dx = max(abs(u - 0.5) - (0.5 - r), 0.0)
    dy = max(abs(v - 0.5) - (0.5 - r), 0.0)
    if dx * dx + dy * dy > r * r:
        return None
    d = math.hypot(u - 0.47, v - 0.47)
    if 0.19 <= d <= 0.31:
        return WHITE
    if 0.66 <= u <= 0.86 and 0.74 <= v <= 0.82:
        return ORANGE
    return BLUE


def draw(size):
    """Rows of (r, g, b, a) from the top, supersampled (4x4 small, 2x2 large)."""
    n = 4 if size <= 64 else 2
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0, 0, 0]
            hits = 0
            for sy in range(n):
                for sx in range(n):
                    c = shade((x + (sx + 0.5) / n) / size, (y + (sy + 0.5) / n) / size)
                    if c is not None:
                        hits += 1
                        for i in range(3):
                            acc[i] += c[i]
            if hits:
                row.append(tuple(a // hits for a in acc) + (hits * 255 // (n * n),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def bitmap_entry(size):
    """The DIB of one icon image: header, BGRA pixels bottom-up, AND mask."""
    rows = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, px in enumerate(row):
            if px[3] == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + bytes(pixels) + bytes(mask)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icon.py out.ico")
    images = [bitmap_entry(s) for s in SIZES]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for s, img in zip(SIZES, images):
        dim = 0 if s == 256 else s   # 0 stands for 256 in the directory
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    for img in images:
        out += img
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
