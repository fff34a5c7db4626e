#!/usr/bin/python3
"""Paints the About box emblem, resources/images/about.png: a conference
microphone on a blue disc. Standard library only; run it again after a change:

    python3 scripts/make-about-png.py
"""
import math
import os
import struct
import zlib

SIZE = 128
SS = 4  # samples per pixel side, for smooth edges

BLUE = (31, 94, 168)
RING = (210, 225, 242)
WHITE = (255, 255, 255)


def capsule(x, y, cx, top, bottom, r):
    """Inside a vertical capsule (the microphone head)."""
    if top <= y <= bottom:
        return abs(x - cx) <= r
    cy = top if y < top else bottom
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def colour_at(x, y):
    c = SIZE / 2
    d = math.hypot(x - c, y - c)
    if d > 62:
        return None
    if d > 57:
        return RING
    # microphone head
    if capsule(x, y, c, 36, 62, 13):
        return WHITE
    # cradle: a half ring under the head
    if y >= 58 and 20 <= math.hypot(x - c, y - 58) <= 25:
        return WHITE
    # stem and foot
    if abs(x - c) <= 3 and 83 <= y <= 96:
        return WHITE
    if abs(x - c) <= 18 and 94 <= y <= 100:
        return WHITE
    return BLUE


def render():
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # filter: none
        for px in range(SIZE):
            r = g = b = a = 0
            for sy in range(SS):
                for sx in range(SS):
                    col = colour_at(px + (sx + 0.5) / SS, py + (sy + 0.5) / SS)
                    if col is not None:
                        r += col[0]
                        g += col[1]
                        b += col[2]
                        a += 1
            n = SS * SS
            if a:
                row += bytes((r // a, g // a, b // a, 255 * a // n))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    raw = render()
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images", "about.png")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
