/*
 * Edits one protocol: its name, its value from 0 to 255 and its ordered list of commands. Commands
 * are changed directly in the caller's record, while name and value are read from the controls by
 * CheckAndTake when OK or Save is pressed. The list shows an extra empty row while there is room,
 * and CommandAt returning null for it is what separates adding from editing. After a structural
 * change Rebuild fills the rows and selects one, and Refresh then updates the elements, buttons
 * and size line. Save sends a copy to the protocol manager.
 */
#include "UserComm/CUserProtocolSettingsDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/CBasePSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Frame/HelpRequest.h"
#include "MessageBox.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "SlotTable.h"
#include "UserComm/UserProtocolLists.h"
#include "Frame/SeriesRequests.h"

namespace
{
using Lists = UserProtocolLists;
using Steps = GeneralPageSteps;

constexpr char kColumnKey[] = "USER_COMMUNICATION_PROTOCOL_SETTINGS_KEY";
constexpr int kNameLimit = 40;
// Three digits are enough for the highest value, 255; larger entries such as 999 are caught in
// CheckAndTake.
constexpr int kValueLimit = 3;
constexpr int kValueHighest = 255;
constexpr int kMost = UserProtocolLists::kMostCommands;
constexpr int kAddressContext = 35;
constexpr int kFirstAddressKind = 4;
constexpr int kSecondAddressKind = 2;
constexpr int kConditionKind = 0;

// The message decides which check the hub makes. The result is preset to valid, so the text counts
// as accepted unless the hub writes 0.
bool HubAccepts(UINT message, const CString& text)
{
    CString name = text;
    int32_t valid = 1;
    SendToSlot(SLOT_HUB, message, reinterpret_cast<WPARAM>(&name), reinterpret_cast<LPARAM>(&valid));
    return valid != 0;
}
} // namespace

CUserProtocolSettingsDlg::CUserProtocolSettingsDlg(CommInterfaceSetting* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_USER_PROTOCOL_SETTINGS, pParentWnd), m_record(record)
{
}

int CUserProtocolSettingsDlg::CommandCount() const
{
    return m_record != nullptr ? static_cast<int>(m_record->m_UserComms.GetSize()) : 0;
}

// Null for no selection (-1) and for the empty row, whose index equals the command count. With
// five commands, rows 0 to 4 give a command and row 5 gives null. The command stays owned by the
// record.
UserCommSetting* CUserProtocolSettingsDlg::CommandAt(int row) const
{
    if (row < 0 || row >= CommandCount())
        return nullptr;
    return static_cast<UserCommSetting*>(m_record->m_UserComms[row]);
}

int CUserProtocolSettingsDlg::Selected() const
{
    return Lists::SelectedRow(m_list);
}

BOOL CUserProtocolSettingsDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
    {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_UPS_COMMANDS));
    Lists::SetUpCommandColumns(m_list, kColumnKey, kSmallestWidth);
    ::SendDlgItemMessageA(m_hWnd, IDC_UPS_NAME, EM_LIMITTEXT, kNameLimit, 0);
    // The placeholder text for an unnamed protocol is shown as an empty field, so it cannot be
    // taken over as a real name by pressing OK.
    SetDlgItemText(IDC_UPS_NAME,
                   m_record->m_ProtocolName == UiText(TXT_UI_UCOMM_UNNAMED) ? CString() : m_record->m_ProtocolName);
    Steps::SetSpinRange(*this, IDC_UPS_SPIN, 0, kValueHighest);
    ::SendDlgItemMessageA(m_hWnd, IDC_UPS_VALUE, EM_LIMITTEXT, kValueLimit, 0);
    Steps::SetNumber(*this, IDC_UPS_VALUE, m_record->m_ProtocolValue);
    // Fills the list for the first time; the lists, buttons and size line depend on the columns
    // and record set up before.
    Rebuild(0);
    // The save button is for the page mode, where OK writes no file. In the other modes OK saves
    // by itself.
    Steps::Show(*this, {IDC_UPS_SAVE}, m_record->m_DialogMode == kPageMode);
    return TRUE;
}

// The rows again, the empty row while fewer than 32 commands exist, the row selected and what follows it.
void CUserProtocolSettingsDlg::Rebuild(int select)
{
    Lists::FillCommands(m_list, m_record, true);
    Lists::SelectRow(m_list, select);
    Refresh();
}

// Everything that depends on the selected row. It runs from Rebuild and again from OnNotify when
// the selection changes.
void CUserProtocolSettingsDlg::Refresh()
{
    Lists::FillElements(m_hWnd, IDC_UPS_ELEMENTS, CommandAt(Selected()));
    UpdateButtons();
    UpdateSizeLine();
}

void CUserProtocolSettingsDlg::UpdateButtons()
{
    const int n = CommandCount();
    const int r = Selected();
    // Insert and copy need at least one command, a selected row and room for one more. With 32
    // commands both are off.
    Steps::Enable(*this, {IDC_UPS_INSERT, IDC_UPS_COPY}, n > 0 && r != -1 && n < kMost && r != kMost - 1);
    // Edit is also on for the empty row, where EditOrAdd adds a command. Delete needs a row that
    // holds one.
    Steps::Enable(*this, {IDC_UPS_EDIT}, r != -1);
    Steps::Enable(*this, {IDC_UPS_DELETE}, r >= 0 && r < n);
    Steps::Enable(*this, {IDOK, IDC_UPS_SAVE}, n > 0);
}

void CUserProtocolSettingsDlg::UpdateSizeLine()
{
    CString line = UiText(TXT_UI_UCMD_LENGTH);
    UserCommSetting* command = CommandAt(Selected());
    // The empty row and a missing selection show the length 0.
    if (command == nullptr || Selected() > kMost - 1 || CommandCount() > kMost)
        line += " 0";
    else
        line += Lists::SizeText(*command);
    SetDlgItemText(IDC_UPS_SIZE, line);
}

void CUserProtocolSettingsDlg::StepValue(int delta)
{
    // Text that does not start with a number counts as 0. The sum is held within 0 to 255: 254
    // plus 5 gives 255, and 0 minus 1 stays 0.
    int value = std::atoi(Steps::TextOf(*this, IDC_UPS_VALUE)) + delta;
    value = value < 0 ? 0 : (value > kValueHighest ? kValueHighest : value);
    Steps::SetNumber(*this, IDC_UPS_VALUE, value);
}

void CUserProtocolSettingsDlg::EditOrAdd()
{
    const int r = Selected();
    const int n = CommandCount();
    // No command on this row means a new one is appended. With five commands and the empty row 5
    // selected, the count becomes 6 and row 6, the new empty row, is selected, ready for the next
    // addition.
    if (r < 0 || r >= n)
    {
        UserCommSetting command;
        if (Lists::RunDialog(DLG_USER_COMM_SETTING, &command) != IDOK)
            return;
        m_record->m_UserComms.Add(std::make_unique<UserCommSetting>(command));
        // Nothing selected or a row below 31: the new empty row; row 31 filled the list.
        Rebuild(r < kMost - 1 ? CommandCount() : CommandCount() - 1);
        return;
    }
    EditCommandAt(r);
}

// A command replaced by its edited copy; the next row is selected (the empty row after the last).
void CUserProtocolSettingsDlg::EditCommandAt(int row)
{
    UserCommSetting* command = CommandAt(row);
    if (command == nullptr)
        return;
    // The dialog works on a copy, so a cancel keeps the command as it was.
    UserCommSetting copy(*command);
    if (Lists::RunDialog(DLG_USER_COMM_SETTING, &copy) != IDOK)
        return;
    *command = copy;
    const bool last = row == CommandCount() - 1;
    // Row 4 of ten commands moves on to row 5. Row 31 of a full list has no row after it and stays
    // selected.
    Rebuild(last && row > kMost - 2 ? row : row + 1);
}

void CUserProtocolSettingsDlg::Insert()
{
    const int n = CommandCount();
    if (n > kMost - 1)
        return;
    UserCommSetting command;
    if (Lists::RunDialog(DLG_USER_COMM_SETTING, &command) != IDOK)
        return;
    const int r = Selected();
    // On the empty row the new command goes to the end; otherwise it takes the selected position
    // and the later commands move down by one. Either way the new command ends up selected.
    if (r < 0 || r >= n)
    {
        m_record->m_UserComms.Add(std::make_unique<UserCommSetting>(command));
        Rebuild(CommandCount() - 1);
        return;
    }
    m_record->m_UserComms.InsertAt(r, std::make_unique<UserCommSetting>(command));
    Rebuild(r);
}

void CUserProtocolSettingsDlg::CopyCommand()
{
    const int r = Selected();
    UserCommSetting* command = CommandAt(r);
    if (command == nullptr || CommandCount() >= kMost)
        return;
    // The copy goes to the end of the list, not next to its source, and the source stays selected.
    m_record->m_UserComms.Add(std::make_unique<UserCommSetting>(*command));
    Rebuild(r);
}

void CUserProtocolSettingsDlg::DeleteCommand()
{
    const int r = Selected();
    UserCommSetting* command = CommandAt(r);
    if (command == nullptr)
        return;
    m_record->m_UserComms.DeleteAt(r);
    const int n = CommandCount();
    // The row that moved up is selected: after deleting row 1 of three it is row 1 again, and
    // after deleting row 2 it is row 1. When no command is left, the empty row 0 is taken.
    Rebuild(n == 0 ? 0 : (r < n ? r : n - 1));
}

// The column decides what a double click opens: an address browser for columns 2 and 3, the
// condition for column 5, the full command dialog for the rest. The empty row opens nothing and
// refreshes the size line.
void CUserProtocolSettingsDlg::OnCellDoubleClick(int row, int column)
{
    if (row < 0)
        return;
    if (CommandAt(row) == nullptr)
    {
        UpdateSizeLine();
        return;
    }
    UserCommSetting& command = *CommandAt(row);
    const uint32_t kind = command.m_Trigger.m_ConditionKind;
    switch (column)
    {
    case 2:
        BrowseAddress(row, kFirstAddressKind, 1, 0);
        break;
    case 3:
        BrowseAddress(row, kSecondAddressKind, 0, 1);
        break;
    case 5:
        // Kinds 0, 3, 6 and 7 need the full dialog, while 1, 2, 4 and 5 can be set by browsing one
        // address. A kind above 7 opens nothing.
        if (kind == 0 || kind == 3 || kind == 6 || kind == 7)
            EditCommandAt(row);
        else if (kind <= 7)
            BrowseCondition(row);
        break;
    default:
        EditCommandAt(row);
        break;
    }
    // EditCommandAt has moved the selection on to the next row, so the clicked row is selected
    // again here.
    Lists::SelectRow(m_list, row);
    Refresh();
}

void CUserProtocolSettingsDlg::BrowseAddress(int row, int kind, int flag, int which)
{
    AddressTextRequest request;
    request.m_Usage = kind;
    request.m_TextKind = flag;
    // The browser starts from the text in the cell. The columns of the two addresses are adjacent,
    // so the index 0 or 1 gives column 2 or 3.
    request.m_AddressText = m_list.GetItemText(row, 2 + which);
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressContext, reinterpret_cast<LPARAM>(&request)) != 1)
        return;
    AskTagProtocolKind(m_tagProtocolKind);
    AddressHandle handle = 0;
    // An address that cannot be resolved leaves both command and cell as they were; they are
    // written together below.
    if (CBasePSheet::FindTagByName(kind, request.m_AddressText, &handle) != 1)
        return;
    UserCommSetting* command = CommandAt(row);
    (which == 0 ? command->m_CommandAddress1 : command->m_CommandAddress2) = handle;
    m_list.SetItemText(row, 2 + which, request.m_AddressText);
}

// Kinds 1, 2, 4 and 5 take one bit address as their condition: browsed, resolved and committed.
void CUserProtocolSettingsDlg::BrowseCondition(int row)
{
    UserCommSetting& command = *CommandAt(row);
    AddressTextRequest request;
    request.m_Usage = kConditionKind;
    request.m_TextKind = 1;
    request.m_AddressText = Lists::ConditionText(command);
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressContext, reinterpret_cast<LPARAM>(&request)) != 1)
        return;
    // With controller tags the chosen text itself is stored as the condition. Otherwise the handle
    // is stored, and the trigger text is fetched back from the device manager for that handle.
    if (Lists::TagKind() == Lists::kControllerTags)
        command.m_Trigger.m_TriggerText = request.m_AddressText;
    else
    {
        AddressHandle handle = 0;
        CBasePSheet::FindTagByName(kConditionKind, request.m_AddressText, &handle);
        command.m_Trigger.m_ConditionNumbers[0] = handle;
        CString text;
        SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        command.m_Trigger.m_TriggerText = text;
        Lists::CommitCondition(m_hWnd, command);
    }
    m_list.SetItemText(row, 5, request.m_AddressText);
}

// Changes the selected command in place. After OK the element list is refilled and the same
// element selected again; size line and buttons are updated after a cancel too.
void CUserProtocolSettingsDlg::EditElement()
{
    UserCommSetting* command = CommandAt(Selected());
    const int element = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_UPS_ELEMENTS, LB_GETCURSEL, 0, 0));
    if (command == nullptr || element < 0)
        return;
    if (Lists::EditElement(*command, element) == IDOK)
    {
        Lists::FillElements(m_hWnd, IDC_UPS_ELEMENTS, command);
        ::SendDlgItemMessageA(m_hWnd, IDC_UPS_ELEMENTS, LB_SETCURSEL, static_cast<WPARAM>(element), 0);
        Lists::FillCommands(m_list, m_record, true);
        Lists::SelectRow(m_list, Selected() < 0 ? 0 : Selected());
    }
    UpdateSizeLine();
    UpdateButtons();
}

// Tests both fields before it writes either, so a refused entry leaves the record's name and value
// unchanged. Each refusal shows a message and puts the focus on the field concerned.
bool CUserProtocolSettingsDlg::CheckAndTake()
{
    const CString name = Steps::TextOf(*this, IDC_UPS_NAME);
    if (name.IsEmpty())
    {
        AfxShowMessageBox(m_hWnd, UiText(TXT_UI_UCOMM_NAME_EMPTY), nullptr, MB_OK | MB_ICONSTOP, 0);
        Steps::FocusAndSelect(*this, IDC_UPS_NAME);
        return false;
    }
    if (!HubAccepts(WM_HUB_VALIDATE_FILE_PATH, name))
    {
        Lists::ShowStop(m_hWnd, TXT_MSG_UCOMM_NAME_NOT_A_PATH);
        Steps::FocusAndSelect(*this, IDC_UPS_NAME);
        return false;
    }
    const CString valueText = Steps::TextOf(*this, IDC_UPS_VALUE);
    char* end = nullptr;
    const long value = std::strtol(valueText, &end, 10);
    // The end pointer has to reach the end of the text, so "12a" is refused. An empty text needs
    // its own test, because strtol stops at once on its terminating zero and would pass as 0.
    // "256" fails the range.
    if (valueText.IsEmpty() || *end != '\0' || value < 0 || value > kValueHighest)
    {
        CString message;
        message.Format(MessageText(TXT_MSG_UCOMM_PROTOCOL_VALUE_RANGE), 0, kValueHighest);
        AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
        Steps::FocusAndSelect(*this, IDC_UPS_VALUE);
        return false;
    }
    m_record->m_ProtocolValue = static_cast<uint16_t>(value);
    m_record->m_ProtocolName = name;
    return true;
}

// Demands a valid file name, a separate hub check from the path check in CheckAndTake. The name is
// read from the control again and goes into the copy that is sent.
bool CUserProtocolSettingsDlg::Save()
{
    const CString name = Steps::TextOf(*this, IDC_UPS_NAME);
    if (name.IsEmpty() || !HubAccepts(WM_HUB_VALIDATE_FILE_NAME, name))
    {
        Lists::ShowStop(m_hWnd, TXT_MSG_UCOMM_NAME_INVALID);
        Steps::FocusAndSelect(*this, IDC_UPS_NAME);
        return false;
    }
    float version = 0.0f;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    CString versionText;
    // One decimal is kept, so 2.5 gives "2.5". If the project database writes no version, the text
    // is "0.0".
    versionText.Format("%.1f", static_cast<double>(version));
    CommInterfaceSetting copy(*m_record);
    copy.m_ProtocolName = name;
    copy.m_VersionText = versionText;
    // The record is still untouched at this point, so a failed save leaves it as CheckAndTake set
    // it and OnOK keeps the dialog open.
    if (SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_SAVE_FILE, 0, reinterpret_cast<LPARAM>(&copy)) == 0)
        return false;
    // In the files-only mode the record takes over the sent copy, with anything the manager wrote
    // into it, and its state is cleared. Callers that track a state of their own have to set it
    // again afterwards.
    if (m_record->m_DialogMode == PROTO_EDIT_FILES_ONLY)
    {
        copy.m_StateWord = 0;
        *m_record = copy;
    }
    m_record->m_VersionText = versionText;
    return true;
}

void CUserProtocolSettingsDlg::OnOK()
{
    if (!CheckAndTake())
        return;
    // In the page mode OK just returns the record to the caller; writing the file is left to the
    // save button.
    if (m_record->m_DialogMode != kPageMode && !Save())
        return;
    // Column widths are stored on a successful OK, not on cancel.
    ColumnWidths::SaveFrom(kColumnKey, m_list, Lists::kCommandColumns);
    EndDialog(IDOK);
}

BOOL CUserProtocolSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_UPS_ELEMENTS && code == LBN_DBLCLK)
    {
        EditElement();
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_UPS_EDIT:
        EditOrAdd();
        return TRUE;
    case IDC_UPS_INSERT:
        Insert();
        return TRUE;
    case IDC_UPS_COPY:
        CopyCommand();
        return TRUE;
    case IDC_UPS_DELETE:
        DeleteCommand();
        return TRUE;
    case IDC_UPS_SAVE:
        // Save needs the checked value in the record, because it sends a copy of that record. The
        // dialog stays open whatever the outcome.
        if (CheckAndTake())
            Save();
        return TRUE;
    case IDC_UPS_HELP:
        ShowHelpForWindow(m_hWnd, kHelpContext);
        return TRUE;
    // OK and Cancel have no case of their own and go to the base class.
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}

BOOL CUserProtocolSettingsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr)
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    if (header->idFrom == IDC_UPS_SPIN && header->code == UDN_DELTAPOS)
    {
        StepValue(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        *pResult = 1; // the value is stepped here: the spin keeps its own position
        return TRUE;
    }
    if (header->idFrom == IDC_UPS_COMMANDS && header->code == NM_DBLCLK)
    {
        const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
        OnCellDoubleClick(item->iItem, item->iSubItem);
        return TRUE;
    }
    if (header->idFrom == IDC_UPS_COMMANDS && header->code == LVN_ITEMCHANGED)
    {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The exclusive or is set when the selected bit differs between old and new state, so
        // losing the selection also refreshes. That way the buttons go off when no row is selected
        // any more.
        if ((change->uChanged & LVIF_STATE) != 0 && ((change->uNewState ^ change->uOldState) & LVIS_SELECTED) != 0)
            Refresh();
        return TRUE;
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}
