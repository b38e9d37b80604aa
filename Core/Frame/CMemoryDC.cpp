#include "Frame/CMemoryDC.h"

CMemoryDC::CMemoryDC(CDC& target, const CRect& rect) : m_target(target), m_rect(rect)
{
    if (m_rect.IsRectEmpty())
        target.GetClipBox(&m_rect);
    if (!CreateCompatibleDC(&target))
        return;
    // The bitmap reaches from the target's origin, so that drawing keeps the target's coordinates;
    // what lies above and left of the rectangle is never drawn.
    if (!m_bitmap.CreateCompatibleBitmap(&target, m_rect.right, m_rect.bottom))
        return;
    m_previous = SelectObject(&m_bitmap);
    ::ExcludeClipRect(GetSafeHdc(), 0, 0, m_rect.right, m_rect.top);
    ::ExcludeClipRect(GetSafeHdc(), 0, m_rect.top, m_rect.left, m_rect.bottom);
}

CMemoryDC::~CMemoryDC()
{
    if (m_previous == nullptr)
        return;
    m_target.BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                    SRCCOPY);
    SelectObject(m_previous);
}
