#!/usr/bin/env python3
"""Draws the program icon, a small shaded dial with its thumb, as a 16-colour .ico file
holding a 32 x 32 and a 16 x 16 image. Run: python3 make_icon.py KolvaneCtrlDemo.ico"""
import math
import struct
import sys

# The standard 16-colour palette.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]  # (r, g, b)
BLACK, NAVY, GREY, SILVER, BLUE, YELLOW, WHITE = 0, 4, 8, 7, 12, 11, 15


def draw(size):
    """Returns rows (top first) of (colour index, transparent) pairs."""
    c = (size - 1) / 2.0
    r_face = size / 2.0 - 0.5
    r_thumb = size / 8.0
    # Thumb at 45 degrees clockwise from straight up, as the angle dial shows it.
    a = math.radians(45)
    tx = c + math.sin(a) * (r_face - r_thumb - size / 16.0)
    ty = c - math.cos(a) * (r_face - r_thumb - size / 16.0)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x - c, y - c)
            if d > r_face:
                row.append((BLACK, True))
                continue
            if d > r_face - 1.2:
                # Bevel: light above left, dark below right.
                light = (x - c) + (y - c) < 0
                row.append((WHITE if light else BLACK, False))
            elif math.hypot(x - tx, y - ty) <= r_thumb:
                row.append((BLUE, False))
            elif d <= size / 5.0:
                row.append((GREY, False))
            else:
                row.append((YELLOW, False))
        rows.append(row)
    return rows


def image(size):
    rows = draw(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in PALETTE)
    xor = b''
    and_mask = b''
    stride_and = ((size + 31) // 32) * 4
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for i in range(0, size, 2):
            line.append((row[i][0] << 4) | row[i + 1][0])
        while len(line) % 4:
            line.append(0)
        xor += bytes(line)
        bits = bytearray(stride_and)
        for x, (_, transparent) in enumerate(row):
            if transparent:
                bits[x // 8] |= 0x80 >> (x % 8)
        and_mask += bytes(bits)
    return header + palette + xor + and_mask


def main(path):
    images = [(32, image(32)), (16, image(16))]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    with open(path, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'KolvaneCtrlDemo.ico')
