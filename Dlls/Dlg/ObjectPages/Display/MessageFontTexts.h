// The names the message text browser gives to fonts: the character sets with their name texts, the
// two sets of style texts (the display's and the file's), the file's name of a panel font's kind, and
// the empty LOGFONT a font request starts from.
#pragma once
#include <windows.h>

#include "CString.h"

namespace MessageFontTexts
{
// The UI text that names a character set (the western one's for a set not listed).
int CharSetTextId(int charSet);
// The set whose name text equals the text without regard to case; 0 when none does.
BYTE CharSetFromText(const CString& text);
CString CharSetText(int charSet);

// Style texts: set 1 is the file's, set 0 the display's (a font record's style name).
enum class StyleSet
{
    Display = 0,
    File = 1
};
// The style text of a font's italic flag and weight (600 and 700 count as bold); empty for a weight
// that is neither bold nor regular.
CString StyleText(const LOGFONTA& font, StyleSet set);
// A file style text sets italic and weight; any other text changes nothing.
void ApplyStyleText(LOGFONTA& font, const CString& text);
// The file's name of a panel font kind (1 to 8); the unknown kind's for any other.
int FontKindTextId(int kind);

// All zero but out precision 2, clip precision 0, quality 1, pitch and family 1.
void ResetLogFont(LOGFONTA& font);
} // namespace MessageFontTexts
