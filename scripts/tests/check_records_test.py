#!/usr/bin/env python3
"""The record check on small trees: a sender, a receiver or a declaration that leaves the table fails,
naming its file and line; the same tree with both sides on the one record passes."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'check-records.py')

TABLE = '''# How the pieces fit

## Records that messages carry

| receiver | message | wParam | lParam | senders |
|---|---|---|---|---|
| Dlls/Alpha | `WM_ALPHA_FILL` | - | FillRequest | Dlls/Beta |

## The main program
'''

RECORD = '''#pragma once
struct FillRequest
{
    int m_Count = 0;
};
struct WiderFillRequest : public FillRequest
{
    int m_Extra = 0;
};
struct OtherRequest
{
    int m_Count = 0;
};
'''

RECEIVER = '''#include "Contracts/Alpha/FillRequest.h"
BEGIN_MESSAGE_MAP(CAlphaWnd, CComponentWnd)
ON_MESSAGE(WM_ALPHA_FILL, OnFill)
END_MESSAGE_MAP()

int CAlphaWnd::Initialize()
{
    return Create(SLOT_ALPHA);
}

LRESULT CAlphaWnd::OnFill(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<%s*>(lParam);
    request->m_Count = 1;
    return 1;
}
'''

SENDER = '''#include "Contracts/Alpha/FillRequest.h"
void Fill()
{
    %s request;
    SendToSlot(SLOT_ALPHA, WM_ALPHA_FILL, 0, reinterpret_cast<LPARAM>(&request));
}
'''


class RecordCheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.write('docs/ARCHITECTURE.md', TABLE)
        self.write('TheApp/Common/Contracts/Alpha/FillRequest.h', RECORD)
        self.write('Dlls/Alpha/CAlphaWnd.cpp', RECEIVER % 'FillRequest')
        self.write('Dlls/Beta/BetaFill.cpp', SENDER % 'FillRequest')

    def tearDown(self):
        self.folder.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as out:
            out.write(text)

    def check(self):
        run = subprocess.run([sys.executable, CHECKER, '--root', self.root], capture_output=True, text=True)
        return run.returncode, run.stdout

    def test_both_sides_on_the_listed_record_or_a_class_derived_from_it_pass(self):
        code, out = self.check()
        self.assertEqual(code, 0, out)
        self.write('Dlls/Beta/BetaFill.cpp', SENDER % 'WiderFillRequest')
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_a_sender_of_another_record_fails_at_its_send(self):
        self.write('Dlls/Beta/BetaFill.cpp', SENDER % 'OtherRequest')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn('Dlls/Beta/BetaFill.cpp:5: WM_ALPHA_FILL sends lParam as OtherRequest, '
                      'the table says FillRequest', out)

    def test_a_receiver_that_reads_another_record_fails_at_its_cast(self):
        self.write('Dlls/Alpha/CAlphaWnd.cpp', RECEIVER % 'OtherRequest')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn('Dlls/Alpha/CAlphaWnd.cpp:13: WM_ALPHA_FILL reads lParam as OtherRequest, '
                      'the table says FillRequest', out)

    def test_a_second_declaration_of_the_record_fails_where_it_stands(self):
        self.write('Dlls/Beta/BetaRecords.h', 'struct FillRequest\n{\n    int m_Count = 0;\n};\n')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn('Dlls/Beta/BetaRecords.h:1: declares its own FillRequest', out)
        self.assertIn('FillRequest is declared 2 times', out)

    def test_a_listed_message_its_receiver_does_not_answer_fails(self):
        self.write('Dlls/Alpha/CAlphaWnd.cpp', '// no handler\n')
        code, out = self.check()
        self.assertEqual(code, 1, out)
        self.assertIn('docs/ARCHITECTURE.md: Dlls/Alpha does not answer WM_ALPHA_FILL', out)


if __name__ == '__main__':
    unittest.main()
