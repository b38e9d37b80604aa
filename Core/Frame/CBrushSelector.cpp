#include "Frame/CBrushSelector.h"

CBrushSelector::CBrushSelector(CDC& dc, COLORREF colour) : m_dc(dc)
{
    Select(colour);
}

CBrushSelector::~CBrushSelector()
{
    Restore();
}

void CBrushSelector::SetColour(COLORREF colour)
{
    Restore();
    Select(colour);
}

// The stock brush is the system's and is never held, so it is never deleted.
void CBrushSelector::Select(COLORREF colour)
{
    if (colour == kNoFill)
    {
        m_previous = m_dc.SelectStockObject(NULL_BRUSH);
        return;
    }
    CreateSolidBrush(colour);
    m_previous = m_dc.SelectObject(this);
}

void CBrushSelector::Restore()
{
    if (m_previous != nullptr)
        m_dc.SelectObject(m_previous);
    m_previous = nullptr;
    DeleteObject();
}
