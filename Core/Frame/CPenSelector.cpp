#include "Frame/CPenSelector.h"

CPenSelector::CPenSelector(CDC& dc, COLORREF colour) : m_dc(dc)
{
    Select(colour);
}

CPenSelector::~CPenSelector()
{
    Restore();
}

void CPenSelector::SetColour(COLORREF colour)
{
    Restore();
    Select(colour);
}

void CPenSelector::Select(COLORREF colour)
{
    CreatePen(PS_SOLID, 1, colour);
    m_previous = m_dc.SelectObject(this);
}

void CPenSelector::Restore()
{
    if (m_previous != nullptr)
        m_dc.SelectObject(m_previous);
    m_previous = nullptr;
    DeleteObject();
}
