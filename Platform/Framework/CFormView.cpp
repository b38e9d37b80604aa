/*
 * Makes a view out of a dialog template. Create builds the dialog, and FormProc ties the window to
 * the form object at the first message that reaches it, finding the object through a thread-local
 * pointer. Create then replaces the template's frame styles, places the window and adds the view
 * to its document. The DDX functions at the end move values between controls and members when
 * UpdateData runs DoDataExchange.
 */
#include "CFormView.h"

#include "CCreateContext.h"
#include "CDocument.h"
#include "CommonControls.h"
#include "Module.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
// The form whose window is being made on this thread: its procedure attaches it at the window's
// first message.
thread_local CFormView* t_pFormInit = nullptr;

// These bits are cleared from the template's style before the creator's are added, so a template
// designed as a popup with a caption still gives a plain child.
constexpr DWORD kTemplateFrameStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME |
                                       WS_VISIBLE | WS_CHILD | WS_BORDER | WS_DISABLED;
} // namespace

BOOL CFormView::Create(LPCSTR, LPCSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, void* pContext)
{
    HINSTANCE hModule = nullptr;
    LPCDLGTEMPLATEA pTemplate = FindTemplate(hModule);
    if (pTemplate == nullptr || m_hWnd != nullptr || pParentWnd == nullptr)
        return FALSE;
    // The earlier value is put back afterwards, so a form created while another is being created
    // does not lose the outer one's entry.
    CFormView* pOuterInit = t_pFormInit;
    t_pFormInit = this;
    AfxEnsureCommonControls(); // the template may hold common controls
    HWND hWnd = ::CreateDialogIndirectParamA(hModule, pTemplate, pParentWnd->GetSafeHwnd(), FormProc, 0);
    t_pFormInit = pOuterInit;
    // A window that was made but not attached to this object counts as a failure too.
    if (hWnd == nullptr || m_hWnd != hWnd)
        return FALSE;
    // A template with WS_POPUP, WS_CAPTION and WS_VISIBLE, created with WS_CHILD and WS_BORDER,
    // ends up with just the last two. It stays hidden unless the creator asks for WS_VISIBLE.
    // SWP_FRAMECHANGED below makes the window recompute its frame, which a changed style alone
    // does not do.
    DWORD style = (static_cast<DWORD>(::GetWindowLongA(hWnd, GWL_STYLE)) & ~kTemplateFrameStyles) | WS_CHILD |
                  (dwStyle & (WS_BORDER | WS_VISIBLE | WS_DISABLED | WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
    ::SetWindowLongA(hWnd, GWL_STYLE, static_cast<LONG>(style));
    ::SetWindowLongPtrA(hWnd, GWLP_ID, static_cast<LONG_PTR>(nID));
    ::SetWindowPos(hWnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    auto* context = static_cast<CCreateContext*>(pContext);
    // Joining comes last, so a failed creation leaves no view in the document.
    if (context != nullptr && context->m_pCurrentDoc != nullptr)
        context->m_pCurrentDoc->AddView(this);
    return TRUE;
}

BOOL CFormView::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.HasFailed();
}

void CFormView::OnInitialUpdate()
{
    // The controls show the members' values before the base class starts its first update.
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

void CFormView::DoDataExchange(CDataExchange*) {}

void CFormView::OnPaint()
{
    Default();
}

LPCDLGTEMPLATEA CFormView::FindTemplate(HINSTANCE& hModule) const
{
    LPCSTR lpszName = MAKEINTRESOURCEA(m_nIDTemplate);
    // The module is handed back to the caller because the dialog has to be created with the
    // instance that holds the template.
    hModule = AfxFindResourceHandle(lpszName, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    HRSRC hResource = ::FindResourceA(hModule, lpszName, MAKEINTRESOURCEA(5));
    HGLOBAL hTemplate = hResource != nullptr ? ::LoadResource(hModule, hResource) : nullptr;
    return hTemplate != nullptr ? static_cast<LPCDLGTEMPLATEA>(::LockResource(hTemplate)) : nullptr;
}

// The system's dialog procedure calls this for every message the map left to it; the form answers
// none of them itself, so that they get the dialog's default handling.
INT_PTR CALLBACK CFormView::FormProc(HWND hWnd, UINT, WPARAM, LPARAM)
{
    if (CWnd::FromHandlePermanent(hWnd) == nullptr && t_pFormInit != nullptr)
    {
        CFormView* pForm = t_pFormInit;
        // Cleared before subclassing, so messages that arrive meanwhile cannot attach the form a
        // second time.
        t_pFormInit = nullptr;
        pForm->SubclassWindow(hWnd);
    }
    return FALSE;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // A control that is already bound is skipped, which lets DoDataExchange run in both directions
    // any number of times.
    if (rControl.GetSafeHwnd() != nullptr || pDX->HasFailed())
        return;
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (hWndCtrl != nullptr && !rControl.SubclassWindow(hWndCtrl))
        pDX->Fail();
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->HasFailed())
        return;
    HWND hWndFirst = pDX->PrepareCtrl(nIDC);
    if (hWndFirst == nullptr)
        return;
    int index = 0;
    // This value remains if no button turns out to be checked.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    for (HWND hWnd = hWndFirst; hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        // The first button normally carries WS_GROUP itself, so only a later control with that
        // style ends the group.
        if (hWnd != hWndFirst && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_GROUP) != 0)
            break;
        // Other controls in the group take no index: a radio button, a label and another radio
        // button give the indexes 0 and 1. When values go to the controls, -1 matches no index and
        // unchecks every button.
        if ((::SendMessageA(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) == 0)
            continue;
        if (pDX->m_bSaveAndValidate)
        {
            if (::SendMessageA(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        }
        else
        {
            ::SendMessageA(hWnd, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}
