/*
 * Fills the command grid and the element list box from a protocol's records, and runs the edits
 * that need more than a plain assignment. Texts, sizes and conditions are mostly fetched from
 * other modules by slot messages that write into a local variable, so its starting value stands
 * when nothing is written. Rows and list box lines follow the order of the record arrays, which
 * lets a row number serve as an index. EditElement works on the command itself and puts a backup
 * back unless the dialog ends with OK, while CommitCondition turns a typed condition into a stored
 * one.
 */
#include "UserComm/UserProtocolLists.h"

#include <commctrl.h>

#include <vector>

#include "Frame/CBasePSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Controls/CListGridCtrl.h"
#include "Frame/DialogTexts.h"
#include "UserComm/SubCommandKinds.h"
#include "MessageBox.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int kHighlightWholeRow = 2;
constexpr int kConditionPurpose = 0;

// The order is that of the column numbers FillCommands writes to, from 0 for the row number to 7
// for the size; a title moved here needs its cell moved there.
const int kColumnTexts[UserProtocolLists::kCommandColumns] = {
    TXT_UI_UCOMM_COLUMN_NUMBER,  TXT_UI_UCOMM_COLUMN_TYPE,      TXT_UI_UCOMM_COLUMN_ADDRESS_1,
    TXT_UI_UCOMM_COLUMN_ADDRESS_2, TXT_UI_UCOMM_COLUMN_TRIGGER, TXT_UI_UCOMM_COLUMN_CONDITION,
    TXT_UI_UCOMM_COLUMN_COMMENT, TXT_UI_UCOMM_COLUMN_SIZE};

struct TriggerKindRow
{
    uint32_t kind;
    int text;
};
// Two kinds, 0 and 65, have a "none" text of their own. A kind that is not in the table is shown
// as an empty cell.
const TriggerKindRow kTriggerKinds[] = {
    {0, TXT_UI_TRIGGER_1_NONE},          {1, TXT_UI_TRIGGER_ON_RISE},  {2, TXT_UI_TRIGGER_ON_FALL},
    {3, TXT_UI_TRIGGER_WHILE_CONDITION}, {4, TXT_UI_TRIGGER_WHILE_ON}, {5, TXT_UI_TRIGGER_WHILE_OFF},
    {6, TXT_UI_TRIGGER_ON_CHANGE},       {7, TXT_UI_TRIGGER_INTERVAL}, {65, TXT_UI_TRIGGER_2_NONE},
};

CString AddressText(uint32_t handle)
{
    CString text;
    SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return text;
}

// These are the kinds "while condition" and "on change" of the table above; CommitCondition sends
// one more message for them before it stores.
bool IsExpressionKind(uint32_t kind)
{
    return kind == 3 || kind == 6;
}
} // namespace

void UserProtocolLists::SetUpCommandColumns(CListGridCtrl& list, LPCSTR key, int minimum)
{
    list.SetDrawMode(kHighlightWholeRow);
    list.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // The loop below reads one width per column, so the list of widths must hold at least
    // kCommandColumns values.
    const std::vector<int> widths = ColumnWidths::Load(key, kCommandColumns, minimum);
    for (int column = 0; column < kCommandColumns; ++column)
        list.InsertColumn(column, UiText(kColumnTexts[column]), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
}

void UserProtocolLists::FillCommands(CListGridCtrl& list, CommInterfaceSetting* protocol, bool emptyRow)
{
    list.DeleteAllItems();
    const int count = protocol != nullptr ? static_cast<int>(protocol->m_UserComms.GetSize()) : 0;
    for (int row = 0; row < count; ++row)
    {
        auto* command = static_cast<UserCommSetting*>(protocol->m_UserComms[row]);
        CString number;
        number.Format("%d", row + 1);
        list.InsertItem(row, number);
        // A null command still keeps its numbered row, so that the rows after it go on matching
        // their index in m_UserComms.
        if (command == nullptr)
            continue;
        list.SetItemText(row, 1, TypeText(command->m_CommandMode));
        list.SetItemText(row, 2, AddressText(command->m_CommandAddress1));
        list.SetItemText(row, 3, AddressText(command->m_CommandAddress2));
        list.SetItemText(row, 4, TriggerKindText(command->m_Trigger.m_ConditionKind));
        list.SetItemText(row, 5, ConditionText(*command));
        list.SetItemText(row, 6, command->m_CommandName);
        list.SetItemText(row, 7, SizeText(*command));
    }
    // The blank row stands right after the last command: with 3 commands it is row 3, an index
    // that no command has yet. A full protocol gets none.
    if (emptyRow && protocol != nullptr && count < kMostCommands)
        list.InsertItem(count, "");
}

void UserProtocolLists::SelectRow(CListGridCtrl& list, int row)
{
    // Index -1 addresses all rows, so the old selection goes first, even when the new row is out
    // of range; passing -1 as the row therefore just clears the selection.
    list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row < 0 || row >= list.GetItemCount())
        return;
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnsureVisible(row, FALSE);
}

int UserProtocolLists::SelectedRow(const CListGridCtrl& list)
{
    return list.GetNextItem(-1, LVNI_SELECTED);
}

void UserProtocolLists::FillElements(HWND dialog, int listBox, const UserCommSetting* command)
{
    HWND box = ::GetDlgItem(dialog, listBox);
    if (box == nullptr)
        return;
    ::SendMessageA(box, LB_RESETCONTENT, 0, 0);
    HDC dc = ::GetDC(box);
    // A fresh device context holds the system font, so the box's own font is selected for
    // measuring; the old one is put back before the context is released.
    HGDIOBJ font = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(box, WM_GETFONT, 0, 0)));
    int widest = 0;
    const INT_PTR count = command != nullptr ? command->m_SubCommands.GetSize() : 0;
    for (INT_PTR i = 0; i < count; ++i)
    {
        const SubCommand* element = SubCommandAt(*command, i);
        // A null element adds an empty line instead of being skipped, which keeps one line per
        // element.
        const CString text = element != nullptr ? element->m_DescriptionText : CString();
        ::SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
        SIZE size = {0, 0};
        ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
        if (size.cx > widest)
            widest = size.cx;
    }
    ::SelectObject(dc, font);
    ::ReleaseDC(box, dc);
    ::SendMessageA(box, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest), 0);
}

CString UserProtocolLists::TypeText(uint32_t type)
{
    if (type == 0)
        return UiText(TXT_UI_UCOMM_TYPE_0);
    if (type == 1)
        return UiText(TXT_UI_UCOMM_TYPE_1);
    return CString();
}

CString UserProtocolLists::TriggerKindText(uint32_t kind)
{
    for (const TriggerKindRow& row : kTriggerKinds)
        if (row.kind == kind)
            return UiText(row.text);
    return CString();
}

CString UserProtocolLists::ConditionText(const UserCommSetting& command)
{
    // The typed text is shown only while it is present and the project uses controller tags;
    // otherwise the text is built from the stored condition handle.
    if (!command.m_Trigger.m_TriggerText.IsEmpty() && TagKind() == kControllerTags)
        return command.m_Trigger.m_TriggerText;
    CString text;
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, command.m_Trigger.ConditionHandle(),
               reinterpret_cast<LPARAM>(&text));
    return text;
}

uint32_t UserProtocolLists::SizeOf(UserCommSetting& command)
{
    uint32_t size = 0;
    SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_COMMAND_LENGTH, reinterpret_cast<WPARAM>(&command),
               reinterpret_cast<LPARAM>(&size));
    return size;
}

CString UserProtocolLists::SizeText(UserCommSetting& command)
{
    CString text;
    // Only the low 16 bits of the size are shown: 300 reads " 300", while 65537 would read " 1".
    text.Format(" %d", static_cast<int>(static_cast<uint16_t>(SizeOf(command))));
    return IsMarked(command) ? UiText(TXT_UI_UCMD_LENGTH_VARIABLE) + text : text;
}

bool UserProtocolLists::IsMarked(const UserCommSetting& command)
{
    // One device data element of variable length is enough to mark the whole command.
    for (INT_PTR i = 0; i < command.m_SubCommands.GetSize(); ++i)
    {
        const SubCommand* element = SubCommandAt(command, i);
        if (element != nullptr && element->m_Kind == SUBCMD_DEVICE &&
            static_cast<const DeviceDataSubCommand*>(element)->m_VariableLength == 1)
            return true;
    }
    return false;
}

int32_t UserProtocolLists::TagKind()
{
    int32_t kind = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_TAG_SOURCE, 0, reinterpret_cast<LPARAM>(&kind));
    return kind;
}

int UserProtocolLists::EditElement(UserCommSetting& command, int index)
{
    SubCommand* element = SubCommandAt(command, index);
    if (element == nullptr)
        return 0;
    element->m_CommandMode = command.m_CommandMode;
    // The dialog receives only the command, so the index of the element to edit travels in this
    // field.
    command.m_CurrentSubCommand = static_cast<uint32_t>(index);
    // The backup must be taken before the dialog runs, since edits go straight into the command's
    // own list. Each path below either deletes it or hands it to the list.
    SubCommand* backup = SubCommand::CreateCopy(*element);
    if (backup != nullptr)
        backup->m_CommandMode = command.m_CommandMode;
    const int answer = RunDialog(DLG_DATA_SETTINGS, &command);
    if (answer == IDOK)
    {
        delete backup;
        return answer;
    }
    // The dialog may have replaced the element: whatever stands at its place gives way to the backup.
    const INT_PTR place = static_cast<INT_PTR>(command.m_CurrentSubCommand);
    // The place is read again from the command and checked against the present size, because both
    // may differ from what they were before the dialog.
    if (backup != nullptr && place >= 0 && place < command.m_SubCommands.GetSize())
    {
        command.m_SubCommands.SetAt(place, TakeOwnership(backup));
    }
    else
        delete backup;
    return answer;
}

// The steps build on each other: the check comes first, then its operand texts are resolved to tag
// handles, and only then is the condition stored. On false the typed text is still in the trigger,
// so it can be corrected and committed again.
bool UserProtocolLists::CommitCondition(HWND window, UserCommSetting& command)
{
    TriggerConditionSetting& trigger = command.m_Trigger;
    // Kind 0 has no condition, so the old number and text are cleared and no other module is
    // asked.
    if (trigger.m_ConditionKind == 0)
    {
        trigger.m_ConditionNumbers[0] = 0;
        trigger.m_TriggerText.Empty();
        return true;
    }
    FigureTextRecord request(window);
    request.m_FirstConditionMarker = 0;
    // A negative mode word is sent as 0; cast directly, -1 would become 4294967295.
    request.m_FirstDataType = trigger.m_ModeWord >= 0 ? static_cast<uint32_t>(trigger.m_ModeWord) : 0;
    request.m_FirstConditionText = trigger.m_TriggerText;
    if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&trigger),
                   reinterpret_cast<LPARAM>(&request)) <= 0)
        return false;
    for (INT_PTR i = 0; i < request.m_FirstTexts.GetSize(); ++i)
    {
        TextValuesEntry& operand = request.m_FirstTexts[i];
        if (operand.m_Values[TRIG_OPERAND_KIND] != TRIGGER_ENTRY_ADDRESS)
            continue;
        AddressHandle handle = 0;
        // An operand without a name keeps handle 0 and passes, whereas a name that is not found
        // ends the whole commit before anything is stored.
        if (!operand.m_Text.IsEmpty() && CBasePSheet::FindTagByName(kConditionPurpose, operand.m_Text, &handle) == 0)
            return false;
        operand.m_Values[TRIG_OPERAND_TAG] = static_cast<int32_t>(handle);
    }
    if (IsExpressionKind(trigger.m_ConditionKind))
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_PREPARE_CONDITION, TRIG_PREPARE_STORE,
                   reinterpret_cast<LPARAM>(&request));
    if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, reinterpret_cast<WPARAM>(&trigger),
                   reinterpret_cast<LPARAM>(&request)) == 0)
        return false;
    // The text is dropped only after the store has succeeded; from then on ConditionText shows the
    // text of the stored handle.
    trigger.m_TriggerText.Empty();
    return true;
}

int UserProtocolLists::ShowStop(HWND owner, int message)
{
    return AfxShowMessageBox(owner, MessageText(message), nullptr, MB_OK | MB_ICONSTOP, 0);
}

int UserProtocolLists::RunDialog(int code, void* record)
{
    return static_cast<int>(
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(record)));
}
