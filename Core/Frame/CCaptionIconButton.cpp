/*
 * Paints an owner-drawn button in two ways: DrawItem answers the system's draw requests, and
 * HotStep paints the raised look directly while the cursor is over a flat button. A mouse move
 * starts a short timer whose ticks run HotStep again, so the cursor's leaving is noticed without a
 * further mouse message. HotStep then stops the timer and invalidates the button, and DrawItem
 * brings back the plain look. Both paths share DrawContent for the icon or text.
 */
#include "Frame/CCaptionIconButton.h"

#include "Frame/DrawingHelpers.h"

// clang-format off
BEGIN_MESSAGE_MAP(CCaptionIconButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr UINT_PTR kHotTimer = 1;
}

CCaptionIconButton::CCaptionIconButton()
{
    ReadColours();
}

void CCaptionIconButton::ReadColours()
{
    m_highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_shadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_darkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    m_face = ::GetSysColor(COLOR_BTNFACE);
    m_grayText = ::GetSysColor(COLOR_GRAYTEXT);
    m_buttonText = ::GetSysColor(COLOR_BTNTEXT);
}

LRESULT CCaptionIconButton::OnSysColorChange(WPARAM, LPARAM)
{
    ReadColours();
    return Default();
}

void CCaptionIconButton::SetIcon(HICON icon, int cx, int cy)
{
    m_iconSize = CSize(cx, cy);
    HICON previous = m_hIcon;
    m_hIcon = icon;
    if (m_hWnd != nullptr)
        ::SendMessageA(m_hWnd, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    // Destroyed last, after the field and the window have been given the new handle; setting the
    // same handle again must not destroy it.
    if (previous != nullptr && previous != icon)
        ::DestroyIcon(previous);
}

void CCaptionIconButton::OnMouseMove(UINT, CPoint)
{
    if (m_bFlat)
    {
        // Using the same timer id on each move resets the one timer instead of adding more.
        SetTimer(kHotTimer, 10);
        HotStep();
    }
    Default();
}

void CCaptionIconButton::OnTimer(UINT_PTR id)
{
    if (id == kHotTimer)
        HotStep();
}

void CCaptionIconButton::HotStep()
{
    POINT cursor = {0, 0};
    ::GetCursorPos(&cursor);
    CRect window;
    GetWindowRect(&window);
    if (m_bPressed || !window.PtInRect(cursor))
    {
        KillTimer(kHotTimer);
        if (m_bHot)
            Invalidate();
        m_bHot = FALSE;
        return;
    }
    // Already hot means already painted, so the 10 ms ticks do not redraw it.
    if (!m_bFlat || m_bHot)
        return;
    HDC dc = ::GetDC(m_hWnd);
    CRect client;
    GetClientRect(&client);
    HBRUSH face = ::CreateSolidBrush(m_face);
    ::FillRect(dc, &client, face);
    ::DeleteObject(face);
    DrawContent(dc, FALSE);
    Draw3dRect(dc, client, m_highlight, m_shadow);
    ::ReleaseDC(m_hWnd, dc);
    m_bHot = TRUE;
}

void CCaptionIconButton::OnLButtonDown(UINT, CPoint)
{
    m_bPressed = TRUE;
    Default();
}

void CCaptionIconButton::OnLButtonUp(UINT, CPoint)
{
    m_bPressed = FALSE;
    Default();
}

void CCaptionIconButton::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    if (drawItem == nullptr)
        return;
    m_itemState = drawItem->itemState;
    m_itemRect = drawItem->rcItem;
    const BOOL selected = (m_itemState & ODS_SELECTED) != 0;
    HDC dc = ::GetDC(m_hWnd);
    HBRUSH face = ::CreateSolidBrush(m_face);
    ::FillRect(dc, &m_itemRect, face);
    ::DeleteObject(face);
    CRect inner = m_itemRect;
    inner.InflateRect(-1, -1);
    // A flat button at rest gets a frame in the face colour, so no edge shows; while pressed,
    // shadow and highlight swap sides to make it look sunken.
    if (m_bFlat)
        Draw3dRect(dc, m_itemRect, selected ? m_shadow : m_face, selected ? m_highlight : m_face);
    else if (!selected)
    {
        Draw3dRect(dc, m_itemRect, m_highlight, m_darkShadow);
        Draw3dRect(dc, inner, m_face, m_shadow);
    }
    else
    {
        Draw3dRect(dc, m_itemRect, m_darkShadow, m_highlight);
        Draw3dRect(dc, inner, m_shadow, m_face);
    }
    ::SetBkMode(dc, TRANSPARENT);
    DrawContent(dc, selected);
    ::ReleaseDC(m_hWnd, dc);
}

void CCaptionIconButton::DrawContent(HDC dc, BOOL selected)
{
    CRect client;
    GetClientRect(&client);
    if (m_hIcon != nullptr)
    {
        // A 10 pixel icon in a client 12 wide starts at (12 - 10) / 2 = 1, or at 2 while pressed.
        const int x = (client.Width() - m_iconSize.cx) / 2 + (selected ? 1 : 0);
        const int y = (client.Height() - m_iconSize.cy) / 2 + (selected ? 1 : 0);
        ::DrawIconEx(dc, x, y, m_hIcon, m_iconSize.cx, m_iconSize.cy, 0, nullptr, DI_NORMAL);
        return;
    }
    CString text;
    GetWindowText(text);
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = ::CreateFontIndirectA(&metrics.lfMessageFont);
    HGDIOBJ old = ::SelectObject(dc, font);
    ::SetTextColor(dc, IsWindowEnabled() ? m_buttonText : m_grayText);
    // Until DrawItem has run, m_itemRect is empty and the client rectangle serves instead.
    CRect rect = m_itemRect.IsRectEmpty() ? client : m_itemRect;
    ::DrawTextA(dc, text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ::SelectObject(dc, old);
    ::DeleteObject(font);
}
