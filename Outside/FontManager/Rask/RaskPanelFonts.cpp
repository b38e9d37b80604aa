#include "RaskPanelFonts.h"

#include <vector>

#include "SevaPanelFonts.h"

namespace
{
// The fixed-cell codes: drawn twice the cell high and one cell wide whatever the font's own size.
bool IsFixedCell(uint8_t code)
{
    return code == 0x22 || code == 0x32 || code == 0x42;
}

std::vector<PanelFontEntry> WithoutFixedCellFonts(const PanelFontTable& table)
{
    std::vector<PanelFontEntry> rows;
    for (int i = 0; i < table.Count(); ++i)
        if (!IsFixedCell(table.At(i).code))
            rows.push_back(table.At(i));
    return rows;
}
} // namespace

// The Seva panels' fonts but those of the fixed-cell codes: a Rask panel draws every text in its font's
// own size.
const PanelFontTable& RaskPanelFonts()
{
    static const std::vector<PanelFontEntry> rows = WithoutFixedCellFonts(SevaPanelFonts());
    static const PanelFontTable table(rows.data(), static_cast<int>(rows.size()));
    return table;
}
