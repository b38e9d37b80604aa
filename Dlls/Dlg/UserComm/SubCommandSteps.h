// The small steps the data settings dialog's pages share: a refused value (its message with the stop
// icon, then the focus in the edit with its text selected), the range message, the decimal value of
// an edit as the pages read it, the hub's hexadecimal test and the hexadecimal description.
#pragma once
#include <windows.h>

#include "CString.h"

class CWnd;

class SubCommandSteps
{
public:
    // The decimal value of the text: an optional sign and the digits up to the first other character;
    // 0 for an empty text.
    static int DecimalOf(const CString& text);
    static int DecimalOf(CWnd& page, int editId);
    // Message 81 with the bounds, then the focus in the edit; answers FALSE.
    static BOOL RefuseRange(CWnd& page, int editId, int lowest, int highest);
    // The numbered message, then the focus in the edit; answers FALSE.
    static BOOL Refuse(CWnd& page, int editId, int message);
    static BOOL RefuseText(CWnd& page, int editId, const CString& text);
    // The hub's test of hexadecimal digits (an empty text passes); false without an answer.
    static bool IsHexText(const CString& text);
    // "'01' 'A2' " for "1A2": the pairs of digits in apostrophes, a blank after each.
    static CString HexDescription(const CString& digits);
    // A number in "%d".
    static CString Number(int value);
};
