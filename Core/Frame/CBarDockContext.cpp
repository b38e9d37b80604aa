#include "Frame/CBarDockContext.h"

#include <algorithm>

#include "CFrameWnd.h"
#include "CMiniDockFrameWnd.h"
#include "Frame/CControlBarEx.h"
#include "Frame/CMDIFrameWndEx.h"
#include "Frame/CSizeDockBarEx.h"

namespace
{
constexpr DWORD kHorzAlign = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD kVertAlign = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;

// Moves the rectangle by the least amount that puts the point inside it.
void BringOver(CRect& rect, CPoint point)
{
    const int dx =
        point.x < rect.left ? point.x - rect.left : (point.x > rect.right ? point.x - rect.right : 0);
    const int dy =
        point.y < rect.top ? point.y - rect.top : (point.y > rect.bottom ? point.y - rect.bottom : 0);
    rect.OffsetRect(dx, dy);
}

CRect SizedAt(CPoint corner, CSize size)
{
    return CRect(corner.x, corner.y, corner.x + size.cx, corner.y + size.cy);
}
} // namespace

BOOL CBarDockContext::StartDrag(CPoint point)
{
    m_bDragging = TRUE;
    InitLoop();
    CRect bar;
    m_pBar->GetWindowRect(&bar);
    m_ptLast = point;
    const CPoint corner(bar.left, bar.top);
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) != 0)
    {
        m_rectDragHorz = SizedAt(corner, m_pBar->CalcDynamicLayout(0, LM_HORZ | LM_HORZDOCK));
        m_rectDragVert = SizedAt(corner, m_pBar->CalcDynamicLayout(0, LM_VERTDOCK));
        m_rectFrameDragHorz = m_rectFrameDragVert =
            SizedAt(corner, m_pBar->CalcDynamicLayout(0, LM_HORZ | LM_MRUWIDTH));
    }
    else
    {
        m_rectDragHorz = SizedAt(corner, m_pBar->CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK));
        m_rectDragVert = SizedAt(corner, m_pBar->CalcDynamicLayout(-1, LM_VERTDOCK));
        m_rectFrameDragHorz = m_rectDragHorz;
        m_rectFrameDragVert = m_rectDragVert;
    }
    for (CRect* rect : {&m_rectDragHorz, &m_rectDragVert, &m_rectFrameDragHorz, &m_rectFrameDragVert})
        BringOver(*rect, point);
    m_dwOverDockStyle = CanDockHere();
    Move(point);
    return Track();
}

DWORD CBarDockContext::CanDockHere()
{
    BOOL horizontal = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    if (m_bFlip)
        horizontal = !horizontal;
    DWORD found = 0;
    if (horizontal && (m_dwDockStyle & kHorzAlign) != 0)
        found = CanDock(m_rectDragHorz, m_dwDockStyle & ~kVertAlign, nullptr);
    else if ((m_dwDockStyle & kVertAlign) != 0)
        found = CanDock(m_rectDragVert, m_dwDockStyle & ~kHorzAlign, nullptr);
    if (m_bFlip)
        return found;
    if (found == 0 && (m_dwDockStyle & kHorzAlign) != 0)
    {
        DWORD first = CanDock(m_rectDragVert, m_dwDockStyle & ~kVertAlign, nullptr);
        DWORD second = CanDock(m_rectDragHorz, m_dwDockStyle & ~kVertAlign, nullptr);
        found = first == second ? second : 0;
    }
    if (found == 0 && (m_dwDockStyle & kVertAlign) != 0)
    {
        DWORD first = CanDock(m_rectDragHorz, m_dwDockStyle & ~kHorzAlign, nullptr);
        DWORD second = CanDock(m_rectDragVert, m_dwDockStyle & ~kHorzAlign, nullptr);
        found = first == second ? second : 0;
    }
    return found;
}

DWORD CBarDockContext::CanDock(CRect rect, DWORD dockStyle, CDockBar** dockBar)
{
    dockStyle &= CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI;
    if (dockBar != nullptr)
        *dockBar = nullptr;
    HWND frame = m_pDockSite != nullptr ? m_pDockSite->GetSafeHwnd() : nullptr;
    for (HWND child = frame != nullptr ? ::GetWindow(frame, GW_CHILD) : nullptr; child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
    {
        auto* sizing = dynamic_cast<CSizeDockBarEx*>(CWnd::FromHandlePermanent(child));
        if (sizing == nullptr || !sizing->IsSizeDockBar() || !::IsWindowVisible(child) ||
            (sizing->GetBarStyle() & dockStyle & CBRS_ALIGN_ANY) == 0)
            continue;
        if (sizing->IsFloatingDockBar() && ((sizing->GetBarStyle() & dockStyle & CBRS_FLOAT_MULTI) == 0))
            continue;
        CRect place;
        ::GetWindowRect(child, &place);
        if (place.Width() == 0)
            place.right = place.left + 1;
        if (place.Height() == 0)
            place.bottom = place.top + 1;
        CRect meet;
        if (!::IntersectRect(&meet, &place, &rect))
            continue;
        if (dockBar != nullptr)
            *dockBar = sizing;
        return sizing->GetBarStyle() & dockStyle;
    }
    return 0;
}

CDockBar* CBarDockContext::GetDockBar(DWORD style)
{
    CDockBar* dockBar = nullptr;
    if ((style & kHorzAlign) != 0)
        CanDock(m_rectDragHorz, style & ~kVertAlign, &dockBar);
    else if ((style & kVertAlign) != 0)
        CanDock(m_rectDragVert, style & ~kHorzAlign, &dockBar);
    return dockBar;
}

void CBarDockContext::DockBar(CControlBar* bar, CDockBar* dockBar, LPCRECT rect)
{
    if (dockBar == nullptr && m_pDockSite != nullptr)
        for (UINT id : {CSizeDockBarEx::kTopId, CSizeDockBarEx::kBottomId, CSizeDockBarEx::kLeftId,
                        CSizeDockBarEx::kRightId})
        {
            auto* candidate = dynamic_cast<CSizeDockBarEx*>(
                CWnd::FromHandlePermanent(::GetDlgItem(m_pDockSite->GetSafeHwnd(), id)));
            if (candidate != nullptr &&
                (candidate->GetBarStyle() & CBRS_ALIGN_ANY) == (bar->GetBarStyle() & CBRS_ALIGN_ANY))
            {
                dockBar = candidate;
                break;
            }
        }
    if (dockBar == nullptr)
        return;
    if (auto* sizing = dynamic_cast<CControlBarEx*>(bar))
        sizing->Restore();
    CMiniDockFrameWnd* oldFrame = nullptr;
    if (bar->GetDockBar() != nullptr && bar->GetDockBar()->IsFloatingDockBar())
        oldFrame = dynamic_cast<CMiniDockFrameWnd*>(
            CWnd::FromHandlePermanent(::GetParent(bar->GetDockBar()->GetSafeHwnd())));
    dockBar->DockControlBar(bar, rect);
    bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | (dockBar->GetBarStyle() & CBRS_ALIGN_ANY));
    if (oldFrame != nullptr && oldFrame->GetDockBar().GetDockedCount() == 0)
        oldFrame->ShowWindow(SW_HIDE);
}

BOOL CBarDockContext::Track()
{
    if (::GetCapture() != nullptr)
    {
        CancelLoop();
        return FALSE;
    }
    ::SetCapture(m_pBar->GetSafeHwnd());
    MSG msg;
    while (::GetCapture() == m_pBar->GetSafeHwnd())
    {
        if (!::GetMessageA(&msg, nullptr, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        switch (msg.message)
        {
        case WM_LBUTTONUP:
            EndDrag();
            return TRUE;
        case WM_MOUSEMOVE:
        {
            CPoint point(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
            ::ClientToScreen(msg.hwnd, &point);
            Move(point);
            break;
        }
        case WM_KEYDOWN:
            OnKey(static_cast<int>(msg.wParam), TRUE);
            if (msg.wParam == VK_ESCAPE)
            {
                CancelLoop();
                return FALSE;
            }
            break;
        case WM_KEYUP:
            OnKey(static_cast<int>(msg.wParam), FALSE);
            break;
        case WM_RBUTTONDOWN:
            CancelLoop();
            return FALSE;
        default:
            ::DispatchMessageA(&msg);
            break;
        }
    }
    CancelLoop();
    return FALSE;
}

void CBarDockContext::Move(CPoint point)
{
    const int dx = point.x - m_ptLast.x;
    const int dy = point.y - m_ptLast.y;
    for (CRect* rect : {&m_rectDragHorz, &m_rectDragVert, &m_rectFrameDragHorz, &m_rectFrameDragVert})
        rect->OffsetRect(dx, dy);
    m_ptLast = point;
    m_dwOverDockStyle = m_bForceFrame ? 0 : CanDockHere();
}

void CBarDockContext::EndDrag()
{
    CancelLoop();
    if (m_dwOverDockStyle != 0)
    {
        CDockBar* dockBar = GetDockBar(m_dwOverDockStyle);
        CRect rect = (m_dwOverDockStyle & kVertAlign) != 0 ? m_rectDragVert : m_rectDragHorz;
        if (dockBar != nullptr)
        {
            m_uMRUDockID = static_cast<UINT>(dockBar->GetDlgCtrlID()) & 0xFFFF;
            m_rectMRUDockPos = rect;
            ::MapWindowPoints(nullptr, dockBar->GetSafeHwnd(), reinterpret_cast<POINT*>(&m_rectMRUDockPos),
                              2);
        }
        DockBar(m_pBar, dockBar, &rect);
    }
    else
    {
        const BOOL horizontal = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
        const BOOL useHorizontal =
            (m_dwStyle & CBRS_SIZE_DYNAMIC) != 0 || (horizontal && !m_bFlip) || (!horizontal && m_bFlip);
        m_dwMRUFloatStyle =
            (useHorizontal ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT) | (m_dwDockStyle & CBRS_FLOAT_MULTI);
        const CRect& frame = useHorizontal ? m_rectFrameDragHorz : m_rectFrameDragVert;
        m_ptMRUFloatPos = CPoint(frame.left, frame.top);
        if (auto* site = dynamic_cast<CMDIFrameWndEx*>(m_pDockSite))
            site->FloatControlBar(m_pBar, m_ptMRUFloatPos, m_dwMRUFloatStyle);
    }
    if (m_pDockSite != nullptr)
        m_pDockSite->RecalcLayout();
}

void CBarDockContext::ToggleDocking()
{
    if (dynamic_cast<CControlBarEx*>(m_pBar) == nullptr)
        return;
    if (m_pDockSite == nullptr)
        m_pDockSite = m_pBar->GetDockingFrame();
    auto* site = dynamic_cast<CMDIFrameWndEx*>(m_pDockSite);
    if (site == nullptr)
        return;
    if (m_pBar->IsFloating())
    {
        if ((m_pBar->GetDockStyle() & CBRS_ALIGN_ANY) == 0)
            return;
        CRect rect = m_rectMRUDockPos;
        CDockBar* dockBar = nullptr;
        if (m_uMRUDockID != 0)
            if ((dockBar = dynamic_cast<CDockBar*>(site->GetControlBar(m_uMRUDockID))) != nullptr)
                ::MapWindowPoints(dockBar->GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
        DockBar(m_pBar, dockBar, &rect);
        site->RecalcLayout();
        return;
    }
    CPoint position = m_ptMRUFloatPos;
    if (position.x < 0 || position.y < 0)
    {
        position = CPoint(m_rectMRUDockPos.left, m_rectMRUDockPos.top);
        ::ClientToScreen(::GetParent(m_pBar->GetSafeHwnd()), &position);
    }
    site->FloatControlBar(m_pBar, position, m_dwMRUFloatStyle);
}
