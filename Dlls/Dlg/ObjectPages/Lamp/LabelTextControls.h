// The label controls that the lamp's state dialog and the selector switch's notch dialog share: the
// text edit with its text-input button, and in message mode the message number with its spin, its
// browse button and caption. Message numbers run from 1 to 32000.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "CString.h"

class CWnd;
class TextFontRecord;

class LabelTextControls
{
public:
    static constexpr int kFirstMessage = 1;
    static constexpr int kLastMessage = 32000;

    // The Windows 95, 98 and Me family (hub codes 2 to 4) has no text-input program.
    static bool IsOldSystem();
    // The limits, the spin range and the controls of the mode shown; the input button is hidden on
    // the old systems.
    static void Prepare(CWnd& dialog, bool messageMode);
    // The message browser on the edit's number (1 for an empty edit); true when one was chosen, its
    // number then in the edit.
    static bool ChooseMessage(CWnd& dialog);
    // The spin's step: p + d into the edit unless it is 0. True when the notice was the spin's.
    static bool OnSpinNotice(CWnd& dialog, LPARAM lParam, LRESULT* pResult);
    // The edit's number lies from 1 to 32000; else message 262 with the edit's text selected.
    static bool CheckMessageNumber(CWnd& dialog);
    static int MessageNumber(CWnd& dialog);
    // The message's text and font from the message manager; false when the number is 0.
    static bool FetchMessage(int number, TextFontRecord& message);
};
