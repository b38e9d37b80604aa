// The panel fonts of the Seva panels.
#pragma once
#include "PanelFontTable.h"

const PanelFontTable& SevaPanelFonts();
