/*
 * Selects a re-weighted copy of the context's current font on construction and puts the earlier
 * font back on destruction.
 */
#include "Frame/CBoldFontSelector.h"

namespace
{
constexpr LONG kSelectorBoldWeight = FW_BOLD;
constexpr LONG kSelectorNormalWeight = FW_NORMAL;
} // namespace

CBoldFontSelector::CBoldFontSelector(CDC& dc, BOOL bold) : m_dc(dc)
{
    LOGFONTA font = {};
    HGDIOBJ current = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT);
    if (current == nullptr || ::GetObjectA(current, sizeof font, &font) == 0)
        return;
    // Only a weight of exactly 700 counts as bold, so a 600 font asked to be normal stays as it
    // is.
    const bool isBold = font.lfWeight == kSelectorBoldWeight;
    if ((bold != FALSE) == isBold)
        return;
    font.lfWeight = bold ? kSelectorBoldWeight : kSelectorNormalWeight;
    if (CreateFontIndirect(&font))
        m_previous = dc.SelectObject(this);
}

CBoldFontSelector::~CBoldFontSelector()
{
    if (m_previous != nullptr)
        m_dc.SelectObject(m_previous);
}
