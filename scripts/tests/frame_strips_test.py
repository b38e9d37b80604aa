#!/usr/bin/env python3
"""The frame strips' drawing: a pixel under half opaque takes the mask colour and the others are blended
onto the face, so no fringe of the mask shows; every named cell of every strip shows something, and no
two cells of one strip are the same picture; the strips are 24-bit rows of their cells."""
import importlib.util
import os
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', 'make-frame-strips.py')
spec = importlib.util.spec_from_file_location('make_frame_strips', SCRIPT)
strips = importlib.util.module_from_spec(spec)
sys.path.insert(0, os.path.join(HERE, '..'))
spec.loader.exec_module(strips)


class MaskRuleTest(unittest.TestCase):
    def test_half_opaque_is_the_edge(self):
        mask, face = (255, 0, 255), (240, 240, 240)
        cases = [((10, 20, 30, 0.0), mask), ((10, 20, 30, 0.49), mask), ((0, 0, 0, 0.5), (120, 120, 120)),
                 ((10, 20, 30, 1.0), (10, 20, 30)), ((255, 0, 255, 0.75), (251, 60, 251))]
        for pixel, expected in cases:
            self.assertEqual(strips.on_face(pixel, mask, face), expected, pixel)


class StripsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        subprocess.run([sys.executable, SCRIPT, cls.folder.name], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def read(self, name):
        with open(os.path.join(self.folder.name, name + '.bmp'), 'rb') as bitmap:
            data = bitmap.read()
        offset, = struct.unpack_from('<I', data, 10)
        width, height, _, bits = struct.unpack_from('<iiHH', data, 18)
        stride = (width * 3 + 3) & ~3
        rows = [data[offset + (height - 1 - y) * stride:][:width * 3] for y in range(height)]
        return width, height, bits, rows

    def test_every_named_cell_shows_an_image_of_its_own(self):
        for name, size, count, mask, _, table in strips.STRIPS:
            width, height, bits, rows = self.read(name)
            self.assertEqual((width, height, bits), (size * count, size, 24), name)
            masked = bytes((mask[2], mask[1], mask[0]))
            cells = {}
            for index in table:
                cell = b''.join(row[index * size * 3:(index + 1) * size * 3] for row in rows)
                self.assertNotEqual(cell, masked * (size * size), '%s cell %d is empty' % (name, index))
                self.assertNotIn(cell, cells, '%s cells %d and %s are alike' % (name, index, cells.get(cell)))
                cells[cell] = index


if __name__ == '__main__':
    unittest.main()
