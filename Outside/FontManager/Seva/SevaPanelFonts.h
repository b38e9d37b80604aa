// The panel fonts of the Seva panels.
#pragma once
#include "PanelFontTable.h"
#include "StoredFontKinds.h"

const PanelFontTable& SevaPanelFonts();
// The codes the Seva part records store for its fonts sized in points, as their layouts name them.
StoredFontKinds SevaStoredFontKinds();
