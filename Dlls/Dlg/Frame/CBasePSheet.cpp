#include "Frame/CBasePSheet.h"

#include <cstdlib>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Frame/HelpRequest.h"
#include "Module.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CBasePSheet, CPropertySheet)

// clang-format off
BEGIN_MESSAGE_MAP(CBasePSheet, CPropertySheet)
    ON_COMMAND(ID_HELP, OnHelpButton)
    ON_COMMAND(IDHELP, OnHelpButton)
    ON_MESSAGE(WM_HELP, OnHelpKey)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr WPARAM kAddressHelpFromDialog = 35;

// A string of the module's string table; empty when missing.
CString LoadModuleString(HINSTANCE module, int id)
{
    char text[512] = "";
    if (module == nullptr || ::LoadStringA(module, static_cast<UINT>(id), text, sizeof(text)) <= 0)
        return CString();
    return CString(text);
}

// A decimal number, or 0 for a text that is not one (missing, empty, letters, trailing words).
int NumberOf(const CString& text)
{
    if (text.IsEmpty())
        return 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    return end != nullptr && *end == '\0' && value > 0 && value < 0x10000 ? static_cast<int>(value) : 0;
}
} // namespace

CBasePSheet::CBasePSheet()
{
    SendToDeviceManager(WM_DM_ENTER_SCOPE, DM_SCOPE_DIALOG, 0);
}

CBasePSheet::~CBasePSheet()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
    for (int i = 0; i < m_listedPages.GetSize(); ++i)
        delete static_cast<CPropertyPage*>(m_listedPages.GetAt(i));
    m_listedPages.RemoveAll();
    m_listPlaces.RemoveAll();
    SendToDeviceManager(WM_DM_LEAVE_SCOPE, DM_SCOPE_DIALOG, 0);
}

CPropertyPage* CBasePSheet::GetListedPage(int index) const
{
    return static_cast<CPropertyPage*>(m_listedPages.GetAt(index));
}

CPropertyPage* CBasePSheet::GetPageAtListPlace(int place) const
{
    if (place < 0 || place >= m_listPlaces.GetSize())
        return nullptr;
    return static_cast<CPropertyPage*>(m_listPlaces.GetAt(place));
}

int CBasePSheet::CountIdOf(int indexId)
{
    return NumberOf(LoadModuleString(AfxGetResourceHandle(), indexId));
}

bool CBasePSheet::PassesFilters(const CString& name) const
{
    if (m_HostPortFlag == 1 && name.CompareNoCase("CreateHostPortPage") == 0)
        return false;
    if (m_ExtensionFlag == 0 && name.CompareNoCase("CreateHostPortExtensionPPage") == 0)
        return false;
    if (!m_SkippedName.IsEmpty() && name.CompareNoCase(m_SkippedName) == 0)
        return false;
    return true;
}

// The strings and the factories come from the current resource module: the dispatcher makes the
// library itself current while a sheet is built. A name the module does not export is skipped, and
// so is a factory that answers null: a page list never holds an empty place.
void CBasePSheet::AddPagesFromList(int countId, void* record)
{
    HINSTANCE module = AfxGetResourceHandle();
    int count = NumberOf(LoadModuleString(module, countId));
    if (m_NamesTaken >= 0 && m_NamesTaken < count)
        count = m_NamesTaken;
    for (int i = 1; i <= count; ++i)
    {
        CString name = LoadModuleString(module, countId + i);
        if (name.IsEmpty() || !PassesFilters(name))
            continue;
        auto factory = reinterpret_cast<PageFactoryFunction>(::GetProcAddress(module, name));
        CPropertyPage* page = factory != nullptr ? factory(record) : nullptr;
        m_listPlaces.Add(page); // a page this build lacks keeps its place, empty
        if (page == nullptr)
            continue;
        page->m_psp.dwFlags |= PSP_HASHELP;
        AddPage(page);
        m_listedPages.Add(page);
    }
}

int CBasePSheet::FindTagByName(int kind, LPCSTR name, AddressHandle* tag)
{
    if (tag == nullptr)
        return 0;
    *tag = 0;
    if (name == nullptr || *name == '\0')
        return 0;
    AddressTextRequest request;
    request.m_Usage = kind;
    request.m_AddressText = name;
    int answer = static_cast<int>(SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                                             reinterpret_cast<LPARAM>(tag)));
    if (answer == 0)
        *tag = 0;
    return answer;
}

LRESULT CBasePSheet::ShowAddressHelp(AddressTextRequest* request)
{
    return SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelpFromDialog,
                      reinterpret_cast<LPARAM>(request));
}

BOOL CBasePSheet::ApplyAllPages(bool lastToFirst)
{
    const int count = GetPageCount();
    for (int step = 0; step < count; ++step)
    {
        const int i = lastToFirst ? count - 1 - step : step;
        CPropertyPage* page = GetPage(i);
        if (page == nullptr || !SetActivePage(i) || !page->OnApply())
            return FALSE;
    }
    for (int i = 0; i < GetPageCount(); ++i)
        GetPage(i)->OnOK();
    EndDialog(IDOK);
    return TRUE;
}

BOOL CBasePSheet::OnInitDialog()
{
    return CPropertySheet::OnInitDialog();
}

BOOL CBasePSheet::PreTranslateMessage(MSG* pMsg)
{
    CPropertyPage* page = GetSafeHwnd() != nullptr ? GetActivePage() : nullptr;
    HWND pageWindow = page != nullptr ? page->GetSafeHwnd() : nullptr;
    if (pageWindow != nullptr && (pMsg->hwnd == pageWindow || ::IsChild(pageWindow, pMsg->hwnd)) &&
        page->PreTranslateMessage(pMsg))
        return TRUE;
    return CPropertySheet::PreTranslateMessage(pMsg);
}

void CBasePSheet::OnHelpButton()
{
    CPropertyPage* page = GetActivePage();
    ShowHelpForWindow(page != nullptr ? page->GetSafeHwnd() : nullptr);
}

// F1 shows no help.
LRESULT CBasePSheet::OnHelpKey(WPARAM, LPARAM)
{
    return TRUE;
}

void CBasePSheet::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPropertySheet::OnShowWindow(bShow, nStatus);
    if (bShow && m_StartPage >= 0 && m_StartPage < GetPageCount())
    {
        SetActivePage(m_StartPage);
        FocusIntoActivePage();
    }
}

// The sheet gave the focus to the first page's control, which the start page has now hidden. A key
// pressed there makes the dialog manager search the sheet's shown controls for the control the key
// is meant for, and it never comes back round to a hidden one: the sheet would hang.
void CBasePSheet::FocusIntoActivePage()
{
    HWND page = PropSheet_GetCurrentPageHwnd(m_hWnd);
    HWND focus = ::GetFocus();
    if (page == nullptr || focus == nullptr || !::IsChild(m_hWnd, focus) || ::IsWindowVisible(focus))
        return;
    HWND first = ::GetNextDlgTabItem(page, nullptr, FALSE);
    ::SetFocus(first != nullptr ? first : PropSheet_GetTabControl(m_hWnd));
}
