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


# The Seva editor's window resources of the resource library: the screen frames' icons, the preview's
# icon, the popup title bar's two bitmaps and the editing view's cursors.
def icon_image(size, colour_at):
    """One 32-bit image of an icon file: its header, the colour rows and an all-clear mask."""
    rows = []
    for y in range(size - 1, -1, -1):
        for x in range(size):
            r, g, b, a = colour_at(x, y, size)
            rows.append(bytes((b, g, r, a)))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytes(mask_stride * size)
    return struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0) + b''.join(rows) + mask


def icon_file(colour_at, sizes=(32, 16)):
    images = [icon_image(size, colour_at) for size in sizes]
    data = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        data += struct.pack('<BBBBHHII', size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return data + b''.join(images)


def cursor_file(shape, hotspot):
    """A 32 x 32 monochrome cursor: black where shape gives 1, white where 2, clear elsewhere."""
    stride = 4
    colours = bytearray()
    mask = bytearray()
    for y in range(SIZE - 1, -1, -1):
        colour_row = bytearray(stride)
        mask_row = bytearray(b'\xff' * stride)
        for x in range(SIZE):
            value = shape(x, y)
            if value:
                mask_row[x // 8] &= ~(0x80 >> (x % 8)) & 0xFF
            if value == 2:
                colour_row[x // 8] |= 0x80 >> (x % 8)
        colours += colour_row
        mask += mask_row
    palette = struct.pack('<BBBB', 0, 0, 0, 0) + struct.pack('<BBBB', 255, 255, 255, 0)
    image = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 1, 0, 0, 0, 0, 2, 2) + palette + bytes(colours) \
        + bytes(mask)
    return struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', SIZE, SIZE, 2, 0, hotspot[0], hotspot[1],
                                                        len(image), 22) + image


def framed(fill):
    """A square icon: a dark frame around a fill colour, with a light title band."""
    def colour_at(x, y, size):
        edge = x in (0, size - 1) or y in (0, size - 1)
        if edge:
            return (32, 32, 48, 255)
        if y < size // 4:
            return (230, 230, 240, 255)
        return fill + (255,)
    return colour_at


def cross(centre, arm, extra=lambda x, y: 0):
    """A cross of the given arm length around centre, drawn black with a white outline."""
    cx, cy = centre

    def shape(x, y):
        on_line = (x == cx and abs(y - cy) <= arm) or (y == cy and abs(x - cx) <= arm)
        if on_line:
            return 1
        near = (abs(x - cx) <= 1 and abs(y - cy) <= arm + 1) or (abs(y - cy) <= 1 and abs(x - cx) <= arm + 1)
        return 2 if near else extra(x, y)
    return shape


def arrow(decoration=lambda x, y: 0):
    """The pointing arrow from (0, 0), black with a white edge, with an optional mark beside it."""
    def shape(x, y):
        if y < 16 and x <= y // 2 + 1:
            inner = y < 15 and 0 < x < y // 2 + 1
            return 1 if inner or x == 0 else 2
        return decoration(x, y)
    return shape


def box(left, top, right, bottom):
    return lambda x, y: 1 if left <= x <= right and top <= y <= bottom and (
        x in (left, right) or y in (top, bottom)) else 0


def ibeam(x, y):
    if x == 15 and 4 <= y <= 27:
        return 1
    if y in (4, 27) and 12 <= x <= 18:
        return 1
    return 0


seva = 'Outside/Lexiro/SevaWindows/'
write(seva + 'ScreenFrame.ico', icon_file(framed((64, 128, 208))))
write(seva + 'KindFrame.ico', icon_file(framed((96, 176, 96))))
write(seva + 'LibraryFrame.ico', icon_file(framed((176, 112, 192))))
write(seva + 'Preview.ico', icon_file(framed((208, 160, 64))))
# the preview's option button: a grey lamp while the option is off, a green one while it is on
write(seva + 'PreviewOptionOff.ico', icon_file(framed((176, 176, 176))))
write(seva + 'PreviewOptionOn.ico', icon_file(framed((48, 192, 48))))
write(seva + 'TitleRight.bmp', true_colour(20, 20, lambda x, y: (255, 255, 255) if abs(x - y) < 2 or abs(
    x + y - 19) < 2 else (96, 96, 160)))
write(seva + 'TitleLeft.bmp', true_colour(20, 20, lambda x, y: (255, 255, 255) if 4 <= x <= 15 and 4 <= y <= 15
      else (96, 96, 160)))
CURSORS = {
    'Select.cur': (arrow(), (0, 0)),
    'Pick.cur': (arrow(box(10, 18, 18, 26)), (0, 0)),
    'Move.cur': (cross((15, 15), 10, box(11, 11, 19, 19)), (15, 15)),
    'Moving.cur': (cross((15, 15), 12), (15, 15)),
    'Resize.cur': (cross((15, 15), 6, box(5, 5, 25, 25)), (15, 15)),
    'Picture.cur': (cross((8, 8), 6, box(14, 14, 28, 26)), (8, 8)),
    'Copy.cur': (arrow(cross((20, 22), 4)), (0, 0)),
    'Create.cur': (cross((15, 15), 8), (15, 15)),
    'Vertex.cur': (cross((15, 15), 5, box(12, 12, 18, 18)), (15, 15)),
    'Text.cur': (ibeam, (15, 15)),
}
for name, (shape, hotspot) in CURSORS.items():
    write(seva + name, cursor_file(shape, hotspot))

# The fill patterns' icons (the pattern chooser's buttons, the attribute tool bar): each pattern black
# on white, scaled to the icon size.
def pattern_icon(rule):
    def colour_at(x, y, size):
        return (0, 0, 0, 255) if rule(x * SIZE // size, y * SIZE // size) else (255, 255, 255, 255)
    return colour_at


for number, rule in PATTERNS.items():
    write('TheApp/Common/Resources/FillPatterns/Pattern%02d.ico' % number, icon_file(pattern_icon(rule)))

# The structure diagram's placeholder glyphs: one per image, side by side, on the colour the loader
# masks out. (The main frame's strips are drawn at build time by make-frame-strips.py.)
GLYPH_COLOURS = [(32, 96, 192), (192, 64, 32), (32, 144, 64), (160, 96, 16), (112, 48, 160), (16, 128, 144),
                 (176, 32, 96), (80, 80, 80)]


def glyph_inside(shape, u, v):
    """Whether the point (u, v), both from -1 to 1 across the glyph, lies in the shape."""
    if shape == 0:
        return abs(u) <= 0.8 and abs(v) <= 0.8                   # square
    if shape == 1:
        return u * u + v * v <= 0.7                              # disc
    if shape == 2:
        return v <= 0.8 and abs(u) <= (v + 0.8) / 2              # triangle
    if shape == 3:
        return abs(u) + abs(v) <= 0.9                            # diamond
    if shape == 4:
        return abs(u) <= 0.85 and (abs(v - 0.45) <= 0.2 or abs(v + 0.45) <= 0.2)  # two bars
    return abs(u) <= 0.25 or abs(v) <= 0.25                      # cross


def glyph_colour(index, size, mask, x, y):
    margin = max(1, size // 8)
    inner = size - 2 * margin
    u = (x - margin + 0.5) / inner * 2 - 1
    v = (y - margin + 0.5) / inner * 2 - 1
    if abs(u) > 1 or abs(v) > 1:
        return mask
    shape = index % 6
    if not glyph_inside(shape, u, v):
        return mask
    colour = GLYPH_COLOURS[(index // 6 + index) % len(GLYPH_COLOURS)]
    step = 2.0 / inner
    edge = any(not glyph_inside(shape, u + du, v + dv) for du, dv in ((step, 0), (-step, 0), (0, step), (0, -step)))
    return tuple(c // 2 for c in colour) if edge else colour


def strip(size, count, mask):
    return true_colour(size * count, size, lambda x, y: glyph_colour(x // size, size, mask, x % size, y))


# The online monitors: a host station's icon (green while it communicates, red while excluded) and the
# value column's header button, plain and pressed.
write(seva + 'StationIncluded.ico', icon_file(framed((48, 176, 64))))
write(seva + 'StationExcluded.ico', icon_file(framed((200, 48, 48))))
write(seva + 'ColumnButton.bmp', true_colour(12, 12, lambda x, y: (0, 0, 0) if y >= 4 and abs(x - 6) <= 7 - y
      else (212, 208, 200)))
write(seva + 'ColumnButtonPressed.bmp', true_colour(12, 12, lambda x, y: (255, 255, 255) if y >= 4 and
      abs(x - 6) <= 7 - y else (128, 128, 128)))

# The structure diagram's pictures: the trees' small images (base screen, popup screen, and the alarm
# list, alarm log and video display groups), the current screen's large images (base, popup), the
# frame's tool bar (six 16 x 15 buttons, one per option box) and the overlay icons of one to five
# stacked screens.
DIAGRAM_MASK = (192, 192, 192)
write(seva + 'DiagramSmall.bmp', strip(16, 5, DIAGRAM_MASK))
write(seva + 'DiagramLarge.bmp', strip(32, 2, DIAGRAM_MASK))
write(seva + 'DiagramToolBar.bmp',
      true_colour(16 * 6, 15, lambda x, y: glyph_colour(x // 16, 15, DIAGRAM_MASK, x % 16, y) if x % 16 < 15
                  else DIAGRAM_MASK))


def stacked(count):
    """count screens drawn as frames offset down and to the right, the last one in front."""
    def colour_at(x, y, size):
        step = max(1, size // 8)
        for layer in range(count - 1, -1, -1):
            left, top = layer * step // 2, layer * step // 2
            right, bottom = left + size - 1 - (count - 1) * step // 2, top + size - 1 - (count - 1) * step // 2
            if left <= x <= right and top <= y <= bottom:
                if x in (left, right) or y in (top, bottom):
                    return (32, 32, 96, 255)
                return (224, 232, 255, 255) if layer == count - 1 else (160, 176, 224, 255)
        return (0, 0, 0, 0)
    return colour_at


for count in range(1, 6):
    write(seva + 'DiagramOverlays%d.ico' % count, icon_file(stacked(count)))


# The classic docking bars: the sizing cursors (a double arrow across a right edge, one across a
# bottom edge) and the caption buttons' strip of nine 10 x 10 images on white, which the bars mask
# out: 0 the close cross, then the expand arrows (1 and 3 greyed for a lone bar, 2 and 4 pointing to
# expand, 6 and 8 pointing back to restore, 5 and 7 spare), horizontal sides first.
def double_arrow(horizontal):
    def shape(x, y):
        u, v = (x, y) if horizontal else (y, x)
        if v == 15 and 6 <= u <= 24:
            return 1
        if (u < 11 or u > 19) and abs(v - 15) <= min(u - 5, 25 - u) and abs(v - 15) <= 4:
            return 1
        if abs(v - 15) <= 1 and 5 <= u <= 25:
            return 2
        return 0
    return shape


write(seva + 'SizeWidth.cur', cursor_file(double_arrow(True), (15, 15)))
write(seva + 'SizeHeight.cur', cursor_file(double_arrow(False), (15, 15)))


def caption_glyph(index, x, y):
    dark, grey = (0, 0, 0), (128, 128, 128)
    if index == 0:
        return dark if 1 <= x <= 8 and (x == y or x + y == 9) else None
    pointing = {1: 'right', 2: 'right', 6: 'left', 3: 'down', 4: 'down', 8: 'up'}.get(index)
    if pointing is None:
        return None
    colour = grey if index in (1, 3) else dark
    along, across = (x, y) if pointing in ('right', 'left') else (y, x)
    if pointing in ('left', 'up'):
        along = 9 - along
    return colour if 2 <= along <= 6 and abs(across - 4.5) <= along - 1.5 else None


write(seva + 'CaptionButtons.bmp',
      true_colour(90, 10, lambda x, y: caption_glyph(x // 10, x % 10, y) or (255, 255, 255)))
