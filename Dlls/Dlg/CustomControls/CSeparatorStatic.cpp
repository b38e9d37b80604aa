#include "CustomControls/CSeparatorStatic.h"

#include <vector>

namespace
{
void EtchedLine(HDC dc, const RECT& line)
{
    // Shadow on top and left, highlight on bottom and right.
    HBRUSH shadow = ::GetSysColorBrush(COLOR_BTNSHADOW);
    HBRUSH light = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    const RECT top = {line.left, line.top, line.right, line.top + 1};
    const RECT left = {line.left, line.top, line.left + 1, line.bottom};
    const RECT bottom = {line.left, line.bottom - 1, line.right, line.bottom};
    const RECT right = {line.right - 1, line.top, line.right, line.bottom};
    ::FillRect(dc, &top, shadow);
    ::FillRect(dc, &left, shadow);
    ::FillRect(dc, &bottom, light);
    ::FillRect(dc, &right, light);
}
} // namespace

CString CSeparatorStatic::PaddedText(const CString& text, DWORD style, UINT& format)
{
    format = DT_TOP | DT_SINGLELINE;
    if ((style & SS_NOPREFIX) != 0)
        format |= DT_NOPREFIX;
    const DWORD alignment = style & SS_TYPEMASK;
    if (alignment == SS_CENTER)
    {
        format |= DT_CENTER;
        return CString("  ") + text + "  ";
    }
    if (alignment == SS_RIGHT)
    {
        format |= DT_RIGHT;
        return CString("  ") + text;
    }
    format |= DT_LEFT;
    return text + "  ";
}

void CSeparatorStatic::Paint(HWND control, HDC dc)
{
    RECT window = {};
    ::GetWindowRect(control, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    if (height > width)
    {
        EtchedLine(dc, RECT{width / 2, 0, width / 2 + 2, height});
        return;
    }
    EtchedLine(dc, RECT{0, height / 2, width, height / 2 + 2});
    const int length = ::GetWindowTextLengthA(control);
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    ::GetWindowTextA(control, text.data(), length + 1);
    UINT format = 0;
    const CString drawn =
        PaddedText(CString(text.data()), static_cast<DWORD>(::GetWindowLongA(control, GWL_STYLE)), format);
    RECT client = {};
    ::GetClientRect(control, &client);
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font != nullptr ? ::SelectObject(dc, font) : nullptr;
    const int mode = ::SetBkMode(dc, OPAQUE);
    const COLORREF background = ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    ::DrawTextA(dc, drawn, drawn.GetLength(), &client, format);
    ::SetBkColor(dc, background);
    ::SetBkMode(dc, mode);
    if (previous != nullptr)
        ::SelectObject(dc, previous);
}

LRESULT CSeparatorStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return CWnd::WindowProc(message, wParam, lParam);
    PAINTSTRUCT paint = {};
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    Paint(m_hWnd, dc);
    ::EndPaint(m_hWnd, &paint);
    return 0;
}
