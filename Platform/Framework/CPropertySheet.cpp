#include "CPropertySheet.h"

#include "CPropertyPage.h"
#include "CWinApp.h"
#include "CommonControls.h"
#include "Module.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace
{
// Posted at initialisation: the observer sees the sheet once its first page is shown.
const UINT g_sheetShownMessage = ::RegisterWindowMessageA("FrameworkPropertySheetShown");
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_REGISTERED_MESSAGE(g_sheetShownMessage, OnSheetShown)
    ON_COMMAND(IDOK, OnOKButton)
    ON_COMMAND(IDCANCEL, OnCancelButton)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// The sheet whose window is being made on this thread: the sheet callback attaches it.
thread_local CPropertySheet* t_pSheetInit = nullptr;

AFX_SHEET_OBSERVER s_pfnObserver = nullptr;
void* s_pObserverContext = nullptr;
} // namespace

AFX_SHEET_OBSERVER AfxSetSheetObserver(AFX_SHEET_OBSERVER pfnObserver, void* pContext, void** ppPreviousContext)
{
    AFX_SHEET_OBSERVER pfnPrevious = s_pfnObserver;
    if (ppPreviousContext != nullptr)
        *ppPreviousContext = s_pObserverContext;
    s_pfnObserver = pfnObserver;
    s_pObserverContext = pContext;
    return pfnPrevious;
}

CPropertySheet::CPropertySheet(LPCSTR lpszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(lpszCaption != nullptr ? lpszCaption : ""), m_pParentWnd(pParentWnd), m_nStartPage(iSelectPage)
{
    ::ZeroMemory(&m_psh, sizeof(m_psh));
    m_psh.dwSize = sizeof(m_psh);
}

CPropertySheet::~CPropertySheet()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return static_cast<CPropertyPage*>(m_pages.GetAt(nPage));
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const
{
    for (int i = 0; i < m_pages.GetSize(); ++i)
        if (m_pages.GetAt(i) == pPage)
            return i;
    return -1;
}

BOOL CPropertySheet::RunsOn() const
{
    return m_hWnd != nullptr && ::IsWindow(m_hWnd);
}

int CPropertySheet::GetActiveIndex() const
{
    if (!RunsOn())
        return static_cast<int>(m_nStartPage) < GetPageCount() ? static_cast<int>(m_nStartPage) : 0;
    HWND hPage = PropSheet_GetCurrentPageHwnd(m_hWnd);
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i) != nullptr && GetPage(i)->GetSafeHwnd() == hPage && hPage != nullptr)
            return i;
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    int nIndex = GetActiveIndex();
    return nIndex >= 0 ? GetPage(nIndex) : nullptr;
}

void CPropertySheet::SetTitle(LPCSTR lpszText)
{
    m_strCaption = lpszText != nullptr ? lpszText : "";
    if (RunsOn())
        ::SendMessageA(m_hWnd, PSM_SETTITLEA, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_strCaption)));
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (pPage == nullptr)
        return;
    m_pages.Add(pPage);
    pPage->m_pSheet = this;
    if (!RunsOn())
        return;
    HPROPSHEETPAGE hPage = pPage->MakeSystemPage(this);
    if (hPage != nullptr && !PropSheet_AddPage(m_hWnd, hPage))
        ::DestroyPropertySheetPage(hPage);
}

void CPropertySheet::InsertPage(int nIndex, CPropertyPage* pPage)
{
    if (pPage == nullptr)
        return;
    if (nIndex < 0 || nIndex >= GetPageCount())
    {
        AddPage(pPage);
        return;
    }
    m_pages.InsertAt(nIndex, pPage);
    pPage->m_pSheet = this;
    if (!RunsOn())
        return;
    HPROPSHEETPAGE hPage = pPage->MakeSystemPage(this);
    // An index in wParam inserts the page before the page at that index.
    if (hPage != nullptr && !::SendMessageA(m_hWnd, PSM_INSERTPAGE, static_cast<WPARAM>(nIndex),
                                            reinterpret_cast<LPARAM>(hPage)))
        ::DestroyPropertySheetPage(hPage);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    if (RunsOn())
        PropSheet_RemovePage(m_hWnd, nPage, nullptr);
    m_pages.RemoveAt(nPage);
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (!RunsOn())
    {
        m_nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    if (!PropSheet_SetCurSel(m_hWnd, nullptr, nPage))
        return FALSE;
    return GetActiveIndex() == nPage;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

// OK and Cancel go as their clicks: the system's own press ends the sheet without the sheet's
// handlers, which would leave a sheet ended by OK answering IDCANCEL.
void CPropertySheet::PressButton(int nButton)
{
    if (!RunsOn())
        return;
    if (nButton == PSBTN_OK || nButton == PSBTN_CANCEL)
    {
        const int id = nButton == PSBTN_OK ? IDOK : IDCANCEL;
        ::PostMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, id)));
        return;
    }
    ::PostMessageA(m_hWnd, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
}

HWND CPropertySheet::OwnerWindow(CWnd* pParentWnd) const
{
    if (pParentWnd != nullptr)
        return pParentWnd->GetSafeHwnd();
    return AfxGetSafeOwnerWindow();
}

HWND CPropertySheet::MakeSheet(BOOL bModeless, CWnd* pParentWnd)
{
    if (m_hWnd != nullptr)
        return nullptr;
    CPtrArray systemPages;
    for (int i = 0; i < GetPageCount(); ++i)
    {
        HPROPSHEETPAGE hPage = GetPage(i) != nullptr ? GetPage(i)->MakeSystemPage(this) : nullptr;
        if (hPage != nullptr)
            systemPages.Add(hPage);
    }
    PROPSHEETHEADERA psh = m_psh;
    psh.dwFlags |= PSH_MODELESS | PSH_USECALLBACK;
    psh.dwFlags &= ~(PSH_PROPSHEETPAGE | PSH_USEPSTARTPAGE);
    if (!bModeless)
        psh.dwFlags |= PSH_MODELESS;
    psh.hwndParent = OwnerWindow(pParentWnd);
    psh.hInstance = AfxGetResourceHandle();
    psh.pszCaption = m_strCaption;
    psh.nPages = static_cast<UINT>(systemPages.GetSize());
    psh.phpage = reinterpret_cast<HPROPSHEETPAGE*>(systemPages.GetData());
    psh.nStartPage = m_nStartPage < psh.nPages ? m_nStartPage : 0;
    psh.pfnCallback = SheetCallback;
    CPropertySheet* pOuterInit = t_pSheetInit;
    t_pSheetInit = this;
    AfxEnsureCommonControls(); // the pages' templates may hold common controls
    INT_PTR hWnd = ::PropertySheetA(&psh);
    t_pSheetInit = pOuterInit;
    if (hWnd == 0 || hWnd == -1)
        return nullptr;
    return reinterpret_cast<HWND>(hWnd);
}

// A modal sheet opens over the middle of its owner, as a dialog of a centred template does (the
// system leaves a sheet at the screen's corner), and never beyond the owner's monitor.
void CPropertySheet::CenterOverOwner(HWND hSheet)
{
    RECT sheet = {};
    if (!::GetWindowRect(hSheet, &sheet))
        return;
    HWND hOwner = ::GetWindow(hSheet, GW_OWNER);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoA(::MonitorFromWindow(hOwner != nullptr ? hOwner : hSheet, MONITOR_DEFAULTTOPRIMARY),
                           &monitor))
        return;
    RECT around = monitor.rcWork;
    if (hOwner != nullptr && ::IsWindowVisible(hOwner) && !::IsIconic(hOwner))
        ::GetWindowRect(hOwner, &around);
    const LONG width = sheet.right - sheet.left;
    const LONG height = sheet.bottom - sheet.top;
    LONG left = around.left + (around.right - around.left - width) / 2;
    LONG top = around.top + (around.bottom - around.top - height) / 2;
    const RECT& work = monitor.rcWork;
    left = left + width > work.right ? work.right - width : left;
    top = top + height > work.bottom ? work.bottom - height : top;
    left = left < work.left ? work.left : left;
    top = top < work.top ? work.top : top;
    ::SetWindowPos(hSheet, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// At PSCB_INITIALIZED the sheet's window stands with its buttons and first page: the object takes
// it over, initialises and is shown to the observer.
int CALLBACK CPropertySheet::SheetCallback(HWND hWnd, UINT message, LPARAM)
{
    if (message != PSCB_INITIALIZED || t_pSheetInit == nullptr)
        return 0;
    CPropertySheet* pSheet = t_pSheetInit;
    t_pSheetInit = nullptr;
    if (!pSheet->SubclassWindow(hWnd))
        return 0;
    if (pSheet->m_bModal)
        CenterOverOwner(hWnd);
    pSheet->OnInitDialog();
    if (s_pfnObserver != nullptr)
        ::PostMessageA(hWnd, g_sheetShownMessage, 0, 0);
    return 0;
}

LRESULT CPropertySheet::OnSheetShown(WPARAM, LPARAM)
{
    if (s_pfnObserver != nullptr)
        s_pfnObserver(this, s_pObserverContext);
    return 0;
}

BOOL CPropertySheet::OnInitDialog()
{
    return TRUE;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    m_bModal = FALSE;
    m_bEnded = FALSE;
    HWND hWnd = MakeSheet(TRUE, pParentWnd);
    if (hWnd == nullptr)
        return FALSE;
    if (dwStyle != (DWORD)-1)
        ::SetWindowLongA(hWnd, GWL_STYLE, static_cast<LONG>(dwStyle));
    if (dwExStyle != 0)
        ::SetWindowLongA(hWnd, GWL_EXSTYLE, static_cast<LONG>(dwExStyle));
    return TRUE;
}

// The sheet runs modeless in a loop of its own, with its owner disabled, until a button closed it
// (the system then has no current page) or EndDialog ended it.
INT_PTR CPropertySheet::DoModal()
{
    m_bModal = TRUE;
    m_bEnded = FALSE;
    m_nResult = IDCANCEL;
    HWND hOwner = OwnerWindow(m_pParentWnd);
    HWND hWnd = MakeSheet(FALSE, m_pParentWnd);
    if (hWnd == nullptr)
    {
        m_bModal = FALSE;
        return -1;
    }
    BOOL bOwnerEnabled = hOwner != nullptr && ::IsWindowEnabled(hOwner);
    if (bOwnerEnabled)
        ::EnableWindow(hOwner, FALSE);
    MSG msg;
    while (!m_bEnded && ::IsWindow(hWnd) && PropSheet_GetCurrentPageHwnd(hWnd) != nullptr)
    {
        if (::GetMessageA(&msg, nullptr, 0, 0) <= 0)
        {
            if (msg.message == WM_QUIT)
                ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (PreTranslateMessage(&msg))
            continue;
        if (PropSheet_IsDialogMessage(hWnd, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    if (bOwnerEnabled)
        ::EnableWindow(hOwner, TRUE);
    if (hOwner != nullptr && ::GetActiveWindow() == hWnd)
        ::SetActiveWindow(hOwner);
    if (::IsWindow(hWnd))
        ::DestroyWindow(hWnd);
    m_bModal = FALSE;
    return m_nResult;
}

void CPropertySheet::EndDialog(int nEndID)
{
    m_nResult = nEndID;
    m_bEnded = TRUE;
    if (!m_bModal && RunsOn())
        DestroyWindow();
}

BOOL CPropertySheet::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// The system applies (or cancels) the pages; the sheet is done once no page is current.
void CPropertySheet::OnOKButton()
{
    Default();
    if (RunsOn() && PropSheet_GetCurrentPageHwnd(m_hWnd) == nullptr)
        m_nResult = IDOK;
}

void CPropertySheet::OnCancelButton()
{
    Default();
    if (RunsOn() && PropSheet_GetCurrentPageHwnd(m_hWnd) == nullptr)
        m_nResult = IDCANCEL;
}
