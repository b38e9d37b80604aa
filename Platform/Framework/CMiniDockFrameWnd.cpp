/*
 * Floats a control bar in a small popup window. Create makes the window and then its dock bar;
 * once a bar is docked, RecalcLayout fits the window to it, and the size change comes back through
 * OnSize, which stretches both the dock bar and the docked bar over the client area.
 */
#include "CMiniDockFrameWnd.h"

#include "CFrameWnd.h"

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()
// clang-format on

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_wndDockBar(TRUE) {}

BOOL CMiniDockFrameWnd::Create(CFrameWnd* dockSite, DWORD barStyle)
{
    m_pDockSite = dockSite;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
    if (!CreateEx(WS_EX_TOOLWINDOW, nullptr, "", style, 0, 0, 100, 100,
                  dockSite != nullptr ? dockSite->GetSafeHwnd() : nullptr, nullptr))
        return FALSE;
    m_wndDockBar.SetDockingFrame(dockSite);
    return m_wndDockBar.Create(this, WS_VISIBLE | (barStyle & CBRS_ALIGN_ANY), AFX_IDW_DOCKBAR_FLOAT);
}

void CMiniDockFrameWnd::RecalcLayout()
{
    CControlBar* bar = m_wndDockBar.GetDockedControlBar(0);
    if (bar == nullptr || m_hWnd == nullptr)
        return;
    // Asks the first docked bar for its horizontal size at its most recently used width.
    CSize size = bar->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH);
    // The bar's size is the client area wanted. AdjustWindowRectEx moves left and top below zero
    // for border and caption, hence the differences used as width and height.
    RECT frame = {0, 0, size.cx, size.cy};
    ::AdjustWindowRectEx(&frame, GetStyle(), FALSE,
                         static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)));
    SetWindowPos(nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CString title;
    bar->GetWindowText(title);
    SetWindowText(title);
}

void CMiniDockFrameWnd::OnSize(UINT, int cx, int cy)
{
    // A size message can come before Create has made the dock bar.
    if (m_wndDockBar.GetSafeHwnd() != nullptr)
        m_wndDockBar.MoveWindow(0, 0, cx, cy);
    if (CControlBar* bar = m_wndDockBar.GetDockedControlBar(0))
        if (bar->GetSafeHwnd() != nullptr)
            bar->MoveWindow(0, 0, cx, cy);
}

// Closing the small frame hides its bar, as the bar's own close does; the frame stays for it.
void CMiniDockFrameWnd::OnClose()
{
    for (int index = 0; index < m_wndDockBar.GetDockedCount(); ++index)
        if (CControlBar* bar = m_wndDockBar.GetDockedControlBar(index))
            bar->ShowWindow(SW_HIDE);
    ShowWindow(SW_HIDE);
}

void CMiniDockFrameWnd::PostNcDestroy()
{
    // The frame must be allocated with new, and nothing may touch it after its window is gone.
    delete this;
}
