// The colours a panel shows what a part draws itself (a table's texts, lines and outline): a monochrome
// model (the project database answers 0 to its colour-display question) shows black as black and every
// other colour white, as its pages offer and show them; a colour model, or a database that does not
// answer, every colour as it is.
#pragma once
#include <windows.h>

namespace PanelColours
{
bool IsMonochromeModel();
COLORREF Shown(COLORREF colour, bool monochrome);
} // namespace PanelColours
