#!/usr/bin/env python3
"""The layer check on small trees: each rule fails on a tree that breaks it and passes on one that keeps it."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'check-layers.py')


class Tree:
    """A small source tree with a build folder whose compile database gives each source its include folders."""

    def __init__(self, folder):
        self.root = os.path.join(folder, 'tree')
        self.build = os.path.join(self.root, 'build')
        self.commands = []
        os.makedirs(self.build)

    def write(self, path, text=''):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as out:
            out.write(text)
        return full

    def compile(self, source, *include_folders, text=''):
        """A source file and the command the build compiles it with."""
        full = self.write(source, text)
        flags = ' '.join('-I%s' % os.path.join(self.root, f) for f in include_folders)
        self.commands.append({'directory': self.build, 'file': full,
                              'command': 'g++ %s -c %s -o x.obj' % (flags, full)})

    def unity(self, target_folder, *sources_and_folders):
        """A unity batch of the build folder that includes the given sources, compiled with the folders."""
        sources, folders = sources_and_folders
        batch = os.path.join(self.build, target_folder, 'unity_0_cxx.cxx')
        os.makedirs(os.path.dirname(batch), exist_ok=True)
        with open(batch, 'w') as out:
            for source in sources:
                out.write('#include "%s"\n' % os.path.join(self.root, source))
        flags = ' '.join('-I %s' % os.path.join(self.root, f) for f in folders)
        self.commands.append({'directory': self.build, 'file': batch, 'command': 'g++ %s -c %s' % (flags, batch)})

    def check(self):
        with open(os.path.join(self.build, 'compile_commands.json'), 'w') as out:
            json.dump(self.commands, out)
        run = subprocess.run([sys.executable, CHECKER, '--root', self.root, '--build', self.build],
                             capture_output=True, text=True)
        return run.returncode, run.stdout


class IncludeRuleTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.tree = Tree(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_an_include_found_through_another_components_folder_fails_though_an_allowed_namesake_exists(self):
        # The compiler takes Dlls/Beta/Shared.h (the first include folder), not the common library's.
        self.tree.write('Dlls/Beta/Shared.h')
        self.tree.write('TheApp/Common/Shared.h')
        self.tree.compile('Dlls/Alpha/Alpha.cpp', 'Dlls/Beta', 'TheApp/Common', text='#include "Shared.h"\n')
        code, out = self.tree.check()
        self.assertEqual(code, 1, out)
        self.assertIn('Dlls/Alpha/Alpha.cpp:1: includes "Shared.h" (Dlls/Beta/Shared.h)', out)

    def test_an_include_found_in_a_lower_layer_passes_though_a_forbidden_namesake_exists(self):
        self.tree.write('Dlls/Beta/Shared.h')
        self.tree.write('TheApp/Common/Shared.h')
        self.tree.compile('Dlls/Alpha/Alpha.cpp', 'TheApp/Common', text='#include "Shared.h"\n')
        code, out = self.tree.check()
        self.assertEqual(code, 0, out)

    def test_the_file_beside_the_includer_comes_before_the_include_folders(self):
        self.tree.write('Dlls/Alpha/Shared.h')
        self.tree.write('Dlls/Beta/Shared.h')
        self.tree.compile('Dlls/Alpha/Alpha.cpp', 'Dlls/Beta', text='#include "Shared.h"\n')
        self.assertEqual(self.tree.check()[0], 0)

    def test_a_lower_layer_reaching_up_fails(self):
        self.tree.write('Core/Frame/Frame.h')
        self.tree.compile('TheApp/Common/Record.cpp', '.', text='\n#include "Core/Frame/Frame.h"\n')
        code, out = self.tree.check()
        self.assertEqual(code, 1, out)
        self.assertIn('TheApp/Common/Record.cpp:2:', out)

    def test_a_header_takes_the_include_folders_of_the_sources_above_it(self):
        # Nothing compiles Dlls/Alpha/Model/, so its header is checked with Dlls/Alpha's sources' folders.
        self.tree.write('Dlls/Beta/Other.h')
        self.tree.write('Dlls/Alpha/Model/Model.h', '#include "Other.h"\n')
        self.tree.compile('Dlls/Alpha/Alpha.cpp', 'Dlls/Beta')
        code, out = self.tree.check()
        self.assertEqual(code, 1, out)
        self.assertIn('Dlls/Alpha/Model/Model.h:1: includes "Other.h" (Dlls/Beta/Other.h)', out)

    def test_sources_of_a_unity_batch_take_its_include_folders(self):
        self.tree.write('Outside/Gamma/Gamma.h')
        self.tree.write('Dlls/Alpha/One.cpp', '#include "Gamma.h"\n')
        self.tree.write('Dlls/Alpha/Two.cpp')
        self.tree.unity('Dlls/Alpha/CMakeFiles/Alpha.dir/Unity', ['Dlls/Alpha/One.cpp', 'Dlls/Alpha/Two.cpp'],
                        ['Outside/Gamma'])
        code, out = self.tree.check()
        self.assertEqual(code, 1, out)
        self.assertIn('Dlls/Alpha/One.cpp:1: includes "Gamma.h" (Outside/Gamma/Gamma.h)', out)

    def test_an_include_outside_the_tree_is_not_checked(self):
        self.tree.compile('Dlls/Alpha/Alpha.cpp', 'Dlls/Beta', text='#include "windows.h"\n')
        self.assertEqual(self.tree.check()[0], 0)

    def test_a_build_without_a_compile_database_is_an_error(self):
        run = subprocess.run([sys.executable, CHECKER, '--root', self.tree.root, '--build', self.tree.build],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 2)
        self.assertIn('compile_commands.json', run.stdout)


class TestProgramRuleTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.tree = Tree(self.folder.name)
        self.tree.write('Dlls/Serializer/CMakeLists.txt',
                        'vq_component(Serializer DESTINATION Seva\n             TEST_NEEDS Converter)\n'
                        'vq_test(SerializerExtraTests SOURCES x.cpp)\n'
                        'add_dependencies(SerializerTests Helper)\n')
        self.tree.write('Dlls/Serializer/tests/fixtures/CMakeLists.txt', 'add_dependencies(SerializerTests Fixture)\n')
        self.tree.write('Dlls/Other/CMakeLists.txt', 'vq_component(Other DESTINATION Seva TESTS OtherChecks)\n')

    def tearDown(self):
        self.folder.cleanup()

    def test_a_test_program_named_from_its_own_folder_and_its_tests_folder_passes(self):
        code, out = self.tree.check()
        self.assertEqual(code, 0, out)

    def test_another_folder_adding_itself_to_a_test_program_fails(self):
        self.tree.write('Outside/Converter/CMakeLists.txt',
                        'vq_program(Converter SOURCES Main.cpp)\n# needed by the serializer\n'
                        'if(TARGET SerializerTests)\n  add_dependencies(SerializerTests Converter)\nendif()\n')
        code, out = self.tree.check()
        self.assertEqual(code, 1, out)
        self.assertIn('Outside/Converter/CMakeLists.txt:4: add_dependencies names SerializerTests, '
                      'a test program of Dlls/Serializer', out)

    def test_linking_another_folders_test_program_by_its_given_name_fails(self):
        self.tree.write('Outside/Tool/CMakeLists.txt', 'target_link_libraries(\n  OtherChecks PRIVATE Tool)\n')
        self.tree.write('Outside/Tool/tool.cmake', 'add_dependencies(SerializerExtraTests Tool)\n')
        code, out = self.tree.check()
        self.assertEqual(code, 1, out)
        self.assertIn('Outside/Tool/CMakeLists.txt:1: target_link_libraries names OtherChecks', out)
        self.assertIn('Outside/Tool/tool.cmake:1: add_dependencies names SerializerExtraTests', out)


class FolderRuleTest(unittest.TestCase):
    LAYOUT = ('# How the pieces fit\n\n## Folders by area\n\n```\nDlls/Dlg/            the dialog library\n'
              '  Frame/            the entry and the sheet bases\n```\n')

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.tree = Tree(self.folder.name)
        self.tree.write('docs/ARCHITECTURE.md', self.LAYOUT)
        self.tree.compile('Dlls/Dlg/Frame/CBaseDlg.cpp')
        self.tree.write('Dlls/Dlg/tests/Frame/CBaseDlgTest.cpp')
        self.tree.write('Dlls/Dlg/tests/fixtures/Fixture.cpp')

    def tearDown(self):
        self.folder.cleanup()

    def test_listed_folders_within_the_limit_pass(self):
        code, out = self.tree.check()
        self.assertEqual(code, 0, out)

    def test_a_folder_missing_from_the_layout_tree_fails(self):
        self.tree.write('Dlls/Dlg/Pictures/CPictureBrowserDlg.cpp')
        self.tree.write('Dlls/Dlg/tests/Pictures/CPictureBrowserDlgTest.cpp')
        self.tree.write('Dlls/Dlg/tests/Support/DialogHost.cpp')
        code, out = self.tree.check()
        self.assertEqual(code, 1, out)
        self.assertIn('Dlls/Dlg/Pictures/: not in the layout tree of docs/ARCHITECTURE.md', out)
        self.assertIn('Dlls/Dlg/tests/Pictures/: not in the layout tree', out)
        self.assertIn('Dlls/Dlg/tests/Support/: not in the layout tree', out)
        self.assertNotIn('tests/Frame', out)

    def test_a_folder_over_the_limit_fails_and_one_at_the_limit_passes(self):
        for n in range(59):
            self.tree.write('Dlls/Dlg/Frame/Page%d.cpp' % n)
        self.assertEqual(self.tree.check()[0], 0)
        self.tree.write('Dlls/Dlg/Frame/PageOneTooMany.cpp')
        code, out = self.tree.check()
        self.assertEqual(code, 1, out)
        self.assertIn('Dlls/Dlg/Frame/: holds 61 source files directly, more than 60', out)


if __name__ == '__main__':
    unittest.main()
