#include "Frame/CBoldFontSelector.h"

namespace
{
constexpr LONG kBoldWeight = FW_BOLD;
constexpr LONG kNormalWeight = FW_NORMAL;
} // namespace

CBoldFontSelector::CBoldFontSelector(CDC& dc, BOOL bold) : m_dc(dc)
{
    LOGFONTA font = {};
    HGDIOBJ current = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_FONT);
    if (current == nullptr || ::GetObjectA(current, sizeof font, &font) == 0)
        return;
    const bool isBold = font.lfWeight == kBoldWeight;
    if ((bold != FALSE) == isBold)
        return;
    font.lfWeight = bold ? kBoldWeight : kNormalWeight;
    if (CreateFontIndirect(&font))
        m_previous = dc.SelectObject(this);
}

CBoldFontSelector::~CBoldFontSelector()
{
    if (m_previous != nullptr)
        m_dc.SelectObject(m_previous);
}
