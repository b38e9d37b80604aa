#include "SevaPanelFonts.h"

#include <windows.h>

namespace
{
// number, code, cell, width, height, weight, character set, face, code page, type, Windows font, name
// (every listed name differs, the key fonts' and the fixed-cell font of face and height of the first among
// them: the pages read a chosen font back by its listed name)
constexpr PanelFontEntry kSevaPanelFonts[] = {
    {1, 0x12, 8, 8, 16, FW_NORMAL, ANSI_CHARSET, "Courier New", 1252, 1},
    {2, 0x12, 8, 8, 16, FW_BOLD, ANSI_CHARSET, "Courier New", 1252, 3, false, "Bold Courier New 16"},
    {3, 0x22, 8, 8, 16, FW_NORMAL, ANSI_CHARSET, "Courier New", 1252, 2, false, "Tall Courier New 16"},
    {4, 0x32, 12, 12, 24, FW_NORMAL, ANSI_CHARSET, "Courier New", 1252, 5},
    {5, 0x42, 16, 16, 32, FW_NORMAL, ANSI_CHARSET, "Courier New", 1252, 6},
    {6, 0x13, 8, 8, 16, FW_NORMAL, SHIFTJIS_CHARSET, "MS Gothic", 932, 7},
    {7, 0x14, 12, 12, 24, FW_NORMAL, SHIFTJIS_CHARSET, "MS Gothic", 932, 8},
    {8, 0x15, 8, 8, 16, FW_NORMAL, RUSSIAN_CHARSET, "Courier New", 1251, 4, false, "Cyrillic Courier New 16"},
    {20, 0x12, 8, 8, 16, FW_NORMAL, ANSI_CHARSET, "Arial", 1252, 0, true},
    // The fonts sized in points (types 9 and 10): labels in them take a point size instead of a
    // weight and magnifications. Between them the three fonts of the value displays, which the label
    // pages do not offer (list positions 10 to 12).
    {21, 0x16, 8, 8, 16, FW_NORMAL, ANSI_CHARSET, "Arial", 1252, 9},
    {22, 0x17, 8, 8, 16, FW_NORMAL, ANSI_CHARSET, "Lucida Console", 1252, 11},
    {23, 0x18, 12, 12, 24, FW_NORMAL, ANSI_CHARSET, "Lucida Console", 1252, 12},
    {24, 0x19, 16, 16, 32, FW_NORMAL, ANSI_CHARSET, "Lucida Console", 1252, 13},
    {25, 0x1A, 8, 8, 16, FW_NORMAL, ANSI_CHARSET, "Times New Roman", 1252, 10},
    // The value fonts of the inputs (numbers 34 and 66), which the numerical input's Format page
    // offers beside the standard font: the input records keep both by a size, so the large one is of
    // type 11, which the inputs draw in points and the label pages magnify, and the other of type 9.
    {34, 0x1B, 12, 12, 24, FW_NORMAL, ANSI_CHARSET, "Arial", 1252, 11},
    {66, 0x1C, 16, 16, 32, FW_NORMAL, ANSI_CHARSET, "Times New Roman", 1252, 9},
};

// The part records' layouts keep a font sized in points under the codes 34 and 50: the first type
// takes the first code.
constexpr StoredFontKind kSevaStoredFontKinds[] = {{9, 34}, {10, 50}};
} // namespace

const PanelFontTable& SevaPanelFonts()
{
    static const PanelFontTable table(kSevaPanelFonts, sizeof kSevaPanelFonts / sizeof kSevaPanelFonts[0]);
    return table;
}

StoredFontKinds SevaStoredFontKinds()
{
    return StoredFontKinds(kSevaStoredFontKinds, sizeof kSevaStoredFontKinds / sizeof kSevaStoredFontKinds[0]);
}
