#!/usr/bin/env python3
"""The member rename on a small tree: a derived record that hides its base's numbered member is renamed
alone, a second run skips what is done, clashing names are refused and a use the rename cannot reach
fails the check."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'rename-members.py')

BASE = '''#pragma once
struct Base
{
    int m_field1 = 0;
    int m_field2 = 0;
};
'''

DERIVED = '''#pragma once
#include "Base.h"
namespace Records {
struct Derived : Base
{
    int m_field1 = 0; // hides the base's word
    int Doubled() const { return m_field1 * 2; }
};
}
'''

USES = '''#include "Derived.h"
int DerivedWord(Records::Derived& record) { return record.m_field1 + record.Base::m_field1; }
int BaseWord(Base& record) { return record.m_field1; }
int BaseWordOfDerived(const Records::Derived& record) { const Base& base = record; return base.m_field1; }
static_assert(__builtin_offsetof(Records::Derived, m_field1) == 8, "after the base's two words");
'''

NOTES = 'The count is `Records::Derived::m_field1`; the base keeps `Base::m_field1`.\n'


class RenameTree:
    def __init__(self, folder, uses=USES):
        self.root = os.path.join(folder, 'tree')
        self.write('TheApp/Records/Base.h', BASE)
        self.write('TheApp/Records/Derived.h', DERIVED)
        self.write('docs/NOTES.md', NOTES)
        self.compdb = os.path.join(folder, 'compile_commands.json')
        self.commands = []
        self.add_source('TheApp/Uses.cpp', uses)
        self.tables = 0

    def add_source(self, path, text):
        source = self.write(path, text)
        self.commands.append({'directory': self.root, 'file': source,
                              'command': 'g++ -std=c++17 -I%s/TheApp/Records -c %s -o x.obj' % (self.root, source)})
        with open(self.compdb, 'w') as out:
            json.dump(self.commands, out)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as out:
            out.write(text)
        return full

    def read(self, path):
        with open(os.path.join(self.root, path)) as text:
            return text.read()

    def rename(self, *lines):
        self.tables += 1
        table = os.path.join(self.root, '..', 'table%d.tsv' % self.tables)
        with open(table, 'w') as out:
            out.write('# header\trecord\told\tnew\tevidence\n' + ''.join(l + '\n' for l in lines))
        return subprocess.run([sys.executable, TOOL, '--root', self.root, '--compdb', self.compdb, '--jobs', '2',
                               table], capture_output=True, text=True)


DERIVED_COUNT = 'TheApp/Records/Derived.h\tRecords::Derived\tm_field1\tm_Count\tthe count word'


class RenameMembersTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.tree = RenameTree(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_only_the_derived_member_is_renamed(self):
        run = self.tree.rename(DERIVED_COUNT)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(self.tree.read('TheApp/Records/Base.h'), BASE)
        derived = self.tree.read('TheApp/Records/Derived.h')
        self.assertIn('int m_Count = 0; // hides', derived)
        self.assertIn('return m_Count * 2;', derived)
        self.assertNotIn('m_field1', derived)
        self.assertNotIn('delete', derived)
        uses = self.tree.read('TheApp/Uses.cpp')
        self.assertIn('record.m_Count + record.Base::m_field1', uses)
        self.assertIn('int BaseWord(Base& record) { return record.m_field1; }', uses)
        self.assertIn('return base.m_field1; }', uses)
        self.assertIn('(Records::Derived, m_Count)', uses)
        self.assertEqual(self.tree.read('docs/NOTES.md'),
                         'The count is `Records::Derived::m_Count`; the base keeps `Base::m_field1`.\n')

    def test_a_second_run_skips_what_is_done(self):
        self.assertEqual(self.tree.rename(DERIVED_COUNT).returncode, 0)
        renamed = self.tree.read('TheApp/Uses.cpp')
        run = self.tree.rename(DERIVED_COUNT)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn('skipped Records::Derived::m_field1 -> m_Count', run.stdout)
        self.assertIn('m_field1 no longer in TheApp/Records/Derived.h', run.stdout)
        self.assertEqual(self.tree.read('TheApp/Uses.cpp'), renamed)

    def test_code_merged_after_a_rename_takes_the_new_names(self):
        self.assertEqual(self.tree.rename(DERIVED_COUNT).returncode, 0)
        # Still compiles after the rename: the derived record's old name now reaches the base's word.
        self.tree.add_source('TheApp/Merged.cpp', '#include "Derived.h"\n'
                             'int Merged(Records::Derived& record) { return record.m_field1 + 1; }\n'
                             'int MergedBase(Base& record) { return record.m_field1; }\n')
        run = self.tree.rename(DERIVED_COUNT)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn('mended ', run.stdout)
        merged = self.tree.read('TheApp/Merged.cpp')
        self.assertIn('return record.m_Count + 1; }', merged)
        self.assertIn('int MergedBase(Base& record) { return record.m_field1; }', merged)
        self.assertNotIn('delete', self.tree.read('TheApp/Records/Derived.h'))

    def test_a_name_the_record_its_bases_or_derived_records_hold_is_refused(self):
        self.assertEqual(self.tree.rename(DERIVED_COUNT).returncode, 0)
        run = self.tree.rename('TheApp/Records/Derived.h\tRecords::Derived\tm_field7\tm_Other\tno such word',
                               'TheApp/Records/Base.h\tBase\tm_field2\tm_Count\tthe derived record holds it',
                               'TheApp/Records/Base.h\tBase\tm_field1\tm_field2\tthe record holds it',
                               'TheApp/Records/Base.h\tBase\tm_field1\tm_First\tfirst',
                               'TheApp/Records/Base.h\tBase\tm_field2\tm_First\tone name for two words')
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn('skipped Records::Derived::m_field7 -> m_Other', run.stdout)
        self.assertIn('refused Base::m_field2 -> m_Count (', run.stdout)
        self.assertIn('already declared in Records::Derived', run.stdout)
        self.assertIn('refused Base::m_field1 -> m_field2 (', run.stdout)
        self.assertIn('refused Base::m_field2 -> m_First (', run.stdout)
        self.assertIn('renamed Base::m_field1 -> m_First', run.stdout)
        base = self.tree.read('TheApp/Records/Base.h')
        self.assertIn('int m_First = 0;', base)
        self.assertIn('int m_field2 = 0;', base)
        self.assertIn('record.m_Count + record.Base::m_First', self.tree.read('TheApp/Uses.cpp'))

    def test_a_template_use_follows_its_instantiations(self):
        # A template's use of the derived record's word takes the new name (a plain rename would leave
        # it to reach the base's word); one that serves both records cannot, and the run fails.
        template = 'template <class R> int FirstWord(const R& record) { return record.m_field1; }\n'
        tree = RenameTree(os.path.join(self.folder.name, 'derived'),
                          USES + template + 'int ByTemplate(Records::Derived& record) { return FirstWord(record); }\n')
        run = tree.rename(DERIVED_COUNT)
        self.assertEqual(run.returncode, 0, run.stdout)
        self.assertIn('return record.m_Count; }', tree.read('TheApp/Uses.cpp'))
        both = RenameTree(os.path.join(self.folder.name, 'both'),
                          USES + template + 'int ByTemplate(Records::Derived& record) { return FirstWord(record); }\n'
                                            'int ByBase(Base& record) { return FirstWord(record); }\n')
        run = both.rename(DERIVED_COUNT)
        self.assertNotEqual(run.returncode, 0, run.stdout)
        self.assertRegex(run.stdout, r'error: .*Uses\.cpp:6:\d+: error: ')
        self.assertNotIn('delete', both.read('TheApp/Records/Derived.h'))


if __name__ == '__main__':
    unittest.main()
