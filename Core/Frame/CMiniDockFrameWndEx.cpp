#include "Frame/CMiniDockFrameWndEx.h"

#include "CDockContext.h"
#include "Frame/CControlBarEx.h"

IMPLEMENT_DYNCREATE(CMiniDockFrameWndEx, CMiniDockFrameWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CMiniDockFrameWndEx, CMiniDockFrameWnd)
    ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
    ON_MESSAGE(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
    ON_MESSAGE(WM_MBUTTONDBLCLK, OnMButtonDblClk)
END_MESSAGE_MAP()
// clang-format on

CControlBarEx* CMiniDockFrameWndEx::SingleSizingBar()
{
    if ((m_wndDockBar.GetBarStyle() & CBRS_FLOAT_MULTI) != 0 && m_wndDockBar.GetDockedCount() > 1)
        return nullptr;
    return dynamic_cast<CControlBarEx*>(m_wndDockBar.GetDockedControlBar(0));
}

LRESULT CMiniDockFrameWndEx::OnNcLButtonDown(WPARAM hitTest, LPARAM point)
{
    const CPoint screen(static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point)));
    if (hitTest == HTCAPTION || (hitTest >= HTLEFT && hitTest <= HTBOTTOMRIGHT))
    {
        if (HWND top = ::GetAncestor(m_hWnd, GA_ROOTOWNER))
            ::SetActiveWindow(top);
        CControlBarEx* bar = SingleSizingBar();
        if (bar != nullptr && bar->GetDockContext() != nullptr)
        {
            if (hitTest == HTCAPTION)
                bar->GetDockContext()->StartDrag(screen);
            else
                bar->GetDockContext()->StartResize(static_cast<int>(hitTest), screen);
            return 0;
        }
    }
    return Default();
}

LRESULT CMiniDockFrameWndEx::OnNcLButtonDblClk(WPARAM hitTest, LPARAM)
{
    if (hitTest != HTCAPTION)
        return Default();
    if (HWND top = ::GetAncestor(m_hWnd, GA_ROOTOWNER))
        ::SetActiveWindow(top);
    if (CControlBarEx* bar = SingleSizingBar())
        if (bar->GetDockContext() != nullptr)
            bar->GetDockContext()->ToggleDocking();
    return 0;
}

LRESULT CMiniDockFrameWndEx::OnMButtonDblClk(WPARAM, LPARAM)
{
    return Default();
}
