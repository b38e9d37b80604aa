#include "PopupTitleIcons.h"

namespace
{
void FillBox(HDC context, int left, int top, int right, int bottom, COLORREF colour)
{
    RECT box = {left, top, right, bottom};
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(context, &box, brush);
    ::DeleteObject(brush);
}

void Line(HDC context, int x1, int y1, int x2, int y2, COLORREF colour, int width)
{
    HPEN pen = ::CreatePen(PS_SOLID, width, colour);
    HGDIOBJ previous = ::SelectObject(context, pen);
    ::MoveToEx(context, x1, y1, nullptr);
    ::LineTo(context, x2, y2);
    ::SelectObject(context, previous);
    ::DeleteObject(pen);
}

// A raised button face filling the icon, as both icons sit on one.
void ButtonFace(HDC context)
{
    const int last = PopupTitleIcons::kSize - 1;
    FillBox(context, 0, 0, PopupTitleIcons::kSize, PopupTitleIcons::kSize, RGB(192, 192, 192));
    Line(context, 0, last, 0, 0, RGB(255, 255, 255), 1);
    Line(context, 0, 0, last, 0, RGB(255, 255, 255), 1);
    Line(context, last, 0, last, last, RGB(64, 64, 64), 1);
    Line(context, last, last, 0, last, RGB(64, 64, 64), 1);
}
} // namespace

HBITMAP PopupTitleIcons::Bitmap(UINT resource)
{
    static HBITMAP left = Make(kLeftIconResource);
    static HBITMAP right = Make(kRightIconResource);
    if (resource == kLeftIconResource)
        return left;
    return resource == kRightIconResource ? right : nullptr;
}

bool PopupTitleIcons::Draw(HDC context, UINT resource, int x, int y)
{
    HBITMAP icon = Bitmap(resource);
    if (icon == nullptr)
        return false;
    HDC source = ::CreateCompatibleDC(context);
    HGDIOBJ previous = ::SelectObject(source, icon);
    ::BitBlt(context, x, y, kSize, kSize, source, 0, 0, SRCCOPY);
    ::SelectObject(source, previous);
    ::DeleteDC(source);
    return true;
}

HBITMAP PopupTitleIcons::Make(UINT resource)
{
    HDC screen = ::GetDC(nullptr);
    HDC context = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, kSize, kSize);
    ::ReleaseDC(nullptr, screen);
    if (context == nullptr || bitmap == nullptr)
    {
        if (bitmap != nullptr)
            ::DeleteObject(bitmap);
        if (context != nullptr)
            ::DeleteDC(context);
        return nullptr;
    }
    HGDIOBJ previous = ::SelectObject(context, bitmap);
    ButtonFace(context);
    if (resource == kLeftIconResource)
        PaintLeft(context);
    else
        PaintRight(context);
    ::SelectObject(context, previous);
    ::DeleteDC(context);
    return bitmap;
}

// A small window: white body, dark-blue caption strip, dark outline.
void PopupTitleIcons::PaintLeft(HDC context)
{
    FillBox(context, 4, 5, 16, 15, RGB(255, 255, 255));
    FillBox(context, 4, 5, 16, 8, RGB(0, 0, 128));
    Line(context, 4, 5, 15, 5, RGB(0, 0, 0), 1);
    Line(context, 15, 5, 15, 14, RGB(0, 0, 0), 1);
    Line(context, 15, 14, 4, 14, RGB(0, 0, 0), 1);
    Line(context, 4, 14, 4, 5, RGB(0, 0, 0), 1);
}

// A black cross.
void PopupTitleIcons::PaintRight(HDC context)
{
    Line(context, 5, 5, 15, 15, RGB(0, 0, 0), 2);
    Line(context, 14, 5, 4, 15, RGB(0, 0, 0), 2);
}
