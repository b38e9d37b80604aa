// A memory context compatible with another, with a given bitmap selected for as long as it lives, so
// that the views draw into bitmaps they keep (the content of the editing view, the preview's picture)
// and the bitmap is free of every context again afterwards.
#pragma once
#include <windows.h>

#include "CDC.h"

class BitmapCanvas
{
public:
    BitmapCanvas(CDC& like, HBITMAP bitmap)
    {
        m_dc.CreateCompatibleDC(&like);
        m_previous = m_dc.SelectObject(bitmap);
    }
    ~BitmapCanvas() { m_dc.SelectObject(m_previous); }
    BitmapCanvas(const BitmapCanvas&) = delete;
    BitmapCanvas& operator=(const BitmapCanvas&) = delete;
    CDC& Dc() { return m_dc; }

    // Fills the area from the origin with the brush.
    static void Fill(CDC& dc, HBRUSH brush, int width, int height)
    {
        HGDIOBJ previous = dc.SelectObject(brush);
        ::PatBlt(dc.GetSafeHdc(), 0, 0, width, height, PATCOPY);
        dc.SelectObject(previous);
    }

private:
    CDC m_dc;
    HGDIOBJ m_previous = nullptr;
};
