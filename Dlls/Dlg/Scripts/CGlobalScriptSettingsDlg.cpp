/*
 * Edits a table of sixteen script slots in a grid, where a row shows the table entry of the same
 * index. Edit, Move, Clear and Toggle change the record and the grid together, directly in the
 * record given to the constructor, so Cancel does not take those changes back. Recount keeps the
 * stored number of enabled entries in step with the flags. OnOK refuses an enabled slot without a
 * script and, when tag names are kept, has the conditions of the enabled slots checked and then
 * stored before the dialog ends.
 */
#include "Scripts/CGlobalScriptSettingsDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr DWORD kGlobalScriptsHelp = 204702;
constexpr char kGlobalScriptsWidthsKey[] = "GLOBAL_SCRIPT_SETTINGS";
constexpr int kGlobalScriptColumns = 6;
constexpr int kGlobalScriptsMinimumWidth = 12;
constexpr int kGlobalScriptSlots = 16;
// The kind a cleared slot gets, shown as the while-on text by TriggerKindText. It becomes visible
// only once the slot has a script again, since ShowEntry leaves the kind blank without one.
constexpr uint32_t kClearedConditionKind = 4;
constexpr uint32_t kNoCondition = 0;

constexpr int kGlobalScriptHeadings[kGlobalScriptColumns] = {
    TXT_UI_GLOBAL_SCRIPTS_COLUMN_SLOT,   TXT_UI_GLOBAL_SCRIPTS_COLUMN_ON,   TXT_UI_GLOBAL_SCRIPTS_COLUMN_NUMBER,
    TXT_UI_GLOBAL_SCRIPTS_COLUMN_SCRIPT, TXT_UI_GLOBAL_SCRIPTS_COLUMN_KIND, TXT_UI_GLOBAL_SCRIPTS_COLUMN_CONDITION};
constexpr int kGlobalScriptFormats[kGlobalScriptColumns] = {LVCFMT_RIGHT, LVCFMT_LEFT, LVCFMT_RIGHT,
                                                            LVCFMT_LEFT,  LVCFMT_LEFT, LVCFMT_LEFT};
constexpr BYTE kGlobalScriptColumnTypes[kGlobalScriptColumns] = {50, 49, 50, 49, 49, 49};

CString TriggerKindText(uint32_t kind)
{
    // A kind without a case gives an empty text, so its cell stays blank rather than showing a
    // wrong name.
    switch (kind)
    {
    case 0:
        return UiText(TXT_UI_TRIGGER_1_NONE);
    case 4:
        return UiText(TXT_UI_TRIGGER_WHILE_ON);
    case 5:
        return UiText(TXT_UI_TRIGGER_WHILE_OFF);
    case 7:
        return UiText(TXT_UI_GLOBAL_SCRIPTS_KIND_7);
    default:
        return CString();
    }
}

bool ReadsTagNames()
{
    return AddressCheck::KeepsTagNames();
}

void ShowBox(HWND owner, int text, int caption, UINT icon)
{
    AfxShowMessageBox(owner, MessageText(text), MessageText(caption), MB_OK | icon, 0);
}
} // namespace

BEGIN_MESSAGE_MAP(CGlobalScriptSettingsDlg, CBaseDlg)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CGlobalScriptSettingsDlg::CGlobalScriptSettingsDlg(SixteenEntryTable* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_GLOBAL_SCRIPTS, pParentWnd), m_record(record)
{
    // Grown to sixteen entries here so that the loops and row accesses below can index without
    // asking the size. The record must not be null. A longer table keeps its further entries, but
    // they are neither shown nor counted.
    if (m_record->m_Entries.GetSize() < kGlobalScriptSlots)
        m_record->m_Entries.SetSize(kGlobalScriptSlots);
}

CString CGlobalScriptSettingsDlg::ShownConditionText(const CString& text)
{
    // Takes off the first and the last character of a text that starts with a bracket: "[M10]" has
    // length 5, so Mid(1, 3) gives "M10", and "[]" gives an empty text. A lone "[" is treated
    // separately below, because length minus 2 would be negative.
    if (text.GetLength() >= 2 && text[0] == '[')
        return text.Mid(1, text.GetLength() - 2);
    return text.GetLength() == 1 && text[0] == '[' ? CString() : text;
}

BOOL CGlobalScriptSettingsDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kGlobalScriptsHelp);
    // Has to come before the rows: it attaches m_grid to the control and creates the columns that
    // ShowEntry writes to.
    SetUpGrid();
    for (int row = 0; row < kGlobalScriptSlots; ++row)
    {
        CString number;
        number.Format("%d", row + 1);
        m_grid.InsertItem(row, number);
        m_grid.SetItemData(row, static_cast<DWORD_PTR>(row));
        ShowEntry(row, false);
    }
    SelectOnly(0);
    return TRUE;
}

void CGlobalScriptSettingsDlg::SetUpGrid()
{
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_GLOBAL_SCRIPTS_GRID));
    m_grid.PreSubclassWindow();
    m_grid.SetDrawMode(2);
    const std::vector<int> widths =
        ColumnWidths::Load(kGlobalScriptsWidthsKey, kGlobalScriptColumns, kGlobalScriptsMinimumWidth);
    CString faceName;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&faceName));
    m_grid.SetDrawMode(3);
    for (int column = 0; column < kGlobalScriptColumns; ++column)
    {
        m_grid.InsertColumn(column, UiText(kGlobalScriptHeadings[column]), kGlobalScriptFormats[column],
                            widths[static_cast<size_t>(column)]);
        m_grid.SetCellFontName(faceName, column, 0);
    }
    m_grid.SetColumnTypes(kGlobalScriptColumnTypes, kGlobalScriptColumns);
    m_grid.SetDrawMode(2);
}

// Columns 1 to 5 of a slot; the script's columns stay empty without a script.
void CGlobalScriptSettingsDlg::ShowEntry(int row, bool tagNames)
{
    const ProjectTriggerSetting& entry = m_record->m_Entries[row];
    m_grid.SetItemText(row, 1, UiText(entry.m_EnableFlag == 1 ? TXT_UI_GLOBAL_SCRIPT_ON : TXT_UI_GLOBAL_SCRIPT_OFF));
    CString number;
    CString name;
    CString kind;
    CString condition;
    // Script number 0 means an empty slot. The four texts then stay empty and are still written
    // below, which wipes what the row showed before.
    if (entry.m_ScriptNumber != 0)
    {
        number.Format("%d", static_cast<int>(entry.m_ScriptNumber));
        DataBlockRecord script;
        // The number is the search key; the script manager fills in the rest of the record, of
        // which only the name is used.
        script.m_ScriptNumber = entry.m_ScriptNumber;
        if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_SCRIPT, 0, reinterpret_cast<LPARAM>(&script)) != 0)
            name = script.m_Name;
        else
        {
            // A missing script is reported, but the row still gets its number, kind and condition,
            // so the user can see which slot is affected.
            CString message;
            message.Format(MessageText(TXT_MSG_PROJECT_SCRIPT_MISSING), static_cast<int>(entry.m_ScriptNumber));
            AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK, 0);
        }
        kind = TriggerKindText(entry.m_Condition.m_ConditionKind);
        // With tagNames set, a note that is not empty is shown as it stands; otherwise the text is
        // requested through the condition's handle.
        if (tagNames && !entry.m_Condition.m_Note.IsEmpty())
            condition = entry.m_Condition.m_Note;
        else
            SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, entry.m_Condition.ConditionHandle(),
                       reinterpret_cast<LPARAM>(&condition));
    }
    m_grid.SetItemText(row, 2, number);
    m_grid.SetItemText(row, 3, name);
    m_grid.SetItemText(row, 4, kind);
    m_grid.SetItemText(row, 5, ShownConditionText(condition));
}

void CGlobalScriptSettingsDlg::Recount()
{
    // Counted afresh instead of adjusted by one, so the result holds whatever the caller changed.
    // Only a flag of exactly 1 counts as enabled.
    uint32_t enabled = 0;
    for (int row = 0; row < kGlobalScriptSlots; ++row)
        if (m_record->m_Entries[row].m_EnableFlag == 1)
            ++enabled;
    m_record->m_EnabledEntryCount = enabled;
}

int CGlobalScriptSettingsDlg::SelectedRow() const
{
    // Gives -1 when nothing is selected, which callers must test before indexing. The cast is
    // needed because GetNextItem is called on a const member here.
    return const_cast<CListGridCtrl&>(m_grid).GetNextItem(-1, LVNI_SELECTED);
}

void CGlobalScriptSettingsDlg::SelectOnly(int row)
{
    m_grid.SelectOnly(row);
}

BOOL CGlobalScriptSettingsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // NM_DBLCLK is a negative constant while the header's code is unsigned, hence the cast.
    if (header->idFrom == IDC_GLOBAL_SCRIPTS_GRID && header->code == static_cast<UINT>(NM_DBLCLK))
    {
        const int row = SelectedRow();
        // Only a double click in column 1, the on/off column, toggles the slot; one in another
        // column is consumed without effect.
        if (row >= 0 && m_grid.GetEditColumn() == 1)
            Toggle(row);
        *pResult = 0;
        return TRUE;
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

void CGlobalScriptSettingsDlg::Toggle(int row)
{
    ProjectTriggerSetting& entry = m_record->m_Entries[row];
    // A flag other than 1 counts as off, so toggling it gives 1.
    entry.m_EnableFlag = entry.m_EnableFlag == 1 ? 0 : 1;
    m_grid.SetItemText(row, 1, UiText(entry.m_EnableFlag == 1 ? TXT_UI_GLOBAL_SCRIPT_ON : TXT_UI_GLOBAL_SCRIPT_OFF));
    Recount();
}

BOOL CGlobalScriptSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case IDC_GLOBAL_SCRIPTS_EDIT:
        Edit();
        return TRUE;
    case IDC_GLOBAL_SCRIPTS_UP:
        Move(-1);
        return TRUE;
    case IDC_GLOBAL_SCRIPTS_DOWN:
        Move(1);
        return TRUE;
    case IDC_GLOBAL_SCRIPTS_CLEAR:
        Clear();
        return TRUE;
    case IDC_GLOBAL_SCRIPTS_OK:
        OnOK();
        return TRUE;
    case IDC_GLOBAL_SCRIPTS_CANCEL:
        OnCancel();
        return TRUE;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}

void CGlobalScriptSettingsDlg::Edit()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // Column 0 holds the slot number counted from 1, so "3" leads to m_Entries[2]. A cell without
    // a number from 1 to 16 ends the edit.
    const int slot = std::atoi(m_grid.GetItemText(row, 0));
    if (slot < 1 || slot > kGlobalScriptSlots)
        return;
    // The settings dialog works on a copy, so leaving it with anything but 1 changes neither the
    // record nor the grid.
    ProjectTriggerSetting copy(m_record->m_Entries[slot - 1]);
    copy.m_EntryNumber = static_cast<uint32_t>(slot);
    const bool tagNames = ReadsTagNames();
    // The mode has to stay on while the dialog runs and until ShowEntry is done. The reset at the
    // end is sent in either case, so a return added in between would leave the mode switched on.
    if (tagNames)
        SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 1);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PROJECT_SCRIPT_SETTING_PSHEET,
                   reinterpret_cast<LPARAM>(&copy)) == 1)
    {
        m_record->m_Entries[slot - 1].CopyFrom(copy);
        ShowEntry(row, tagNames);
        Recount();
    }
    SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 0);
}

void CGlobalScriptSettingsDlg::Move(int step)
{
    const int row = SelectedRow();
    const int target = row + step;
    // The test for row is not covered by those for target: without a selection, row is -1 and a
    // step of 1 gives target 0, which would pass. At the lower end, row 15 plus 1 gives 16 and is
    // refused.
    if (row < 0 || target < 0 || target >= kGlobalScriptSlots)
    {
        ShowBox(m_hWnd, TXT_MSG_CANNOT_MOVE_FURTHER, TXT_MSG_SCRIPT_ADDRESSES_CAPTION, MB_ICONEXCLAMATION);
        return;
    }
    const ProjectTriggerSetting moved(m_record->m_Entries[row]);
    m_record->m_Entries[row].CopyFrom(ProjectTriggerSetting(m_record->m_Entries[target]));
    m_record->m_Entries[target].CopyFrom(moved);
    // Column 0 is left out because the slot number belongs to the position, not to the script.
    // Swapping the shown texts keeps the conditions as displayed and asks no other module again.
    // The number of enabled slots is unchanged, so no recount is needed.
    for (int column = 1; column < kGlobalScriptColumns; ++column)
    {
        const CString kept = m_grid.GetItemText(row, column);
        m_grid.SetItemText(row, column, m_grid.GetItemText(target, column));
        m_grid.SetItemText(target, column, kept);
    }
    // The selection follows the moved entry, so pressing the button again carries the same one
    // further.
    SelectOnly(target);
}

void CGlobalScriptSettingsDlg::Clear()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    m_grid.SetItemText(row, 1, UiText(TXT_UI_GLOBAL_SCRIPT_OFF));
    for (int column = 2; column < kGlobalScriptColumns; ++column)
        m_grid.SetItemText(row, column, "");
    ProjectTriggerSetting& entry = m_record->m_Entries[row];
    entry.m_ScriptNumber = 0;
    entry.m_EnableFlag = 0;
    entry.m_EntryNumber = 0;
    entry.m_Condition.CopyFrom(TriggerConditionSetting());
    // Set after the copy, which would otherwise overwrite it with the kind of a default condition.
    entry.m_Condition.m_ConditionKind = kClearedConditionKind;
    // A cleared slot is off: the table's count must not go on counting it.
    Recount();
}

bool CGlobalScriptSettingsDlg::HasEnabledSlotWithoutScript()
{
    for (int row = 0; row < kGlobalScriptSlots; ++row)
    {
        const ProjectTriggerSetting& entry = m_record->m_Entries[row];
        if (entry.m_EnableFlag == 1 && entry.m_ScriptNumber == 0)
        {
            // The walk stops at the first such slot and selects it, so the message refers to the
            // marked row and the user corrects one slot at a time.
            SelectOnly(row);
            ShowBox(m_hWnd, TXT_MSG_GLOBAL_SCRIPT_WITHOUT_SCRIPT, TXT_MSG_SCRIPT_ADDRESSES_CAPTION, MB_ICONERROR);
            return true;
        }
    }
    return false;
}

// The tags a checked condition names get their references; the first unknown tag ends the walk.
void CGlobalScriptSettingsDlg::ResolveTags(FigureTextRecord& request)
{
    for (INT_PTR i = 0; i < request.m_FirstTexts.GetSize(); ++i)
    {
        TextValuesEntry& item = request.m_FirstTexts[i];
        // Value 0 tells what sort of entry this is, value 1 receives the reference. Entries that
        // are no address or have no text are passed over without ending the walk.
        if (item.m_Values[0] != TRIGGER_ENTRY_ADDRESS || item.m_Text.IsEmpty())
            continue;
        AddressTextRequest tag;
        tag.m_AddressText = item.m_Text;
        uint32_t reference = 0;
        if (SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&tag),
                       reinterpret_cast<LPARAM>(&reference)) == 0)
            return;
        item.m_Values[1] = static_cast<int32_t>(reference);
    }
}

bool CGlobalScriptSettingsDlg::CommitCondition(ProjectTriggerSetting& entry)
{
    TriggerConditionSetting& condition = entry.m_Condition;
    FigureTextRecord request;
    request.m_OwnerWindow = m_hWnd;
    // The request carries the condition's mode and its typed text to the check, and the same
    // request then goes through tag resolution to the store.
    request.m_FirstDataType = static_cast<uint32_t>(condition.m_ModeWord);
    request.m_FirstConditionText = condition.m_Note;
    if (condition.m_ConditionKind == kNoCondition)
    {
        // Without a condition there is nothing to check or store; only the number is reset.
        condition.m_ConditionNumbers[0] = 0;
    }
    else
    {
        // Zero and negative answers both count as a refusal. The return comes before the note is
        // emptied, so the typed text survives.
        if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&condition),
                       reinterpret_cast<LPARAM>(&request)) <= 0)
            return false;
        // The references have to be in the request before it is prepared or stored, since both
        // steps receive this same object.
        ResolveTags(request);
        if (condition.m_ConditionKind == 3 || condition.m_ConditionKind == 6)
            SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_PREPARE_CONDITION, 0, reinterpret_cast<LPARAM>(&request));
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, reinterpret_cast<WPARAM>(&condition),
                   reinterpret_cast<LPARAM>(&request));
    }
    // Emptied once the condition is dealt with; from then on ShowEntry would take the text from
    // the trigger conditions instead of the note.
    condition.m_Note.Empty();
    return true;
}

// Every enabled slot's condition is checked before any is stored, so a refusal leaves all as they were.
bool CGlobalScriptSettingsDlg::CommitConditions()
{
    for (int row = 0; row < kGlobalScriptSlots; ++row)
    {
        ProjectTriggerSetting& entry = m_record->m_Entries[row];
        if (entry.m_EnableFlag != 1 || entry.m_Condition.m_ConditionKind == kNoCondition)
            continue;
        // The check gets a copy, so whatever it writes into the condition cannot reach the record
        // during this first pass.
        TriggerConditionSetting probe(entry.m_Condition);
        FigureTextRecord request;
        request.m_OwnerWindow = m_hWnd;
        request.m_FirstDataType = static_cast<uint32_t>(probe.m_ModeWord);
        request.m_FirstConditionText = probe.m_Note;
        if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&probe),
                       reinterpret_cast<LPARAM>(&request)) <= 0)
        {
            SelectOnly(row);
            ShowBox(m_hWnd, TXT_MSG_GLOBAL_SCRIPT_CONDITION_REFUSED, TXT_MSG_SCRIPT_ADDRESSES_CAPTION, MB_ICONERROR);
            return false;
        }
    }
    // This pass also takes enabled slots without a condition, which the first one skipped, so that
    // their condition number is reset to 0.
    for (int row = 0; row < kGlobalScriptSlots; ++row)
        if (m_record->m_Entries[row].m_EnableFlag == 1)
            CommitCondition(m_record->m_Entries[row]);
    return true;
}

void CGlobalScriptSettingsDlg::SaveWidths()
{
    ColumnWidths::SaveFrom(kGlobalScriptsWidthsKey, m_grid, kGlobalScriptColumns);
}

void CGlobalScriptSettingsDlg::OnOK()
{
    // Saved before the checks, so the widths are kept even when OK is refused; Cancel does not
    // save them.
    SaveWidths();
    if (HasEnabledSlotWithoutScript())
        return;
    // Without tag names the conditions are left as they are, and neither the check nor the store
    // runs.
    if (ReadsTagNames() && !CommitConditions())
        return;
    // Sets the count even when nothing was edited, in case the record arrived with a different
    // one.
    Recount();
    EndDialog(1);
}

void CGlobalScriptSettingsDlg::OnCancel()
{
    EndDialog(2);
}

void CGlobalScriptSettingsDlg::OnDestroy()
{
    // Done here rather than in OnOK or OnCancel, so it happens whichever way the window is closed.
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_SET_NOTIFY_WINDOW, DLGLOADER_SECOND_NOTIFY_WINDOW, 0);
    CBaseDlg::OnDestroy();
}
