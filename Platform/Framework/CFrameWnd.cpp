#include "CFrameWnd.h"

#include "CWinApp.h"
#include "Module.h"

#include <shellapi.h>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace
{
HMENU LoadMenuOf(UINT nIDResource)
{
    HINSTANCE module =
        AfxFindResourceHandle(MAKEINTRESOURCEA(nIDResource), reinterpret_cast<LPCSTR>(RT_MENU));
    return ::FindResourceA(module, MAKEINTRESOURCEA(nIDResource), reinterpret_cast<LPCSTR>(RT_MENU)) !=
                   nullptr
               ? ::LoadMenuA(module, MAKEINTRESOURCEA(nIDResource))
               : nullptr;
}

HACCEL LoadAcceleratorsOf(UINT nIDResource)
{
    LPCSTR type = reinterpret_cast<LPCSTR>(RT_ACCELERATOR);
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(nIDResource), type);
    return ::FindResourceA(module, MAKEINTRESOURCEA(nIDResource), type) != nullptr
               ? ::LoadAcceleratorsA(module, MAKEINTRESOURCEA(nIDResource))
               : nullptr;
}

// The title is the first line of the string of the frame's id, as document frames keep it.
CString LoadTitleOf(UINT nIDResource)
{
    CString title;
    title.LoadString(nIDResource);
    int lineEnd = title.Find('\n');
    return lineEnd < 0 ? title : title.Left(lineEnd);
}
} // namespace

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, void* /*pContext*/)
{
    m_nIDResource = nIDResource;
    HMENU menu = LoadMenuOf(nIDResource);
    DWORD style = dwDefaultStyle & ~static_cast<DWORD>(FWS_ADDTOTITLE);
    HWND parent = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr;
    if (!CreateEx(0, nullptr, LoadTitleOf(nIDResource), style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, parent, menu))
    {
        if (menu != nullptr)
            ::DestroyMenu(menu);
        return FALSE;
    }
    m_hAccelTable = LoadAcceleratorsOf(nIDResource);
    return TRUE;
}

void CFrameWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
}

BOOL CFrameWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    return ::SetWindowPlacement(m_hWnd, placement);
}

void CFrameWnd::DragAcceptFiles(BOOL bAccept)
{
    ::DragAcceptFiles(m_hWnd, bAccept);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_hAccelTable != nullptr && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
        ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

// The frame's own handlers first, then the application's.
BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return FALSE;
    int nCode = lParam == 0 ? CN_COMMAND : HIWORD(wParam);
    return app->OnCmdMsg(LOWORD(wParam), nCode, nullptr, nullptr);
}

void CFrameWnd::OnClose()
{
    DestroyWindow();
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this)
    {
        app->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    delete this;
}
