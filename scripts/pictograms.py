"""Anti-aliased pictograms of the editor's own commands, drawn from a few shapes in one palette and line
weight. Every pictogram is designed on a 16-unit square and scaled to the size asked for, so that one
drawing serves the 16, 20 and 32 pixel cells alike. A shape is a signed distance (negative inside, in
design units); a pixel takes the part of its width that lies inside, so edges come out smooth."""
import math

# One palette for every pictogram, the same family of colours as the theme the common commands use.
INK = (46, 52, 54)
DARK_GREY = (85, 87, 83)
GREY = (136, 138, 133)
LIGHT_GREY = (211, 215, 207)
PAPER = (238, 238, 236)
WHITE = (255, 255, 255)
BLUE = (52, 101, 164)
LIGHT_BLUE = (114, 159, 207)
DARK_BLUE = (32, 74, 135)
GREEN = (78, 154, 6)
LIGHT_GREEN = (138, 226, 52)
DARK_GREEN = (60, 110, 10)
RED = (204, 0, 0)
LIGHT_RED = (239, 41, 41)
ORANGE = (245, 121, 0)
YELLOW = (252, 233, 79)
DARK_YELLOW = (196, 160, 0)
PURPLE = (117, 80, 123)
SCREEN = (32, 40, 48)
DIGIT = (138, 226, 52)

LINE = 1.0  # the outline's weight in design units


# --- shapes: each a (distance function, bounding box) pair

def rect(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

    def distance(u, v):
        qx, qy = abs(u - cx) - hx + radius, abs(v - cy) - hy + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return distance, (x0, y0, x1, y1)


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry

    def distance(u, v):
        k = math.hypot((u - cx) / rx, (v - cy) / ry)
        return (k - 1.0) * min(rx, ry)
    return distance, (cx - rx, cy - ry, cx + rx, cy + ry)


def segment_distance(u, v, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / length))
    return math.hypot(u - ax - t * dx, v - ay - t * dy)


def polyline(points, width=LINE, closed=False):
    pairs = list(zip(points, points[1:] + (points[:1] if closed else [])))

    def distance(u, v):
        return min(segment_distance(u, v, a[0], a[1], b[0], b[1]) for a, b in pairs) - width / 2
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return distance, (min(xs) - width, min(ys) - width, max(xs) + width, max(ys) + width)


def line(x0, y0, x1, y1, width=LINE):
    return polyline([(x0, y0), (x1, y1)], width)


def polygon(points):
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(u, v):
        nearest = min(segment_distance(u, v, a[0], a[1], b[0], b[1]) for a, b in edges)
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > v) != (by > v) and u < ax + (v - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -nearest if inside else nearest
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return distance, (min(xs), min(ys), max(xs), max(ys))


def arc(cx, cy, radius, start, end, width=LINE):
    """An arc from angle start to end (degrees, counter-clockwise from three o'clock, y up)."""
    def distance(u, v):
        angle = math.degrees(math.atan2(cy - v, u - cx)) % 360
        span = (end - start) % 360
        if (angle - start) % 360 <= span:
            return abs(math.hypot(u - cx, v - cy) - radius) - width / 2
        ends = [(cx + radius * math.cos(math.radians(a)), cy - radius * math.sin(math.radians(a))) for a in (start, end)]
        return min(math.hypot(u - x, v - y) for x, y in ends) - width / 2
    return distance, (cx - radius - width, cy - radius - width, cx + radius + width, cy + radius + width)


def outline(shape, width=LINE):
    distance, (x0, y0, x1, y1) = shape
    return (lambda u, v: abs(distance(u, v)) - width / 2), (x0 - width, y0 - width, x1 + width, y1 + width)


def point_at(cx, cy, radius, angle):
    return cx + radius * math.cos(math.radians(angle)), cy - radius * math.sin(math.radians(angle))


# --- the canvas

class Canvas:
    """Straight (not premultiplied) colour and coverage of each pixel of one square image."""

    def __init__(self, size):
        self.size = size
        self.scale = size / 16.0
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]

    def paint(self, shape, colour, opacity=1.0):
        distance, (x0, y0, x1, y1) = shape
        s = self.scale
        left, top = max(0, int(math.floor(x0 * s)) - 1), max(0, int(math.floor(y0 * s)) - 1)
        right, bottom = min(self.size, int(math.ceil(x1 * s)) + 1), min(self.size, int(math.ceil(y1 * s)) + 1)
        for y in range(top, bottom):
            row = self.pixels[y]
            v = (y + 0.5) / s
            for x in range(left, right):
                cover = 0.5 - distance((x + 0.5) / s, v) * s
                if cover <= 0:
                    continue
                alpha = min(1.0, cover) * opacity
                r, g, b, a = row[x]
                out = alpha + a * (1 - alpha)
                if out <= 0:
                    continue
                keep = a * (1 - alpha) / out
                row[x] = (colour[0] * alpha / out + r * keep, colour[1] * alpha / out + g * keep,
                          colour[2] * alpha / out + b * keep, out)

    def fill(self, shape, colour, opacity=1.0):
        self.paint(shape, colour, opacity)

    def stroke(self, shape, colour, width=LINE):
        self.paint(outline(shape, width), colour)

    def framed(self, shape, face, edge=INK, width=LINE):
        self.fill(shape, face)
        self.stroke(shape, edge, width)

    def erase_around(self, shape, margin=0.8):
        """Clears a halo around a shape, so that a badge drawn there stands apart from what is under it."""
        distance, (x0, y0, x1, y1) = shape
        s = self.scale
        for y in range(max(0, int(y0 * s) - 3), min(self.size, int(math.ceil(y1 * s)) + 3)):
            for x in range(max(0, int(x0 * s) - 3), min(self.size, int(math.ceil(x1 * s)) + 3)):
                keep = min(1.0, max(0.0, distance((x + 0.5) / s, (y + 0.5) / s) * s - margin * s + 0.5))
                r, g, b, a = self.pixels[y][x]
                self.pixels[y][x] = (r, g, b, a * keep)


# --- pieces several pictograms share

SEGMENTS = {  # seven-segment digits: a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle
    '0': 'abcdef', '1': 'bc', '2': 'abged', '3': 'abgcd', '4': 'fgbc', '5': 'afgcd', '6': 'afgedc', '7': 'abc',
    '8': 'abcdefg', '9': 'abcdfg', 'A': 'abcefg', 'b': 'cdefg', 'C': 'adef', 'd': 'bcdeg', 'E': 'adefg',
    'F': 'aefg', 'H': 'bcefg', 'L': 'def', 'P': 'abefg', 'S': 'afgcd', 't': 'defg', 'o': 'cdeg', 'n': 'ceg',
}


def digits(c, text, x, y, width, height, colour, weight=1.0):
    """Seven-segment characters in a box of the given size each, side by side from (x, y); strokes one unit
    wide on half units stay sharp at 16 pixels."""
    for index, ch in enumerate(text):
        left = x + index * (width + 1.5)
        right, mid, bottom = left + width, y + height / 2, y + height
        ends = {'a': (left, y, right, y), 'b': (right, y, right, mid), 'c': (right, mid, right, bottom),
                'd': (left, bottom, right, bottom), 'e': (left, mid, left, bottom), 'f': (left, y, left, mid),
                'g': (left, mid, right, mid)}
        for segment in SEGMENTS.get(ch, ''):
            c.fill(line(*ends[segment], width=weight), colour)


def push_button(c, x0, y0, x1, y1, face=LIGHT_GREY, pressed=False):
    """A raised key: a light upper edge, a dark lower one, a face between."""
    c.fill(rect(x0, y0, x1, y1, 1.5), INK)
    c.fill(rect(x0 + 0.7, y0 + 0.7, x1 - 0.7, y1 - 0.7, 1.0), DARK_GREY if not pressed else WHITE)
    c.fill(rect(x0 + 0.7, y0 + 0.7, x1 - 1.3, y1 - 1.3, 1.0), WHITE if not pressed else DARK_GREY)
    c.fill(rect(x0 + 1.3, y0 + 1.3, x1 - 1.3, y1 - 1.3, 0.6), face)


def inset_field(c, x0, y0, x1, y1, face=WHITE):
    c.fill(rect(x0, y0, x1, y1, 0.6), GREY)
    c.fill(rect(x0 + 0.8, y0 + 0.8, x1, y1, 0.4), WHITE)
    c.fill(rect(x0 + 0.8, y0 + 0.8, x1 - 0.8, y1 - 0.8, 0.3), face)


def lamp(c, cx, cy, r, lit=YELLOW, rays=False):
    if rays:
        for angle in range(0, 360, 45):
            x0, y0 = point_at(cx, cy, r + 0.9, angle)
            x1, y1 = point_at(cx, cy, r + 2.3, angle)
            c.fill(line(x0, y0, x1, y1, 0.9), DARK_YELLOW)
    c.framed(ellipse(cx, cy, r), lit)
    c.fill(ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.35), WHITE, 0.8)


def screen_frame(c, x0, y0, x1, y1, face=LIGHT_BLUE):
    """A panel screen: a dark bezel around a coloured display."""
    c.fill(rect(x0, y0, x1, y1, 1.2), INK)
    c.fill(rect(x0 + 1.1, y0 + 1.1, x1 - 1.1, y1 - 1.1, 0.4), face)


def panel(c, x0=1.5, y0=2.5, x1=14.5, y1=13.5):
    """An operator panel: a grey case around a screen, with a key row."""
    c.framed(rect(x0, y0, x1, y1, 1.5), LIGHT_GREY)
    c.fill(rect(x0 + 1.8, y0 + 1.6, x1 - 1.8, y1 - 3.4, 0.4), SCREEN)
    c.fill(rect(x0 + 2.4, y0 + 2.2, x1 - 2.4, y0 + 3.6, 0.3), LIGHT_BLUE)
    for k in range(3):
        kx = x0 + 2.3 + k * (x1 - x0 - 4.6) / 2
        c.fill(ellipse(kx, y1 - 1.7, 0.7), (GREEN, YELLOW, RED)[k])


def arrow(c, x0, y0, x1, y1, colour=GREEN, width=1.6, head=2.6):
    """A shaft from (x0, y0) with a filled head at (x1, y1)."""
    angle = math.atan2(y1 - y0, x1 - x0)
    bx, by = x1 - head * math.cos(angle), y1 - head * math.sin(angle)
    c.fill(line(x0, y0, bx, by, width), colour)
    px, py = -math.sin(angle) * head * 0.75, math.cos(angle) * head * 0.75
    c.fill(polygon([(x1, y1), (bx + px, by + py), (bx - px, by - py)]), colour)


def curved_arrow(c, cx, cy, radius, start, end, colour=GREEN, width=1.4):
    c.fill(arc(cx, cy, radius, min(start, end), max(start, end), width), colour)
    hx, hy = point_at(cx, cy, radius, end)
    direction = 1 if end > start else -1
    tangent = math.radians(end + 90 * direction)
    tx, ty = math.cos(tangent), -math.sin(tangent)
    nx, ny = math.cos(math.radians(end)), -math.sin(math.radians(end))
    c.fill(polygon([(hx + tx * 2.4, hy + ty * 2.4), (hx + nx * 2.0, hy + ny * 2.0), (hx - nx * 2.0, hy - ny * 2.0)]),
           colour)


def sheet(c, x0=3, y0=1.5, x1=13, y1=14.5, lines=True):
    c.framed(polygon([(x0, y0), (x1 - 3, y0), (x1, y0 + 3), (x1, y1), (x0, y1)]), WHITE)
    c.fill(polygon([(x1 - 3, y0), (x1, y0 + 3), (x1 - 3, y0 + 3)]), LIGHT_GREY)
    if lines:
        for row in range(4):
            y = y0 + 5 + row * 2.2
            if y < y1 - 1:
                c.fill(line(x0 + 2, y, x1 - 2, y, 0.7), GREY)


def gear(c, cx, cy, r, colour=GREY):
    teeth = []
    for k in range(16):
        angle = k * 22.5
        radius = r if k % 2 == 0 else r * 0.72
        teeth.append(point_at(cx, cy, radius, angle - 11.25))
        teeth.append(point_at(cx, cy, radius, angle + 11.25))
    c.framed(polygon(teeth), colour, INK, 0.7)
    c.framed(ellipse(cx, cy, r * 0.32), WHITE, INK, 0.6)


def clock(c, cx, cy, r, face=WHITE):
    c.framed(ellipse(cx, cy, r), face)
    c.fill(line(cx, cy, cx, cy - r * 0.65, 0.9), INK)
    c.fill(line(cx, cy, cx + r * 0.5, cy + r * 0.1, 0.9), INK)


def bell(c, cx, cy, size, colour=YELLOW):
    s = size / 10.0
    c.framed(polygon([(cx - 4 * s, cy + 3 * s), (cx - 3 * s, cy + 1 * s), (cx - 3 * s, cy - 2 * s), (cx - 1.5 * s, cy - 4 * s),
                      (cx + 1.5 * s, cy - 4 * s), (cx + 3 * s, cy - 2 * s), (cx + 3 * s, cy + 1 * s), (cx + 4 * s, cy + 3 * s)]),
             colour)
    c.framed(ellipse(cx, cy + 4.2 * s, 1.1 * s), colour)


def lines_of_text(c, x0, y0, x1, rows, colour=GREY, gap=2.2, weight=0.8):
    for row in range(rows):
        c.fill(line(x0, y0 + row * gap, x1 - (row % 2) * 2, y0 + row * gap, weight), colour)


def letter_a(c, x0, y0, x1, y1, colour=INK, weight=1.5):
    mid = (x0 + x1) / 2
    c.fill(polyline([(x0, y1), (mid, y0), (x1, y1)], weight), colour)
    c.fill(line(x0 + (mid - x0) * 0.45, y0 + (y1 - y0) * 0.62, x1 - (x1 - mid) * 0.45, y0 + (y1 - y0) * 0.62, weight * 0.8),
           colour)


def chart_frame(c):
    c.framed(rect(1.5, 1.5, 14.5, 14.5, 0.8), WHITE)
    c.fill(line(3.5, 3, 3.5, 12.5, 0.8), INK)
    c.fill(line(3.5, 12.5, 13, 12.5, 0.8), INK)


def dial(c, cx, cy, r, needle_angle, scale=True):
    c.framed(ellipse(cx, cy, r), WHITE)
    if scale:
        c.fill(arc(cx, cy, r - 1.6, 20, 160, 1.0), GREEN)
        c.fill(arc(cx, cy, r - 1.6, 0, 20, 1.0), RED)
    nx, ny = point_at(cx, cy, r - 1.2, needle_angle)
    c.fill(line(cx, cy, nx, ny, 1.1), RED)
    c.fill(ellipse(cx, cy, 1.2), INK)


def table_grid(c, x0, y0, x1, y1, rows, columns, header=LIGHT_BLUE):
    c.framed(rect(x0, y0, x1, y1), WHITE, INK, 0.8)
    c.fill(rect(x0 + 0.4, y0 + 0.4, x1 - 0.4, y0 + (y1 - y0) / rows), header)
    for row in range(1, rows):
        y = y0 + row * (y1 - y0) / rows
        c.fill(line(x0, y, x1, y, 0.6), GREY)
    for column in range(1, columns):
        x = x0 + column * (x1 - x0) / columns
        c.fill(line(x, y0, x, y1, 0.6), GREY)


class Placed:
    """A canvas seen through a move and a scale, so that a pictogram can be drawn small in a corner."""

    def __init__(self, canvas, dx, dy, k):
        self.canvas, self.dx, self.dy, self.k = canvas, dx, dy, k
        self.scale = canvas.scale * k

    def _place(self, shape):
        distance, (x0, y0, x1, y1) = shape
        dx, dy, k = self.dx, self.dy, self.k
        return ((lambda u, v: distance((u - dx) / k, (v - dy) / k) * k),
                (x0 * k + dx, y0 * k + dy, x1 * k + dx, y1 * k + dy))

    def paint(self, shape, colour, opacity=1.0):
        self.canvas.paint(self._place(shape), colour, opacity)

    def fill(self, shape, colour, opacity=1.0):
        self.paint(shape, colour, opacity)

    def stroke(self, shape, colour, width=LINE):
        self.paint(outline(shape, width), colour)

    def framed(self, shape, face, edge=INK, width=LINE):
        self.fill(shape, face)
        self.stroke(shape, edge, width)

    def erase_around(self, shape, margin=0.8):
        self.canvas.erase_around(self._place(shape), margin * self.k)


PICTOGRAMS = {}


def pictogram(name):
    def register(draw):
        PICTOGRAMS[name] = draw
        return draw
    return register


def draw(name, canvas):
    PICTOGRAMS[name](canvas)


def badge(name, canvas):
    """A pictogram drawn small over the lower right corner of what is there, with a clear edge around it."""
    corner = Placed(canvas, 6.5, 6.5, 9.5 / 16)
    corner.erase_around(rect(0.5, 0.5, 15.5, 15.5, 3), 1.2)
    PICTOGRAMS[name](corner)


# --- the parts

@pictogram('bit_button')
def _(c):
    push_button(c, 1.5, 3, 14.5, 13)
    c.fill(rect(4.5, 6.5, 11.5, 9.5, 0.5), GREEN)


@pictogram('word_button')
def _(c):
    push_button(c, 1, 3, 15, 13)
    digits(c, '12', 4.5, 5.5, 3, 5, BLUE)


@pictogram('screen_button')
def _(c):
    push_button(c, 1, 3, 15, 13)
    arrow(c, 4, 8, 12.2, 8, BLUE, 1.6, 3.2)


@pictogram('print_button')
def _(c):
    push_button(c, 1, 3, 15, 13)
    c.framed(rect(4.5, 7, 11.5, 10.5, 0.5), GREY, INK, 0.7)
    c.framed(rect(5.8, 5, 10.2, 7.2), WHITE, INK, 0.6)
    c.fill(rect(5.8, 9.6, 10.2, 11), WHITE)


@pictogram('key_button')
def _(c):
    push_button(c, 2.5, 2.5, 13.5, 13.5, PAPER)
    c.fill(polyline([(5.5, 11), (8, 5), (10.5, 11)], 1.3), INK)
    c.fill(line(6.5, 9, 9.5, 9, 1.1), INK)


@pictogram('multi_button')
def _(c):
    push_button(c, 4, 1, 15, 9, LIGHT_GREY)
    push_button(c, 1, 6, 12, 15, LIGHT_BLUE)
    c.fill(rect(4, 9.5, 9, 11.5, 0.4), WHITE)


@pictogram('toggle_button')
def _(c):
    push_button(c, 1, 3, 15, 13)
    c.fill(rect(3.3, 5.3, 8, 10.7, 0.6), GREEN)
    c.fill(rect(8, 5.3, 12.7, 10.7, 0.6), DARK_GREY)


@pictogram('selector_switch')
def _(c):
    c.framed(rect(1, 1.5, 15, 14.5, 1.5), LIGHT_GREY)
    for angle in (135, 45):
        x0, y0 = point_at(8, 9, 4.6, angle)
        x1, y1 = point_at(8, 9, 6.4, angle)
        c.fill(line(x0, y0, x1, y1, 1.2), (GREEN, RED)[angle == 45])
    c.framed(ellipse(8, 9, 4), DARK_GREY)
    # the knob's bar, turned to the right-hand position
    ends = [point_at(8, 9, 3.6, 45), point_at(8, 9, 3.6, 225)]
    c.fill(line(ends[0][0], ends[0][1], ends[1][0], ends[1][1], 1.8), WHITE)
    c.fill(ellipse(ends[0][0], ends[0][1], 0.8), RED)


@pictogram('potentiometer')
def _(c):
    c.fill(arc(8, 9, 6.5, -30, 210, 1.0), GREEN)
    c.framed(ellipse(8, 9, 4.5), GREY)
    c.framed(ellipse(8, 9, 3.2), LIGHT_GREY, DARK_GREY, 0.6)
    x, y = point_at(8, 9, 3.0, 60)
    c.fill(line(8, 9, x, y, 1.2), INK)


@pictogram('lamp')
def _(c):
    lamp(c, 8, 8, 4.3, YELLOW, rays=True)


@pictogram('multi_lamp')
def _(c):
    c.framed(rect(4.5, 0.5, 11.5, 15.5, 2), DARK_GREY)
    lamp(c, 8, 3.6, 2.1, RED)
    lamp(c, 8, 8, 2.1, YELLOW)
    lamp(c, 8, 12.4, 2.1, LIGHT_GREEN)


@pictogram('numeric_display')
def _(c):
    c.framed(rect(0.5, 3.5, 15.5, 12.5, 0.8), SCREEN)
    digits(c, '123', 2.5, 5.5, 3, 5, DIGIT)


@pictogram('numeric_input')
def _(c):
    inset_field(c, 0.5, 3.5, 15.5, 12.5)
    digits(c, '12', 2.5, 5.5, 3, 5, INK)
    c.fill(line(12.5, 4.5, 12.5, 11.5, 1.0), BLUE)


@pictogram('char_input')
def _(c):
    inset_field(c, 0.5, 3.5, 15.5, 12.5)
    letter_a(c, 2.6, 5.2, 7.2, 10.8, INK, 1.2)
    c.fill(ellipse(9.5, 9.2, 1.6), INK)
    c.fill(ellipse(9.5, 9.2, 0.8), WHITE)
    c.fill(line(10.8, 7.5, 10.8, 10.8, 0.8), INK)
    c.fill(line(13, 5, 13, 11, 0.9), BLUE)


@pictogram('picture_display')
def _(c):
    c.framed(rect(1, 2, 15, 14, 0.6), WHITE)
    c.fill(rect(2.3, 3.3, 13.7, 12.7), LIGHT_BLUE)
    c.fill(polygon([(2.3, 12.7), (6.5, 7), (9.5, 10.5), (11.5, 8.5), (13.7, 12.7)]), GREEN)
    c.fill(ellipse(11, 5.5, 1.3), YELLOW)
    c.fill(polygon([(10, 15.5), (15.5, 10), (15.5, 15.5)]), ORANGE)


@pictogram('video_display')
def _(c):
    screen_frame(c, 0.5, 2.5, 15.5, 13.5, SCREEN)
    c.fill(polygon([(6, 5), (11.5, 8), (6, 11)]), WHITE)


@pictogram('message_display')
def _(c):
    c.framed(rect(0.5, 3, 15.5, 13, 0.8), WHITE)
    c.fill(rect(1.3, 3.8, 14.7, 6, 0.3), LIGHT_BLUE)
    lines_of_text(c, 3, 8.2, 13, 2, INK, 2.6, 0.9)


@pictogram('message_switch')
def _(c):
    push_button(c, 0.5, 3, 15.5, 13, PAPER)
    lines_of_text(c, 3.5, 6.6, 12.5, 2, INK, 2.6, 0.9)


@pictogram('alarm_list')
def _(c):
    c.framed(rect(1, 1.5, 15, 14.5, 0.6), WHITE)
    for row, colour in enumerate((RED, ORANGE, RED)):
        y = 4.3 + row * 3.6
        c.fill(rect(2.5, y - 1.1, 4.7, y + 1.1, 0.4), colour)
        c.fill(line(6, y, 13.5, y, 0.9), INK)


@pictogram('alarm_log')
def _(c):
    c.framed(rect(1, 1.5, 12, 14.5, 0.6), WHITE)
    lines_of_text(c, 3, 4.5, 10, 4, GREY, 2.5, 0.9)
    bell(c, 11.5, 10.5, 7, RED)


@pictogram('calendar')
def _(c):
    c.framed(rect(1.5, 2.5, 14.5, 14.5, 0.8), WHITE)
    c.fill(rect(2, 3, 14, 6, 0.4), RED)
    for row in range(3):
        for column in range(4):
            c.fill(rect(3 + column * 2.8, 7.5 + row * 2.2, 4.6 + column * 2.8, 8.7 + row * 2.2), GREY)
    c.fill(rect(5.8, 9.7, 7.4, 10.9), BLUE)
    c.fill(line(5, 1, 5, 4, 1.1), INK)
    c.fill(line(11, 1, 11, 4, 1.1), INK)


@pictogram('bar_graph')
def _(c):
    chart_frame(c)
    for column, (height, colour) in enumerate(((5, BLUE), (8, GREEN), (3.5, ORANGE))):
        x = 5 + column * 2.8
        c.framed(rect(x, 12.5 - height, x + 2, 12.5), colour, INK, 0.5)


@pictogram('trend_chart')
def _(c):
    chart_frame(c)
    c.fill(polyline([(4, 10.5), (6.5, 7.5), (8.5, 9), (10.5, 5), (13, 6.5)], 1.2), RED)
    c.fill(polyline([(4, 11.5), (7, 10.8), (10, 11), (13, 9.5)], 1.0), BLUE)


@pictogram('pie_chart')
def _(c):
    c.framed(ellipse(8, 8, 6.5), BLUE)
    c.fill(polygon([(8, 8), (8, 1.5)] + [point_at(8, 8, 6.5, a) for a in range(90, -1, -10)]), ORANGE)
    c.fill(polygon([(8, 8)] + [point_at(8, 8, 6.5, a) for a in range(0, -91, -10)]), GREEN)
    c.stroke(ellipse(8, 8, 6.5), INK)
    c.fill(line(8, 8, 8, 1.5, 0.7), INK)
    c.fill(line(8, 8, 14.5, 8, 0.7), INK)
    c.fill(line(8, 8, 8, 14.5, 0.7), INK)


@pictogram('meter')
def _(c):
    dial(c, 8, 9, 6.5, 125)
    c.fill(rect(3, 13.5, 13, 15, 0.5), DARK_GREY)


@pictogram('bit_command')
def _(c):
    gear(c, 6, 6, 5)
    c.framed(rect(8.5, 9.5, 15, 15, 0.6), GREEN, INK, 0.8)
    c.fill(rect(10.3, 11.3, 13.2, 13.2), WHITE)


@pictogram('word_command')
def _(c):
    gear(c, 6, 6, 5)
    c.framed(rect(6.5, 9.5, 15.5, 15.5, 0.6), SCREEN, INK, 0.8)
    digits(c, '1', 10.5, 10.5, 2, 3.5, DIGIT)


@pictogram('screen_command')
def _(c):
    gear(c, 6, 6, 5)
    screen_frame(c, 7.5, 8.5, 15.5, 15, LIGHT_BLUE)
    arrow(c, 9, 11.7, 14, 11.7, WHITE, 1.1, 2)


@pictogram('print_command')
def _(c):
    gear(c, 6, 6, 5)
    c.framed(rect(7.5, 10, 15.5, 14), GREY, INK, 0.8)
    c.framed(rect(9, 8, 14, 10.3), WHITE, INK, 0.6)
    c.fill(rect(9, 13, 14, 15.5), WHITE)
    c.stroke(rect(9, 13, 14, 15.5), INK, 0.6)


@pictogram('script_command')
def _(c):
    gear(c, 6, 6, 5)
    c.framed(rect(7, 8.5, 15.5, 15.5, 0.5), PAPER, INK, 0.8)
    c.fill(polyline([(10, 10.5), (8.6, 12), (10, 13.5)], 0.8), BLUE)
    c.fill(polyline([(12.5, 10.5), (13.9, 12), (12.5, 13.5)], 0.8), BLUE)


@pictogram('multi_command')
def _(c):
    gear(c, 6, 6, 5)
    for k in range(3):
        c.framed(rect(7.5 + k, 8 + k * 2.3, 15.5, 10 + k * 2.3, 0.4), (GREEN, YELLOW, LIGHT_BLUE)[k], INK, 0.6)


@pictogram('timer')
def _(c):
    c.fill(rect(6.5, 0.5, 9.5, 2.5), INK)
    clock(c, 8, 9, 6)
    c.fill(polygon([(8, 9), (8, 4)] + [point_at(8, 9, 5, a) for a in range(90, -31, -15)]), LIGHT_GREEN, 0.8)
    c.fill(line(8, 9, 8, 4.5, 1.0), INK)


# --- the groups of parts (the ribbon's large buttons)

@pictogram('group_switches')
def _(c):
    push_button(c, 0.5, 1.5, 9.5, 8.5)
    c.fill(rect(3, 4, 7, 6, 0.3), GREEN)
    push_button(c, 6.5, 7.5, 15.5, 14.5, LIGHT_BLUE)


@pictogram('group_lamps')
def _(c):
    lamp(c, 5, 5.5, 3.5, YELLOW)
    lamp(c, 10.5, 10.5, 3.5, LIGHT_GREEN)


@pictogram('group_data')
def _(c):
    c.framed(rect(0.5, 1, 13, 7.5, 0.6), SCREEN)
    digits(c, '12', 2.5, 2.5, 2.5, 3.5, DIGIT)
    inset_field(c, 3, 8.5, 15.5, 15)
    letter_a(c, 5, 9.6, 8.5, 13.8, INK, 1.0)


@pictogram('group_graphs')
def _(c):
    chart_frame(c)
    for column, height in enumerate((4, 7, 5)):
        c.framed(rect(5 + column * 2.8, 12.5 - height, 7 + column * 2.8, 12.5), LIGHT_BLUE, INK, 0.5)
    c.fill(polyline([(4.5, 8), (8, 4), (10.5, 6), (13.5, 2.8)], 1.1), RED)


@pictogram('group_commands')
def _(c):
    gear(c, 7, 7, 6.2)
    arrow(c, 8.5, 13.5, 15, 13.5, GREEN, 1.5, 2.8)


# --- figures and their attributes

@pictogram('figures')
def _(c):
    c.fill(line(1.5, 14, 8, 2, 1.2), BLUE)
    c.framed(rect(6, 7, 14.5, 14.5), LIGHT_BLUE)
    c.framed(ellipse(11, 5.5, 3.8), YELLOW)


@pictogram('picture')
def _(c):
    c.framed(rect(1, 2, 15, 14, 0.5), WHITE)
    c.fill(rect(2.3, 3.3, 13.7, 12.7), LIGHT_BLUE)
    c.fill(polygon([(2.3, 12.7), (6.5, 7), (9.5, 10.5), (11.5, 8.5), (13.7, 12.7)]), GREEN)
    c.fill(ellipse(11, 5.5, 1.3), YELLOW)


@pictogram('text_figure')
def _(c):
    letter_a(c, 2, 2, 12, 14, BLUE, 2.2)
    c.fill(line(13.5, 4, 13.5, 14, 0.9), INK)


@pictogram('line')
def _(c):
    c.fill(line(2, 14, 14, 2, 1.3), INK)


@pictogram('polyline')
def _(c):
    c.fill(polyline([(1.5, 13.5), (5, 4), (9.5, 11), (14.5, 2.5)], 1.3), INK)


@pictogram('polygon')
def _(c):
    c.framed(polygon([(2, 13.5), (3.5, 3), (10, 2), (14.5, 9), (9, 14)]), LIGHT_BLUE)


@pictogram('rectangle')
def _(c):
    c.framed(rect(1.5, 3, 14.5, 13), LIGHT_BLUE)


@pictogram('ellipse')
def _(c):
    c.framed(ellipse(8, 8, 6.8, 5), LIGHT_BLUE)


@pictogram('arc')
def _(c):
    c.fill(arc(8, 10, 6, 0, 180, 1.3), INK)


@pictogram('pie')
def _(c):
    c.framed(polygon([(8, 8)] + [point_at(8, 8, 6.5, a) for a in range(30, 331, 10)]), LIGHT_BLUE)


def regular(c, sides, rotation=90, face=LIGHT_BLUE):
    c.framed(polygon([point_at(8, 8, 6.6, rotation + k * 360 / sides) for k in range(sides)]), face)


for _sides, _name, _turn in ((3, 'triangle', 90), (4, 'diamond', 90), (5, 'pentagon', 90), (6, 'hexagon', 0),
                             (8, 'octagon', 22.5)):
    PICTOGRAMS[_name] = (lambda sides, turn: lambda c: regular(c, sides, turn))(_sides, _turn)


@pictogram('paint')
def _(c):
    c.framed(polygon([(2, 8), (7, 3), (12.5, 8.5), (7.5, 13.5)]), LIGHT_GREY)
    c.fill(polygon([(2.8, 8.6), (12, 9), (7.5, 13)]), BLUE)
    c.fill(polygon([(12.5, 8.5), (14.5, 12.5), (13.5, 14), (12.2, 12.5)]), BLUE)


@pictogram('select')
def _(c):
    c.framed(polygon([(4, 1.5), (4, 13), (6.8, 10.4), (8.8, 14.8), (10.6, 14), (8.6, 9.8), (12.3, 9.6)]), WHITE)


def line_type(c, pattern):
    x = 1.0
    index = 0
    while x < 15:
        length = pattern[index % len(pattern)]
        if index % 2 == 0:
            c.fill(line(x, 8, min(x + length, 15), 8, 1.4), INK)
        x += length
        index += 1


for _name, _pattern in (('line_solid', (14, 1)), ('line_dash', (3.5, 1.8)), ('line_dot', (0.1, 1.9)),
                        ('line_dash_dot', (3.5, 1.6, 0.1, 1.6))):
    PICTOGRAMS[_name] = (lambda pattern: lambda c: line_type(c, pattern))(_pattern)

for _width in range(6):
    PICTOGRAMS['line_width_%d' % _width] = (lambda w: lambda c: c.fill(line(1.5, 8, 14.5, 8, 1.0 + w * 0.7), INK))(
        _width)


@pictogram('fill_pattern')
def _(c):
    c.framed(rect(1.5, 1.5, 14.5, 14.5), WHITE)
    for k in range(1, 8):  # rising hatches inside the frame, 3.2 units apart
        a = 2.3 + k * 3.2
        x0, y0 = (2.3, a) if a <= 13.7 else (a - 11.4, 13.7)
        x1, y1 = (a - 0.0, 2.3) if a <= 13.7 else (13.7, a - 11.4)
        c.fill(line(x0, y0, x1, y1, 0.8), BLUE)


@pictogram('line_colour')
def _(c):
    c.fill(line(2, 10, 10, 2, 1.6), INK)
    c.framed(rect(1, 12, 15, 15), RED, INK, 0.6)


@pictogram('fill_colour')
def _(c):
    c.framed(rect(2, 1.5, 12, 10.5, 0.4), LIGHT_GREY)
    c.fill(rect(2.5, 5, 11.5, 10), BLUE)
    c.framed(rect(1, 12, 15, 15), BLUE, INK, 0.6)


def text_effect(c, effect):
    if effect == 1:
        letter_a(c, 3.5, 3.5, 13.5, 14.5, GREY, 2.2)
        letter_a(c, 2, 2, 12, 13, BLUE, 2.2)
    elif effect == 2:
        letter_a(c, 2.5, 2, 13.5, 14, INK, 3.2)
        letter_a(c, 2.5, 2, 13.5, 14, WHITE, 1.6)
    else:
        letter_a(c, 3, 3, 13.5, 14.5, INK, 2.2)
        letter_a(c, 2, 2, 12.5, 13.5, WHITE, 2.2)
        letter_a(c, 2.5, 2.5, 13, 14, LIGHT_BLUE, 1.4)


for _effect in (1, 2, 3):
    PICTOGRAMS['text_effect_%d' % _effect] = (lambda e: lambda c: text_effect(c, e))(_effect)

for _name, _colour in (('text_colour_14', RED), ('text_colour_15', GREEN), ('text_colour_16', BLUE)):
    PICTOGRAMS[_name] = (lambda colour: lambda c: (letter_a(c, 3, 1.5, 13, 11.5, INK, 1.9),
                                                  c.framed(rect(1.5, 12.5, 14.5, 15.5), colour, INK, 0.6)))(_colour)


@pictogram('text_autosize')
def _(c):
    c.stroke(rect(1.5, 3, 14.5, 13), BLUE, 0.8)
    letter_a(c, 4, 4.5, 12, 11.5, INK, 1.6)
    for x, direction in ((1.5, -1), (14.5, 1)):
        c.fill(polygon([(x + direction * 1.4, 8), (x, 6.5), (x, 9.5)]), BLUE)


# --- order, grouping, alignment and turning

@pictogram('bring_front')
def _(c):
    c.framed(rect(1.5, 1.5, 10, 10), LIGHT_GREY)
    c.framed(rect(6, 6, 14.5, 14.5), LIGHT_BLUE)


@pictogram('send_back')
def _(c):
    c.framed(rect(1.5, 1.5, 10, 10), LIGHT_BLUE)
    c.framed(rect(6, 6, 14.5, 14.5), LIGHT_GREY)
    c.fill(rect(6.6, 6.6, 10, 10), LIGHT_BLUE)
    c.stroke(rect(6, 6, 14.5, 14.5), GREY, 0.6)


@pictogram('group')
def _(c):
    c.stroke(rect(1, 1, 15, 15), BLUE, 0.7)
    for x, y in ((1, 1), (13.5, 1), (1, 13.5), (13.5, 13.5)):
        c.framed(rect(x - 0.5, y - 0.5, x + 2, y + 2), WHITE, BLUE, 0.6)
    c.framed(rect(3.5, 3.5, 9, 9), LIGHT_GREY)
    c.framed(ellipse(10, 10, 3), YELLOW)


@pictogram('ungroup')
def _(c):
    c.framed(rect(1, 1, 7.5, 7.5), LIGHT_GREY)
    c.framed(ellipse(11.5, 11.5, 3.5), YELLOW)
    for x, y in ((0.5, 0.5), (6, 6), (8, 8), (13.5, 13.5)):
        c.framed(rect(x, y, x + 2, y + 2), WHITE, BLUE, 0.6)


def aligned(c, side):
    horizontal = side in ('left', 'right', 'centre_h')
    guide = {'left': 1.5, 'right': 14.5, 'top': 1.5, 'bottom': 14.5, 'centre_h': 8, 'centre_v': 8}[side]
    for row, (thickness, length) in enumerate(((3, 8), (3, 12.5))):
        offset = 3 + row * 6
        if side in ('left', 'top'):
            start = guide + 1
        elif side in ('right', 'bottom'):
            start = guide - 1 - length
        else:
            start = guide - length / 2
        box = rect(start, offset, start + length, offset + thickness) if horizontal else \
            rect(offset, start, offset + thickness, start + length)
        c.framed(box, LIGHT_BLUE, INK, 0.7)
    guide_line = line(guide, 0.5, guide, 15.5, 1.0) if horizontal else line(0.5, guide, 15.5, guide, 1.0)
    c.fill(guide_line, RED)


for _side in ('left', 'right', 'top', 'bottom', 'centre_h', 'centre_v'):
    PICTOGRAMS['align_' + _side] = (lambda side: lambda c: aligned(c, side))(_side)


def distributed(c, horizontal):
    for k in range(3):
        a = 1.5 + k * 5
        c.framed(rect(a, 4, a + 3, 12) if horizontal else rect(4, a, 12, a + 3), LIGHT_BLUE, INK, 0.7)
    for k in range(2):
        a = 4.5 + k * 5
        c.fill(line(a + 0.3, 14, a + 1.7, 14, 0.8) if horizontal else line(14, a + 0.3, 14, a + 1.7, 0.8), RED)


PICTOGRAMS['distribute_h'] = lambda c: distributed(c, True)
PICTOGRAMS['distribute_v'] = lambda c: distributed(c, False)


@pictogram('rotate_right')
def _(c):
    c.framed(rect(2, 7, 9, 14), LIGHT_BLUE)
    curved_arrow(c, 8, 8, 5.5, 150, 30, GREEN, 1.4)


@pictogram('rotate_left')
def _(c):
    c.framed(rect(7, 7, 14, 14), LIGHT_BLUE)
    curved_arrow(c, 8, 8, 5.5, 30, 150, GREEN, 1.4)


@pictogram('flip_horizontal')
def _(c):
    c.framed(polygon([(1, 13), (6.8, 3), (6.8, 13)]), LIGHT_BLUE)
    c.stroke(polygon([(15, 13), (9.2, 3), (9.2, 13)]), INK, 0.8)
    c.fill(line(8, 0.5, 8, 15.5, 0.8), RED)


@pictogram('flip_vertical')
def _(c):
    c.framed(polygon([(3, 1), (13, 6.8), (3, 6.8)]), LIGHT_BLUE)
    c.stroke(polygon([(3, 15), (13, 9.2), (3, 9.2)]), INK, 0.8)
    c.fill(line(0.5, 8, 15.5, 8, 0.8), RED)


def same_size(c, horizontal):
    if horizontal:
        c.framed(rect(2, 2, 14, 6), LIGHT_BLUE, INK, 0.8)
        c.framed(rect(2, 9, 14, 13), LIGHT_BLUE, INK, 0.8)
        arrow(c, 8, 15, 14.5, 15, RED, 0.9, 1.8)
        arrow(c, 8, 15, 1.5, 15, RED, 0.9, 1.8)
    else:
        c.framed(rect(2, 2, 6, 14), LIGHT_BLUE, INK, 0.8)
        c.framed(rect(9, 2, 13, 14), LIGHT_BLUE, INK, 0.8)
        arrow(c, 15, 8, 15, 14.5, RED, 0.9, 1.8)
        arrow(c, 15, 8, 15, 1.5, RED, 0.9, 1.8)


PICTOGRAMS['same_width'] = lambda c: same_size(c, True)
PICTOGRAMS['same_height'] = lambda c: same_size(c, False)


@pictogram('width')
def _(c):
    c.fill(line(1.5, 3, 1.5, 13, 1.0), INK)
    c.fill(line(14.5, 3, 14.5, 13, 1.0), INK)
    arrow(c, 8, 8, 13.5, 8, BLUE, 1.2, 2.6)
    arrow(c, 8, 8, 2.5, 8, BLUE, 1.2, 2.6)


@pictogram('height')
def _(c):
    c.fill(line(3, 1.5, 13, 1.5, 1.0), INK)
    c.fill(line(3, 14.5, 13, 14.5, 1.0), INK)
    arrow(c, 8, 8, 8, 13.5, BLUE, 1.2, 2.6)
    arrow(c, 8, 8, 8, 2.5, BLUE, 1.2, 2.6)


@pictogram('layout')
def _(c):
    aligned(c, 'left')


# --- screens and the project

@pictogram('screen')
def _(c):
    screen_frame(c, 1, 2, 15, 14)


@pictogram('screen_base')
def _(c):
    screen_frame(c, 1, 2, 15, 14)
    c.fill(rect(2.1, 3.1, 13.9, 5), BLUE)


@pictogram('screen_popup')
def _(c):
    screen_frame(c, 1, 2, 12, 11, LIGHT_GREY)
    c.framed(rect(5, 6, 15, 14.5, 0.5), WHITE, INK, 0.9)
    c.fill(rect(5.4, 6.4, 14.6, 8.2), BLUE)


@pictogram('screen_library')
def _(c):
    screen_frame(c, 1, 2, 15, 14)
    for k, colour in enumerate((RED, GREEN, ORANGE)):
        c.framed(rect(3.5 + k * 3, 5, 5.5 + k * 3, 12), colour, INK, 0.6)


@pictogram('screen_new')
def _(c):
    screen_frame(c, 1, 2, 15, 14)
    badge('star', c)


@pictogram('screen_open')
def _(c):
    screen_frame(c, 1, 2, 15, 14)
    badge('folder', c)


@pictogram('screen_next')
def _(c):
    screen_frame(c, 1, 2, 15, 14, LIGHT_GREY)
    arrow(c, 3.5, 8, 12.5, 8, GREEN, 1.8, 3.4)


@pictogram('screen_previous')
def _(c):
    screen_frame(c, 1, 2, 15, 14, LIGHT_GREY)
    arrow(c, 12.5, 8, 3.5, 8, GREEN, 1.8, 3.4)


@pictogram('screen_window')
def _(c):
    c.framed(rect(1, 1.5, 15, 14.5, 0.5), WHITE)
    c.fill(rect(1.5, 2, 14.5, 4.2), BLUE)
    screen_frame(c, 3.5, 6, 12.5, 12.5)


@pictogram('screens_close_all')
def _(c):
    screen_frame(c, 4, 1, 15, 10, LIGHT_GREY)
    screen_frame(c, 1, 5, 12, 14)
    badge('cross', c)


@pictogram('panel_new')
def _(c):
    panel(c)
    badge('star', c)


@pictogram('panel_receive')
def _(c):
    panel(c, 1, 1, 11, 10)
    arrow(c, 11.5, 8, 11.5, 15, GREEN, 1.8, 3.2)


@pictogram('panel')
def _(c):
    panel(c)


@pictogram('project_settings')
def _(c):
    panel(c, 1, 1, 12, 11)
    badge('gear', c)


@pictogram('project_number')
def _(c):
    c.framed(rect(1, 2, 15, 14, 1), WHITE)
    c.fill(line(5.5, 4, 4.5, 12, 1.1), BLUE)
    c.fill(line(10.5, 4, 9.5, 12, 1.1), BLUE)
    c.fill(line(3, 6.5, 12.5, 6.5, 1.1), BLUE)
    c.fill(line(2.5, 9.5, 12, 9.5, 1.1), BLUE)


@pictogram('global_script')
def _(c):
    sheet(c, 2, 1, 13, 15, False)
    c.fill(polyline([(6.5, 5), (4, 8), (6.5, 11)], 1.1), BLUE)
    c.fill(polyline([(8.5, 5), (11, 8), (8.5, 11)], 1.1), BLUE)


@pictogram('operation_log')
def _(c):
    c.framed(rect(2, 1, 12.5, 15, 0.6), PAPER)
    lines_of_text(c, 4, 4, 10.5, 4, GREY, 2.5, 0.9)
    c.fill(line(9, 14, 14.8, 7, 1.8), ORANGE)
    c.fill(polygon([(8.4, 15.2), (8.6, 13.3), (9.8, 14.2)]), INK)


@pictogram('trend_channels')
def _(c):
    chart_frame(c)
    c.fill(polyline([(4, 10), (6.5, 6.5), (9, 9), (12.5, 4)], 1.1), RED)
    c.fill(polyline([(4, 11.5), (7, 9.5), (10, 11), (13, 8)], 1.1), GREEN)


@pictogram('recipes')
def _(c):
    table_grid(c, 1, 2, 15, 14, 4, 3)


@pictogram('messages_update')
def _(c):
    c.framed(rect(1, 1.5, 12, 12, 0.6), WHITE)
    lines_of_text(c, 3, 4.5, 10, 3, INK, 2.5, 0.9)
    badge('refresh', c)


@pictogram('messages_edit')
def _(c):
    c.framed(rect(1, 1.5, 12, 12, 0.6), WHITE)
    lines_of_text(c, 3, 4.5, 10, 3, INK, 2.5, 0.9)
    badge('pencil', c)


@pictogram('user_security')
def _(c):
    c.framed(ellipse(6, 4.5, 3), LIGHT_GREY)
    c.framed(polygon([(0.8, 14), (1.8, 9), (6, 8), (10.2, 9), (11, 14)]), LIGHT_BLUE)
    badge('lock', c)


@pictogram('movie_settings')
def _(c):
    draw('video_display', c)
    badge('gear', c)


@pictogram('movie_player')
def _(c):
    c.framed(rect(1, 3, 15, 13, 0.6), INK)
    for x in (2, 5, 8, 11, 14):
        c.fill(rect(x - 0.6, 3.8, x + 0.6, 5), WHITE)
        c.fill(rect(x - 0.6, 11, x + 0.6, 12.2), WHITE)
    c.fill(polygon([(6, 6), (11, 8), (6, 10)]), YELLOW)


# --- transfer and communication

@pictogram('transfer')
def _(c):
    panel(c, 6, 3, 15.5, 13)
    c.framed(rect(0.5, 2, 6, 9), LIGHT_GREY, INK, 0.8)
    c.fill(rect(1.4, 3, 5.1, 7), LIGHT_BLUE)
    arrow(c, 2, 12.5, 9.5, 12.5, GREEN, 1.6, 2.8)


@pictogram('transfer_project')
def _(c):
    panel(c, 6, 1, 15.5, 11)
    c.framed(rect(0.5, 6, 7.5, 15, 0.4), YELLOW, INK, 0.8)
    arrow(c, 4, 10.5, 12, 10.5, GREEN, 1.6, 2.8)


@pictogram('trigger_condition')
def _(c):
    c.framed(polygon([(8, 1), (15, 14), (1, 14)]), YELLOW)
    c.fill(polygon([(9, 3.5), (5.5, 9.5), (8, 9.5), (7, 13), (10.5, 7.5), (8, 7.5)]), INK)


@pictogram('device_operations')
def _(c):
    c.framed(rect(1, 3, 12, 13, 0.8), LIGHT_GREY)
    for k in range(3):
        c.fill(rect(2.8 + k * 3, 5, 4.5 + k * 3, 7), GREEN if k != 1 else RED)
    c.fill(line(2.5, 10, 10.5, 10, 0.9), GREY)
    badge('gear', c)


@pictogram('device_list')
def _(c):
    for k in range(3):
        y = 2 + k * 4.5
        c.framed(rect(1, y, 5, y + 3), LIGHT_GREY, INK, 0.7)
        c.fill(line(6.5, y + 1.5, 15, y + 1.5, 1.0), INK)


@pictogram('compare')
def _(c):
    sheet(c, 1, 1, 9, 12)
    sheet(c, 7, 4, 15, 15)
    c.fill(line(9, 8, 13, 8, 0.9), RED)
    c.fill(line(9, 11, 13, 11, 0.9), GREEN)


@pictogram('compare_panel')
def _(c):
    sheet(c, 1, 1, 8.5, 12)
    panel(c, 7, 5, 15.5, 15)


@pictogram('panel_settings')
def _(c):
    panel(c, 1, 1, 13, 12)
    badge('gear', c)


@pictogram('port')
def _(c):
    c.framed(polygon([(1, 4), (15, 4), (13, 12), (3, 12)]), LIGHT_GREY)
    for k in range(5):
        c.fill(ellipse(3.7 + k * 2.15, 6.6, 0.7), INK)
    for k in range(4):
        c.fill(ellipse(4.8 + k * 2.15, 9.4, 0.7), INK)


@pictogram('port_settings')
def _(c):
    draw('port', c)
    badge('gear', c)


@pictogram('connection_test')
def _(c):
    c.framed(rect(0.5, 5, 5, 11, 0.5), LIGHT_GREY, INK, 0.8)
    c.framed(rect(11, 5, 15.5, 11, 0.5), LIGHT_GREY, INK, 0.8)
    c.fill(line(5, 8, 11, 8, 1.0), INK)
    badge('check', c)


@pictogram('panel_clock')
def _(c):
    panel(c, 1, 1, 13, 12)
    corner = Placed(c, 6.5, 6.5, 9.5 / 16)
    corner.erase_around(ellipse(8, 8, 7), 1.2)
    clock(corner, 8, 8, 7)


@pictogram('network_settings')
def _(c):
    draw('network', c)


@pictogram('network')
def _(c):
    for x in (2.5, 13.5):
        c.framed(rect(x - 2, 1.5, x + 2, 5.5, 0.4), LIGHT_BLUE, INK, 0.7)
    c.framed(rect(6, 10.5, 10, 14.5, 0.4), LIGHT_BLUE, INK, 0.7)
    c.fill(polyline([(2.5, 5.5), (2.5, 8), (13.5, 8), (13.5, 5.5)], 0.9), INK)
    c.fill(line(8, 8, 8, 10.5, 0.9), INK)


@pictogram('panel_log')
def _(c):
    panel(c, 1, 1, 11, 10)
    corner = Placed(c, 6.5, 6.5, 9.5 / 16)
    corner.erase_around(rect(2, 1, 14, 15), 1.2)
    draw('operation_log', corner)


@pictogram('online_start')
def _(c):
    c.fill(line(1, 12.5, 15, 12.5, 1.0), GREY)
    c.framed(polygon([(4, 1.5), (13, 7), (4, 12.5)]), LIGHT_GREEN, DARK_GREEN)
    c.fill(polyline([(1, 15), (4, 13.5), (7, 15), (10, 13.5), (13, 15), (15, 14)], 0.9), BLUE)


@pictogram('online_pause')
def _(c):
    c.framed(rect(3, 2, 7, 14, 0.5), LIGHT_BLUE, DARK_BLUE)
    c.framed(rect(9, 2, 13, 14, 0.5), LIGHT_BLUE, DARK_BLUE)


@pictogram('online_back')
def _(c):
    screen_frame(c, 1, 1, 15, 12, LIGHT_GREY)
    curved_arrow(c, 8, 9, 4, 20, 160, BLUE, 1.5)


@pictogram('online_back2')
def _(c):
    screen_frame(c, 1, 1, 15, 12, LIGHT_GREY)
    curved_arrow(c, 8, 9, 4, 20, 160, BLUE, 1.5)
    digits(c, '2', 12.5, 11.5, 2.5, 3.5, INK)


def monitor(c, inner):
    c.framed(rect(0.5, 1, 15.5, 12, 0.8), DARK_GREY)
    c.fill(rect(1.7, 2.2, 14.3, 10.8, 0.3), WHITE)
    c.fill(rect(5.5, 12, 10.5, 13.5), DARK_GREY)
    c.fill(rect(3.5, 13.5, 12.5, 15, 0.5), INK)
    inner(c)


PICTOGRAMS['monitor_screen'] = lambda c: monitor(c, lambda c: screen_frame(c, 3.5, 3.5, 12.5, 9.5))
PICTOGRAMS['monitor_register'] = lambda c: monitor(c, lambda c: digits(c, '12', 4.5, 3.5, 3, 5, BLUE))
PICTOGRAMS['monitor_words'] = lambda c: monitor(c, lambda c: table_grid(c, 2.8, 3.2, 13.2, 10, 3, 3, LIGHT_GREY))
PICTOGRAMS['monitor_host'] = lambda c: monitor(c, lambda c: draw('network_small', c))


@pictogram('network_small')
def _(c):
    for x in (4.5, 11.5):
        c.framed(rect(x - 1.6, 3.4, x + 1.6, 5.8, 0.3), LIGHT_BLUE, INK, 0.6)
    c.fill(polyline([(4.5, 5.8), (4.5, 8.5), (11.5, 8.5), (11.5, 5.8)], 0.8), INK)


@pictogram('object_texts')
def _(c):
    c.framed(rect(1, 2, 15, 14, 0.6), WHITE)
    c.fill(rect(2.5, 4, 6, 7.5), LIGHT_BLUE)
    c.fill(rect(2.5, 9, 6, 12.5), YELLOW)
    c.fill(line(7.5, 5.7, 13.5, 5.7, 0.9), INK)
    c.fill(line(7.5, 10.7, 13.5, 10.7, 0.9), INK)


@pictogram('resend')
def _(c):
    curved_arrow(c, 8, 8, 5.5, 200, 340, BLUE, 1.6)
    curved_arrow(c, 8, 8, 5.5, 20, 160, GREEN, 1.6)


@pictogram('screen_list')
def _(c):
    c.framed(rect(1, 3, 15, 13, 0.6), WHITE)
    digits(c, '12', 2.5, 5.5, 3, 5, INK)
    c.fill(polygon([(10.5, 7), (14, 7), (12.25, 9.5)]), INK)


# --- view

@pictogram('input_order')
def _(c):
    for k in range(3):
        y = 1.5 + k * 5
        c.framed(rect(1, y, 6, y + 3.5, 0.4), WHITE, INK, 0.8)
        digits(c, str(k + 1), 2.5, y + 0.5, 2, 2.5, BLUE, 0.8)
    arrow(c, 10.5, 2, 10.5, 14, GREEN, 1.6, 3)


@pictogram('input_order_set')
def _(c):
    for k in range(3):
        y = 1.5 + k * 5
        c.framed(rect(1, y, 6, y + 3.5, 0.4), WHITE, INK, 0.8)
    c.fill(line(8, 3, 14, 3, 1), INK)
    c.fill(line(8, 8, 14, 8, 1), INK)
    c.fill(line(8, 13, 14, 13, 1), INK)
    c.fill(ellipse(11, 8, 2.2), ORANGE)


def step(c, up):
    c.framed(rect(1, 3, 15, 13, 0.8), WHITE)
    c.fill(line(4.5, 8, 11.5, 8, 1.8), BLUE)
    if up:
        c.fill(line(8, 4.5, 8, 11.5, 1.8), BLUE)


PICTOGRAMS['step_up'] = lambda c: step(c, True)
PICTOGRAMS['step_down'] = lambda c: step(c, False)


def pane(c, side, inner):
    c.framed(rect(1, 1.5, 15, 14.5, 0.5), WHITE)
    c.fill(rect(1.5, 2, 14.5, 4), BLUE)
    if side == 'left':
        c.fill(rect(1.5, 4, 6.5, 14), LIGHT_GREY)
        c.fill(line(6.5, 4, 6.5, 14, 0.7), GREY)
    elif side == 'right':
        c.fill(rect(9.5, 4, 14.5, 14), LIGHT_GREY)
        c.fill(line(9.5, 4, 9.5, 14, 0.7), GREY)
    else:
        c.fill(rect(1.5, 10, 14.5, 14), LIGHT_GREY)
        c.fill(line(1.5, 10, 14.5, 10, 0.7), GREY)
    inner(c)


def tree_rows(c):
    c.fill(line(2.7, 5.5, 2.7, 12.5, 0.6), GREY)
    for y in (6, 9, 12):
        c.fill(rect(3.5, y - 0.6, 5.8, y + 0.6), BLUE)


def tool_rows(c):
    for y in (6, 9, 12):
        c.fill(rect(2.2, y - 0.9, 4, y + 0.9), ORANGE)
        c.fill(line(4.6, y, 5.9, y, 0.6), INK)


PICTOGRAMS['pane_tree'] = lambda c: pane(c, 'left', tree_rows)
PICTOGRAMS['pane_toolbox'] = lambda c: pane(c, 'left', tool_rows)
PICTOGRAMS['pane_tasks'] = lambda c: pane(c, 'right', lambda c: [c.fill(line(10.5, y, 13.5, y, 0.8), BLUE)
                                                                  for y in (6, 8.5, 11)])
PICTOGRAMS['pane_output'] = lambda c: pane(c, 'bottom', lambda c: [c.fill(line(2.5, y, 11, y, 0.6), INK)
                                                                    for y in (11.5, 13)])
PICTOGRAMS['pane_properties'] = lambda c: pane(c, 'right', lambda c: [c.fill(line(10.3, y, 13.8, y, 0.6), GREY)
                                                                       for y in (6, 7.8, 9.6, 11.4)])
PICTOGRAMS['pane_compare'] = lambda c: pane(c, 'left', lambda c: (tree_rows(c), c.fill(rect(8.5, 6, 13.5, 8), RED),
                                                                   c.fill(rect(8.5, 10, 13.5, 12), GREEN)))


@pictogram('structure_diagram')
def _(c):
    c.framed(rect(5.5, 1, 10.5, 4.5, 0.4), LIGHT_BLUE, INK, 0.8)
    for x in (1, 11):
        c.framed(rect(x, 11, x + 4, 14.5, 0.4), LIGHT_BLUE, INK, 0.8)
    c.framed(rect(6, 11, 10, 14.5, 0.4), YELLOW, INK, 0.8)
    c.fill(polyline([(3, 11), (3, 7.8), (13, 7.8), (13, 11)], 0.8), INK)
    c.fill(line(8, 4.5, 8, 11, 0.8), INK)


@pictogram('script_changes')
def _(c):
    sheet(c, 1.5, 1, 12, 14.5, False)
    c.fill(line(4, 5, 9.5, 5, 0.9), GREEN)
    c.fill(line(4, 8, 9.5, 8, 0.9), RED)
    c.fill(line(4, 11, 8, 11, 0.9), GREEN)
    badge('pencil', c)


@pictogram('tag_browser')
def _(c):
    c.framed(polygon([(1, 5), (5, 1.5), (15, 1.5), (15, 8.5), (5, 8.5)]), YELLOW)
    c.fill(ellipse(4.5, 5, 1), INK)
    c.fill(line(7, 5, 13, 5, 0.9), INK)
    c.fill(line(3, 12, 13, 12, 0.9), GREY)
    c.fill(line(3, 14.5, 10, 14.5, 0.9), GREY)


@pictogram('protocol')
def _(c):
    c.framed(rect(1, 1.5, 15, 14.5, 0.5), WHITE)
    for k, colour in enumerate((BLUE, GREEN, BLUE, GREEN)):
        y = 4 + k * 2.8
        c.fill(line(2.5, y, 4.5, y, 0.9), colour)
        c.fill(line(5.5, y, 13.5 - (k % 2) * 3, y, 0.9), INK)


@pictogram('zoom')
def _(c):
    c.framed(ellipse(6.5, 6.5, 5), WHITE, INK, 1.4)
    c.fill(ellipse(5, 5, 1.8), LIGHT_BLUE, 0.7)
    c.fill(line(10.2, 10.2, 14.5, 14.5, 2.4), INK)


@pictogram('zoom_in')
def _(c):
    draw('zoom', c)
    c.fill(line(4, 6.5, 9, 6.5, 1.3), BLUE)
    c.fill(line(6.5, 4, 6.5, 9, 1.3), BLUE)


@pictogram('zoom_out')
def _(c):
    draw('zoom', c)
    c.fill(line(4, 6.5, 9, 6.5, 1.3), BLUE)


@pictogram('increment_address')
def _(c):
    c.framed(rect(1, 3, 15, 13, 0.6), WHITE)
    c.fill(line(2.5, 8, 6.5, 8, 1.3), GREEN)
    c.fill(line(4.5, 6, 4.5, 10, 1.3), GREEN)
    digits(c, '1', 9.5, 5.5, 3, 5, INK)


@pictogram('grid')
def _(c):
    for k in range(4):
        a = 2 + k * 4
        c.fill(line(a, 1, a, 15, 0.6), GREY)
        c.fill(line(1, a, 15, a, 0.6), GREY)
    for x in (2, 6, 10, 14):
        for y in (2, 6, 10, 14):
            c.fill(ellipse(x, y, 0.9), BLUE)


@pictogram('grid_suspend')
def _(c):
    draw('grid', c)
    badge('pause', c)


@pictogram('grid_settings')
def _(c):
    draw('grid', c)
    badge('gear', c)


@pictogram('preview')
def _(c):
    screen_frame(c, 1, 1.5, 15, 12)
    c.fill(rect(5.5, 12, 10.5, 13.5), DARK_GREY)
    c.fill(rect(3.5, 13.5, 12.5, 15, 0.5), INK)
    c.fill(ellipse(8, 6.8, 3.5, 2.2), WHITE)
    c.fill(ellipse(8, 6.8, 1.4), INK)


@pictogram('application')
def _(c):
    panel(c, 1, 1.5, 15, 14.5)


# --- badges (drawn small in a corner of another image)

@pictogram('star')
def _(c):
    points = [point_at(8, 8.5, 7.5 if k % 2 == 0 else 3.2, 90 + k * 36) for k in range(10)]
    c.framed(polygon(points), YELLOW, DARK_YELLOW, 1.2)


@pictogram('cross')
def _(c):
    c.fill(ellipse(8, 8, 7.5), RED)
    c.fill(line(4.8, 4.8, 11.2, 11.2, 2.4), WHITE)
    c.fill(line(11.2, 4.8, 4.8, 11.2, 2.4), WHITE)


@pictogram('check')
def _(c):
    c.fill(ellipse(8, 8, 7.5), GREEN)
    c.fill(polyline([(4, 8.5), (7, 11.5), (12, 4.5)], 2.6), WHITE)


@pictogram('plus')
def _(c):
    c.fill(ellipse(8, 8, 7.5), GREEN)
    c.fill(line(4, 8, 12, 8, 2.6), WHITE)
    c.fill(line(8, 4, 8, 12, 2.6), WHITE)


@pictogram('pause')
def _(c):
    c.fill(ellipse(8, 8, 7.5), ORANGE)
    c.fill(rect(4.8, 4, 7, 12), WHITE)
    c.fill(rect(9, 4, 11.2, 12), WHITE)


@pictogram('gear')
def _(c):
    gear(c, 8, 8, 7.5, GREY)


@pictogram('folder')
def _(c):
    c.framed(polygon([(1, 3), (6, 3), (7.5, 5), (15, 5), (15, 14), (1, 14)]), YELLOW, DARK_YELLOW, 1.2)


@pictogram('refresh')
def _(c):
    c.fill(ellipse(8, 8, 7.8), WHITE)
    curved_arrow(c, 8, 8, 5, 60, 330, GREEN, 2.2)


@pictogram('pencil')
def _(c):
    c.framed(polygon([(2, 14), (2.5, 10.5), (11, 2), (14, 5), (5.5, 13.5)]), ORANGE, INK, 1.2)
    c.fill(polygon([(2, 14), (2.5, 10.5), (5.5, 13.5)]), INK)


@pictogram('lock')
def _(c):
    c.fill(arc(8, 6.5, 3.8, 0, 180, 2.2), GREY)
    c.framed(rect(2.5, 6.5, 13.5, 15, 1), YELLOW, DARK_YELLOW, 1.2)
    c.fill(ellipse(8, 10.5, 1.5), INK)


@pictogram('arrow_in')
def _(c):
    c.fill(ellipse(8, 8, 7.8), WHITE)
    arrow(c, 1.5, 8, 14, 8, GREEN, 3.2, 6.5)


@pictogram('clock')
def _(c):
    clock(c, 8, 8, 7.2)


@pictogram('up')
def _(c):
    c.fill(ellipse(8, 8, 7.8), WHITE)
    arrow(c, 8, 14.5, 8, 1.5, GREEN, 3.2, 6.5)
