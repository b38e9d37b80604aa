#include "CPropertyPage.h"

#include "CPropertySheet.h"
#include "Module.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, LPCSTR lpszCaption)
    : CDialog(nIDTemplate), m_strCaption(lpszCaption != nullptr ? lpszCaption : "")
{
    ::ZeroMemory(&m_psp, sizeof(m_psp));
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_DLGINDIRECT;
}

CPropertyPage::~CPropertyPage() = default;

HPROPSHEETPAGE CPropertyPage::MakeSystemPage(CPropertySheet* pSheet)
{
    LPCSTR lpszName = MAKEINTRESOURCEA(GetTemplateID());
    HINSTANCE hModule = AfxFindResourceHandle(lpszName, MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    HRSRC hResource = ::FindResourceA(hModule, lpszName, MAKEINTRESOURCEA(5));
    HGLOBAL hTemplate = hResource != nullptr ? ::LoadResource(hModule, hResource) : nullptr;
    if (hTemplate == nullptr)
        return nullptr;
    m_pSheet = pSheet;
    PROPSHEETPAGEA psp = m_psp;
    psp.dwFlags |= PSP_DLGINDIRECT;
    psp.hInstance = hModule;
    psp.pResource = static_cast<LPCDLGTEMPLATEA>(::LockResource(hTemplate));
    psp.pfnDlgProc = PageDialogProc;
    psp.lParam = reinterpret_cast<LPARAM>(this);
    if (!m_strCaption.IsEmpty())
    {
        psp.dwFlags |= PSP_USETITLE;
        psp.pszTitle = m_strCaption;
    }
    return ::CreatePropertySheetPageA(&psp);
}

// The system calls this for every message the map left to the page; the page's object is attached
// at WM_INITDIALOG, whose lParam is the page description with the object in its lParam.
INT_PTR CALLBACK CPropertyPage::PageDialogProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* pPage = reinterpret_cast<CPropertyPage*>(reinterpret_cast<LPPROPSHEETPAGEA>(lParam)->lParam);
    if (pPage == nullptr || !pPage->SubclassWindow(hWnd))
        return FALSE;
    return pPage->OnInitDialog();
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    if (m_pSheet == nullptr || m_pSheet->GetSafeHwnd() == nullptr || m_hWnd == nullptr)
        return;
    ::SendMessageA(m_pSheet->GetSafeHwnd(), bChanged ? PSM_CHANGED : PSM_UNCHANGED,
                   reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CPropertyPage::OnSetActive()
{
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

// The sheet's notices; the answer goes back both as the result and, for the dialog manager, in
// DWLP_MSGRESULT.
BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    LRESULT result = 0;
    switch (pHeader->code)
    {
    case PSN_SETACTIVE:
        result = OnSetActive() ? 0 : -1;
        break;
    case PSN_KILLACTIVE:
        result = OnKillActive() ? FALSE : TRUE;
        break;
    case PSN_APPLY:
        result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        break;
    case PSN_RESET:
        OnReset();
        break;
    case PSN_QUERYCANCEL:
        result = OnQueryCancel() ? FALSE : TRUE;
        break;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
    *pResult = result;
    return TRUE;
}
