#!/usr/bin/env python3
"""Writes the bitmaps the build packs: the eleven 32 x 32 monochrome fill patterns (set bits take the
figure's line colour, clear bits its second colour) and the sample pictures of the picture manager.
Run from anywhere; it rewrites the files in place."""
import os
import struct

root = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
SIZE = 32

# Each pattern as a rule over (x, y): true where the bit is set.
PATTERNS = {
    1: lambda x, y: False,                              # no fill
    2: lambda x, y: True,                               # solid
    3: lambda x, y: y % 4 == 0,                         # horizontal lines
    4: lambda x, y: x % 4 == 0,                         # vertical lines
    5: lambda x, y: x % 4 == 0 or y % 4 == 0,           # grid
    6: lambda x, y: (x + y) % 4 == 0,                   # rising diagonals
    7: lambda x, y: (x - y) % 4 == 0,                   # falling diagonals
    8: lambda x, y: (x + y) % 4 == 0 or (x - y) % 4 == 0,  # diagonal cross
    9: lambda x, y: x % 4 == 0 and y % 4 == 0,          # sparse dots
    10: lambda x, y: (x + y) % 2 == 0,                  # half tone
    11: lambda x, y: not (x % 2 == 0 and y % 2 == 0),   # dense
}


def file_header(pixel_offset, size):
    return b'BM' + struct.pack('<IHHI', size, 0, 0, pixel_offset)


def info_header(width, height, bits, colours):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, 0, 2835, 2835, colours, colours)


def monochrome(rule):
    stride = SIZE // 8
    rows = []
    for y in range(SIZE - 1, -1, -1):  # bottom-up
        row = bytearray(stride)
        for x in range(SIZE):
            if rule(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    palette = struct.pack('<BBBB', 0, 0, 0, 0) + struct.pack('<BBBB', 255, 255, 255, 0)
    pixels = b''.join(rows)
    offset = 14 + 40 + len(palette)
    return file_header(offset, offset + len(pixels)) + info_header(SIZE, SIZE, 1, 2) + palette + pixels


def true_colour(width, height, colour_at):
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray(stride)
        for x in range(width):
            r, g, b = colour_at(x, y)
            row[x * 3:x * 3 + 3] = bytes((b, g, r))
        rows.append(bytes(row))
    pixels = b''.join(rows)
    offset = 14 + 40
    return file_header(offset, offset + len(pixels)) + info_header(width, height, 24, 0) + pixels


def write(path, data):
    with open(os.path.join(root, path), 'wb') as out:
        out.write(data)


for number, rule in PATTERNS.items():
    write('TheApp/Common/Resources/FillPatterns/Pattern%02d.bmp' % number, monochrome(rule))

# Sample pictures: four quarters of known colours, so that a drawing can be checked by its pixels.
def quarters(width, height, colours):
    return lambda x, y: colours[(1 if x >= width // 2 else 0) + (2 if y >= height // 2 else 0)]

write('Outside/PictureManager/Seva/Pictures/Arrow.bmp',
      true_colour(64, 48, quarters(64, 48, [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)])))
write('Outside/PictureManager/Seva/Pictures/Tank.bmp',
      true_colour(32, 40, quarters(32, 40, [(0, 0, 0), (255, 255, 255), (128, 128, 128), (0, 128, 255)])))
