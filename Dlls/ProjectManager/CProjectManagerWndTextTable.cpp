// The project's text table: its settings, recipes, message-display defaults and security data in one
// CSV file that the current serializer writes or reads. An import changes nothing until the serializer
// accepted the whole table; then every address, text and script use moves to the imported values and
// the imported settings replace the project's.
#include <algorithm>
#include <iterator>

#include "CFileDialogEx.h"
#include "CProjectManagerWnd.h"
#include "CRecipeWnd.h"
#include "CScreenListWnd.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "SettingUses.h"
#include "SlotTable.h"
#include "TrendChannelAddresses.h"
#include "UiText.h"

namespace
{
// The get call passes this value as its WPARAM, while the call that stores the record back passes
// 0.
constexpr WPARAM kSecurityRecordRequest = 1;
// Each kind goes to SettingUses with the handle, so a release or move names the same kind as the
// take. The alarm kind also goes with the message numbers of the alarm rows and with the global
// scripts.
constexpr uint32_t kAlarmKind = 2;
constexpr uint32_t kTrendKind = 3;
constexpr uint32_t kOperationLogKind = 12;
constexpr uint32_t kPotentiometerKind = 13;
// The operation log's seventh to ninth addresses keep their uses.
constexpr size_t kFirstKeptOperationLogAddress = 6;
constexpr size_t kKeptOperationLogAddresses = 3;

// The receiver works on the caller's own object through this address, so the object has to live
// until SendToSlot or SendOwnRequest returns. The callers pass locals, members and parts of the
// request, and read the results straight after the call.
template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// The old handle comes first, the new one second. A handle of 0 stands for "no address" on either
// side, which is how the callers express an address that appears or disappears.
void MoveAddress(uint32_t oldHandle, uint32_t newHandle, uint32_t kind)
{
    SettingUses::Move(UseOwner::DeviceAddresses, oldHandle, newHandle, kind);
}

// Turns a switched-off address into 0 before the comparison. An option going from on to off with
// handle 40 thus becomes a move from 40 to 0, even when the handle itself is still stored.
uint32_t IfOn(bool on, uint32_t handle)
{
    return on ? handle : 0u;
}

// Keeps the trailing backslash: "C:\Work\a.csv" gives "C:\Work\". Without a backslash ReverseFind
// returns -1, the length becomes 0 and the result is empty.
CString FolderOf(const CString& path)
{
    return path.Left(path.ReverseFind('\\') + 1);
}

// Carries the uses of one imported row over from the row at the same position in the current
// table. In row mode only column 0 holds the row's address, otherwise each cell has its own, so a
// change of mode cannot be handled as a cell-by-cell move. It has to run while the current table
// still holds its old values.
void MoveAlarmRow(const CellTableSetting& current, const CellTableSetting& imported, uint32_t row)
{
    const uint32_t columns = std::min(current.m_ColumnCount, imported.m_ColumnCount);
    const bool wasRowMode = current.InRowMode();
    const bool isRowMode = imported.InRowMode();
    const bool currentHasRow = row < current.HeldRowsInUse();
    // A row the current table does not hold yields 0 without touching its cells, so a row added by
    // the import only takes uses.
    auto oldCell = [&](uint32_t column) { return currentHasRow ? current.Cell(row, column).AddressHandle() : 0u; };
    if (wasRowMode == isRowMode)
    {
        // With four shared columns, row mode moves one address and cell mode four. The min keeps
        // the count at 0 when there are no shared columns.
        for (uint32_t column = 0; column < (isRowMode ? std::min(1u, columns) : columns); ++column)
            MoveAddress(oldCell(column), imported.Cell(row, column).AddressHandle(), kAlarmKind);
    }
    else if (isRowMode)
    {
        // From cell mode to row mode: the addresses of the shared columns are given up and the
        // single row address is taken.
        for (uint32_t column = 0; column < columns; ++column)
            SettingUses::Release(UseOwner::DeviceAddresses, oldCell(column), kAlarmKind);
        SettingUses::Take(UseOwner::DeviceAddresses, imported.Cell(row, 0).AddressHandle(), kAlarmKind);
    }
    else
    {
        // The reverse change: the one row address is given up and each shared column takes its
        // own.
        SettingUses::Release(UseOwner::DeviceAddresses, oldCell(0), kAlarmKind);
        for (uint32_t column = 0; column < columns; ++column)
            SettingUses::Take(UseOwner::DeviceAddresses, imported.Cell(row, column).AddressHandle(), kAlarmKind);
    }
    // Message numbers belong to the cells in both modes, so they move column by column whatever
    // the mode did to the addresses.
    for (uint32_t column = 0; column < columns; ++column)
        SettingUses::Move(UseOwner::MessageTexts, currentHasRow ? current.Cell(row, column).MessageNumber() : 0u,
                          imported.Cell(row, column).MessageNumber(), kAlarmKind);
}
} // namespace

// Returns 0 when the user cancels or a component refuses its copy, otherwise the serializer's
// answer.
LRESULT CProjectManagerWnd::OnExportTextCsv(WPARAM, LPARAM lParam)
{
    TextCsvExchange request;
    if (!ChooseTextTableFile(FALSE, request) || !CollectTextTable(request, lParam))
        return 0;
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_TEXT_TABLE, reinterpret_cast<WPARAM>(&request), 0);
}

// The request is filled with the current data first, so the serializer reads the table into copies
// and whatever it leaves alone returns to the project as it was. Only the answer 1 applies them;
// another answer is passed on with the settings untouched.
LRESULT CProjectManagerWnd::OnImportTextCsv(WPARAM, LPARAM lParam)
{
    TextCsvExchange request;
    if (!ChooseTextTableFile(TRUE, request) || !CollectTextTable(request, lParam))
        return 0;
    LRESULT answer =
        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_TEXT_TABLE, reinterpret_cast<WPARAM>(&request), 0);
    if (answer == 1)
        ApplyImportedTextTable(request);
    return answer;
}

// The file dialog of the text table: the first file type separates with ",", the second with ";".
BOOL CProjectManagerWnd::ChooseTextTableFile(BOOL import, TextCsvExchange& request)
{
    CString commaType, semicolonType, title;
    FetchUiText(TXT_UI_TEXT_TABLE_COMMA_TYPE, commaType);
    FetchUiText(TXT_UI_TEXT_TABLE_SEMICOLON_TYPE, semicolonType);
    FetchUiText(import ? TXT_UI_TEXT_TABLE_IMPORT_TITLE : TXT_UI_TEXT_TABLE_EXPORT_TITLE, title);
    // The order of the two types matters: both have the same pattern, and only the index of the
    // chosen one tells the separators apart further down.
    const CString filter = commaType + "|*.csv|" + semicolonType + "|*.csv|";
    const DWORD options = import ? OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST
                                 : OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    HWND mainWindow = nullptr;
    SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, Ptr(&mainWindow));
    CFileDialogEx dialog(import, "csv", m_settings.m_ProjectName, options, filter, mainWindow, TRUE);
    dialog.m_Title = title;
    // Points at the screen list's own remembered folder, so writing through it below changes where
    // the next dialog opens. Without a screen list, or with nothing remembered yet, the dialog
    // starts in the project folder.
    CString* lastFolder = m_screenList != nullptr ? &m_screenList->LastListFileFolder() : nullptr;
    dialog.m_InitialFolder = lastFolder != nullptr && !lastFolder->IsEmpty() ? *lastFolder : m_projectFolder;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    request.m_Path = dialog.m_PathName;
    // The filter index counts from 1, so 2 is the semicolon type; any other value falls back to
    // the comma.
    request.m_Separator = dialog.m_FilterIndex == 2 ? ";" : ",";
    if (lastFolder != nullptr)
        *lastFolder = FolderOf(dialog.m_PathName);
    return TRUE;
}

// Copies of the settings and of what the recipe window, the message manager and the security
// component hold; FALSE when one of them refused its copy.
BOOL CProjectManagerWnd::CollectTextTable(TextCsvExchange& request, LPARAM origin)
{
    request.m_Category = static_cast<int32_t>(origin);
    ProjectSettingsBundle& bundle = request.m_Bundle;
    bundle.m_CellTable = m_alarmLogSettings;
    bundle.m_LoggingSettings.CopyFrom(m_trendChannelSettings);
    bundle.m_Settings.CopyFrom(m_settings);
    bundle.m_OperationLogSettings.CopyFrom(m_operationLogSettings);
    bundle.m_EntryTableSetting.CopyFrom(m_potentiometerSettings);
    // The chain stops at the first 0, so the components after a refusal are not asked. Only the
    // request has been filled by then, and the caller drops it.
    return SendOwnRequest(WM_PM_GET_RECIPE_SETTINGS, 0, Ptr(&request.m_Recipes)) != 0 &&
           SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&request.m_Messages),
                      0) != 0 &&
           SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_RECORD, kSecurityRecordRequest,
                      Ptr(&bundle.m_UserAccountSettings)) != 0;
}

// Each step compares the project's present settings with the imported ones to move the uses, and
// only then overwrites them. Copying first would make old and new equal and leave the uses on the
// old handles.
void CProjectManagerWnd::ApplyImportedTextTable(TextCsvExchange& request)
{
    ProjectSettingsBundle& imported = request.m_Bundle;
    ApplyImportedAlarmLog(imported.m_CellTable);
    ApplyImportedTrendChannels(imported.m_LoggingSettings);
    ApplyImportedOperationLog(imported.m_OperationLogSettings);
    ApplyImportedPotentiometers(imported.m_EntryTableSetting);
    SixteenEntryTable& scripts = imported.m_Settings.m_TriggerTable;
    // A script entry that is not enabled loses its number before the uses are moved, so it does
    // not count as using a script. The loop writes into the bundle itself, so the cleared numbers
    // are also what the settings take over.
    for (int i = 0; i < scripts.m_Entries.GetSize(); ++i)
        if (scripts.m_Entries[i].EnableFlag() != 1)
            scripts.m_Entries[i].m_ScriptNumber = 0;
    MoveGlobalScriptUses(m_settings.m_TriggerTable, scripts, kAlarmKind);
    ApplyEditedProjectSettings(m_settings, imported.m_Settings);
    m_modified = 1;
    // The recipes, message texts and security record go back to the same three holders that
    // CollectTextTable copied them from.
    SendOwnRequest(WM_PM_APPLY_RECIPE_SETTINGS, 0, Ptr(&request.m_Recipes));
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&request.m_Messages), 0);
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_SECURITY_RECORD, 0, Ptr(&imported.m_UserAccountSettings));
}

// Moves the table's own addresses, then the rows, then clears the dropped rows in the imported
// table before it replaces the current one. The reference to the current table must therefore be
// read to the end before the assignment.
void CProjectManagerWnd::ApplyImportedAlarmLog(CellTableSetting& imported)
{
    const CellTableSetting& current = m_alarmLogSettings;
    using namespace AlarmLogAddresses;
    for (Member address : kControl)
        MoveAddress(current.*address, imported.*address, kAlarmKind);
    for (Member address : kNotification)
        MoveAddress(current.*address, imported.*address, kAlarmKind);
    for (Member address : kOptional)
        MoveAddress(current.*address, imported.*address, kAlarmKind);
    MoveAddress(current.*kExtra, imported.*kExtra, kAlarmKind);
    const uint32_t importedRows = imported.HeldRowsInUse();
    for (uint32_t row = 0; row < importedRows; ++row)
        MoveAlarmRow(current, imported, row);
    // Rows the import dropped give up their uses and are emptied.
    const uint32_t columns = std::min(current.m_ColumnCount, imported.m_ColumnCount);
    // Runs only when the import has fewer rows: with five rows held and three imported, it visits
    // rows 3 and 4.
    for (uint32_t row = importedRows; row < current.HeldRowsInUse(); ++row)
        for (uint32_t column = 0; column < columns; ++column)
        {
            const DeviceAddressRef& cell = current.Cell(row, column);
            SettingUses::Release(UseOwner::DeviceAddresses, cell.AddressHandle(), kAlarmKind);
            SettingUses::Release(UseOwner::MessageTexts, cell.MessageNumber(), kAlarmKind);
            // The cells lie row after row in one array, indexed by the imported table's width:
            // with four columns, row 3 and column 2 is cell 14. The check skips positions beyond
            // the array's end.
            if (row * imported.m_ColumnCount + column < static_cast<uint32_t>(imported.m_Cells.GetSize()))
            {
                DeviceAddressRef& emptied = imported.m_Cells[static_cast<int>(row * imported.m_ColumnCount + column)];
                emptied.AddressHandle() = 0;
                emptied.BitValueA() = 0;
            }
        }
    m_alarmLogSettings = imported;
    m_trendChannelSettings.m_AlarmLogEntryCount = imported.m_AlarmLogEntryCount;
}

// Channels are paired by position, and only positions present in both lists are compared. The copy
// comes last because the comparison needs the old handles.
void CProjectManagerWnd::ApplyImportedTrendChannels(LogSettingsTable& imported)
{
    const LogSettingsTable& current = m_trendChannelSettings;
    const int channels = std::min(current.m_Entries.GetSize(), imported.m_Entries.GetSize());
    for (int i = 0; i < channels; ++i)
        TrendChannelAddresses::MoveAddressUses(current.m_Entries[i], imported.m_Entries[i], kTrendKind, 0);
    MoveAddress(current.m_ListTag, imported.m_ListTag, kTrendKind);
    m_trendChannelSettings.CopyFrom(imported);
}

void CProjectManagerWnd::ApplyImportedOperationLog(LargeOptionsSetting& imported)
{
    const LargeOptionsSetting& current = m_operationLogSettings;
    for (size_t i = 0; i < std::size(OperationLogAddresses::kHandles); ++i)
    {
        const auto handle = OperationLogAddresses::kHandles[i];
        // With 6 and 3 the test passes over indices 6, 7 and 8, while index 5 still moves.
        if (i < kFirstKeptOperationLogAddress || i >= kFirstKeptOperationLogAddress + kKeptOperationLogAddresses)
            MoveAddress(current.*handle, imported.*handle, kOperationLogKind);
    }
    m_operationLogSettings.CopyFrom(imported);
}

// Pairs the entries by position and moves each address under the same conditions for the old and
// the new side, each side judged by its own flags.
void CProjectManagerWnd::ApplyImportedPotentiometers(RecordArraySetting& imported)
{
    const auto& current = m_potentiometerSettings.m_Options;
    const int entries = std::min(current.GetSize(), imported.m_Options.GetSize());
    for (int i = 0; i < entries; ++i)
    {
        const OptionsSetting& was = current[i];
        OptionsSetting& now = imported.m_Options[i];
        for (int lead = 0; lead < OptionsSetting::kPotentiometerLeads; ++lead)
            MoveAddress(was.LeadingAddress(lead), now.LeadingAddress(lead), kPotentiometerKind);
        for (int group = 0; group < OptionsSetting::kPotentiometerGroups; ++group)
        {
            // The option address counts only while its flag is exactly 1, whereas the group's main
            // address below counts regardless of flags.
            MoveAddress(IfOn(was.GroupOptionFlag(group) == 1, was.GroupOptionAddress(group)),
                        IfOn(now.GroupOptionFlag(group) == 1, now.GroupOptionAddress(group)), kPotentiometerKind);
            MoveAddress(was.GroupMainAddress(group), now.GroupMainAddress(group), kPotentiometerKind);
            for (int sub = 0; sub < 2; ++sub)
            {
                MoveAddress(IfOn(was.GroupSubFlag(group, sub) == 1, was.GroupExtraMainAddress(group, sub)),
                            IfOn(now.GroupSubFlag(group, sub) == 1, now.GroupExtraMainAddress(group, sub)),
                            kPotentiometerKind);
                // An extra option address needs both the group's option flag and the sub flag.
                // Switching off either one turns it into 0, while the extra main address above
                // depends on the sub flag alone.
                MoveAddress(IfOn(was.GroupOptionFlag(group) == 1 && was.GroupSubFlag(group, sub) == 1,
                                    was.GroupExtraOptionAddress(group, sub)),
                            IfOn(now.GroupOptionFlag(group) == 1 && now.GroupSubFlag(group, sub) == 1,
                                    now.GroupExtraOptionAddress(group, sub)),
                            kPotentiometerKind);
            }
        }
    }
    // Replaces the old entries only after the loops have read them.
    m_potentiometerSettings.CopyFrom(imported);
}
