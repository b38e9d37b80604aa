/*
 * The MDI child window around a screen document. It answers other components' messages about its
 * active document and view, mostly by writing through a pointer passed in lParam, and it sizes
 * itself so that the screen fits its client area. It also moves the views in the main window's
 * panes from document to document: attaching takes them over for this frame's document, detaching
 * releases them. All three pane operations get their views from CollectPaneViews, and both
 * detaching ones release a view through DetachPaneView.
 */
#include "Screens/CChildFrame.h"

#include "CCreateContext.h"
#include "CDocument.h"
#include "CWinApp.h"
#include "CDWordArray.h"
#include "CMDIFrameWnd.h"
#include "CPtrArray.h"
#include "CString.h"
#include "CView.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "MessageParam.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/ScreenDocumentMessages.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CChildFrame, CBCGPMDIChildWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CChildFrame, CBCGPMDIChildWnd)
    ON_MESSAGE(WM_CORE_FRAME_GET_VIEW_HWND, OnGetViewWindow)
    ON_MESSAGE(WM_CORE_FRAME_GET_DOC_TITLE, OnGetDocTitle)
    ON_MESSAGE(WM_CORE_FRAME_SET_DOC_PATH, OnSetDocPath)
    ON_MESSAGE(WM_CORE_FRAME_IS_MODIFIED, OnIsModified)
    ON_MESSAGE(WM_CORE_FRAME_SET_MODIFIED, OnSetModified)
    ON_MESSAGE(WM_CORE_FRAME_GET_DOC_PATH, OnGetDocPath)
    ON_MESSAGE(WM_CORE_FRAME_GET_SCREEN_SIZE, OnGetScreenSize)
    ON_MESSAGE(WM_CORE_FRAME_GET_SCREEN_KEY, OnGetScreenKey)
    ON_MESSAGE(WM_CORE_FRAME_BRING_TO_TOP, OnBringToTop)
    ON_COMMAND(kFitFrameCommand, OnFitFrameToScreen)
END_MESSAGE_MAP()
// clang-format on

BOOL CChildFrame::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                         CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (!CBCGPMDIChildWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, pContext))
        return FALSE;
    // A frame created without a screen document keeps the size it was given, and creation still
    // succeeds.
    auto* document = pContext != nullptr ? dynamic_cast<CScreenDocBase*>(pContext->m_pCurrentDoc) : nullptr;
    if (document == nullptr)
        return TRUE;
    const CSize size = FrameSizeFor(document->GetScreenRect());
    UINT flags = SWP_NOACTIVATE | SWP_NOZORDER;
    // A frame with another window above it in the Z order keeps its position; otherwise it goes to
    // the top left corner of its parent's client area.
    if (::GetWindow(m_hWnd, GW_HWNDPREV) != nullptr)
        flags |= SWP_NOMOVE;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy, flags);
    return TRUE;
}

// Turns a client area into an outer window size, using the window's current styles, so the window
// must already exist. One sizing border's width and height are added on top of what the system
// calculates.
CSize CChildFrame::FrameSizeFor(const RECT& client)
{
    RECT window = client;
    ::AdjustWindowRectEx(&window, static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)));
    return CSize(window.right - window.left + ::GetSystemMetrics(SM_CXFRAME),
                 window.bottom - window.top + ::GetSystemMetrics(SM_CYFRAME));
}

CScreenDocBase* CChildFrame::ActiveScreenDocument() const
{
    return dynamic_cast<CScreenDocBase*>(GetActiveDocument());
}

int32_t CChildFrame::GetGridFrameValue() const
{
    // Remains the answer if the core writes nothing.
    int32_t value = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_GRID_FRAME_VALUE, 0, Ptr(value));
    return value;
}

LRESULT CChildFrame::OnGetViewWindow(WPARAM, LPARAM lParam)
{
    if (auto* window = ParamAs<HWND>(lParam))
    {
        // Without an active view the caller gets a null handle, not an unchanged variable.
        CView* view = GetActiveView();
        *window = view != nullptr ? view->GetSafeHwnd() : nullptr;
    }
    return 1;
}

// Returns 1 even when there is no document; the caller's string is then left as it was, so the
// result does not tell whether a title was written.
LRESULT CChildFrame::OnGetDocTitle(WPARAM, LPARAM lParam)
{
    CDocument* document = GetActiveDocument();
    if (auto* title = ParamAs<CString>(lParam); title != nullptr && document != nullptr)
        *title = document->GetTitle();
    return 1;
}

LRESULT CChildFrame::OnSetDocPath(WPARAM, LPARAM lParam)
{
    CDocument* document = GetActiveDocument();
    const auto* path = ParamAs<CString>(lParam);
    // An empty path is ignored, so a document cannot lose its path this way. TRUE also puts the
    // path on the application's list of recent files.
    if (document != nullptr && path != nullptr && !path->IsEmpty())
        document->SetPathName(*path, TRUE);
    return 1;
}

LRESULT CChildFrame::OnIsModified(WPARAM, LPARAM lParam)
{
    CDocument* document = GetActiveDocument();
    if (auto* modified = ParamAs<int32_t>(lParam); modified != nullptr && document != nullptr)
        *modified = document->IsModified() ? 1 : 0;
    return 1;
}

// Here lParam is the new state itself, not a pointer to it.
LRESULT CChildFrame::OnSetModified(WPARAM, LPARAM lParam)
{
    if (CDocument* document = GetActiveDocument())
        document->SetModifiedFlag(lParam != 0 ? TRUE : FALSE);
    return 1;
}

LRESULT CChildFrame::OnGetDocPath(WPARAM, LPARAM lParam)
{
    CDocument* document = GetActiveDocument();
    if (auto* path = ParamAs<CString>(lParam); path != nullptr && document != nullptr)
        *path = document->GetPathName();
    return 1;
}

// lParam points to two 32-bit integers, which receive the screen rectangle's right and bottom
// edges. These equal width and height when the rectangle starts at the origin. Without a screen
// document both stay unchanged.
LRESULT CChildFrame::OnGetScreenSize(WPARAM, LPARAM lParam)
{
    CScreenDocBase* document = ActiveScreenDocument();
    if (auto* size = ParamAs<int32_t>(lParam); size != nullptr && document != nullptr)
    {
        const RECT screen = document->GetScreenRect();
        size[0] = screen.right;
        size[1] = screen.bottom;
    }
    return 1;
}

// Unlike the other queries this one returns 0 when no key could be written, so the caller can tell
// a missing screen document from a real key.
LRESULT CChildFrame::OnGetScreenKey(WPARAM, LPARAM lParam)
{
    CScreenDocBase* document = ActiveScreenDocument();
    auto* key = ParamAs<uint32_t>(lParam);
    if (document == nullptr || key == nullptr)
        return 0;
    *key = document->GetScreenKey();
    return 1;
}

LRESULT CChildFrame::OnBringToTop(WPARAM, LPARAM)
{
    if (CMDIFrameWnd* main = GetMDIFrame())
        main->MDIActivate(this);
    ::BringWindowToTop(m_hWnd);
    return 1;
}

// The frame shows the whole screen at the document's zoom; maximised when that does not fit.
void CChildFrame::OnFitFrameToScreen()
{
    CScreenDocBase* document = ActiveScreenDocument();
    CMDIFrameWnd* main = GetMDIFrame();
    if (document == nullptr || main == nullptr)
        return;
    // A maximised or minimised window is restored first, so that the size set below applies to its
    // normal state.
    if (::IsZoomed(m_hWnd) || ::IsIconic(m_hWnd))
        ShowWindow(SW_RESTORE);
    const RECT screen = document->GetScreenRect();
    const float zoom = document->GetZoom();
    // Only the extent is scaled, not the corner: a 640 by 480 screen at zoom 1.5 asks for a client
    // area of 960 by 720. Fractions are cut off.
    RECT wanted = {screen.left, screen.top,
                   screen.left + static_cast<LONG>(zoom * static_cast<float>(screen.right - screen.left)),
                   screen.top + static_cast<LONG>(zoom * static_cast<float>(screen.bottom - screen.top))};
    const CSize size = FrameSizeFor(wanted);
    RECT client = {};
    ::GetClientRect(main->m_hWndMDIClient, &client);
    const int width = size.cx;
    const int height = size.cy;
    // Compared with the MDI client area, in which the child frames live. Exceeding it in one
    // direction is enough to maximise.
    if (width > client.right || height > client.bottom)
    {
        ShowWindow(SW_SHOWMAXIMIZED);
        return;
    }
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Appends the views found in the main window's panes. The main window fills the list of handles
// while SendMessage runs; with no main window the array stays as it was passed.
void CChildFrame::CollectPaneViews(CPtrArray& views)
{
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || main->GetSafeHwnd() == nullptr)
        return;
    CDWordArray windows;
    main->SendMessage(WM_CORE_MAIN_GET_PANE_WINDOWS, 0, reinterpret_cast<LPARAM>(&windows));
    for (int index = 0; index < windows.GetSize(); ++index)
    {
        HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(windows[index]));
        // The permanent lookup finds only windows that already have a lasting object in this
        // thread's handle map. Other windows, and those that are not views, are skipped.
        if (auto* view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(window)))
            views.Add(view);
    }
}

void CChildFrame::AttachPaneViews()
{
    CDocument* document = GetActiveDocument();
    if (document == nullptr)
        return;
    CPtrArray views;
    CollectPaneViews(views);
    for (int index = 0; index < views.GetSize(); ++index)
    {
        auto* view = static_cast<CView*>(views[index]);
        // A view already on this document is neither attached again nor refreshed.
        if (view->GetDocument() == document)
            continue;
        // A view belongs to one document at a time, so it must leave the old one before AddView.
        // The refresh comes last, when the view already refers to its new document.
        if (CDocument* previous = view->GetDocument())
            previous->RemoveView(view);
        document->AddView(view);
        view->SendMessage(WM_PANE_REFRESH, 0, 0);
    }
}

void CChildFrame::DetachPaneViews()
{
    CDocument* document = GetActiveDocument();
    CMDIFrameWnd* main = GetMDIFrame();
    if (document == nullptr)
        return;
    // Being the active frame widens what is released: panes showing another document of the same
    // template go too. An inactive frame releases just the panes on its own document.
    const bool active = main != nullptr && main->MDIGetActive() == this;
    CPtrArray views;
    CollectPaneViews(views);
    for (int index = 0; index < views.GetSize(); ++index)
    {
        auto* view = static_cast<CView*>(views[index]);
        CDocument* attached = view->GetDocument();
        // The closing frame's own document never keeps a pane view, active or not: the view would keep
        // the document, and its hold on the screen, after the window is gone (a frame that was active
        // before the structure diagram opened is not the active one again once the diagram closed).
        const bool leaves = attached == document || (active && attached != nullptr &&
                                                     attached->GetDocTemplate() == document->GetDocTemplate());
        if (!leaves)
            continue;
        DetachPaneView(*view);
    }
}

// Releases every pane view that has a document, whichever document that is and whether or not this
// frame is active.
void CChildFrame::DetachPaneViewsFromTheirDocuments()
{
    CPtrArray views;
    CollectPaneViews(views);
    for (int index = 0; index < views.GetSize(); ++index)
    {
        auto* view = static_cast<CView*>(views[index]);
        if (view->GetDocument() != nullptr)
            DetachPaneView(*view);
    }
}

// The view must have a document, which both callers check beforehand. The message goes out first
// and is handled before SendMessage returns, so the view can still reach its document while it
// lets go.
void CChildFrame::DetachPaneView(CView& view)
{
    view.SendMessage(WM_TEXTVIEW_DETACH, 0, 0);
    view.GetDocument()->RemoveView(&view);
}
