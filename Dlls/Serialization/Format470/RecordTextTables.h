// The code-to-text tables of format 4.70's records: each row pairs a stored or editor code with the
// number of its user-interface text. Readers compare texts exactly unless a table says otherwise.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CodeTextTable.h"

// Fill patterns 1 to 11.
extern const CodeTextTable kPatternTexts;
// The two states 0 and 1.
extern const CodeTextTable kTwoStateTexts;
// Font type bytes of the font manager.
extern const CodeTextTable kFontTypeTexts;
// Character sets; a set not listed has the text TXT_UI_SER_CHARSET_OTHER, which reads back as 0.
extern const CodeTextTable kCharsetTexts;
// Line widths 1, 2, 3, 5 and line styles 0 to 5 of the figures' design columns.
extern const CodeTextTable kLineWidthTexts;
extern const CodeTextTable kLineStyleTexts;
