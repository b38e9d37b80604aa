#!/usr/bin/env python3
"""Writes the design libraries of our own installation: one design-library file "<name>.ini" per
library name of the type maps, in the colour ("C...") and the monochrome ("M...") variant, into the
design folder, and the picture libraries into the picture folder. Every design comes from the one
table below; the monochrome variant takes the same designs with every colour number of the colour lines
other than 0 made 1 (their fill patterns kept) and the shapes' fixed colours made black or white by
their brightness.

    make_design_libraries.py <design folder> <picture folder>
"""
import os
import re
import sys

# Fixed colours of the palette: the bevels' light and shadow, the dials' faces and the signal colours.
BLACK, NAVY, GREY, SILVER, RED, LIME, YELLOW, WHITE = 0, 4, 8, 7, 9, 10, 11, 15
SOLID = 7  # the pattern list's solid fill


def fixed(colour):
    """A shape filled and outlined in one palette colour."""
    return f"{colour},{colour},{SOLID}"


def box(x1, y1, x2, y2, colours, frame=0):
    return f"BOX({x1},{y1})({x2},{y2})({colours})({frame})"


def box2(x1, y1, x2, y2, colours, frame, margin):
    return f"BOX2({x1},{y1})({x2},{y2})({colours})({frame})({margin},{margin})"


def ell(cx, cy, w, h, colours, frame=0):
    return f"ELL({cx},{cy})({w},{h})({colours})({frame})"


def ell2(cx, cy, w, h, colours, frame, margin):
    return f"ELL2({cx},{cy})({w},{h})({colours})({frame})({margin},{margin})"


def pline(points, colours):
    return f"PLINE({len(points)})" + "".join(f"({x},{y})" for x, y in points) + f"({colours})"


def line(x1, y1, x2, y2, colour):
    return f"LINE({x1},{y1})({x2},{y2})({colour})"


def state(layer):
    """The colour keys of a layer: the part's ON or OFF colours."""
    return f"{layer}_f,{layer}_b,{layer}_pt"


def bevel(x1, y1, x2, y2, width, upper, lower):
    """The two edges of a raised (light above) or sunk (dark above) face inside a rectangle."""
    top_left = [(x1, y2), (x1, y1), (x2, y1), (x2 - width, y1 + width), (x1 + width, y1 + width), (x1 + width, y2 - width)]
    bottom_right = [(x2, y1), (x2, y2), (x1, y2), (x1 + width, y2 - width), (x2 - width, y2 - width), (x2 - width, y1 + width)]
    return [pline(top_left, fixed(upper)), pline(bottom_right, fixed(lower))]


def arc_points(cx, cy, radius, start, end, steps):
    import math
    return [(round(cx + radius * math.cos(math.radians(start + (end - start) * k / steps))),
             round(cy - radius * math.sin(math.radians(start + (end - start) * k / steps)))) for k in range(steps + 1)]


# The identifier designs (category 5) that a library's complex designs are built of: the list layer 901
# (60 x 40), the key face 902 (20 x 12) and the plate 903 (10 x 10). Each library reads its own, so a
# selector switch's body can hold its knob while a keypad's is a plain panel.
def identifiers(list_layer, key_face, knob=None):
    head = ["ID:901(60,40)(2,2)"] + ([f"KNOB:{knob}"] if knob else [])
    return (head + [f"OFF:({len(list_layer)})", *list_layer]
            + ["ID:902(20,12)(1,1)", f"OFF:({len(key_face)})", *key_face]
            + ["ID:903(10,10)(0,0)", f"OFF:({len(PLATE)})", *PLATE])


# A panel in the part's flange colours with a raised edge.
PANEL = [box(0, 0, 59, 39, "fl_f,fl_b,fl_pt", 1)] + bevel(1, 1, 58, 38, 2, WHITE, GREY)

# A raised key in the part's ON colours: a light upper and a dark lower edge.
KEY_FACE = [box(0, 0, 19, 11, state("on"), 1), line(1, 1, 18, 1, WHITE), line(1, 1, 1, 10, WHITE),
            line(2, 10, 18, 10, GREY), line(18, 2, 18, 9, GREY)]

# The plate in the part's plate colour with a sunk edge.
PLATE = [box(0, 0, 9, 9, "p,p,0"), line(1, 1, 8, 1, GREY), line(1, 8, 8, 8, WHITE)]

# An alarm list: a frame in the flange colours, a dark header band over a white list of ruled rows with a
# column for the time.
LIST_FRAME = ([box(0, 0, 59, 39, "fl_f,fl_b,fl_pt", 1), box(2, 2, 57, 37, fixed(WHITE)),
               box(2, 2, 57, 8, fixed(NAVY))] + [line(3, y, 56, y, GREY) for y in (15, 22, 29)]
              + [line(20, 9, 20, 36, SILVER)])


def rotated_bar(cx, cy, angle, length, width):
    """A bar through (cx, cy) along the angle (degrees, counter-clockwise from the right), as a polygon."""
    import math
    dx, dy = math.cos(math.radians(angle)), -math.sin(math.radians(angle))
    nx, ny = -dy, dx
    ends = [(length, width), (length, -width), (-length, -width), (-length, width)]
    return [(round(cx + a * dx + b * nx), round(cy + a * dy + b * ny)) for a, b in ends]


# A selector switch's body: a panel with the knob's dark well, the knob in the knob colour turned to its
# first position, its grip and pointer, and a mark under each position's tablet.
KNOB_CENTRE = (30, 27)
SELECTOR_BODY = (PANEL + [ell(*KNOB_CENTRE, 22, 22, fixed(GREY)), ell(*KNOB_CENTRE, 18, 18, "k,k,7", 1),
                          pline(rotated_bar(*KNOB_CENTRE, 135, 8, 2), fixed(BLACK)),
                          line(KNOB_CENTRE[0] - 3, KNOB_CENTRE[1] - 3, KNOB_CENTRE[0] - 6, KNOB_CENTRE[1] - 6, WHITE),
                          line(15, 17, 20, 20, BLACK), line(45, 17, 40, 20, BLACK)])

# A position's tablet: a label plate in the part's ON colours.
POSITION_TABLET = [box(0, 0, 19, 11, state("on"), 1), line(1, 1, 18, 1, WHITE), line(1, 10, 18, 10, GREY)]

PANEL_PARTS = identifiers(PANEL, KEY_FACE)


# A slider's track: the panel with a sunk groove along the knob's way (the knob starts at the left edge
# of its area and travels across, or at the top edge and travels down), a dark slot in its middle and a
# scale of ticks beside it, clear of the named items' keys and of the plate.
def slider_track(upright):
    if upright:
        groove = [box(52, 3, 56, 36, fixed(GREY)), line(54, 4, 54, 35, BLACK), line(56, 3, 56, 36, WHITE)]
        ticks = [line(48, y, 50, y, BLACK) for y in (20, 28, 36)]
    else:
        groove = [box(3, 19, 56, 24, fixed(GREY)), line(4, 21, 55, 21, BLACK), line(3, 24, 56, 24, WHITE)]
        ticks = [line(x, 27, x, 29, BLACK) for x in (4, 15, 26, 37)]
    return PANEL + groove + ticks


SLIDER_ACROSS, SLIDER_UPRIGHT = 904, 905


def slider_parts():
    """The panel's identifier designs and each slider's list layer, the track of its direction."""
    layers = []
    for number, upright in ((SLIDER_ACROSS, False), (SLIDER_UPRIGHT, True)):
        track = slider_track(upright)
        layers += [f"ID:{number}(60,40)(2,2)", f"OFF:({len(track)})", *track]
    return PANEL_PARTS + layers
LIST_PARTS = identifiers(LIST_FRAME, KEY_FACE)
SELECTOR_PARTS = identifiers(SELECTOR_BODY, POSITION_TABLET, knob="0,7")


# Each part kind's "frame" design (40 x 24, the part's texts in the area (2, 2)-(37, 21)): its ON shapes
# and its OFF shapes, the part's own colours taken through the keys.
def push_button(layer):
    """A key with a black edge: raised while released, sunk with its face pressed in while pressed, and a
    label area in the plate colour."""
    pressed = layer == "on"
    upper, lower = (GREY, WHITE) if pressed else (WHITE, GREY)
    inset = 1 if pressed else 0
    return ([box(0, 0, 39, 23, fixed(SILVER), 1)] + bevel(1, 1, 38, 22, 2, upper, lower)
            + [box(3 + inset, 3 + inset, 36, 20, state(layer)),
               box(7 + inset, 7 + inset, 32 + inset, 16 + inset, "p,p,0")])


def round_button(layer):
    pressed = layer == "on"
    return [box(0, 0, 39, 23, "p,p,7", 1), ell(20, 12, 22, 22, fixed(BLACK)),
            ell(20, 12, 20, 20, fixed(GREY if pressed else WHITE)),
            ell2(20, 12, 20, 20, state(layer), 0, 2 if pressed else 1)]


def sunk_face(bezel, layer):
    """A face sunk into a bezel: the face in the state's colours kept two pixels in from the bezel's edge
    at any size, with a dark upper and a light lower edge inside it."""
    upper = [(3, 20), (3, 3), (36, 3), (35, 4), (4, 4), (4, 19)]
    return [box(0, 0, 39, 23, bezel, 1), box2(0, 0, 39, 23, state(layer), 2, 2), pline(upper, fixed(GREY)),
            line(4, 20, 36, 20, WHITE)]


def inset_field(layer):
    """A sunk field in a bezel of the flange colours, as a text display or an input shows it."""
    return sunk_face("fl_f,fl_b,fl_pt", layer)


def number_display(layer):
    """A numeric display: the sunk field, its bezel in the plate colour while the display is on. (The first
    OFF shape in the plate colour would become the part's plate area.)"""
    return sunk_face("p,p,7" if layer == "on" else "fl_f,fl_b,fl_pt", layer)


def entry_field(layer):
    """An input field: the sunk field with an entry mark at its right while it is being entered."""
    shapes = inset_field(layer)
    if layer == "on":
        shapes.append(line(33, 6, 33, 17, BLACK))
    return shapes


def round_lamp(layer):
    """A round lamp in a plate: a dark rim, the lens in the state's colours, a gleam while lit."""
    shapes = [box(0, 0, 39, 23, "p,p,7", 1), ell(20, 12, 22, 22, fixed(GREY)), ell2(20, 12, 22, 22, state(layer), 0, 2)]
    if layer == "on":
        shapes.append(ell(16, 8, 5, 4, fixed(WHITE)))
    return shapes


def pilot_lamp(layer):
    """A square pilot lamp: a plate, a sunk rim and the lens in the state's colours."""
    shapes = [box(0, 0, 39, 23, "p,p,7", 1)] + bevel(3, 2, 36, 21, 2, GREY, WHITE) + [
        box(5, 4, 34, 19, state(layer))]
    if layer == "on":
        shapes.append(line(8, 7, 18, 7, WHITE))
    return shapes


def signal_tower(layer):
    """Three lamps side by side in a plate: the middle one in the state's colours between red and green."""
    return [box(0, 0, 39, 23, "p,p,7", 1), ell(8, 12, 12, 12, fixed(RED if layer == "on" else GREY)),
            ell(20, 12, 12, 12, state(layer)), ell(32, 12, 12, 12, fixed(LIME if layer == "on" else GREY))]


def bar_frame(upright):
    def layers(layer):
        bar = box(15, 8, 24, 20, state(layer)) if upright else box(4, 8, 26, 15, state(layer))
        ticks = [line(30, y, 33, y, BLACK) for y in (4, 12, 20)] if upright else [
            line(x, 18, x, 20, BLACK) for x in (4, 20, 35)]
        return [box(0, 0, 39, 23, "fl_f,fl_b,fl_pt", 1), box(2, 2, 37, 21, fixed(WHITE)), bar] + ticks
    return layers


def dial(sweep):
    """A meter: a plate, the white dial over the given sweep with its red end zone, the needle, the hub. A
    dial of more than half a turn is centred in the cell, a smaller one stands on the cell's lower edge."""
    cx, cy, radius = (20, 12, 10) if sweep > 180 else (20, 20, 17)

    def layers(layer):
        start, end = 90 + sweep / 2, 90 - sweep / 2
        face = arc_points(cx, cy, radius, start, end, 12) + [(cx, cy)]
        zone = (arc_points(cx, cy, radius, end + sweep / 6, end, 4)
                + arc_points(cx, cy, radius - 4, end, end + sweep / 6, 4))
        needle_angle = 90 + sweep / 5 if layer == "off" else 90 - sweep / 4
        tip = arc_points(cx, cy, radius - 2, needle_angle, needle_angle, 1)[0]
        return [box(0, 0, 39, 23, "p,p,7", 1), pline(face, fixed(WHITE)), pline(zone, fixed(RED)),
                line(cx, cy, tip[0], tip[1], BLACK), ell(cx, cy, 5, 5, state(layer))]
    return layers


def message_frame(layer):
    """A message frame: a bezel, a dark header band and the text area in the state's colours, ruled in
    rows."""
    rows = [line(4, y, 35, y, GREY) for y in (12, 17)]
    return [box(0, 0, 39, 23, "fl_f,fl_b,fl_pt", 1), box(2, 2, 37, 6, fixed(NAVY)),
            box(2, 7, 37, 21, state(layer))] + rows


def trend_frame(layer):
    """A trend chart: a frame, a white plot area with its grid and a trace."""
    grid = [line(2, y, 37, y, SILVER) for y in (8, 15)] + [line(x, 2, x, 21, SILVER) for x in (14, 26)]
    trace = [line(3, 17, 12, 10, RED), line(12, 10, 22, 13, RED), line(22, 13, 36, 5, RED)]
    return [box(0, 0, 39, 23, "fl_f,fl_b,fl_pt", 1), box(2, 2, 37, 21, state(layer))] + grid + trace


def pie_frame(layer):
    """A pie chart: a frame, a white disc and two sectors."""
    first = [(20, 12)] + arc_points(20, 12, 10, 90, -30, 8)
    second = [(20, 12)] + arc_points(20, 12, 10, -30, -150, 8)
    return [box(0, 0, 39, 23, "fl_f,fl_b,fl_pt", 1), ell(20, 12, 21, 21, fixed(WHITE)),
            pline(first, state(layer)), pline(second, fixed(YELLOW))]


def colour_texts(shape):
    """A shape line's foreground, background and pattern texts (a line's one colour)."""
    groups = re.findall(r"\(([^()]*)\)", shape)
    if shape.startswith("LINE"):
        return [groups[2]]
    return (groups[2] if shape.startswith(("BOX", "ELL")) else groups[-1]).split(",")[:3]


def takes(shapes, key):
    """The places (foreground, background, pattern) where a shape of the layer takes the key's colour."""
    return [any(at < len(colour_texts(shape)) and key(colour_texts(shape)[at]) for shape in shapes)
            for at in range(3)]


def locks(taken):
    """A colour line's lock bytes, which the View pages read: 0 (free) where a shape takes the part's own
    value, 1 where the design fixes it, so that a page offers only what the part can keep."""
    return ",".join("0" if place else "1" for place in taken)


def state_key(text):
    """The keys that a shape draws in the part's own colours of the layer drawn."""
    return text.lower().startswith(("on_", "off_", "fl_"))


def simple_designs(first_number, title, looks):
    """Three simple designs: the part's frame with its ON and OFF looks, a round design and a plain cell.
    The frame's colour lines lock what its shapes do not take from the part; its flange set gives no lock
    (-1: the OFF line decides the OFF colours), and the round design and the cell give no colour lines."""
    n = first_number
    on, off = looks("on"), looks("off")
    # the part's plate colour is kept in the place of an OFF shape that takes it
    plate = any(takes(off, lambda text: text.lower() == "p"))
    return [
        f"NAME:{title} frame", f"ID:{n}(40,24)(4,4)",
        f"ON:{locks(takes(on, state_key))},4,5,6", f"OFF:{locks(takes(off, state_key))},10,11,12",
        f"PLATE:{locks([plate])},14", "KNOB:4,5", "FLANGE:-1,-1,-1,4,5,6",
        "CHAR:(3)", "ACT:area(2,2)(37,21)",
        f"ON:({len(on)})", *on,
        f"OFF:({len(off)})", *off,
        f"NAME:{title} round", f"ID:{n + 1}(30,30)(15,15)",
        "ON:(1)", "ELL2(15,15)(28,28)(on_f,on_b,on_pt)(1)(1,1)",
        "OFF:(1)", "ELL(15,15)(28,28)(off_f,off_b,off_pt)(2)",
        f"NAME:{title} cell", f"ID:{n + 2}(16,16)(0,0)",
    ]


# The items that parts and serializers look up by name (a knob, a lever): their name is their key code.
NAMED_ITEMS = ("A1", "A0")


def complex_design(number, title, labels, plate=True, pitch=25, layer=901, plate_at=(45, 25)):
    """A complex design: its list layer (the identifier design of that number), optionally the plate, and
    one key per label, the keys the pitch apart. A label may be a pair of a named item's key code and the
    caption its key shows. Its flange set gives no lock (-1): the part's OFF colours are kept in the list
    layer's places, and the representation manager locks what that layer does not take."""
    components = 1 + (1 if plate else 0) + len(labels)
    lines = [f"NAME:{title}", f"COMPLEX:({number} {components})", "FLANGE:-1,-1,-1,4,5,6", f"FLANGE:ID({layer})"]
    if plate:
        lines.append(f"({plate_at[0]},{plate_at[1]})(ID903) PLATE")
    for index, label in enumerate(labels):
        key_code, caption = label if isinstance(label, tuple) else (label, label)
        if key_code not in NAMED_ITEMS:
            key_code = format(0x30 + index, "X")
        lines.append(f"({5 + pitch * index},5):(SW902)(K)({key_code})({caption})(T3)(T4)({index})(0)(0)(0)(0)")
    return lines


SWITCH_IDS = ["[MAPSWITCHID]", "Items=3", "1=1,10", "2= 2 , 11", "3=3,12"]

# Library stem -> its lines. Every category code 1 to 4 and 6 to 11 appears, every shape kind, the
# colour variables, design groups, complex designs with list layer and items "A1" and "A0".
LIBRARIES = {
    "ALG": LIST_PARTS + ["#STANDARD"] + complex_design(30, "Alarm log", ["A1", "A0"]) + SWITCH_IDS,
    "ALT": LIST_PARTS + ["#STANDARD"] + complex_design(20, "Alarm list", ["A1", "A0"]) + SWITCH_IDS,
    "BTN": ["#RECTANGLE"] + simple_designs(1, "Button", push_button) + ["#CIRCLE"]
           + simple_designs(11, "Knob", round_button) + ["#SPECIAL"] + simple_designs(21, "Special", push_button),
    "CIN": ["#STANDARD"] + simple_designs(1, "Text input", entry_field),
    "GPH": ["$HORIZONTAL", "#HORIZONTAL"] + simple_designs(1, "Bar across", bar_frame(False))
           + ["$VERTICAL", "#VERTICAL"] + simple_designs(11, "Bar upright", bar_frame(True)),
    "KPD": PANEL_PARTS + ["#NUMERICAL"] + complex_design(40, "Digits", ["1", "2", "3"])
           + ["#ALPHABET"] + complex_design(41, "Letters", ["A", "B"], plate=False)
           + ["#KANA"] + complex_design(42, "Syllables", ["KA", "KI"], plate=False) + SWITCH_IDS,
    "LMP": ["#CIRCLE"] + simple_designs(1, "Lamp", round_lamp) + ["#RECTANGLE"]
           + simple_designs(11, "Pilot", pilot_lamp),
    "MET": ["$90 DEGREE METER", "#STANDARD"] + simple_designs(1, "Quarter dial", dial(90))
           + ["$270 DEGREE METER"] + simple_designs(11, "Wide dial", dial(270)),
    "MSG": ["#STANDARD"] + simple_designs(1, "Message", message_frame) + ["#NO BUTTON"]
           + simple_designs(11, "Plain message", message_frame),
    "NIN": ["$Decimal", "#STANDARD"] + simple_designs(1, "Decimal entry", entry_field)
           + ["$Hexadecimal"] + simple_designs(11, "Hex entry", entry_field),
    "NUM": ["#STANDARD"] + simple_designs(1, "Number", number_display),
    "PIE": ["$PIE", "#STANDARD"] + simple_designs(1, "Pie", pie_frame),
    "SSW": SELECTOR_PARTS + ["$2-notch R-return", "#STANDARD"]
           + complex_design(50, "Two notch", [("A1", "0"), ("A0", "1")], pitch=30),
    "TRD": ["#STANDARD"] + simple_designs(1, "Trend", trend_frame),
    "VLM": slider_parts() + ["#HORIZONTAL"]
           + complex_design(60, "Slider across", ["A1", "A0"], layer=SLIDER_ACROSS, plate_at=(46, 27))
           + ["#VERTICAL"] + complex_design(61, "Slider upright", ["A1", "A0"], layer=SLIDER_UPRIGHT, plate_at=(36, 25)),
    "MLMP": ["#CIRCLE"] + simple_designs(1, "Multi lamp", signal_tower),
}

# The video display's library exists in colour only: on a monochrome display the video display takes
# the alarm log's library.
COLOUR_ONLY = {
    "CVID_VWQ7M": PANEL_PARTS + ["#STANDARD"] + complex_design(70, "Video frame", ["A1", "A0"]) + SWITCH_IDS,
}

def picture_library(title, first, second):
    """Two picture categories with their designs' ON and OFF pictures."""
    return ["#Symbols", f"NAME:{title} {first}", f"ON:{first}_on.bmp", f"OFF:{first}_off.bmp", "SIZE:32*32",
            f"NAME:{title} {second}", f"ON:{second}_on.bmp", f"OFF:{second}_off.bmp",
            "#Arrows", f"NAME:{title} arrow", "ON:arrow_on.bmp", "OFF:arrow_off.bmp", "SIZE:24*24"]


# Picture library stem -> its lines; the colour files are "C<stem>_PICQ7" (and "C<stem>_PICQ4", the
# colour libraries the Mivo build's tables name, which the Rask and the older series share), the
# monochrome ones "M<stem>_PICQ4".
PICTURES = {
    "BTN": picture_library("Button", "up", "down"),
    "LMP": picture_library("Lamp", "bulb", "led"),
    "MLMP": picture_library("Multi lamp", "signal", "beacon"),
    "NIN": picture_library("Entry", "pen", "keys"),
    "MET": picture_library("Meter", "gauge", "dial"),
    "MSG": picture_library("Message", "note", "sign"),
    "NUM": picture_library("Number", "digits", "counter"),
}

COLOUR_LINES = ("ON:", "OFF:", "PLATE:", "KNOB:", "FLANGE:")
SHAPE_LINES = ("BOX", "ELL", "PLINE", "LINE", "FAN")


def palette_luminance(number):
    """The brightness (0 to 255) of a palette colour: the 16 basic colours, a 6 x 6 x 6 cube, then greys."""
    basic = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
             (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
             (0, 255, 255), (255, 255, 255)]
    levels = (0, 95, 135, 175, 215, 255)
    if number < 16:
        r, g, b = basic[number]
    elif number < 232:
        cube = number - 16
        r, g, b = levels[cube // 36], levels[cube // 6 % 6], levels[cube % 6]
    else:
        r = g = b = 8 + 10 * (number - 232)
    return (299 * r + 587 * g + 114 * b) // 1000


def reduced(text):
    """A shape's fixed colour number in black and white: 0 and 1 stay, a dark colour becomes 0, a light one 1."""
    if not text.isdigit() or int(text) in (0, 1):
        return text
    return "1" if palette_luminance(int(text)) >= 150 else "0"


def monochrome(line):
    """Colour numbers of the colour lines reduced to black and white, and the fixed foreground and
    background numbers of the shape lines (a line's one colour; a fill pattern is no colour)."""
    head, _, rest = line.partition(":")
    if line.startswith(SHAPE_LINES):
        groups = line.split("(")
        colours = groups[-1].rstrip(")").split(",") if not line.startswith(("BOX", "ELL")) else None
        if colours is None:
            # box and ellipse: the third bracket holds the colours, the frame style and margins follow
            parts = line.split(")(")
            values = parts[2].split(",")
            values[:2] = [reduced(value) for value in values[:2]]
            parts[2] = ",".join(values)
            return ")(".join(parts)
        keep = 1 if line.startswith("LINE") else 2
        colours[:keep] = [reduced(value) for value in colours[:keep]]
        return "(".join(groups[:-1]) + "(" + ",".join(colours) + ")"
    if not line.startswith(COLOUR_LINES) or "," not in rest or "ID" in rest:
        return line
    # Each set of a colour line is a foreground, a background and a fill pattern: the pattern stays, so
    # that a face filled in colour is filled in white, under the part's black text.
    values = rest.split(",")
    # A lock byte of -1 (none given) stays.
    return head + ":" + ",".join(value if at % 3 == 2 or int(value) < 0 else ("1" if int(value) else "0")
                                 for at, value in enumerate(values))


def write(folder, name, lines):
    # A start that closes any name line the previous file left open.
    text = "\r\n".join([f"/* {name}: a design library of our own */", "SIZE:0*0"] + lines) + "\r\n"
    path = os.path.join(folder, name + ".ini")
    with open(path + ".tmp", "w", newline="") as out:
        out.write(text)
    os.replace(path + ".tmp", path)


def main(design_folder, picture_folder):
    os.makedirs(design_folder, exist_ok=True)
    os.makedirs(picture_folder, exist_ok=True)
    for stem, lines in LIBRARIES.items():
        write(design_folder, f"C{stem}_VWQ4", lines)
        write(design_folder, f"M{stem}_VWQ4", [monochrome(line) for line in lines])
    for name, lines in COLOUR_ONLY.items():
        write(design_folder, name, lines)
    for stem, lines in PICTURES.items():
        write(picture_folder, f"C{stem}_PICQ7", lines)
        write(picture_folder, f"C{stem}_PICQ4", lines)
        write(picture_folder, f"M{stem}_PICQ4", lines)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
