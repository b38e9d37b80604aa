// The cells' line-break escape: a cell shows a line break of an object's text as backslash and n.
#pragma once
#include "CString.h"

namespace ObjectListTexts
{
// Each CR LF becomes "\n" (two characters).
CString EscapeLineBreaks(const CString& text);
// Each "\n" (two characters) becomes CR LF; any other backslash pair stays.
CString UnescapeLineBreaks(const CString& text);
} // namespace ObjectListTexts
