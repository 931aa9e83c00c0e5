#!/usr/bin/env python3
"""Writes the small PNG pictures of the sample more-games list and promotion.

Each picture is a plain colour with a darker band, so the files stay a few hundred bytes.
Run from the repository root: scripts/make-sample-pictures.py
"""
import struct
import zlib
from pathlib import Path

OUT = Path("content/remote/MoreGames/pictures")
PICTURES = {
    "wendrimar-two.png": (64, 64, (120, 20, 30)),
    "night-warden.png": (64, 64, (20, 60, 120)),
    "ghost-ferry.png": (64, 64, (30, 110, 70)),
    "cellar-count.png": (64, 64, (130, 100, 20)),
    "lantern-house.png": (64, 64, (90, 40, 120)),
    "promo-wendrimar-two.png": (128, 64, (150, 30, 40)),
}


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(width, height, colour):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        shade = 0.5 if height // 3 <= y < 2 * height // 3 else 1.0
        pixel = bytes(int(c * shade) for c in colour)
        rows += pixel * width
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (width, height, colour) in PICTURES.items():
        (OUT / name).write_bytes(png(width, height, colour))


if __name__ == "__main__":
    main()
