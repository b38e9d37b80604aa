#include "ProjectSettings/CProjectSettingPSheet.h"

#include "CPropertyPage.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/TypedSettingValues.h"
#include "Frame/SheetButtonRow.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CProjectSettingPSheet, CBasePSheet)

// clang-format off
BEGIN_MESSAGE_MAP(CProjectSettingPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
    ON_COMMAND(IDCANCEL, OnCancelButtonOfSheet)
    ON_COMMAND(ID_STEP_BUTTON, OnStepButton)
    ON_COMMAND(ID_DETAILS_BUTTON, OnDetailsButton)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// The port uses the conditional pages follow.
constexpr int kUseHost = 1;
constexpr int kUseOiLinkMaster = 2;
constexpr int kUseOiLinkSlave = 4;
constexpr int kUsePrinter = 8;
constexpr int kUseUserComm1 = 16;
constexpr int kUseUserComm2 = 32;
constexpr int kUseUserComm3 = 64;
constexpr int kUseSubHost = 256;
constexpr uint32_t kSelectionMode = 1;
constexpr uint32_t kStartPageAfterOptionalPages = 4;

const char* const kRoleClasses[PSP_PAGE_ROLES] = {
    "CSystemPPage",
    "CCommInterfacePPage",
    "CHostIFDriverPPage",
    "CHostIFNetworkPPage",
    "CHostPortExtensionPPage",
    "COILinkPPage",
    "CPrinterPPage",
    "CUserCommPPage",
    "CCFCardPPage",
    "CExpansionModulePPage",
    "CUSBMemoryPPage",
    "CProjectConfigPinoCompatiblePPage",
    "CExtendHostCommunicationPPage",
};

bool IsNativeTagHost(const CString& hostType)
{
    return hostType.CompareNoCase("Ethernet/IP(Logix Native Tag)") == 0;
}
} // namespace

CProjectSettingPSheet::CProjectSettingPSheet() = default;

CProjectSettingPSheet::~CProjectSettingPSheet() = default;

const char* CProjectSettingPSheet::ClassNameOf(ProjectSettingPage role)
{
    return role >= 0 && role < PSP_PAGE_ROLES ? kRoleClasses[role] : "";
}

void CProjectSettingPSheet::SetData(ProjectSettings* record)
{
    if (record == nullptr)
        return;
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    SetTitle(UiText(TXT_UI_PROJECT_SETTINGS_TITLE));
    const int countId = CountIdOf(kPageListIndexId);
    m_record = record;
    m_normalMode = static_cast<int32_t>(record->m_OperationCode) != kStepMode;
    int32_t singleDevice = 0;
    CString hostType = record->m_ProtocolName;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CONNECTION_MODE, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&singleDevice));
    if (singleDevice == 1)
        m_HostPortFlag = 1;
    if (record->m_TypedSettings.m_HostPortExtensionEnabled != 0)
        m_ExtensionFlag = 1;
    AddPagesFromList(countId, record);
    RememberPages();
    int32_t pino = 0;
    int32_t previousVersion = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_PINO_COMPATIBLE, reinterpret_cast<LPARAM>(&pino));
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_PREVIOUS_VERSION_COMPATIBLE,
               reinterpret_cast<LPARAM>(&previousVersion));
    m_compatibility = pino == 1 || previousVersion == 1;
    UpdatePageVisibility();
}

// Each page is found by its run-time class, so a page this build lacks moves no other page's role.
void CProjectSettingPSheet::RememberPages()
{
    m_roles.fill(nullptr);
    for (int i = 0; i < GetListedPageCount(); ++i)
    {
        CPropertyPage* page = GetListedPage(i);
        for (int role = 0; role < PSP_PAGE_ROLES; ++role)
            if (m_roles[role] == nullptr &&
                lstrcmpA(page->GetRuntimeClass()->m_lpszClassName, kRoleClasses[role]) == 0)
                m_roles[role] = page;
    }
}

int64_t CProjectSettingPSheet::HostPortExtensionPort() const
{
    if (m_record == nullptr || !IsInSheet(PSP_HOST_PORT_EXTENSION))
        return -1;
    const auto& items = m_record->m_TypedSettings.m_Settings;
    if (items.GetSize() < 2 || items.GetAt(1) == nullptr)
        return -1;
    return TypedSettingValues::NumberOf(*static_cast<const TypedSetting*>(items.GetAt(1)));
}

bool CProjectSettingPSheet::IsInSheet(ProjectSettingPage role) const
{
    return m_roles[role] != nullptr && GetPageIndex(m_roles[role]) >= 0;
}

void CProjectSettingPSheet::ShowPage(ProjectSettingPage role, bool shown)
{
    CPropertyPage* page = m_roles[role];
    if (page == nullptr || shown == IsInSheet(role))
        return;
    if (shown)
        AddPage(page);
    else
        RemovePage(page);
}

int CProjectSettingPSheet::HasPortFunction(int use) const
{
    if (m_record == nullptr)
        return 0;
    const auto& links = m_record->PortList().m_Links;
    for (INT_PTR i = 0; i < links.GetSize(); ++i)
    {
        const auto* link = static_cast<const LinkSetting*>(links.GetAt(i));
        if (link != nullptr && link->Function() == use)
            return 1;
    }
    return 0;
}

bool CProjectSettingPSheet::HasHostNetwork()
{
    CString hostType = m_record->m_ProtocolName;
    HostTextEntry defaults;
    const LRESULT answer =
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_TEXT, reinterpret_cast<WPARAM>(&hostType),
                   reinterpret_cast<LPARAM>(&defaults));
    if (answer != 0 && !m_normalMode)
        for (HostTextEntry& station : m_record->StationTable())
            station = defaults;
    return answer != 0;
}

// The page of one character of the page selection, by the series' digits; null when it adds none.
CPropertyPage* CProjectSettingPSheet::PageOfSelection(char character) const
{
    const DialogSeries& series = DialogLibraryState::Series();
    int digit = character - '0';
    if ((digit < 0 || digit > 9) && series.pageSelectionLettersAsZero)
        digit = 0;
    if (digit < 0 || digit >= series.pageSelectionDigitCount)
        return nullptr;
    for (int role = 0; role < PSP_PAGE_ROLES; ++role)
        if (lstrcmpA(kRoleClasses[role], series.pageSelectionDigits[digit]) == 0)
            return m_roles[role];
    return nullptr;
}

// A page named twice is shown once, at its first place.
void CProjectSettingPSheet::ShowSelectedPages()
{
    while (GetPageCount() > 0)
        RemovePage(GetPageCount() - 1);
    const CString& selection = m_record->m_PageSelection;
    for (int i = 0; i < selection.GetLength(); ++i)
    {
        CPropertyPage* page = PageOfSelection(selection[i]);
        if (page != nullptr && GetPageIndex(page) < 0)
            AddPage(page);
    }
}

void CProjectSettingPSheet::UpdatePageVisibility()
{
    if (m_record == nullptr)
        return;
    if (m_record->m_PageSelectionMode == kSelectionMode)
    {
        if (m_record->m_PageSelection.IsEmpty())
            return;
        ShowSelectedPages();
    }
    else
    {
        if (m_ExtensionFlag == 1)
            ShowPage(PSP_HOST_PORT_EXTENSION, HasPortFunction(kUseHost) != 0);
        ShowPage(PSP_OI_LINK,
                 HasPortFunction(kUseOiLinkMaster) != 0 || HasPortFunction(kUseOiLinkSlave) != 0);
        ShowPage(PSP_PRINTER, HasPortFunction(kUsePrinter) != 0);
        ShowPage(PSP_EXTEND_HOST_COMM, HasPortFunction(kUseSubHost) != 0);
        ShowPage(PSP_USER_COMM, HasPortFunction(kUseUserComm1) != 0 || HasPortFunction(kUseUserComm2) != 0 ||
                                    HasPortFunction(kUseUserComm3) != 0);
        ShowPage(PSP_HOST_IF_NETWORK, HasHostNetwork());
        ShowPage(PSP_PINO_COMPATIBLE, m_compatibility);
    }
    SetActivePage(0);
}

void CProjectSettingPSheet::SetDetailButton(BOOL enable, LPCSTR caption)
{
    SheetButtonRow::SetDetailsButton(m_detailsButton, enable, caption);
}

BOOL CProjectSettingPSheet::OnInitDialog()
{
    BOOL result = CBasePSheet::OnInitDialog();
    if (SheetButtonRow::CreateDetailsButton(*this, m_detailsButton, MB_OK))
    {
        SheetButtonRow::LayOutFromHelp(m_hWnd);
        // The pages open in the view the record keeps, so the button offers the other one from the start.
        if (m_record != nullptr && m_record->m_ShowDetails == 1)
            SetDetailButton(TRUE, UiText(TXT_UI_SHOW_SIMPLE_VIEW));
    }
    if (!m_normalMode)
        CreateStepButton();
    ChooseStartPage();
    return result;
}

// Left of OK at the distance between OK and Cancel, in OK's size and font.
void CProjectSettingPSheet::CreateStepButton()
{
    RECT ok = {}, cancel = {};
    if (!SheetButtonRow::ChildRect(m_hWnd, IDOK, ok))
        return;
    SheetButtonRow::ChildRect(m_hWnd, IDCANCEL, cancel);
    const int width = ok.right - ok.left;
    const int left = ok.left - width - (cancel.left - ok.right);
    RECT place = {left, ok.top, left + width, ok.bottom};
    SheetButtonRow::CreateLikeOk(*this, m_stepButton, ID_STEP_BUTTON, UiText(TXT_UI_PROJECT_SETTINGS_STEP),
                                 place);
}

// Start page 4 counts past the optional pages in front of it.
void CProjectSettingPSheet::ChooseStartPage()
{
    if (m_record == nullptr)
        return;
    const int startPage = static_cast<int>(m_record->m_StartPage);
    if (m_record->m_PageSelectionMode == kSelectionMode && !m_normalMode)
    {
        ::SetDlgItemTextA(m_hWnd, IDOK, UiText(TXT_UI_PROJECT_SETTINGS_SELECTION_OK));
        SetActivePage(startPage);
    }
    else
        SetActivePage(0);
    m_StartPage = GetActiveIndex();
    if (m_record->m_StartPage != kStartPageAfterOptionalPages)
        return;
    int page = startPage;
    for (ProjectSettingPage role : {PSP_HOST_PORT_EXTENSION, PSP_OI_LINK, PSP_USER_COMM})
        if (IsInSheet(role))
            ++page;
    if (!IsInSheet(PSP_PRINTER))
        --page;
    SetActivePage(page);
    m_StartPage = page;
}

void CProjectSettingPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages();
}

// The sheet closes as cancelled; a native-tag host then has its network page re-read the tag files
// the page touched.
void CProjectSettingPSheet::OnCancelButtonOfSheet()
{
    OnCancelButton();
    if (m_record != nullptr && IsNativeTagHost(m_record->m_ProtocolName) &&
        m_roles[PSP_HOST_IF_NETWORK] != nullptr)
        m_roles[PSP_HOST_IF_NETWORK]->OnCancel();
}

void CProjectSettingPSheet::OnStepButton()
{
    EndDialog(ID_STEP_BUTTON);
}

void CProjectSettingPSheet::OnDetailsButton()
{
    CPropertyPage* active = GetActivePage();
    if (active != nullptr && active->GetSafeHwnd() != nullptr)
        active->SendMessage(WM_COMMAND, ID_DETAILS_BUTTON, 0);
}
