// A white 24-bit DIB section selected into a memory context, for the tests that draw: pixels, the box
// of what was drawn, and whether the context got its pen, brush and font back.
#pragma once
#include <windows.h>

#include <algorithm>

#include "CDC.h"
#include "CRect.h"

struct Canvas
{
    explicit Canvas(int size = 120, int height = 0)
    {
        int rows = height > 0 ? height : size;
        dc.CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -rows, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous = SelectObject(dc, bitmap);
        extent = CRect(0, 0, size, rows);
        FillRect(dc, &extent, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        originalPen = GetCurrentObject(dc, OBJ_PEN);
        originalBrush = GetCurrentObject(dc, OBJ_BRUSH);
        originalFont = GetCurrentObject(dc, OBJ_FONT);
    }
    ~Canvas()
    {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
    }
    COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
    bool Restored() const
    {
        return GetCurrentObject(dc, OBJ_PEN) == originalPen && GetCurrentObject(dc, OBJ_BRUSH) == originalBrush &&
               GetCurrentObject(dc, OBJ_FONT) == originalFont;
    }
    // The smallest rectangle around every pixel that is not white; empty when nothing was drawn.
    CRect Ink() const
    {
        CRect box(extent.right, extent.bottom, -1, -1);
        for (int y = 0; y < extent.bottom; ++y)
            for (int x = 0; x < extent.right; ++x)
                if (At(x, y) != RGB(255, 255, 255))
                    box = CRect(std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
                                std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1));
        return box.right < 0 ? CRect(0, 0, 0, 0) : box;
    }
    // Whether any pixel of the colour was drawn.
    bool Contains(COLORREF colour) const
    {
        for (int y = 0; y < extent.bottom; ++y)
            for (int x = 0; x < extent.right; ++x)
                if (At(x, y) == colour)
                    return true;
        return false;
    }
    CDC dc;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    HGDIOBJ originalPen = nullptr;
    HGDIOBJ originalBrush = nullptr;
    HGDIOBJ originalFont = nullptr;
    CRect extent;
};
