/*
 * Implements a top-level window that hosts a view, a menu, accelerators and docked bars. LoadFrame
 * loads the resources and calls CreateFrame; while the window is being created, OnCreate makes the
 * view from the creation context and lays out the client area. InitialUpdateFrame then picks the
 * active view and updates the views. Commands, menu states and keys are tried on the frame first,
 * and the first two then go to the application. A successfully created frame deletes itself in
 * PostNcDestroy, so it has to live on the heap.
 */
#include "CFrameWnd.h"

#include <algorithm>
#include <iterator>

#include "CCmdUI.h"
#include "CCreateContext.h"
#include "CDocument.h"
#include "CView.h"
#include "CWinApp.h"
#include "Module.h"
#include "WindowText.h"

#include <commctrl.h>
#include <shellapi.h>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopup)
END_MESSAGE_MAP()

namespace
{
HMENU LoadMenuOf(UINT nIDResource)
{
    HINSTANCE module =
        AfxFindResourceHandle(MAKEINTRESOURCEA(nIDResource), reinterpret_cast<LPCSTR>(RT_MENU));
    // The resource is looked up first, so a frame without a menu simply gets nullptr.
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

// Passes a handler-info record, where OnCommand passes nullptr to run the command. OnInitMenuPopup
// uses the answer to decide which items to grey.
BOOL HasCommandHandler(CCmdTarget* target, UINT id)
{
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    return target != nullptr && target->OnCmdMsg(id, CN_COMMAND, nullptr, &info);
}

// The title is the first line of the string of the frame's id, as document frames keep it.
CString LoadTitleOf(UINT nIDResource)
{
    CString title;
    title.LoadString(nIDResource);
    int lineEnd = title.Find('\n');
    // A string without a line break is used whole.
    return lineEnd < 0 ? title : title.Left(lineEnd);
}

BOOL CALLBACK InitialUpdateView(HWND hWnd, LPARAM)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // The enumeration reaches windows at every depth, so views nested inside other panes are
    // updated as well. Windows without a framework object, or with one that is not a view, are
    // passed over.
    if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CView)))
        static_cast<CView*>(pWnd)->OnInitialUpdate();
    return TRUE;
}
} // namespace

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // Has to come before CreateFrame, which receives the title loaded here as the window's name.
    LoadFrameResources(nIDResource);
    HMENU menu = LoadMenuOf(nIDResource);
    HWND parent = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr;
    if (!CreateFrame(0, nullptr, m_strTitle, dwDefaultStyle, nullptr, parent, menu, pContext))
    {
        // Windows frees a menu together with the window that holds it, so a menu left without a
        // window has to be destroyed here.
        if (menu != nullptr)
            ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

void CFrameWnd::LoadFrameResources(UINT nIDResource)
{
    m_nIDResource = nIDResource;
    m_strTitle = LoadTitleOf(nIDResource);
    m_hAccelTable = LoadAcceleratorsOf(nIDResource);
}

BOOL CFrameWnd::CreateFrame(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                            const RECT* pRect, HWND hWndParent, HMENU hMenu, CCreateContext* pContext)
{
    // FWS_ADDTOTITLE is the framework's own bit: it is remembered here and removed from the style
    // the real window gets.
    m_bAddToTitle = (dwStyle & FWS_ADDTOTITLE) != 0;
    RECT place = pRect != nullptr ? *pRect : RECT{CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};
    // CW_USEDEFAULT in the left edge makes all four values default, because subtracting it to get
    // a width would overflow. Otherwise edges become sizes: {10, 20, 310, 220} is placed at 10, 20
    // with 300 by 200.
    bool defaultPlace = place.left == CW_USEDEFAULT;
    // A window refused during creation is destroyed before CreateEx returns; PostNcDestroy must
    // leave the object to our caller then.
    m_bCreating = TRUE;
    BOOL created = CreateEx(
        dwExStyle, lpszClassName, lpszWindowName, dwStyle & ~static_cast<DWORD>(FWS_ADDTOTITLE), place.left,
        defaultPlace ? CW_USEDEFAULT : place.top, defaultPlace ? CW_USEDEFAULT : place.right - place.left,
        defaultPlace ? CW_USEDEFAULT : place.bottom - place.top, hWndParent, hMenu, pContext);
    // From here on, destroying the window deletes the object. After a failed creation the object
    // still belongs to the caller.
    m_bCreating = FALSE;
    return created;
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // The member changes before either view is told, so a handler that asks the frame already sees
    // the new view. The old view is deactivated before the new one is activated.
    m_pViewActive = pViewNew;
    if (!bNotify)
        return;
    if (pViewOld != nullptr)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    if (pViewNew != nullptr)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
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

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    if (m_pViewActive == nullptr)
    {
        CWnd* pPane = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
        // The view is adopted without a notice, because its activation is announced below, after
        // its initial update has run.
        if (pPane != nullptr && pPane->IsKindOf(RUNTIME_CLASS(CView)))
            SetActiveView(static_cast<CView*>(pPane), FALSE);
    }
    ::EnumChildWindows(m_hWnd, InitialUpdateView, 0);
    if (bMakeVisible)
    {
        ActivateFrame();
        // The same view is passed as new and old, since the frame becomes active here without a
        // change of view.
        if (m_pViewActive != nullptr)
            m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
    }
    // The title comes from the active view's document, not from pDoc, so the active view has to be
    // chosen by now.
    if (pDoc != nullptr)
        OnUpdateFrameTitle(TRUE);
}

// Returns nullptr on failure, after deleting any object it has made. A class in the context that
// does not produce a CView is refused as well.
CView* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return nullptr;
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    if (pObject == nullptr)
        return nullptr;
    if (!pObject->IsKindOf(RUNTIME_CLASS(CView)))
    {
        delete pObject;
        return nullptr;
    }
    CView* pView = static_cast<CView*>(pObject);
    RECT client = {};
    GetClientRect(&client);
    // The context goes along so that the view can join its document, as CFormView::Create does.
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, client, this, nID, pContext))
    {
        delete pView;
        return nullptr;
    }
    return pView;
}

void CFrameWnd::RecalcLayout(BOOL /*bNotify*/)
{
    // The docked bars take the top of the client area and the first pane gets the rest. If the
    // bars need 50 pixels and the client area has 30, the pane's height becomes 0 rather than
    // negative.
    const int top = DockedBarsHeight();
    PlaceDockedBars();
    HWND hPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (hPane == nullptr)
        return;
    RECT client = {};
    GetClientRect(&client);
    ::MoveWindow(hPane, 0, top, client.right, std::max<int>(0, client.bottom - top), TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    ::BringWindowToTop(m_hWnd);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* pDoc = GetActiveDocument();
    if (!bAddToTitle || !m_bAddToTitle || pDoc == nullptr)
        return;
    // A document "Letter" in a frame titled "Editor" gives "Letter - Editor"; with an empty frame
    // title only the document's title is shown.
    CString title = pDoc->GetTitle();
    if (!m_strTitle.IsEmpty())
        title += " - " + m_strTitle;
    AfxSetWindowText(m_hWnd, title);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Keys found in the accelerator table are sent to this frame as commands and go no further, so
    // the focused control does not see them as typing.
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
    // A zero lParam means a menu or an accelerator. An accelerator carries 1 in the high word,
    // which must not be taken for a notification code, so CN_COMMAND is set outright. Controls
    // keep the code they sent.
    int nCode = lParam == 0 ? CN_COMMAND : HIWORD(wParam);
    return app->OnCmdMsg(LOWORD(wParam), nCode, nullptr, nullptr);
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pNMHDR == nullptr || (pNMHDR->code != TTN_NEEDTEXTA && pNMHDR->code != TTN_NEEDTEXTW))
        return FALSE;
    UINT_PTR id = pNMHDR->idFrom;
    // Both the ANSI and the Unicode request are served, and each structure keeps its flags in a
    // different place.
    const UINT flags = pNMHDR->code == TTN_NEEDTEXTA ? reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->uFlags
                                                     : reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->uFlags;
    // With this flag idFrom holds the tool's window handle, so the control's id has to be fetched
    // from that window.
    if ((flags & TTF_IDISHWND) != 0)
        id = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
    CString tip;
    if (id != 0 && tip.LoadString(static_cast<UINT>(id)))
    {
        const int feed = tip.Find('\n');
        // The part after the line break is the tip: "Save the document\nSave" shows "Save". A
        // string without a break is shown whole, and an id without a string gives an empty tip.
        if (feed >= 0)
            tip = tip.Mid(feed + 1);
    }
    if (pNMHDR->code == TTN_NEEDTEXTA)
    {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        ::lstrcpynA(info->szText, tip, static_cast<int>(std::size(info->szText)));
    }
    else
    {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        const int written = ::MultiByteToWideChar(CP_ACP, 0, tip, -1, info->szText,
                                                  static_cast<int>(std::size(info->szText)));
        // The count includes the terminator: "Save" gives 5, and index 4 is set to zero. A failed
        // conversion returns 0, and the tip becomes empty.
        info->szText[written > 0 ? written - 1 : 0] = L'\0';
    }
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}

LRESULT CFrameWnd::OnInitMenuPopup(WPARAM wParam, LPARAM lParam)
{
    HMENU popup = reinterpret_cast<HMENU>(wParam);
    if (HIWORD(lParam) != 0 || !::IsMenu(popup))
        return 0; // the window menu keeps its own states
    CWinApp* app = AfxGetApp();
    // The count is read again on every round: an update may write items (the recent-file list).
    for (UINT index = 0; index < static_cast<UINT>(::GetMenuItemCount(popup)); ++index)
    {
        CCmdUI state;
        state.m_hMenu = popup;
        state.m_nIndex = index;
        state.m_nID = ::GetMenuItemID(popup, static_cast<int>(index));
        if (state.m_nID == static_cast<UINT>(-1))
        {
            state.m_hSubMenu = ::GetSubMenu(popup, static_cast<int>(index));
            // A submenu has no id of its own and is updated under the id of its first item. If
            // that submenu is empty, or starts with another submenu, there is no id to use and the
            // entry is skipped.
            state.m_nID = state.m_hSubMenu != nullptr ? ::GetMenuItemID(state.m_hSubMenu, 0) : 0;
            if (state.m_nID == static_cast<UINT>(-1))
                continue;
        }
        if (state.m_nID == 0)
            continue; // a separator
        // The application is asked only when the frame has not handled the update.
        if (!state.DoUpdate(this, FALSE) && app != nullptr)
            state.DoUpdate(app, FALSE);
        // An item that no update handler has enabled or disabled, and that neither the frame nor
        // the application can carry out, is greyed. Submenus are exempt because their id is
        // borrowed.
        if (!state.m_bEnableChanged && state.m_hSubMenu == nullptr && !HasCommandHandler(this, state.m_nID) &&
            !HasCommandHandler(app, state.m_nID))
            state.Enable(FALSE);
        // An update handler that writes several items can move m_nIndex, and the loop then
        // continues behind them.
        index = state.m_nIndex;
    }
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext* pContext)
{
    // A frame without a view class is valid and simply has no client view.
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;
    return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCTA lpcs, CCreateContext* pContext)
{
    // Answering -1 makes Windows destroy the new window, and CreateFrame then returns FALSE.
    if (CWnd::OnCreate(lpcs) == -1 || !OnCreateClient(lpcs, pContext))
        return -1;
    // The view exists by now, so it can be fitted below the docked bars.
    RecalcLayout();
    return 0;
}

int CFrameWnd::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    // This is the context that CreateFrame handed to CreateEx. The pointer is cast without a
    // check, so only a CCreateContext or nullptr may be passed there.
    return OnCreateHelper(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams));
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    Default();
    // A minimised window has no useful client area, so the panes keep their size until it is
    // restored.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnClose()
{
    CDocument* pDoc = GetActiveDocument();
    // The document can refuse, for instance over unsaved changes, and the window then stays open.
    if (pDoc != nullptr && !pDoc->CanCloseFrame(this))
        return;
    if (pDoc != nullptr && pDoc->m_bAutoDelete)
    {
        BOOL bOtherFrame = FALSE;
        // Looks for a view of the document in another frame. With two frames on one document,
        // closing the first destroys just that window, and closing the second closes the document.
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr && !bOtherFrame;)
            bOtherFrame = pDoc->GetNextView(pos)->GetParentFrame() != this;
        if (!bOtherFrame)
        {
            pDoc->OnCloseDocument(); // destroys this frame too
            // The object may already be deleted here, so none of its members can be touched after
            // the call.
            return;
        }
    }
    DestroyWindow();
}

void CFrameWnd::PostNcDestroy()
{
    // During creation the object still belongs to the caller of CreateFrame, which would otherwise
    // be left with a deleted frame.
    if (m_bCreating)
        return;
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this)
    {
        // Cleared before the frame is deleted, so the application does not keep a dangling pointer
        // while its message loop winds down.
        app->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    delete this;
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The frame passes the focus on to the active view so that typing reaches it, and keeps the
    // base behaviour when there is no view with a window.
    if (m_pViewActive != nullptr && m_pViewActive->GetSafeHwnd() != nullptr)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}
