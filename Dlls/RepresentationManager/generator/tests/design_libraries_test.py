#!/usr/bin/env python3
"""The generated design libraries: every layer holds as many shapes as it declares slots (a shape past
the slots would be dropped when the file is read), and the monochrome variant is the colour one with its
colour lines' numbers made 0 or 1 and its shapes' fixed foreground, background and line colours made
black or white by their brightness, the fill patterns kept."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

GENERATOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'make_design_libraries.py')
SHAPES = ('BOX', 'ELL', 'PLINE', 'LINE', 'FAN')


def fixed_colours(line):
    """The fixed foreground and background numbers of a shape line (a line's one colour)."""
    groups = re.findall(r'\(([^()]*)\)', line)
    if line.startswith(('BOX', 'ELL')):
        values = groups[2].split(',')[:2]
    elif line.startswith('LINE'):
        values = groups[-1].split(',')[:1]
    else:
        values = groups[-1].split(',')[:2]
    return [int(value) for value in values if value.isdigit()]


KEYS = {'on_f', 'on_b', 'on_pt', 'off_f', 'off_b', 'off_pt', 'fl_f', 'fl_b', 'fl_pt', 'p', 'k'}


def numbers(text):
    return [int(value) for value in re.findall(r'-?\d+', text)]


def designs_of(lines):
    """Each design that an identifier line sizes: its number, its cell (width, height) and its shape lines."""
    found = []
    for line in lines:
        sized = re.fullmatch(r'ID:(\d+)\((\d+),(\d+)\).*', line)
        if sized:
            found.append((sized.group(1), (int(sized.group(2)), int(sized.group(3))), []))
        elif line.startswith(('NAME:', 'COMPLEX:', '#', '$')) and found and found[-1][2]:
            found.append((None, None, []))
        elif line.startswith(SHAPES) and found and found[-1][1]:
            found[-1][2].append(line)
    return [design for design in found if design[1]]


def has_knob_line(lines, design):
    """Whether the design of the number sets its knob colour before its shapes."""
    at = next(i for i, line in enumerate(lines) if re.match(r'ID:%s\(' % design, line))
    for line in lines[at + 1:]:
        if line.startswith('KNOB:'):
            return True
        if line.startswith(SHAPES + ('ID:', 'NAME:')):
            return False
    return False


def corners(shape):
    """The points a shape reaches: a box's corners, an ellipse's bounds around its centre, a polygon's or a
    line's points, a fan's circle."""
    groups = re.findall(r'\(([^()]*)\)', shape)
    if shape.startswith('BOX'):
        x1, y1 = numbers(groups[0]); x2, y2 = numbers(groups[1])
        return [(x1, y1), (x2, y2)]
    if shape.startswith('ELL'):
        (cx, cy), (w, h) = numbers(groups[0]), numbers(groups[1])
        return [(cx - w // 2, cy - h // 2), (cx + (w - 1) // 2, cy + (h - 1) // 2)]
    if shape.startswith('PLINE'):
        count = int(groups[0])
        return [tuple(numbers(group)) for group in groups[1:1 + count]]
    if shape.startswith('LINE'):
        return [tuple(numbers(groups[0])), tuple(numbers(groups[1]))]
    cx, cy, d = numbers(groups[0])[0], numbers(groups[0])[1], numbers(groups[1])[0]
    return [(cx - d // 2, cy - d // 2), (cx + (d - 1) // 2, cy + (d - 1) // 2)]


def colour_texts(shape):
    """A shape line's colour texts where the design language places them."""
    groups = re.findall(r'\(([^()]*)\)', shape)
    if shape.startswith('LINE'):
        return [groups[2]]
    return (groups[2] if shape.startswith(('BOX', 'ELL')) else groups[-1]).split(',')[:3]


class DesignLibrariesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        designs, pictures = (os.path.join(cls.folder.name, name) for name in ('designs', 'pictures'))
        subprocess.run([sys.executable, GENERATOR, designs, pictures], check=True)
        cls.libraries = {}
        for name in os.listdir(designs):
            with open(os.path.join(designs, name), newline='') as library:
                cls.libraries[name] = library.read().split('\r\n')

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_every_layer_holds_the_shapes_it_declares(self):
        for name, lines in self.libraries.items():
            for at, line in enumerate(lines):
                declared = re.fullmatch(r'(ON|OFF):\((\d+)\)', line)
                if declared:
                    following = 0
                    while at + 1 + following < len(lines) and lines[at + 1 + following].startswith(SHAPES):
                        following += 1
                    self.assertEqual(following, int(declared.group(2)), '%s line %d: %s' % (name, at + 1, line))

    def test_the_monochrome_variant_reduces_every_fixed_colour(self):
        pairs = [(name, 'M' + name[1:]) for name in self.libraries if name.startswith('C') and 'M' + name[1:] in self.libraries]
        self.assertGreater(len(pairs), 10)
        for colour, mono in pairs:
            for line, reduced in zip(self.libraries[colour], self.libraries[mono]):
                if line.startswith(SHAPES):
                    self.assertTrue(set(fixed_colours(reduced)) <= {0, 1}, '%s: %s' % (mono, reduced))
                    self.assertEqual(re.sub(r'\d+', '#', line.split('(')[0]), re.sub(r'\d+', '#', reduced.split('(')[0]))
            self.assertEqual(len(self.libraries[colour]), len(self.libraries[mono]), mono)

    def test_every_shape_lies_within_its_designs_cell(self):
        for name, lines in self.libraries.items():
            for design, cell, shapes in designs_of(lines):
                for shape in shapes:
                    for x, y in corners(shape):
                        self.assertTrue(0 <= x < cell[0] and 0 <= y < cell[1], '%s %s: %s' % (name, design, shape))

    def test_every_colour_text_is_a_number_or_a_key_that_binds(self):
        for name, lines in self.libraries.items():
            for design, _, shapes in designs_of(lines):
                knob = has_knob_line(lines, design)
                for shape in shapes:
                    for text in colour_texts(shape):
                        self.assertTrue(text.isdigit() or text.lower() in KEYS, '%s %s: %s' % (name, design, shape))
                        if text.lower() == 'k':
                            self.assertTrue(knob, '%s %s takes the knob colour but sets none: %s' % (name, design, shape))

    def test_a_colour_line_locks_only_what_no_shape_of_its_layer_takes_from_the_part(self):
        checked = 0
        for name, lines in self.libraries.items():
            colour_lines, layer = {}, None
            for line in lines + ['NAME:']:
                given = re.fullmatch(r'(ON|OFF):(-?\d+),(-?\d+),(-?\d+),.*', line)
                plate = re.fullmatch(r'PLATE:(-?\d+),.*', line)
                declared = re.fullmatch(r'(ON|OFF):\(\d+\)', line)
                if given:
                    colour_lines[given.group(1)] = ([int(value) for value in given.groups()[1:]], [False] * 3)
                elif plate:
                    # the plate is kept in the place of an OFF shape that takes it
                    colour_lines['PLATE'] = ([int(plate.group(1))], [False])
                elif declared:
                    layer = declared.group(1)
                elif line.startswith(SHAPES) and layer in colour_lines:
                    for at, text in enumerate(colour_texts(line)):
                        colour_lines[layer][1][at] |= text.lower().startswith(('on_', 'off_', 'fl_'))
                    if layer == 'OFF' and 'PLATE' in colour_lines:
                        colour_lines['PLATE'][1][0] |= 'p' in [text.lower() for text in colour_texts(line)]
                elif line.startswith(('NAME:', 'ID:', '#')):
                    for key, (lock, taken) in colour_lines.items():
                        self.assertEqual(lock, [0 if place else 1 for place in taken], '%s %s' % (name, key))
                        checked += 1
                    colour_lines, layer = {}, None
        self.assertGreater(checked, 20)

    def test_dark_colours_become_black_and_light_ones_white(self):
        sys.path.insert(0, os.path.dirname(GENERATOR))
        import make_design_libraries as generator
        cases = [('BOX(0,0)(39,23)(7,8,7)(1)', 'BOX(0,0)(39,23)(1,0,7)(1)'),
                 ('BOX2(0,0)(39,23)(on_f,on_b,on_pt)(2)(2,2)', 'BOX2(0,0)(39,23)(on_f,on_b,on_pt)(2)(2,2)'),
                 ('ELL(20,12)(22,22)(15,0,7)(0)', 'ELL(20,12)(22,22)(1,0,7)(0)'),
                 ('PLINE(3)(0,0)(39,0)(20,23)(9,11,7)', 'PLINE(3)(0,0)(39,0)(20,23)(0,1,7)'),
                 ('LINE(4,20)(36,20)(15)', 'LINE(4,20)(36,20)(1)'), ('LINE(0,0)(9,9)(1)', 'LINE(0,0)(9,9)(1)'),
                 ('ON:1,2,3,4,5,6', 'ON:1,1,3,1,1,6'), ('OFF:0,8,7,0,0,7', 'OFF:0,1,7,0,0,7'), ('OFF:(4)', 'OFF:(4)'),
                 ('FLANGE:-1,-1,-1,4,5,6', 'FLANGE:-1,-1,-1,1,1,6')]
        for line, expected in cases:
            self.assertEqual(generator.monochrome(line), expected, line)


if __name__ == '__main__':
    unittest.main()
