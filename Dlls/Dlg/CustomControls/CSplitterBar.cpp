/*
 * Drives one drag from button press to drop. The press captures the mouse and draws a guide at the
 * bar's centre, each move erases and redraws it within the range, and the release erases it, moves
 * the bar and sends the parent a WM_NOTIFY. The guide exists only as inverted screen pixels at
 * m_Drag, so m_Drag and the bar's rectangle must stay unchanged between drawing and erasing. Drag
 * positions are kept in screen coordinates, the limits in the parent's client coordinates, and the
 * handlers convert between the two.
 */
#include "CustomControls/CSplitterBar.h"

#include <initializer_list>

namespace
{
// The sizing cursors every bar shares, loaded on the first creation.
HCURSOR g_splitterCursorWestEast = nullptr;
HCURSOR g_splitterCursorNorthSouth = nullptr;

const COLORREF kSplitterFace = RGB(200, 220, 220);
const COLORREF kSplitterLine = RGB(200, 200, 200);
constexpr int kSplitterThickness = 5;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CSplitterBar, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()
// clang-format on

BOOL CSplitterBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    RECT bar = rect;
    m_Orientation = rect.right - rect.left < rect.bottom - rect.top ? VERTICAL : HORIZONTAL;
    if (m_Orientation == VERTICAL)
        bar.right = bar.left + kSplitterThickness;
    else
        bar.bottom = bar.top + kSplitterThickness;
    // Without SS_NOTIFY a static control answers hit tests as transparent, and the mouse messages
    // would go to the parent instead of the bar.
    if (!CWnd::Create("STATIC", "", dwStyle | SS_NOTIFY, bar, pParentWnd, nID))
        return FALSE;
    if (g_splitterCursorWestEast == nullptr)
    {
        g_splitterCursorWestEast = ::LoadCursorA(nullptr, IDC_SIZEWE);
        g_splitterCursorNorthSouth = ::LoadCursorA(nullptr, IDC_SIZENS);
    }
    // Both limits start at the bar's own centre, so the guide cannot leave it until the owner sets
    // a range.
    SetRange(0, 0, -1);
    return TRUE;
}

int CSplitterBar::CentreIn(HWND window) const
{
    RECT rect;
    ::GetWindowRect(m_hWnd, &rect);
    if (window != nullptr)
        ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return m_Orientation == VERTICAL ? (rect.left + rect.right) / 2 : (rect.top + rect.bottom) / 2;
}

void CSplitterBar::SetRange(int below, int above, int reference)
{
    if (reference < 0)
        reference = CentreIn(::GetParent(m_hWnd));
    // With the centre at 102, below 50 and above 80 give limits of 52 and 182. They are plain
    // numbers and do not follow the bar when it moves.
    m_RangeMinimum = reference - below;
    m_RangeMaximum = reference + above;
}

// A drop of +10 widens the left neighbour with delta 10 on side 1 (right edge 100 to 110) and
// narrows the right one with delta -10 on side 2 (left edge 105 to 115).
void CSplitterBar::ChangeWidth(CWnd* pWnd, int delta, int side)
{
    HWND parent = pWnd != nullptr ? ::GetParent(pWnd->GetSafeHwnd()) : nullptr;
    if (parent == nullptr)
        return;
    RECT rect;
    pWnd->GetWindowRect(&rect);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    if (side == SIDE_RIGHT_EDGE)
        rect.right += delta;
    else if (side == SIDE_LEFT_EDGE)
        rect.left -= delta;
    pWnd->MoveWindow(&rect, TRUE);
}

void CSplitterBar::SetHeight(CWnd* pWnd, int height)
{
    HWND parent = pWnd != nullptr ? ::GetParent(pWnd->GetSafeHwnd()) : nullptr;
    if (parent == nullptr)
        return;
    RECT rect;
    pWnd->GetWindowRect(&rect);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    pWnd->MoveWindow(rect.left, rect.top, rect.right - rect.left, height, TRUE);
}

void CSplitterBar::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    ::DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
    ::InflateRect(&client, -1, -1);
    HBRUSH face = ::CreateSolidBrush(kSplitterFace);
    HPEN line = ::CreatePen(PS_SOLID, 1, kSplitterLine);
    HGDIOBJ oldBrush = ::SelectObject(dc, face);
    HGDIOBJ oldPen = ::SelectObject(dc, line);
    ::Rectangle(dc, client.left, client.top, client.right, client.bottom);
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
    ::DeleteObject(line);
    ::DeleteObject(face);
    ::EndPaint(m_hWnd, &paint);
}

LRESULT CSplitterBar::OnSetCursor(WPARAM, LPARAM lParam)
{
    if (LOWORD(lParam) != HTCLIENT)
        return Default();
    ::SetCursor(m_Orientation == VERTICAL ? g_splitterCursorWestEast : g_splitterCursorNorthSouth);
    return 0;
}

void CSplitterBar::DrawGuide(HDC dc, int x, int y)
{
    RECT bar;
    ::GetWindowRect(m_hWnd, &bar);
    // Inverting with the same pen twice restores the pixels, so the same call with the same
    // position both draws and erases the guide.
    int oldMode = ::SetROP2(dc, R2_NOTXORPEN);
    HPEN pen = ::CreatePen(PS_SOLID, 1, kSplitterLine);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    for (int offset : {-1, 1})
    {
        if (m_Orientation == VERTICAL)
        {
            ::MoveToEx(dc, x + offset, bar.top, nullptr);
            ::LineTo(dc, x + offset, bar.bottom);
        }
        else
        {
            ::MoveToEx(dc, bar.left, y + offset, nullptr);
            ::LineTo(dc, bar.right, y + offset);
        }
    }
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
    ::SetROP2(dc, oldMode);
}

void CSplitterBar::DrawGuideOnScreen()
{
    HDC screen = ::GetDC(nullptr);
    DrawGuide(screen, m_Drag.x, m_Drag.y);
    ::ReleaseDC(nullptr, screen);
}

void CSplitterBar::OnLButtonDown(UINT, CPoint)
{
    Default();
    m_Dragging = 1;
    ::SetCapture(m_hWnd);
    RECT bar;
    ::GetWindowRect(m_hWnd, &bar);
    // The drag starts from the bar's centre, not from the point clicked, so that the drop delta
    // runs from centre to centre: a bar at 100 to 105 starts at 102.
    m_Drag = {(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2};
    m_StartPosition = Across(m_Drag);
    DrawGuideOnScreen();
}

void CSplitterBar::OnMouseMove(UINT, CPoint point)
{
    HWND parent = ::GetParent(m_hWnd);
    if (m_Dragging && parent != nullptr)
    {
        DrawGuideOnScreen();
        POINT at = {point.x, point.y};
        ::MapWindowPoints(m_hWnd, parent, &at, 1);
        // Both coordinates are held to the same limits, but the code that follows reads only the
        // one across the bar.
        at.x = at.x < m_RangeMinimum ? m_RangeMinimum : (at.x > m_RangeMaximum ? m_RangeMaximum : at.x);
        at.y = at.y < m_RangeMinimum ? m_RangeMinimum : (at.y > m_RangeMaximum ? m_RangeMaximum : at.y);
        ::ClientToScreen(parent, &at);
        m_Drag = at;
        DrawGuideOnScreen();
    }
    Default();
}

void CSplitterBar::OnLButtonUp(UINT, CPoint)
{
    if (m_Dragging)
    {
        DrawGuideOnScreen();
        // Cleared before the notice goes out, so that mouse moves handled while the parent reacts
        // draw no guide.
        m_Dragging = 0;
        HWND parent = ::GetParent(m_hWnd);
        if (parent != nullptr)
        {
            POINT at = m_Drag;
            ::ScreenToClient(parent, &at);
            RECT bar;
            ::GetWindowRect(m_hWnd, &bar);
            ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bar), 2);
            int width = bar.right - bar.left;
            int height = bar.bottom - bar.top;
            if (m_Orientation == VERTICAL)
                ::MoveWindow(m_hWnd, at.x - width / 2, bar.top, width, height, TRUE);
            else
                ::MoveWindow(m_hWnd, bar.left, at.y - height / 2, width, height, TRUE);
            // The bar already stands at its new place when the parent is told. The notice lives on
            // the stack, which is enough because SendMessage returns only after the parent has
            // handled it.
            SplitterMovedNotice notice = {};
            notice.m_Header.hwndFrom = m_hWnd;
            notice.m_Header.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd));
            notice.m_Header.code = NM_SPLITTER_MOVED;
            notice.m_Delta = Across(m_Drag) - m_StartPosition;
            ::SendMessageA(parent, WM_NOTIFY, notice.m_Header.idFrom, reinterpret_cast<LPARAM>(&notice));
        }
    }
    Default();
    ::ReleaseCapture();
}
