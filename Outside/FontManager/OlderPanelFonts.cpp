#include "OlderPanelFonts.h"

#include <vector>

#include "SevaPanelFonts.h"

namespace
{
// The Seva fonts sized in points (types 9, 10 and the inputs' 11), each with the magnified type it has on
// an older panel: a type of its own, so that a page that finds a font by its type finds it.
struct MagnifiedType
{
    int32_t number;
    uint8_t type;
};
constexpr MagnifiedType kMagnifiedTypes[] = {{21, 14}, {25, 15}, {34, 17}, {66, 18}};

std::vector<PanelFontEntry> Magnified(const PanelFontTable& table)
{
    std::vector<PanelFontEntry> rows;
    for (int i = 0; i < table.Count(); ++i)
    {
        PanelFontEntry row = table.At(i);
        for (const MagnifiedType& magnified : kMagnifiedTypes)
            if (row.number == magnified.number)
                row.type = magnified.type;
        rows.push_back(row);
    }
    return rows;
}
} // namespace

// The Seva panels' fonts as the older panels draw them: their pages size every font by magnification, so
// the fonts the Seva panels size in points are magnified here, each keeping its place in the list.
const PanelFontTable& OlderPanelFonts()
{
    static const std::vector<PanelFontEntry> rows = Magnified(SevaPanelFonts());
    static const PanelFontTable table(rows.data(), static_cast<int>(rows.size()));
    return table;
}
