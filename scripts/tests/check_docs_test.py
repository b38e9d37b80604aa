#!/usr/bin/env python3
"""The docs check on small trees: each kind of stale name fails, and a tree whose names all hold passes."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'check-docs.py')

GOOD_README = '''# A program

Run `scripts/run.sh`; it leaves `build/screenshot.png`. The entry is `Dlls/Dlg/CDlgWnd` and
"Lobi\\LobiDlg.dll" is its Lobi build, `build/tests/FrameworkTests.exe` a test program.
Tests: `DlgWndTest.ACodeOpensItsDialog`, `DlgWndTest.*`, `Series/DlgPages.*`; the settings in `VQ.INI`.

| series | models | formats |
|---|---|---|
| Lobi | 21 | 2.20 |
'''


class DocsCheck(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.build = os.path.join(self.root, 'build')
        self.write('scripts/run.sh', 'xwd | convert xwd:- "$build/screenshot.png"\n')
        self.write('Dlls/Dlg/CDlgWnd.cpp')
        self.write('Dlls/Dlg/tests/DlgWndTest.cpp', 'TEST_F(DlgWndTest, ACodeOpensItsDialog)\n'
                   'TEST_P(DlgPages, EachPageOpens)\nINSTANTIATE_TEST_SUITE_P(Series, DlgPages, Values(1));\n')
        self.write('Series/Lobi/LobiSerializerSeries.cpp', 'const int32_t kLobiModels[] = {21};\n')
        self.write('build/dist/Lobi/LobiDlg.dll')
        self.write('build/tests/FrameworkTests.exe')
        self.write('docs/ARCHITECTURE.md', '```\nDlls/Gone/  a tree drawing is not checked\n```\n')

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, text=''):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as out:
            out.write(text)

    def check(self, readme):
        self.write('README.md', readme)
        run = subprocess.run([sys.executable, CHECKER, '--root', self.root, '--build', self.build],
                             capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_a_tree_whose_names_hold_passes(self):
        code, out = self.check(GOOD_README)
        self.assertEqual(0, code, out)

    def test_each_stale_name_fails_with_its_line(self):
        cases = [
            ('`scripts/run.sh`', '`scripts/start.sh`', 'README.md:3: no scripts/start.sh'),
            ('`build/screenshot.png`', '`build/picture.png`', 'README.md:3: no build/picture.png'),
            ('`Dlls/Dlg/CDlgWnd`', '`Dlls/Dlg/CDialogWnd`', 'README.md:3: no Dlls/Dlg/CDialogWnd'),
            ('"Lobi\\LobiDlg.dll"', '"Lobi\\LobiDialogs.dll"', 'not installed: Lobi\\LobiDialogs.dll'),
            ('| Lobi | 21 |', '| Lobi | 21, 22 |', 'model 22 is not a Lobi model'),
            ('| Lobi | 21 |', '| Lumo | 21 |', 'no series folder Series/Lumo'),
            ('`DlgWndTest.ACodeOpensItsDialog`', '`DlgWndTest.ACodeOpensNothing`',
             'README.md:5: no test DlgWndTest.ACodeOpensNothing'),
            ('`DlgWndTest.*`', '`DlgWnd.*`', 'README.md:5: no test suite DlgWnd'),
            ('`Series/DlgPages.*`', '`Models/DlgPages.*`', 'README.md:5: no instantiation Models/DlgPages'),
        ]
        for good, stale, expected in cases:
            with self.subTest(stale=stale):
                self.assertIn(good, GOOD_README)
                code, out = self.check(GOOD_README.replace(good, stale))
                self.assertEqual(1, code, out)
                self.assertIn(expected, out)

    def test_a_readme_without_its_series_table_fails(self):
        code, out = self.check(GOOD_README.split('| series')[0])
        self.assertEqual(1, code)
        self.assertIn('no series table', out)


if __name__ == '__main__':
    unittest.main()
