// The steps the pages share that show a registered message in place of a typed text: the message's
// text and font from the message manager (its own Windows font, else its panel font), the panel font
// of a typed text, and the choice of a message in the message manager's text browser.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Records/Messages/TextFontRecord.h"

class MessagePreview
{
public:
    static constexpr int kFirstNumber = 1;
    static constexpr int kLastNumber = 32000;

    // Empties the record and fills it with the message; false, with the record empty, for no message.
    static bool Fetch(int number, TextFontRecord& message);
    // The message's own Windows font when it has one, else the panel font of its font number.
    static LOGFONTA FontOf(const TextFontRecord& message);
    // The panel font of the number, at the font manager's height 0.
    static LOGFONTA PanelFont(int fontNumber);
    // The font manager's code page of the panel font; 0 (the system's) without an answer.
    static int CodePageOf(int fontNumber);
    // The text browser in pick mode from the number (1 for none); true with the chosen number.
    static bool Choose(int& number);
    // The text cut to the byte limit at a whole character.
    static CString Clip(const CString& text, int limit);
    // Replaces the window's font by a new one of the LOGFONT (the old one deleted); answers the new.
    static HFONT SetFont(HWND window, HFONT old, const LOGFONTA& font);
};
