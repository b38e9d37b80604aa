// The font manager's panel fonts as the detail tables and the message-font chapter show them: a
// font's name by its place in the name list, and its LOGFONT under the message-text request code.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

namespace PanelFontLookup
{
// The name at the font number's place in the font manager's name list; empty for a place the list
// does not have (or without a font manager).
CString NameAt(uint32_t fontNumber);
// The name the font manager lists for the panel font of that number, as the message windows list it;
// empty for a number it has no font of.
CString NameOf(uint32_t fontNumber);
// The panel font of a number (face and character set); all zero without an answer.
LOGFONTA Font(uint32_t fontNumber);
} // namespace PanelFontLookup
