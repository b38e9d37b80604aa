// What the key choice tests of both builds do to the owner-drawn keys: a click posted as the button
// sends it, and a key drawn into a memory bitmap to see whether it is drawn pushed.
#pragma once
#include <windows.h>

namespace KeyChoiceClicks
{
inline void ClickOn(HWND window, int control)
{
    ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, control)));
}

// The window that draws the key (the page or the dialog) draws it into a memory bitmap: the colour of
// its top-left corner, which a pushed frame changes.
inline COLORREF CornerOfDrawnKey(HWND window, int control)
{
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 40, 30);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_BUTTON;
    draw.CtlID = static_cast<UINT>(control);
    draw.itemAction = ODA_DRAWENTIRE;
    draw.hwndItem = ::GetDlgItem(window, control);
    draw.hDC = memory;
    draw.rcItem = {0, 0, 40, 30};
    ::SendMessageA(window, WM_DRAWITEM, static_cast<WPARAM>(control), reinterpret_cast<LPARAM>(&draw));
    const COLORREF corner = ::GetPixel(memory, 1, 1);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return corner;
}
} // namespace KeyChoiceClicks
