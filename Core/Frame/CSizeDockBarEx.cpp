#include "Frame/CSizeDockBarEx.h"

#include <algorithm>

#include "CFrameWnd.h"
#include "CWinApp.h"
#include "Frame/CControlBarEx.h"
#include "Frame/DrawingHelpers.h"
#include "Module.h"

IMPLEMENT_DYNAMIC(CSizeDockBarEx, CDockBar)

// clang-format off
BEGIN_MESSAGE_MAP(CSizeDockBarEx, CDockBar)
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTest)
    ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
    ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSize)
    ON_MESSAGE(WM_NCPAINT, OnNcPaint)
    ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr int kUnbounded = 32767;
}

CSizeDockBarEx::CSizeDockBarEx()
    : CDockBar(FALSE), m_highlightColour(::GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_shadowColour(::GetSysColor(COLOR_BTNSHADOW)), m_faceColour(::GetSysColor(COLOR_BTNFACE))
{
    m_bAutoDelete = TRUE;
    m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 0;
}

BOOL CSizeDockBarEx::IsVerticalSide() const
{
    const int id = m_hWnd != nullptr ? GetDlgCtrlID() : 0;
    return id == static_cast<int>(kLeftId) || id == static_cast<int>(kRightId);
}

void CSizeDockBarEx::GetVisibleBars(std::vector<CControlBarEx*>& bars) const
{
    for (CControlBar* bar : m_arrBars)
        if (auto* sizing = dynamic_cast<CControlBarEx*>(bar))
            if (sizing->IsVisible())
                bars.push_back(sizing);
}

CSize CSizeDockBarEx::CalcDynamicLayout(int, DWORD mode)
{
    std::vector<CControlBarEx*> bars;
    GetVisibleBars(bars);
    const int extent = bars.empty() ? 0 : m_thickness;
    LayoutBars();
    return (mode & LM_HORZDOCK) != 0 ? CSize(kUnbounded, extent) : CSize(extent, kUnbounded);
}

void CSizeDockBarEx::LayoutBars()
{
    if (m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    std::vector<CControlBarEx*> bars;
    GetVisibleBars(bars);
    const BOOL vertical = IsVerticalSide();
    int position = 0;
    for (size_t index = 0; index < bars.size(); ++index)
    {
        CControlBarEx* bar = bars[index];
        bar->SetOnlyBar(FALSE);
        const CSize size = bar->CalcDynamicLayout(-1, 0);
        CRect rect = vertical ? CRect(0, position, client.Width(), position + size.cy)
                              : CRect(position, 0, position + size.cx, client.Height());
        position = vertical ? rect.bottom : rect.right;
        const bool last = index + 1 == bars.size();
        bar->SetFillsDockBar(last);
        if (last)
        {
            if (vertical)
                rect.bottom = client.bottom;
            else
                rect.right = client.right;
            bar->SetOnlyBar(index == 0);
        }
        if (m_bPendingPlacement)
        {
            rect = CRect(rect.left, rect.top, rect.left + m_pendingSize.cx, rect.top + m_pendingSize.cy);
            m_bPendingPlacement = FALSE;
        }
        bar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);
        bar->Invalidate();
    }
}

void CSizeDockBarEx::ExpandBar(CControlBarEx* bar)
{
    std::vector<CControlBarEx*> bars;
    GetVisibleBars(bars);
    int captions = 0;
    for (CControlBarEx* other : bars)
        if (other != bar)
        {
            other->Shrink();
            captions += other->CaptionHeight();
        }
    CRect client;
    GetClientRect(&client);
    bar->Expand((IsVerticalSide() ? client.Height() : client.Width()) - captions);
    LayoutBars();
}

void CSizeDockBarEx::RestoreBars()
{
    std::vector<CControlBarEx*> bars;
    GetVisibleBars(bars);
    for (CControlBarEx* bar : bars)
        bar->Restore();
    LayoutBars();
}

void CSizeDockBarEx::RelayoutOthers(CSizeDockBarEx* except)
{
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || main->GetSafeHwnd() == nullptr)
        return;
    for (UINT id : {kTopId, kBottomId, kLeftId, kRightId})
        if (auto* dockBar = dynamic_cast<CSizeDockBarEx*>(
                CWnd::FromHandlePermanent(::GetDlgItem(main->GetSafeHwnd(), id))))
            if (dockBar != except)
                dockBar->LayoutBars();
}

HWND CSizeDockBarEx::FrameWindow() const
{
    return m_pDockSite != nullptr ? m_pDockSite->GetSafeHwnd() : ::GetParent(m_hWnd);
}

// The frame's client area without its bars: what is not covered by one of its visible control bars.
void CSizeDockBarEx::GetViewArea(CRect& rect) const
{
    HWND frame = FrameWindow();
    ::GetClientRect(frame, &rect);
    for (HWND child = ::GetWindow(frame, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(child));
        if (bar == nullptr || !::IsWindowVisible(child))
            continue;
        CRect place;
        ::GetWindowRect(child, &place);
        ::MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&place), 2);
        const DWORD side = bar->GetBarStyle() & CBRS_ALIGN_ANY;
        if (side == CBRS_ALIGN_LEFT)
            rect.left = std::max(rect.left, place.right);
        else if (side == CBRS_ALIGN_RIGHT)
            rect.right = std::min(rect.right, place.left);
        else if (side == CBRS_ALIGN_TOP)
            rect.top = std::max(rect.top, place.bottom);
        else if (side == CBRS_ALIGN_BOTTOM)
            rect.bottom = std::min(rect.bottom, place.top);
    }
}

int CSizeDockBarEx::ThicknessAfterDrag(int travel, int viewExtent, int windowExtent) const
{
    return std::max(std::min(viewExtent - m_minViewExtent, travel) + windowExtent, m_splitterWidth);
}

CPoint CSizeDockBarEx::ClampSplitterPoint(CPoint point, const CRect& view) const
{
    switch (m_hWnd != nullptr ? GetDlgCtrlID() : 0)
    {
    case kLeftId:
        point.x = std::max(std::min(point.x, view.right), static_cast<LONG>(m_splitterWidth));
        break;
    case kTopId:
        point.y = std::max(std::min(point.y, view.bottom), static_cast<LONG>(m_splitterWidth));
        break;
    case kRightId:
        point.x = std::min(std::max(point.x, view.left), view.right + m_thickness - m_splitterWidth);
        break;
    case kBottomId:
        point.y = std::min(std::max(point.y, view.top), view.bottom + m_thickness - m_splitterWidth);
        break;
    default:
        break;
    }
    return point;
}

CRect CSizeDockBarEx::SplitterRect() const
{
    CRect window;
    GetWindowRect(&window);
    const int w = window.Width();
    const int h = window.Height();
    switch (GetDlgCtrlID())
    {
    case kLeftId:
        return CRect(w - m_splitterWidth, 0, w, h);
    case kRightId:
        return CRect(0, 0, m_splitterWidth, h);
    case kTopId:
        return CRect(0, h - m_splitterWidth, w, h);
    case kBottomId:
        return CRect(0, 0, w, m_splitterWidth);
    default:
        return CRect();
    }
}

void CSizeDockBarEx::UpdateSplitterCursor(CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    CPoint local(point.x - window.left, point.y - window.top);
    m_bSplitterHover = SplitterRect().PtInRect(local);
    if (!m_bSplitterHover)
    {
        ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512) /* IDC_ARROW */));
        return;
    }
    const UINT id = IsVerticalSide() ? CControlBarEx::kCursorSizeWidth : CControlBarEx::kCursorSizeHeight;
    HCURSOR cursor =
        ::LoadCursorA(AfxFindResourceHandle(MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(1)), MAKEINTRESOURCEA(id));
    if (cursor == nullptr)
        cursor = ::LoadCursorA(nullptr, IsVerticalSide() ? MAKEINTRESOURCEA(32644) : MAKEINTRESOURCEA(32645));
    ::SetCursor(cursor);
}

LRESULT CSizeDockBarEx::OnNcHitTest(WPARAM, LPARAM lParam)
{
    UpdateSplitterCursor(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
    return m_bSplitterHover ? HTBORDER : Default();
}

LRESULT CSizeDockBarEx::OnSetCursor(WPARAM, LPARAM lParam)
{
    return LOWORD(lParam) == HTCLIENT ? Default() : 0;
}

// The splitter lies outside the client area: the inner edge's border is widened by its width.
LRESULT CSizeDockBarEx::OnNcCalcSize(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = Default();
    auto* rect = reinterpret_cast<RECT*>(lParam);
    if (rect == nullptr)
        return result;
    if (wParam != 0)
        rect = &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
    switch (GetDlgCtrlID())
    {
    case kLeftId:
        rect->right -= m_splitterWidth;
        break;
    case kRightId:
        rect->left += m_splitterWidth;
        break;
    case kTopId:
        rect->bottom -= m_splitterWidth;
        break;
    case kBottomId:
        rect->top += m_splitterWidth;
        break;
    default:
        break;
    }
    return result;
}

LRESULT CSizeDockBarEx::OnNcPaint(WPARAM, LPARAM)
{
    HDC dc = ::GetWindowDC(m_hWnd);
    CRect splitter = SplitterRect();
    if (IsVerticalSide())
        splitter.InflateRect(0, -1);
    HBRUSH face = ::CreateSolidBrush(m_faceColour);
    ::FillRect(dc, &splitter, face);
    ::DeleteObject(face);
    Draw3dRect(dc, splitter, m_highlightColour, m_shadowColour);
    ::ReleaseDC(m_hWnd, dc);
    return 0;
}

CPoint CSizeDockBarEx::ToFrame(CPoint clientPoint) const
{
    ::MapWindowPoints(m_hWnd, FrameWindow(), &clientPoint, 1);
    return clientPoint;
}

void CSizeDockBarEx::DrawTracker(const CRect& rect)
{
    HWND frame = FrameWindow();
    HDC dc = ::GetDCEx(frame, nullptr, DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (dc == nullptr)
        return;
    DrawHalftoneTracker(dc, rect);
    ::ReleaseDC(frame, dc);
}

LRESULT CSizeDockBarEx::OnNcLButtonDown(WPARAM, LPARAM lParam)
{
    if (m_bSplitterHover)
    {
        CRect window;
        GetWindowRect(&window);
        m_trackRect = SplitterRect();
        m_trackRect.OffsetRect(window.left, window.top);
        ::MapWindowPoints(nullptr, FrameWindow(), reinterpret_cast<POINT*>(&m_trackRect), 2);
        CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        ::MapWindowPoints(nullptr, FrameWindow(), &point, 1);
        m_trackStart = m_lastPoint = point;
        ::SetCapture(m_hWnd);
        m_bTracking = TRUE;
        DrawTracker(m_trackRect);
    }
    return Default();
}

void CSizeDockBarEx::OnMouseMove(UINT, CPoint point)
{
    if (!m_bTracking)
    {
        Default();
        return;
    }
    CRect view;
    GetViewArea(view);
    CPoint framePoint = ClampSplitterPoint(ToFrame(point), view);
    DrawTracker(m_trackRect);
    if (IsVerticalSide())
        m_trackRect.OffsetRect(framePoint.x - m_lastPoint.x, 0);
    else
        m_trackRect.OffsetRect(0, framePoint.y - m_lastPoint.y);
    DrawTracker(m_trackRect);
    m_lastPoint = framePoint;
}

LRESULT CSizeDockBarEx::OnSysColorChange(WPARAM, LPARAM)
{
    m_highlightColour = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_shadowColour = ::GetSysColor(COLOR_BTNSHADOW);
    m_faceColour = ::GetSysColor(COLOR_BTNFACE);
    return Default();
}

void CSizeDockBarEx::OnLButtonUp(UINT, CPoint)
{
    if (!m_bTracking)
    {
        Default();
        return;
    }
    ::ReleaseCapture();
    m_bTracking = FALSE;
    DrawTracker(m_trackRect);
    CRect view;
    GetViewArea(view);
    CRect window;
    GetWindowRect(&window);
    int travel = 0;
    switch (GetDlgCtrlID())
    {
    case kLeftId:
        travel = m_lastPoint.x - m_trackStart.x;
        break;
    case kTopId:
        travel = m_lastPoint.y - m_trackStart.y;
        break;
    case kRightId:
        travel = m_trackStart.x - m_lastPoint.x;
        break;
    case kBottomId:
        travel = m_trackStart.y - m_lastPoint.y;
        break;
    default:
        break;
    }
    const BOOL vertical = IsVerticalSide();
    m_thickness = ThicknessAfterDrag(travel, vertical ? view.Width() : view.Height(),
                                     vertical ? window.Width() : window.Height());
    if (m_pDockSite != nullptr)
        m_pDockSite->RecalcLayout();
    RelayoutOthers(nullptr);
}
