#include "CDialog.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "CWinApp.h"
#include "CommonControls.h"
#include "Module.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// The dialog whose window is being made on this thread: the dialog procedure attaches it at the
// window's first message that reaches it.
thread_local CDialog* t_pDialogInit = nullptr;

AFX_DIALOG_OBSERVER s_pfnObserver = nullptr;
void* s_pObserverContext = nullptr;
} // namespace

namespace
{
bool IsExtendedTemplate(const BYTE* pTemplate)
{
    const auto* pWords = reinterpret_cast<const WORD*>(pTemplate);
    return pWords[0] == 1 && pWords[1] == 0xFFFF;
}

// The style word of a template: after the version, signature, help id and extended style of an
// extended template, first in a plain one.
DWORD* TemplateStyle(BYTE* pTemplate)
{
    return reinterpret_cast<DWORD*>(pTemplate + (IsExtendedTemplate(pTemplate) ? 12 : 0));
}

// A framed window whose template gives it no place of its own (at 0, 0) or asks to be centred: left
// to the system it would open in the owner's top-left corner, or centred on the monitor at the size it
// had before its initialisation grew it.
bool HasNoPlaceOfItsOwn(LPCDLGTEMPLATEA pTemplate)
{
    const auto* pBytes = reinterpret_cast<const BYTE*>(pTemplate);
    const bool extended = IsExtendedTemplate(pBytes);
    DWORD style = 0;
    memcpy(&style, pBytes + (extended ? 12 : 0), sizeof style);
    int16_t place[2] = {0, 0};
    memcpy(place, pBytes + (extended ? 18 : 10), sizeof place);
    const bool atOrigin = place[0] == 0 && place[1] == 0;
    return (style & (WS_CHILD | DS_CENTERMOUSE | DS_ABSALIGN)) == 0 && ((style & DS_CENTER) != 0 || atOrigin);
}

// Over the middle of the owner, kept inside the work area of the owner's monitor.
void CentreOnOwner(HWND hWnd)
{
    HWND hOwner = ::GetWindow(hWnd, GW_OWNER);
    MONITORINFO monitor = {sizeof monitor};
    if (!::GetMonitorInfoA(::MonitorFromWindow(hOwner != nullptr ? hOwner : hWnd, MONITOR_DEFAULTTONEAREST),
                           &monitor))
        return;
    RECT area = monitor.rcWork;
    RECT around = area;
    if (hOwner != nullptr && ::IsWindowVisible(hOwner) && !::IsIconic(hOwner))
        ::GetWindowRect(hOwner, &around);
    RECT window;
    ::GetWindowRect(hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    int left = (around.left + around.right - width) / 2;
    int top = (around.top + around.bottom - height) / 2;
    left = std::max<int>(area.left, std::min<int>(left, area.right - width));
    top = std::max<int>(area.top, std::min<int>(top, area.bottom - height));
    ::SetWindowPos(hWnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

AFX_DIALOG_OBSERVER AfxSetDialogObserver(AFX_DIALOG_OBSERVER pfnObserver, void* pContext,
                                         void** ppPreviousContext)
{
    AFX_DIALOG_OBSERVER pfnPrevious = s_pfnObserver;
    if (ppPreviousContext != nullptr)
        *ppPreviousContext = s_pObserverContext;
    s_pfnObserver = pfnObserver;
    s_pObserverContext = pContext;
    return pfnPrevious;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (m_hWnd != nullptr)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    m_bModal = FALSE;
    HINSTANCE hModule = nullptr;
    LPCDLGTEMPLATEA pTemplate = FindTemplate(hModule);
    if (pTemplate == nullptr)
        return FALSE;
    m_bCentreOnOwner = HasNoPlaceOfItsOwn(pTemplate);
    CDialog* pOuterInit = t_pDialogInit;
    t_pDialogInit = this;
    AfxEnsureCommonControls(); // the template may hold common controls
    HWND hWnd = ::CreateDialogIndirectParamA(hModule, pTemplate, OwnerWindow(), DialogProc, 0);
    t_pDialogInit = pOuterInit;
    return hWnd != nullptr;
}

INT_PTR CDialog::DoModal()
{
    HINSTANCE hModule = nullptr;
    LPCDLGTEMPLATEA pTemplate = FindTemplate(hModule);
    if (pTemplate == nullptr || m_hWnd != nullptr)
        return -1;
    std::vector<BYTE> popup;
    if (m_bPopupFromPage)
    {
        const auto* pBytes = reinterpret_cast<const BYTE*>(pTemplate);
        popup.assign(pBytes, pBytes + TemplateSize(hModule));
        if (popup.size() < 16)
            return -1;
        DWORD* pStyle = TemplateStyle(popup.data());
        *pStyle = (*pStyle & ~static_cast<DWORD>(WS_CHILD | WS_DISABLED | DS_CONTROL)) | WS_POPUP | WS_CAPTION |
                  WS_SYSMENU | DS_MODALFRAME;
        pTemplate = reinterpret_cast<LPCDLGTEMPLATEA>(popup.data());
    }
    m_bModal = TRUE;
    m_bCentreOnOwner = HasNoPlaceOfItsOwn(pTemplate);
    CDialog* pOuterInit = t_pDialogInit;
    t_pDialogInit = this;
    AfxEnsureCommonControls();
    INT_PTR nResult = ::DialogBoxIndirectParamA(hModule, pTemplate, OwnerWindow(), DialogProc, 0);
    t_pDialogInit = pOuterInit;
    m_bModal = FALSE;
    return nResult;
}

int CDialog::GetDlgItemText(int nID, CString& rString) const
{
    HWND hWndCtrl = ::GetDlgItem(m_hWnd, nID);
    int length = hWndCtrl != nullptr ? ::GetWindowTextLengthA(hWndCtrl) : 0;
    ::GetDlgItemTextA(m_hWnd, nID, rString.GetBuffer(length + 1), length + 1);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

void CDialog::EndDialog(int nResult)
{
    if (m_hWnd == nullptr)
        return;
    if (m_bModal)
        ::EndDialog(m_hWnd, nResult);
    else
        DestroyWindow();
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.HasFailed();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LPCDLGTEMPLATEA CDialog::FindTemplate(HINSTANCE& hModule) const
{
    LPCSTR lpszName = MAKEINTRESOURCEA(m_nIDTemplate);
    hModule = m_hTemplateInstance != nullptr
                  ? m_hTemplateInstance
                  : AfxFindResourceHandle(lpszName, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    HRSRC hResource = ::FindResourceA(hModule, lpszName, MAKEINTRESOURCEA(5));
    HGLOBAL hTemplate = hResource != nullptr ? ::LoadResource(hModule, hResource) : nullptr;
    return hTemplate != nullptr ? static_cast<LPCDLGTEMPLATEA>(::LockResource(hTemplate)) : nullptr;
}

DWORD CDialog::TemplateSize(HINSTANCE hModule) const
{
    HRSRC hResource = ::FindResourceA(hModule, MAKEINTRESOURCEA(m_nIDTemplate), MAKEINTRESOURCEA(5));
    return hResource != nullptr ? ::SizeofResource(hModule, hResource) : 0;
}

HWND CDialog::OwnerWindow() const
{
    if (m_pParentWnd != nullptr)
        return m_pParentWnd->GetSafeHwnd();
    return AfxGetSafeOwnerWindow();
}

// The system's dialog procedure calls this for every message the map left to it (the window's
// own procedure is the framework's after the first message). WM_INITDIALOG is answered here.
INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr && t_pDialogInit != nullptr)
    {
        pWnd = t_pDialogInit;
        t_pDialogInit = nullptr;
        pWnd->SubclassWindow(hWnd);
    }
    if (message != WM_INITDIALOG || pWnd == nullptr)
        return FALSE;
    CDialog* pDialog = static_cast<CDialog*>(pWnd);
    RECT placed = {};
    ::GetWindowRect(hWnd, &placed);
    BOOL bSetFocus = pDialog->OnInitDialog();
    RECT afterInit = {};
    ::GetWindowRect(hWnd, &afterInit);
    // A dialog that placed itself while it was made keeps that place.
    if (pDialog->m_bCentreOnOwner && afterInit.left == placed.left && afterInit.top == placed.top)
        CentreOnOwner(hWnd);
    pDialog->NotifyObserver();
    return bSetFocus;
}

void CDialog::NotifyObserver()
{
    if (s_pfnObserver != nullptr && m_hWnd != nullptr)
        s_pfnObserver(this, s_pObserverContext);
}
