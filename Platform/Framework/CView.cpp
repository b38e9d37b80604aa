/*
 * Ties a child window to a document and a frame. During WM_CREATE the view joins the document
 * named in its creation context, and its destructor leaves it again. Activation runs between view
 * and frame: a mouse press makes the view active, and its destruction clears it from the frame.
 * Painting goes through OnDraw, updates through OnUpdate, and commands that the view does not
 * handle go on to the document. Drops are refused unless a derived view overrides the handlers.
 */
#include "CView.h"

#include "CCreateContext.h"
#include "CDocument.h"
#include "CFrameWnd.h"

#include <ole2.h>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
END_MESSAGE_MAP()

CView::~CView()
{
    // Also covers a view that joined its document but whose creation then failed.
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

BOOL CView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                   CWnd* pParentWnd, UINT nID, void* pContext)
{
    // If creation fails after the window exists, its destruction reaches PostNcDestroy inside this
    // call. The flag stops the view from deleting itself there, since the creator still holds the
    // pointer and deletes it.
    m_bCreating = TRUE;
    BOOL created = CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
    m_bCreating = FALSE;
    return created;
}

CFrameWnd* CView::GetParentFrame() const
{
    // Starts at the parent, so the view itself is never considered. Windows without a permanent
    // framework object, or of another class, are passed over.
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != nullptr; hWnd = ::GetParent(hWnd))
    {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(pWnd);
    }
    return nullptr;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnDraw(HDC) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The view comes first, so its handler wins over the document's for the same command.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    // Take the focus only where the user is: in the active top-level window.
    if (bActivate && pActivateView == this && ::GetActiveWindow() == ::GetAncestor(m_hWnd, GA_ROOT))
        SetFocus();
}

LRESULT CView::OnMouseActivate(WPARAM, LPARAM)
{
    // The default handling runs first because its answer may forbid activation; then neither the
    // active view nor the focus changes.
    const LRESULT result = Default();
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
        return result;
    CFrameWnd* frame = GetParentFrame();
    if (frame != nullptr && frame->GetActiveView() != this)
        frame->SetActiveView(this);
    HWND focus = ::GetFocus();
    // A focus already on a child of the view, such as an edit field, is left there.
    if (focus != m_hWnd && !::IsChild(m_hWnd, focus))
        SetFocus();
    return result;
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    // TRUE also erases the background, so a derived view that can tell what changed may override
    // this to repaint less.
    Invalidate(TRUE);
}

void CView::PostNcDestroy()
{
    if (!m_bCreating)
        delete this;
}

int CView::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    // Returning -1 makes the system destroy the window and fail the creation, before any document
    // is joined.
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    // Without a context or document the view still works, with a null m_pDocument.
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* pFrame = GetParentFrame();
    // The frame must drop its pointer now, while the parent chain can still be walked: the object
    // is deleted soon after, in PostNcDestroy.
    if (pFrame != nullptr && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::OnPaint()
{
    PAINTSTRUCT paint;
    // BeginPaint validates the update region; without it the system would keep sending WM_PAINT.
    HDC hDC = ::BeginPaint(m_hWnd, &paint);
    OnDraw(hDC);
    ::EndPaint(m_hWnd, &paint);
}

DWORD CView::OnDragEnter(COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DWORD CView::OnDragOver(COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void CView::OnDragLeave() {}

BOOL CView::OnDrop(COleDataObject*, DWORD, CPoint)
{
    return FALSE;
}

DWORD CView::OnDropEx(COleDataObject*, DWORD, DWORD, CPoint)
{
    return static_cast<DWORD>(-1);
}
