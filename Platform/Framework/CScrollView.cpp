#include "CScrollView.h"

#include "CDC.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_WM_PAINT()
ON_WM_SIZE()
ON_MESSAGE(WM_HSCROLL, OnHScrollMessage)
ON_MESSAGE(WM_VSCROLL, OnVScrollMessage)
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

namespace
{
constexpr UINT kNoScroll = 0xFF;
} // namespace

CPoint CScrollView::GetScrollPosition() const
{
    return CPoint(::GetScrollPos(m_hWnd, SB_HORZ), ::GetScrollPos(m_hWnd, SB_VERT));
}

void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line)
{
    m_nMapMode = mapMode;
    m_totalDev = CSize(total.cx > 0 ? total.cx : 0, total.cy > 0 ? total.cy : 0);
    m_pageDev = page;
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    m_lineDev = line;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd != nullptr)
    {
        UpdateBars();
        Invalidate(TRUE);
    }
}

int CScrollView::MaxPosition(int bar) const
{
    RECT client = {0, 0, 0, 0};
    ::GetClientRect(m_hWnd, &client);
    const int extent = bar == SB_HORZ ? m_totalDev.cx - client.right : m_totalDev.cy - client.bottom;
    return extent > 0 ? extent : 0;
}

// Setting a bar draws it again at once, changed or not (under Wine several milliseconds a bar): a bar
// that already shows this range, page and position is left alone.
bool CScrollView::BarDiffers(int bar, const SCROLLINFO& wanted) const
{
    SCROLLINFO shown = {sizeof(shown), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    if (!::GetScrollInfo(m_hWnd, bar, &shown))
        return true;
    return shown.nMin != wanted.nMin || shown.nMax != wanted.nMax || shown.nPage != wanted.nPage ||
           shown.nPos != wanted.nPos;
}

CSize CScrollView::ClientWithoutBars() const
{
    RECT client = {0, 0, 0, 0};
    ::GetClientRect(m_hWnd, &client);
    const LONG style = ::GetWindowLongA(m_hWnd, GWL_STYLE);
    return CSize(client.right + ((style & WS_VSCROLL) != 0 ? ::GetSystemMetrics(SM_CXVSCROLL) : 0),
                 client.bottom + ((style & WS_HSCROLL) != 0 ? ::GetSystemMetrics(SM_CYHSCROLL) : 0));
}

// Which bars show is decided on the client area without them, so that a total that fits once the bars
// are gone loses them again: a bar shows where the total exceeds the room the other bar leaves.
void CScrollView::UpdateBars()
{
    if (m_insideUpdate || m_hWnd == nullptr)
        return;
    m_insideUpdate = TRUE;
    const CSize room = ClientWithoutBars();
    const int barWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    bool across = m_totalDev.cx > room.cx;
    bool down = m_totalDev.cy > room.cy;
    if (across && !down)
        down = m_totalDev.cy > room.cy - barHeight;
    if (down && !across)
        across = m_totalDev.cx > room.cx - barWidth;
    for (int bar : {SB_HORZ, SB_VERT})
    {
        const bool shown = bar == SB_HORZ ? across : down;
        const int total = bar == SB_HORZ ? m_totalDev.cx : m_totalDev.cy;
        const int visible = bar == SB_HORZ ? room.cx - (down ? barWidth : 0) : room.cy - (across ? barHeight : 0);
        SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
        if (shown)
        {
            info.nMax = total - 1;
            info.nPage = static_cast<UINT>(visible);
            const int position = ::GetScrollPos(m_hWnd, bar);
            info.nPos = position > total - visible ? total - visible : position;
        }
        if (BarDiffers(bar, info))
            ::SetScrollInfo(m_hWnd, bar, &info, TRUE);
        ::ShowScrollBar(m_hWnd, bar, shown);
    }
    m_insideUpdate = FALSE;
}

void CScrollView::ScrollToPosition(POINT position)
{
    const CPoint current = GetScrollPosition();
    const int x =
        position.x < 0 ? 0 : (position.x > MaxPosition(SB_HORZ) ? MaxPosition(SB_HORZ) : position.x);
    const int y =
        position.y < 0 ? 0 : (position.y > MaxPosition(SB_VERT) ? MaxPosition(SB_VERT) : position.y);
    OnScrollBy(CSize(x - current.x, y - current.y), TRUE);
}

void CScrollView::OnPrepareDC(CDC* pDC)
{
    if (pDC == nullptr)
        return;
    ::SetMapMode(pDC->GetSafeHdc(), m_nMapMode);
    const CPoint position = GetScrollPosition();
    pDC->SetViewportOrg(-position.x, -position.y);
}

bool CScrollView::ScrollTarget(int bar, UINT code, UINT thumb, int& target) const
{
    const int current = ::GetScrollPos(m_hWnd, bar);
    const int page = bar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
    const int line = bar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    switch (code)
    {
    case SB_TOP:
        target = 0;
        return true;
    case SB_BOTTOM:
        target = MaxPosition(bar);
        return true;
    case SB_LINEUP:
        target = current - line;
        return true;
    case SB_LINEDOWN:
        target = current + line;
        return true;
    case SB_PAGEUP:
        target = current - page;
        return true;
    case SB_PAGEDOWN:
        target = current + page;
        return true;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
    {
        // The 16-bit position of the message falls short of large areas: ask the bar.
        SCROLLINFO info = {sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        target = ::GetScrollInfo(m_hWnd, bar, &info) ? info.nTrackPos : static_cast<int>(thumb);
        return true;
    }
    default:
        return false;
    }
}

BOOL CScrollView::OnScroll(UINT scrollCode, UINT position, BOOL doScroll)
{
    CSize delta(0, 0);
    const CPoint current = GetScrollPosition();
    const UINT codes[2] = {LOBYTE(scrollCode), HIBYTE(scrollCode)};
    for (int bar : {SB_HORZ, SB_VERT})
    {
        int target = 0;
        if (codes[bar] == kNoScroll || !ScrollTarget(bar, codes[bar], position, target))
            continue;
        const int maximum = MaxPosition(bar);
        target = target < 0 ? 0 : (target > maximum ? maximum : target);
        (bar == SB_HORZ ? delta.cx : delta.cy) = target - (bar == SB_HORZ ? current.x : current.y);
    }
    return OnScrollBy(delta, doScroll);
}

BOOL CScrollView::OnScrollBy(CSize size, BOOL doScroll)
{
    if (size.cx == 0 && size.cy == 0)
        return FALSE;
    if (!doScroll)
        return TRUE;
    const CPoint current = GetScrollPosition();
    ::SetScrollPos(m_hWnd, SB_HORZ, current.x + size.cx, TRUE);
    ::SetScrollPos(m_hWnd, SB_VERT, current.y + size.cy, TRUE);
    ::ScrollWindowEx(m_hWnd, -size.cx, -size.cy, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
    return TRUE;
}

void CScrollView::OnPaint()
{
    PAINTSTRUCT paint;
    HDC hDC = ::BeginPaint(m_hWnd, &paint);
    CDC dc;
    dc.Attach(hDC);
    OnPrepareDC(&dc);
    OnDraw(hDC);
    dc.Detach();
    ::EndPaint(m_hWnd, &paint);
}

void CScrollView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    UpdateBars();
}

void CScrollView::OnHScroll(UINT code, UINT position, CWnd*)
{
    OnScroll(MAKEWORD(code, kNoScroll), position, TRUE);
}

void CScrollView::OnVScroll(UINT code, UINT position, CWnd*)
{
    OnScroll(MAKEWORD(kNoScroll, code), position, TRUE);
}

LRESULT CScrollView::OnHScrollMessage(WPARAM wParam, LPARAM lParam)
{
    OnHScroll(LOWORD(wParam), HIWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
    return 0;
}

LRESULT CScrollView::OnVScrollMessage(WPARAM wParam, LPARAM lParam)
{
    OnVScroll(LOWORD(wParam), HIWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
    return 0;
}
