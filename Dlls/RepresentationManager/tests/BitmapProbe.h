// Reading back the bitmaps the renderers return: their size, their recorded dimension, a pixel, and
// whether anything other than a colour was drawn.
#pragma once
#include <windows.h>

#include "CBitmap.h"
#include "CDC.h"

class BitmapProbe
{
public:
    explicit BitmapProbe(CBitmap& bitmap) : m_bitmap(bitmap)
    {
        m_memory.CreateCompatibleDC(nullptr);
        m_previous = m_memory.SelectObject(&m_bitmap);
    }
    ~BitmapProbe() { m_memory.SelectObject(m_previous); }

    SIZE Size() const
    {
        BITMAP info = {};
        m_bitmap.GetBitmap(&info);
        return SIZE{info.bmWidth, info.bmHeight};
    }
    SIZE Dimension() const
    {
        SIZE dimension = {0, 0};
        GetBitmapDimensionEx(static_cast<HBITMAP>(m_bitmap), &dimension);
        return dimension;
    }
    COLORREF At(int x, int y) { return m_memory.GetPixel(x, y); }
    // Whether any pixel differs from the colour.
    bool HasInkOn(COLORREF ground)
    {
        SIZE size = Size();
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (At(x, y) != ground)
                    return true;
        return false;
    }

private:
    CBitmap& m_bitmap;
    CDC m_memory;
    HGDIOBJ m_previous = nullptr;
};
