#include "CMDIFrameWnd.h"

#include "CMDIChildWnd.h"
#include "CView.h"
#include "Module.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

namespace
{
// Where the client numbers its children's windows: above every command id of ours.
const UINT kFirstMDIChildId = 0xFF00;
} // namespace

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    BOOL bMaximized = FALSE;
    HWND hActive = m_hWndMDIClient != nullptr
                       ? reinterpret_cast<HWND>(::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                               reinterpret_cast<LPARAM>(&bMaximized)))
                       : nullptr;
    CWnd* pActive = CWnd::FromHandlePermanent(hActive);
    if (pActive == nullptr || !pActive->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
    {
        pActive = nullptr;
        bMaximized = FALSE;
    }
    if (pbMaximized != nullptr)
        *pbMaximized = bMaximized;
    return static_cast<CMDIChildWnd*>(pActive);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pActive = MDIGetActive();
    return pActive != nullptr ? static_cast<CFrameWnd*>(pActive) : this;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    if (m_hWndMDIClient != nullptr && pWndActivate != nullptr)
        ::SendMessageA(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->GetSafeHwnd()),
                       0);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWndMDIClient != nullptr && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
        ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd == nullptr)
        return 0;
    return ::DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

// The client takes the pane's id, so RecalcLayout sizes it like a view.
BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext*)
{
    CLIENTCREATESTRUCT client = {nullptr, kFirstMDIChildId};
    m_hWndMDIClient = ::CreateWindowExA(
        WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0, 0, 0, m_hWnd,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)), AfxGetInstanceHandle(), &client);
    return m_hWndMDIClient != nullptr;
}
