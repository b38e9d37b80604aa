// The font captions of the multi-state lamp's states: whether the record's font number names the
// Windows font, the script caption of a character set, the state dialog's style caption and the
// State page's style caption of a LOGFONT, and the page's style caption read back into a LOGFONT.
#pragma once
#include <windows.h>

#include "CString.h"

class LampStateFonts
{
public:
    // The font manager names the font of that kind and number "Windows" (any letter case).
    static bool IsWindowsFont(int kind, int fontNumber);
    static CString ScriptText(int characterSet);
    // The state dialog's captions: 358 or 359 italic, 72 or 73 upright, empty for an odd weight.
    static CString DialogStyleText(LONG weight, BYTE italic);
    // The State page's captions 5382 to 5385.
    static CString PageStyleText(LONG weight, BYTE italic);
    // A page caption sets weight and italic; any other text changes nothing.
    static void ReadStyleBack(const CString& style, LOGFONTA& font);
    // Points of a LOGFONT height at the window's vertical resolution.
    static int PointSizeOf(const LOGFONTA& font, HWND window);
};
