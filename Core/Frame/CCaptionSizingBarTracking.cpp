// The sizing drag of the caption sizing bar: the edge pressed, a half-tone tracker on the dock site
// following the cursor across the edge, and on release the new docked length.
#include "Frame/CCaptionSizingBar.h"

#include "CFrameWnd.h"
#include "Frame/DrawingHelpers.h"

BOOL CCaptionSizingBar::IsHorizontalSide() const
{
    const UINT id = CurrentDockBarId();
    return id == AFX_IDW_DOCKBAR_TOP || id == AFX_IDW_DOCKBAR_BOTTOM;
}

// The edge in client coordinates of the bar, where the mouse messages of the drag come.
void CCaptionSizingBar::StartTracking()
{
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // EdgeFor works from the window's corner, so the edge is moved by the distance between the
    // window and client origins. With insets of 3 and 20 a left-docked edge at x 194 becomes 191.
    m_edgeRect = EdgeFor(CurrentDockBarId(), window.Size());
    m_edgeRect.OffsetRect(window.left - client.left, window.top - client.top);
    ::SetCapture(m_hWnd);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);
    // Locked only after the pending painting has been flushed above, since a locked window does
    // not repaint until it is released.
    if (m_pDockSite != nullptr)
        ::LockWindowUpdate(m_pDockSite->GetSafeHwnd());
    m_trackStart = m_edgeRect.CenterPoint();
    m_bTracking = TRUE;
    m_trackRect = m_edgeRect;
    // The shortening moves the tracker's centre in y only, so the x travel measured from
    // m_trackStart is unaffected.
    if (!IsHorizontalSide())
        m_trackRect.bottom -= 4;
    InvertTracker();
}

// Calls go in pairs on the same m_trackRect, the second taking away what the first drew;
// m_trackRect must therefore not change between them.
void CCaptionSizingBar::InvertTracker() const
{
    if (m_pDockSite == nullptr)
        return;
    CRect siteWindow;
    m_pDockSite->GetWindowRect(&siteWindow);
    // The tracker goes from client to screen coordinates and then to the dock site's window
    // coordinates, to match its window DC.
    CRect tracker = m_trackRect;
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&tracker), 2);
    tracker.OffsetRect(-siteWindow.left, -siteWindow.top);
    tracker.InflateRect(-1, -1);
    HDC dc = ::GetWindowDC(m_pDockSite->GetSafeHwnd());
    DrawHalftoneTracker(dc, tracker);
    ::ReleaseDC(m_pDockSite->GetSafeHwnd(), dc);
}

LRESULT CCaptionSizingBar::OnMouseMove(WPARAM, LPARAM lParam)
{
    if (!m_bTracking || CurrentDockBarId() == 0)
        return Default();
    CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    const UINT id = CurrentDockBarId();
    if (id == AFX_IDW_DOCKBAR_RIGHT)
        point.x += kEdgeWidth;
    else if (id == AFX_IDW_DOCKBAR_BOTTOM)
        point.y += kEdgeWidth;
    InvertTracker();
    if (IsHorizontalSide())
        m_trackRect.OffsetRect(0, point.y - m_trackRect.CenterPoint().y);
    else
        m_trackRect.OffsetRect(point.x - m_trackRect.CenterPoint().x, 0);
    InvertTracker();
    return 0;
}

LRESULT CCaptionSizingBar::OnLButtonUp(WPARAM, LPARAM)
{
    if (!m_bTracking)
        return Default();
    StopTracking(TRUE);
    return 0;
}

LRESULT CCaptionSizingBar::OnCaptureChanged(WPARAM, LPARAM lParam)
{
    // Losing the capture to another window abandons the drag and keeps the old length.
    if (m_bTracking && reinterpret_cast<HWND>(lParam) != m_hWnd)
        StopTracking(FALSE);
    return Default();
}

LRESULT CCaptionSizingBar::OnSetCursor(WPARAM, LPARAM lParam)
{
    if (LOWORD(lParam) != HTSIZE || m_bTracking)
        return Default();
    ::SetCursor(::LoadCursorA(nullptr, IsHorizontalSide() ? IDC_SIZENS : IDC_SIZEWE));
    return TRUE;
}

void CCaptionSizingBar::StopTracking(BOOL accept)
{
    InvertTracker();
    if (m_pDockSite != nullptr)
        ::LockWindowUpdate(nullptr);
    // Cleared before the capture is released, because the release sends WM_CAPTURECHANGED and
    // OnCaptureChanged would otherwise stop the drag a second time.
    m_bTracking = FALSE;
    ::ReleaseCapture();
    if (!accept)
        return;
    const UINT id = CurrentDockBarId();
    const CPoint moved = m_trackRect.CenterPoint() - m_trackStart;
    // Travel counts as positive towards the frame's centre, so a right-docked edge moved from x
    // 400 to 370 gives +30 and the bar grows.
    int travel = 0;
    if (id == AFX_IDW_DOCKBAR_TOP)
        travel = moved.y;
    else if (id == AFX_IDW_DOCKBAR_LEFT)
        travel = moved.x;
    else if (id == AFX_IDW_DOCKBAR_RIGHT)
        travel = -moved.x;
    else if (id == AFX_IDW_DOCKBAR_BOTTOM)
        travel = -moved.y;
    CRect site;
    if (m_pDockSite != nullptr)
        m_pDockSite->GetWindowRect(&site);
    if (IsHorizontalSide())
        m_horzSize.cy = LengthAfterDrag(m_horzSize.cy, travel, site.Height(), TRUE);
    else
        m_vertSize.cx = LengthAfterDrag(m_vertSize.cx, travel, site.Width(), FALSE);
    // The new thickness takes effect through this layout, which asks CalcFixedLayout for the bar's
    // size.
    if (m_pDockSite != nullptr)
        m_pDockSite->RecalcLayout();
}
