#!/usr/bin/env python3
"""Writes the design libraries of our own installation: one design-library file "<name>.ini" per
library name of the type maps, in the colour ("C...") and the monochrome ("M...") variant, into the
design folder, and the picture libraries into the picture folder. Every design comes from the one
table below; the monochrome variant takes the same designs with every colour number other than 0 made 1.

    make_design_libraries.py <design folder> <picture folder>
"""
import os
import sys

# Identifier designs (category 5) that the complex designs use: a list layer, a key face, a plate.
IDENTIFIERS = [
    "ID:901(60,40)(2,2)", "OFF:(1)", "BOX(0,0)(59,39)(fl_f,fl_b,fl_pt)(0)",
    "ID:902(20,12)(1,1)", "OFF:(1)", "BOX(0,0)(19,11)(on_f,on_b,on_pt)(1)",
    "ID:903(10,10)(0,0)", "OFF:(1)", "BOX(0,0)(9,9)(p,p,0)(0)",
]


def simple_designs(first_number, title):
    """Three simple designs: two layers with every shape kind and colour variable, and a plain cell."""
    n = first_number
    return [
        f"NAME:{title} frame", f"ID:{n}(40,24)(4,4)",
        "ON:1,2,3,4,5,6", "OFF:7,8,9,10,11,12", "PLATE:12,14", "KNOB:4,5", "FLANGE:1,2,3,4,5,6",
        "CHAR:(3)", "ACT:area(2,2)(37,21)",
        "ON:(3)",
        "BOX(0,0)(39,23)(on_f,on_b,on_pt)(1)",
        "ELL(20,12)(30,16)(p,k,0)(0)",
        "LINE(0,0)(39,23)(5)",
        "OFF:(3)",
        "BOX2(0,0)(39,23)(off_f,off_b,off_pt)(2)(2,2)",
        "PLINE(3)(0,0)(39,0)(20,23)(fl_f,fl_b,fl_pt)",
        "FAN(20,12)(20)(10,12)(30,12)(off_f,off_b,off_pt)",
        f"NAME:{title} round", f"ID:{n + 1}(30,30)(15,15)",
        "ON:(1)", "ELL2(15,15)(28,28)(on_f,on_b,on_pt)(1)(1,1)",
        "OFF:(1)", "ELL(15,15)(28,28)(off_f,off_b,off_pt)(2)",
        f"NAME:{title} cell", f"ID:{n + 2}(16,16)(0,0)",
    ]


# The items that parts and serializers look up by name (a knob, a lever): their name is their key code.
NAMED_ITEMS = ("A1", "A0")


def complex_design(number, title, labels, plate=True):
    """A complex design: the list layer, optionally the plate, and one key per label."""
    components = 1 + (1 if plate else 0) + len(labels)
    lines = [f"NAME:{title}", f"COMPLEX:({number} {components})", "FLANGE:1,2,3,4,5,6", "FLANGE:ID(901)"]
    if plate:
        lines.append("(45,25)(ID903) PLATE")
    for index, label in enumerate(labels):
        key_code = label if label in NAMED_ITEMS else format(0x30 + index, "X")
        lines.append(f"({5 + 25 * index},5):(SW902)(K)({key_code})({label})(T3)(T4)({index})(0)(0)(0)(0)")
    return lines


SWITCH_IDS = ["[MAPSWITCHID]", "Items=3", "1=1,10", "2= 2 , 11", "3=3,12"]

# Library stem -> its lines. Every category code 1 to 4 and 6 to 11 appears, every shape kind, the
# colour variables, design groups, complex designs with list layer and items "A1" and "A0".
LIBRARIES = {
    "ALG": IDENTIFIERS + ["#STANDARD"] + complex_design(30, "Alarm log", ["A1", "A0"]) + SWITCH_IDS,
    "ALT": IDENTIFIERS + ["#STANDARD"] + complex_design(20, "Alarm list", ["A1", "A0"]) + SWITCH_IDS,
    "BTN": ["#RECTANGLE"] + simple_designs(1, "Button") + ["#CIRCLE"] + simple_designs(11, "Knob")
           + ["#SPECIAL"] + simple_designs(21, "Special"),
    "CIN": ["#STANDARD"] + simple_designs(1, "Text input"),
    "GPH": ["$HORIZONTAL", "#HORIZONTAL"] + simple_designs(1, "Bar across")
           + ["$VERTICAL", "#VERTICAL"] + simple_designs(11, "Bar upright"),
    "KPD": IDENTIFIERS + ["#NUMERICAL"] + complex_design(40, "Digits", ["1", "2", "3"])
           + ["#ALPHABET"] + complex_design(41, "Letters", ["A", "B"], plate=False)
           + ["#KANA"] + complex_design(42, "Syllables", ["KA", "KI"], plate=False) + SWITCH_IDS,
    "LMP": ["#CIRCLE"] + simple_designs(1, "Lamp") + ["#RECTANGLE"] + simple_designs(11, "Pilot"),
    "MET": ["$90 DEGREE METER", "#STANDARD"] + simple_designs(1, "Quarter dial")
           + ["$270 DEGREE METER"] + simple_designs(11, "Wide dial"),
    "MSG": ["#STANDARD"] + simple_designs(1, "Message") + ["#NO BUTTON"] + simple_designs(11, "Plain message"),
    "NIN": ["$Decimal", "#STANDARD"] + simple_designs(1, "Decimal entry")
           + ["$Hexadecimal"] + simple_designs(11, "Hex entry"),
    "NUM": ["#STANDARD"] + simple_designs(1, "Number"),
    "PIE": ["$PIE", "#STANDARD"] + simple_designs(1, "Pie"),
    "SSW": IDENTIFIERS + ["$2-notch R-return", "#STANDARD"] + complex_design(50, "Two notch", ["A1", "A0"]),
    "TRD": ["#STANDARD"] + simple_designs(1, "Trend"),
    "VLM": IDENTIFIERS + ["#HORIZONTAL"] + complex_design(60, "Slider across", ["A1", "A0"])
           + ["#VERTICAL"] + complex_design(61, "Slider upright", ["A1", "A0"]),
    "MLMP": ["#CIRCLE"] + simple_designs(1, "Multi lamp"),
}

# The video display's library exists in colour only: on a monochrome display the video display takes
# the alarm log's library.
COLOUR_ONLY = {
    "CVID_VWQ7M": IDENTIFIERS + ["#STANDARD"] + complex_design(70, "Video frame", ["A1", "A0"]) + SWITCH_IDS,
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


def monochrome(line):
    """Colour numbers of the colour lines reduced to black and white."""
    head, _, rest = line.partition(":")
    if not line.startswith(COLOUR_LINES) or "," not in rest or "ID" in rest:
        return line
    return head + ":" + ",".join("1" if int(value) else "0" for value in rest.split(","))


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
