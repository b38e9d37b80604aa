#include "ProjectSettings/CUserCommPPage.h"

#include <commctrl.h>

#include <set>
#include <string>
#include <vector>

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "ProjectSettings/CommInterfaceTables.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "UserComm/UserProtocolLists.h"

IMPLEMENT_DYNCREATE(CUserCommPPage, CPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CUserCommPPage, CPropertyPage)
    ON_REGISTERED_MESSAGE(WM_TRIG_NOTIFY_REFUSAL, OnConditionRefused)
END_MESSAGE_MAP()
// clang-format on

namespace
{
using Lists = UserProtocolLists;
using Steps = GeneralPageSteps;

constexpr char kInterfaceKey[] = "USER_COMMUNICATION_SET_PROTOCOL_KEY";
constexpr char kCommandKey[] = "USER_COMMUNICATION_PROTOCOL_KEY";
constexpr int kInterfaceColumns = 2;

struct InterfaceRow
{
    int function;
    int name;
};
const InterfaceRow kInterfaces[] = {
    {16, TXT_UI_BUILT_IN_PROTOCOL_16},
    {32, TXT_UI_BUILT_IN_PROTOCOL_32},
    {64, TXT_UI_BUILT_IN_PROTOCOL_64},
};

CommInterfaceSetting* EmptyInterface(const CString& interfaceName)
{
    auto* empty = new CommInterfaceSetting;
    empty->m_ProtocolName = UiText(TXT_UI_USER_PROTOCOL);
    empty->m_InterfaceName = interfaceName;
    return empty;
}

// The copy's values in the record, the interface name kept.
void TakeProtocol(CommInterfaceSetting& record, const CommInterfaceSetting& copy)
{
    const CString interfaceName = record.m_InterfaceName;
    record = copy;
    record.m_InterfaceName = interfaceName;
}
} // namespace

CUserCommPPage::CUserCommPPage() : CPropertyPage(IDD_SEVA_USER_COMM_PAGE) {}

CUserCommPPage::CUserCommPPage(ProjectSettings* record) : CPropertyPage(IDD_SEVA_USER_COMM_PAGE), m_record(record)
{
    if (m_record != nullptr)
        m_details = m_record->m_ShowDetails == 1;
}

int CUserCommPPage::FunctionOf(const CString& interfaceName)
{
    for (const InterfaceRow& row : kInterfaces)
        if (interfaceName.CompareNoCase(UiText(row.name)) == 0)
            return row.function;
    return -1;
}

CProjectSettingPSheet* CUserCommPPage::Sheet() const
{
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CProjectSettingPSheet))
               ? static_cast<CProjectSettingPSheet*>(parent)
               : nullptr;
}

int CUserCommPPage::InterfaceCount() const
{
    return m_record != nullptr ? static_cast<int>(m_record->m_CommInterfaces.m_Interfaces.GetSize()) : 0;
}

CommInterfaceSetting* CUserCommPPage::InterfaceAt(int row) const
{
    if (row < 0 || row >= InterfaceCount())
        return nullptr;
    return static_cast<CommInterfaceSetting*>(m_record->m_CommInterfaces.m_Interfaces[row]);
}

CommInterfaceSetting* CUserCommPPage::SelectedInterface() const
{
    return m_interfaces.GetSafeHwnd() != nullptr ? InterfaceAt(Lists::SelectedRow(m_interfaces)) : nullptr;
}

UserCommSetting* CUserCommPPage::SelectedCommand() const
{
    CommInterfaceSetting* protocol = SelectedInterface();
    const int row = m_commands.GetSafeHwnd() != nullptr ? Lists::SelectedRow(m_commands) : -1;
    if (protocol == nullptr || row < 0 || row >= protocol->m_UserComms.GetSize())
        return nullptr;
    return static_cast<UserCommSetting*>(protocol->m_UserComms[row]);
}

void CUserCommPPage::ReplaceInterface(int row, CommInterfaceSetting* replacement)
{
    m_record->m_CommInterfaces.m_Interfaces.SetAt(row, TakeOwnership(replacement));
}

bool CUserCommPPage::IsUsed(int function) const
{
    CProjectSettingPSheet* sheet = Sheet();
    return function > 0 && sheet != nullptr && sheet->HasPortFunction(function) == 1;
}

bool CUserCommPPage::UsesTagNames() const
{
    return Lists::TagKind() == Lists::kControllerTags;
}

void CUserCommPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    if (m_interfaces.GetSafeHwnd() == nullptr)
        if (HWND list = ::GetDlgItem(m_hWnd, IDC_UCP_INTERFACES))
            m_interfaces.SubclassWindow(list);
    if (m_commands.GetSafeHwnd() == nullptr)
        if (HWND list = ::GetDlgItem(m_hWnd, IDC_UCP_COMMANDS))
            m_commands.SubclassWindow(list);
}

BOOL CUserCommPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    UpdateData(FALSE);
    if (m_record == nullptr)
        return TRUE;
    m_interfaces.SetDrawMode(2);
    m_interfaces.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS);
    m_interfaces.SetExtendedStyle(m_interfaces.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    const std::vector<int> widths = ColumnWidths::Load(kInterfaceKey, kInterfaceColumns, kSmallestWidth);
    m_interfaces.InsertColumn(0, UiText(TXT_UI_UCOMM_COLUMN_INTERFACE), LVCFMT_LEFT, widths[0]);
    m_interfaces.InsertColumn(1, UiText(TXT_UI_UCOMM_COLUMN_PROTOCOL), LVCFMT_LEFT, widths[1]);
    Lists::SetUpCommandColumns(m_commands, kCommandKey, kSmallestWidth);
    int32_t offered = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_OFFERS_PROTOCOL_SETTINGS, 0, reinterpret_cast<LPARAM>(&offered));
    m_protocolDialogOffered = offered == 1;
    FillInterfaces(0);
    Steps::Show(*this, {IDC_UCP_EDIT}, m_protocolDialogOffered);
    return TRUE;
}

void CUserCommPPage::ClearLists()
{
    m_interfaces.DeleteAllItems();
    m_commands.DeleteAllItems();
}

// Editable while a port uses user communication and the interface is one of the three.
bool CUserCommPPage::IsEditable() const
{
    const CommInterfaceSetting* selected = SelectedInterface();
    return m_record != nullptr && m_record->m_UserCommFlag == 1 && selected != nullptr &&
           FunctionOf(selected->m_InterfaceName) > 0;
}

void CUserCommPPage::Enable(bool editable)
{
    Steps::Enable(*this, {IDC_UCP_CHOOSE, IDC_UCP_EDIT, IDC_UCP_REMOVE, IDC_UCP_INTERFACES, IDC_UCP_COMMANDS, IDC_UCP_ELEMENTS},
                  editable);
    const CommInterfaceSetting* selected = SelectedInterface();
    if (selected != nullptr && selected->m_ProtocolName.CompareNoCase(UiText(TXT_UI_USER_PROTOCOL)) == 0)
        Steps::Enable(*this, {IDC_UCP_REMOVE}, false);
    Steps::Show(*this, {IDC_UCP_EDIT}, m_protocolDialogOffered);
}

void CUserCommPPage::FillInterfaces(int select)
{
    m_filling = true;
    m_interfaces.DeleteAllItems();
    for (int row = 0; row < InterfaceCount(); ++row)
    {
        const CommInterfaceSetting* entry = InterfaceAt(row);
        m_interfaces.InsertItem(row, entry != nullptr ? entry->m_InterfaceName : CString());
        m_interfaces.SetItemText(row, 1, entry != nullptr ? entry->m_ProtocolName : CString());
    }
    Lists::SelectRow(m_interfaces, select);
    m_filling = false;
    FillCommands(0);
}

void CUserCommPPage::FillCommands(int select)
{
    m_filling = true;
    Lists::FillCommands(m_commands, SelectedInterface(), false);
    Lists::SelectRow(m_commands, select);
    m_filling = false;
    FillElements();
}

void CUserCommPPage::FillElements()
{
    Lists::FillElements(m_hWnd, IDC_UCP_ELEMENTS, SelectedCommand());
}

void CUserCommPPage::RefillAll()
{
    const int row = Lists::SelectedRow(m_interfaces);
    FillInterfaces(row < 0 ? 0 : row);
}

BOOL CUserCommPPage::OnSetActive()
{
    if (m_record != nullptr && m_interfaces.GetSafeHwnd() != nullptr)
    {
        m_details = m_record->m_ShowDetails == 1;
        RefillAll();
        Enable(IsEditable());
    }
    return CPropertyPage::OnSetActive();
}

BOOL CUserCommPPage::OnKillActive()
{
    if (m_record != nullptr)
        m_record->m_ShowDetails = m_details ? 1 : 0;
    return TRUE;
}

void CUserCommPPage::ToggleDetails()
{
    m_details = !m_details;
    if (CProjectSettingPSheet* sheet = Sheet())
        sheet->SetDetailButton(TRUE, UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
}

void CUserCommPPage::RemoveProtocol()
{
    const int row = Lists::SelectedRow(m_interfaces);
    CommInterfaceSetting* selected = InterfaceAt(row);
    if (selected == nullptr)
        return;
    ReplaceInterface(row, EmptyInterface(selected->m_InterfaceName));
    FillInterfaces(row);
    Steps::Enable(*this, {IDC_UCP_REMOVE}, false);
}

void CUserCommPPage::ChooseProtocol()
{
    const int row = Lists::SelectedRow(m_interfaces);
    CommInterfaceSetting* selected = InterfaceAt(row);
    if (selected == nullptr)
        return;
    CommInterfaceSetting copy(*selected);
    TagNameMode mode(UsesTagNames());
    if (SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_EDIT, PROTO_EDIT_CHOOSE_ONE, reinterpret_cast<LPARAM>(&copy)) != 1)
        return;
    TakeProtocol(*selected, copy);
    FillInterfaces(row);
    if (IsEditable())
        Enable(true);
}

void CUserCommPPage::EditProtocol()
{
    const int row = Lists::SelectedRow(m_interfaces);
    CommInterfaceSetting* selected = InterfaceAt(row);
    if (selected == nullptr)
        return;
    CommInterfaceSetting copy(*selected);
    copy.m_DialogMode = PROTO_EDIT_CHOOSE_ONE;
    TagNameMode mode(UsesTagNames());
    if (Lists::RunDialog(DLG_PROTOCOL_SETTINGS, &copy) != IDOK)
        return;
    copy.m_DialogMode = 0;
    TakeProtocol(*selected, copy);
    FillInterfaces(row);
    Enable(IsEditable());
}

void CUserCommPPage::EditCommand(int row)
{
    CommInterfaceSetting* protocol = SelectedInterface();
    if (protocol == nullptr || row < 0 || row >= protocol->m_UserComms.GetSize())
        return;
    auto* command = static_cast<UserCommSetting*>(protocol->m_UserComms[row]);
    UserCommSetting copy(*command);
    TagNameMode mode(DialogLibraryState::Series().userCommCommandTagNames && UsesTagNames());
    if (Lists::RunDialog(DLG_USER_COMM_SETTING, &copy) != IDOK)
        return;
    *command = copy;
    FillCommands(row);
}

void CUserCommPPage::EditElement()
{
    UserCommSetting* command = SelectedCommand();
    const int element = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_UCP_ELEMENTS, LB_GETCURSEL, 0, 0));
    if (command == nullptr || element < 0)
        return;
    if (Lists::EditElement(*command, element) != IDOK)
        return;
    FillElements();
    ::SendDlgItemMessageA(m_hWnd, IDC_UCP_ELEMENTS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
    ::SendDlgItemMessageA(m_hWnd, IDC_UCP_ELEMENTS, LB_SETCURSEL, static_cast<WPARAM>(element + 1), 0);
}

// An empty interface list has no duplicate.
bool CUserCommPPage::CheckDuplicates()
{
    const CString none = UiText(TXT_UI_USER_PROTOCOL);
    std::set<std::string> seen;
    for (int row = 0; row < InterfaceCount(); ++row)
    {
        const CommInterfaceSetting* entry = InterfaceAt(row);
        if (entry == nullptr || entry->m_ProtocolName == none)
            continue;
        if (!seen.insert(static_cast<LPCSTR>(entry->m_ProtocolName)).second)
        {
            Lists::ShowStop(m_hWnd, TXT_MSG_UCOMM_DUPLICATE_PROTOCOL);
            return false;
        }
    }
    return true;
}

bool CUserCommPPage::CheckAssigned()
{
    const CString none = UiText(TXT_UI_USER_PROTOCOL);
    for (const InterfaceRow& use : kInterfaces)
    {
        if (!IsUsed(use.function))
            continue;
        CString protocol;
        int interfaceRow = -1;
        for (int row = 0; row < InterfaceCount(); ++row)
            if (InterfaceAt(row) != nullptr && InterfaceAt(row)->m_InterfaceName == UiText(use.name))
            {
                protocol = InterfaceAt(row)->m_ProtocolName;
                interfaceRow = row;
            }
        if (protocol == none)
            return RefuseUnassigned(use.function, UiText(use.name), interfaceRow);
    }
    return true;
}

// The page comes up with the interface's row chosen and the focus in its list, and the box names the
// port that uses the interface.
bool CUserCommPPage::RefuseUnassigned(int function, const CString& interfaceName, int interfaceRow)
{
    if (CProjectSettingPSheet* sheet = Sheet(); sheet != nullptr && sheet->GetActivePage() != this)
        sheet->SetActivePage(this);
    if (interfaceRow >= 0 && m_interfaces.GetSafeHwnd() != nullptr)
    {
        Lists::SelectRow(m_interfaces, interfaceRow);
        FillCommands(0);
    }
    CString port;
    const auto& links = m_record->PortList().m_Links;
    for (INT_PTR i = 0; i < links.GetSize() && port.IsEmpty(); ++i)
    {
        const auto* link = static_cast<const LinkSetting*>(links.GetAt(i));
        if (link != nullptr && link->Function() == function)
            port = UiText(CommInterface::PortNameText(link->m_Kind, m_record->m_ModelCode));
    }
    CString text;
    text.Format(MessageText(TXT_MSG_UCOMM_PROTOCOL_MISSING_AT), static_cast<LPCSTR>(port),
                static_cast<LPCSTR>(interfaceName));
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
    if (m_interfaces.GetSafeHwnd() != nullptr)
        ::SetFocus(m_interfaces.GetSafeHwnd());
    return false;
}

// The conditions of the protocols in use, typed as tag names, become committed conditions; the first
// one refused refuses the page with the library's reason and keeps its text.
bool CUserCommPPage::CommitConditions()
{
    if (!UsesTagNames())
        return true;
    for (int row = 0; row < InterfaceCount(); ++row)
    {
        CommInterfaceSetting* entry = InterfaceAt(row);
        if (entry == nullptr || !IsUsed(FunctionOf(entry->m_InterfaceName)))
            continue;
        for (INT_PTR i = 0; i < entry->m_UserComms.GetSize(); ++i)
        {
            auto* command = static_cast<UserCommSetting*>(entry->m_UserComms[i]);
            if (command == nullptr || command->m_Trigger.m_TriggerText.IsEmpty())
                continue;
            m_committing = true;
            m_refusalShown = false;
            const bool committed = Lists::CommitCondition(m_hWnd, *command);
            m_committing = false;
            if (committed)
                continue;
            if (!m_refusalShown)
                Lists::ShowStop(m_hWnd, TXT_MSG_ADDRESS_INVALID);
            Lists::SelectRow(m_interfaces, row);
            FillCommands(static_cast<int>(i));
            return false;
        }
    }
    return true;
}

LRESULT CUserCommPPage::OnConditionRefused(WPARAM, LPARAM lParam)
{
    if (!m_committing || lParam == 0)
        return Default();
    m_refusalShown = true;
    AfxShowMessageBox(m_hWnd, reinterpret_cast<const ConditionRefusal*>(lParam)->m_Text, nullptr, MB_OK | MB_ICONSTOP, 0);
    return 1;
}

BOOL CUserCommPPage::OnApply()
{
    if (m_record == nullptr)
        return CPropertyPage::OnApply();
    if (!CheckDuplicates() || !CheckAssigned() || !CommitConditions())
        return FALSE;
    return CPropertyPage::OnApply();
}

// An interface no port uses loses its protocol.
void CUserCommPPage::OnOK()
{
    if (m_record != nullptr && Sheet() != nullptr)
    {
        for (int row = 0; row < InterfaceCount(); ++row)
        {
            CommInterfaceSetting* entry = InterfaceAt(row);
            if (entry != nullptr && !IsUsed(FunctionOf(entry->m_InterfaceName)))
                ReplaceInterface(row, EmptyInterface(entry->m_InterfaceName));
        }
        ColumnWidths::SaveFrom(kInterfaceKey, m_interfaces, kInterfaceColumns);
        ColumnWidths::SaveFrom(kCommandKey, m_commands, Lists::kCommandColumns);
    }
    CPropertyPage::OnOK();
}

BOOL CUserCommPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_UCP_ELEMENTS && code == LBN_DBLCLK)
    {
        EditElement();
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (id)
    {
    case CProjectSettingPSheet::ID_DETAILS_BUTTON:
        ToggleDetails();
        return TRUE;
    case IDC_UCP_CHOOSE:
        ChooseProtocol();
        return TRUE;
    case IDC_UCP_EDIT:
        EditProtocol();
        return TRUE;
    case IDC_UCP_REMOVE:
        RemoveProtocol();
        return TRUE;
    default:
        return CPropertyPage::OnCommand(wParam, lParam);
    }
}

BOOL CUserCommPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || m_filling)
        return CPropertyPage::OnNotify(wParam, lParam, pResult);
    if (header->code == LVN_ITEMCHANGED && (header->idFrom == IDC_UCP_INTERFACES || header->idFrom == IDC_UCP_COMMANDS))
    {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if ((change->uNewState & LVIS_SELECTED) == 0 || (change->uOldState & LVIS_SELECTED) != 0)
            return TRUE;
        if (header->idFrom == IDC_UCP_COMMANDS)
            FillElements();
        else if (IsEditable())
        {
            FillCommands(0);
            Enable(true);
        }
        return TRUE;
    }
    if (header->code == NM_DBLCLK && header->idFrom == IDC_UCP_COMMANDS)
    {
        EditCommand(reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

CPropertyPage* __cdecl CreateUserCommPPage(void* record)
{
    return new CUserCommPPage(static_cast<ProjectSettings*>(record));
}
