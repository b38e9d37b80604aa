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
        copy.SelectObject(previous);
    }
    screenDc.Detach();
    ::ReleaseDC(nullptr, screen);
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
