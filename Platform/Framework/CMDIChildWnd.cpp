#include "CMDIChildWnd.h"

#include "CDocument.h"
#include "CMDIFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "WindowText.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_CREATE()
ON_MESSAGE(WM_MDIACTIVATE, OnMDIActivate)
END_MESSAGE_MAP()

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext)
{
    if (pParentWnd != nullptr && !pParentWnd->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return FALSE;
    LoadFrameResources(nIDResource);
    const RECT defaultPlace = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};
    return Create(nullptr, GetBaseTitle(), dwDefaultStyle, defaultPlace,
                  static_cast<CMDIFrameWnd*>(pParentWnd), pContext);
}

BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    CWnd* pParent = pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd();
    if (pParent == nullptr || !pParent->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return FALSE;
    HWND hClient = static_cast<CMDIFrameWnd*>(pParent)->m_hWndMDIClient;
    if (hClient == nullptr)
        return FALSE;
    // Shown by InitialUpdateFrame, once its view is ready.
    DWORD style = (dwStyle | WS_CHILD) & ~static_cast<DWORD>(WS_VISIBLE);
    return CreateFrame(WS_EX_MDICHILD, lpszClassName, lpszWindowName, style, &rect, hClient, nullptr,
                       pContext);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    HWND hClient = ::GetParent(m_hWnd);
    CWnd* pFrame = CWnd::FromHandlePermanent(hClient != nullptr ? ::GetParent(hClient) : nullptr);
    return pFrame != nullptr && pFrame->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd))
               ? static_cast<CMDIFrameWnd*>(pFrame)
               : nullptr;
}

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy()
{
    HWND hClient = ::GetParent(m_hWnd);
    if (hClient != nullptr)
        ::SendMessageA(hClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1)
    {
        BOOL bMaximized = FALSE;
        CMDIFrameWnd* pFrame = GetMDIFrame();
        CMDIChildWnd* pActive = pFrame != nullptr ? pFrame->MDIGetActive(&bMaximized) : nullptr;
        nCmdShow = pActive != nullptr && pActive != this && bMaximized ? SW_SHOWMAXIMIZED : SW_SHOW;
    }
    ShowWindow(nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDoc = GetActiveDocument();
    if (bAddToTitle && pDoc != nullptr)
        AfxSetWindowText(m_hWnd, pDoc->GetTitle());
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd == nullptr)
        return 0;
    return ::DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

// A child's creation data comes wrapped: lpCreateParams is an MDICREATESTRUCT whose lParam is
// what CreateWindowEx was given.
int CMDIChildWnd::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    auto* pMDICreate = static_cast<MDICREATESTRUCTA*>(lpCreateStruct->lpCreateParams);
    auto* pContext = pMDICreate != nullptr ? reinterpret_cast<CCreateContext*>(pMDICreate->lParam) : nullptr;
    return OnCreateHelper(lpCreateStruct, pContext);
}

LRESULT CMDIChildWnd::OnMDIActivate(WPARAM, LPARAM lParam)
{
    LRESULT lResult = Default();
    CView* pView = GetActiveView();
    if (pView != nullptr)
    {
        BOOL bActivate = reinterpret_cast<HWND>(lParam) == m_hWnd;
        pView->OnActivateView(bActivate, bActivate ? pView : nullptr, bActivate ? nullptr : pView);
    }
    return lResult;
}
