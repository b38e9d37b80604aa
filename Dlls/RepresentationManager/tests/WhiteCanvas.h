// A white memory bitmap compatible with the screen, as the views' device contexts are, to draw into
// and read back; released with the fixture.
#pragma once
#include <windows.h>

#include "CDC.h"

class WhiteCanvas
{
public:
    // The bitmap is made from the screen's context, since one made from the fresh memory context
    // would be monochrome.
    explicit WhiteCanvas(int width = 100, int height = 100)
    {
        HDC screen = GetDC(nullptr);
        m_memory = CreateCompatibleDC(screen);
        m_bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        m_previous = SelectObject(m_memory, m_bitmap);
        PatBlt(m_memory, 0, 0, width, height, WHITENESS);
        m_dc.Attach(m_memory);
    }
    ~WhiteCanvas()
    {
        // Detached first, so that the member, destroyed after this body, no longer holds the
        // context deleted below.
        m_dc.Detach();
        // A bitmap cannot be deleted while it is selected, so the previous one goes back first.
        SelectObject(m_memory, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_memory);
    }
    WhiteCanvas(const WhiteCanvas&) = delete;
    WhiteCanvas& operator=(const WhiteCanvas&) = delete;

    CDC* Dc() { return &m_dc; }
    COLORREF Pixel(int x, int y) const { return GetPixel(m_memory, x, y); }
    // Outside the bitmap GetPixel answers CLR_INVALID, which differs from white and counts as
    // drawn.
    bool Drawn(int x, int y) const { return Pixel(x, y) != RGB(255, 255, 255); }
    // Right and bottom are exclusive: {0, 0, 2, 3} examines 6 pixels.
    int DrawnIn(const RECT& rect) const
    {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += Drawn(x, y) ? 1 : 0;
        return count;
    }

private:
    HDC m_memory = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    CDC m_dc;
};
