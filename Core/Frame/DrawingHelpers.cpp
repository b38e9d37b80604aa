/*
 * Copies screen areas and draws triangles, frames and tracking rectangles with plain GDI calls.
 * The helpers share no state, and the brushes and bitmaps they make for drawing are deleted before
 * they return.
 */
#include "Frame/DrawingHelpers.h"

#include <memory>

#include "CBitmap.h"
#include "CDC.h"

CBitmap* CaptureScreenBitmap(const RECT& rect)
{
    HDC screen = ::GetDC(nullptr);
    if (screen == nullptr)
        return nullptr;
    CDC screenDc;
    screenDc.Attach(screen);
    auto bitmap = std::make_unique<CBitmap>();
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    CDC copy;
    if (bitmap->CreateCompatibleBitmap(&screenDc, width, height) && copy.CreateCompatibleDC(&screenDc))
    {
        HGDIOBJ previous = copy.SelectObject(bitmap.get());
        copy.BitBlt(0, 0, width, height, &screenDc, rect.left, rect.top, SRCCOPY);
        // The bitmap must be out of the memory context before the caller can select it into
        // another.
        copy.SelectObject(previous);
    }
    // The handle came from GetDC, so it is detached first and then released, not deleted by the
    // CDC.
    screenDc.Detach();
    ::ReleaseDC(nullptr, screen);
    // When the bitmap could not be created, its handle is null and the unique_ptr frees the
    // object.
    return bitmap->GetSafeHandle() != nullptr ? bitmap.release() : nullptr;
}

void DrawTriangle(CDC& dc, int x, int y, int size, bool pointingUp)
{
    for (int line = 0; line < size; ++line)
    {
        const int row = pointingUp ? y - line : y + line;
        dc.MoveTo(x - line, row);
        dc.LineTo(x + line + 1, row);
    }
}

void Draw3dRect(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
    auto fill = [dc](int left, int top, int width, int height, COLORREF colour)
    {
        RECT line = {left, top, left + width, top + height};
        HBRUSH brush = ::CreateSolidBrush(colour);
        ::FillRect(dc, &line, brush);
        ::DeleteObject(brush);
    };
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // The top and left lines stop one pixel short, leaving the top-right and bottom-left corners
    // to bottomRight.
    fill(rect.left, rect.top, width - 1, 1, topLeft);
    fill(rect.left, rect.top, 1, height - 1, topLeft);
    fill(rect.right - 1, rect.top, 1, height, bottomRight);
    fill(rect.left, rect.bottom - 1, width, 1, bottomRight);
}

void DrawHalftoneTracker(HDC dc, const RECT& rect)
{
    static const WORD kPattern[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    HBITMAP bitmap = ::CreateBitmap(8, 8, 1, 1, kPattern);
    HBRUSH brush = ::CreatePatternBrush(bitmap);
    HGDIOBJ old = ::SelectObject(dc, brush);
    ::PatBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATINVERT);
    ::SelectObject(dc, old);
    ::DeleteObject(brush);
    ::DeleteObject(bitmap);
}
