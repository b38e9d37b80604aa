#include "Screens/PaintCanvas.h"

#include <algorithm>

PaintCanvas& PaintCanvas::Shared()
{
    static PaintCanvas canvas;
    return canvas;
}

PaintCanvas::~PaintCanvas()
{
    Release();
}

void PaintCanvas::Release()
{
    if (m_dc.GetSafeHdc() != nullptr)
    {
        m_dc.SelectObject(m_previous);
        m_dc.DeleteDC();
    }
    m_bitmap.DeleteObject();
    m_previous = nullptr;
    m_width = m_height = 0;
}

CDC* PaintCanvas::Prepare(CDC& paint, int width, int height)
{
    if (m_dc.GetSafeHdc() != nullptr && width <= m_width && height <= m_height)
        return &m_dc;
    const int newWidth = std::max(width, m_width);
    const int newHeight = std::max(height, m_height);
    Release();
    if (!m_dc.CreateCompatibleDC(&paint) || !m_bitmap.CreateCompatibleBitmap(&paint, newWidth, newHeight))
    {
        Release();
        return nullptr;
    }
    m_previous = m_dc.SelectObject(m_bitmap);
    m_width = newWidth;
    m_height = newHeight;
    return &m_dc;
}

CDC* PaintCanvas::Source(CDC& paint)
{
    if (m_source.GetSafeHdc() == nullptr && !m_source.CreateCompatibleDC(&paint))
        return nullptr;
    return &m_source;
}
