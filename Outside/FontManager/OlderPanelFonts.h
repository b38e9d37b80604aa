// The panel fonts of the older series' panels (Tavo, Lobi, Mivo, Cimo, Brax).
#pragma once
#include "PanelFontTable.h"

const PanelFontTable& OlderPanelFonts();
