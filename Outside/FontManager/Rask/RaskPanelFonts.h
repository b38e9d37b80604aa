// The panel fonts of the Rask panels.
#pragma once
#include "PanelFontTable.h"

const PanelFontTable& RaskPanelFonts();
