/*
 * Shows the scripts of a ScriptItemList and lets the user add, edit, delete or choose them, as the
 * request's mode allows. The grid holds only texts, and the number in column 0 is the key by which
 * FindEntry gets from a row back to its entry, so list order and row order may differ. Changes are
 * made in the request itself: a deleted entry stays there with SCRIPT_STATE_DELETED, and new and
 * edited ones are flagged too, so lookups have to pass over the deleted ones. Choosing and closing
 * end the dialog with different codes, by which the caller can tell them apart.
 */
#include "Scripts/CScriptBrowserDlg.h"

#include <commctrl.h>

#include <cstdlib>
#include <vector>

#include "Frame/ColumnWidths.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/ScriptEditorMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/AddressCheck.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Scripts/ScriptItemList.h"
#include "Scripts/ScriptAddressTexts.h"
#include "Scripts/ScriptUsedInText.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr DWORD kHelpContext = 204604;
constexpr char kWidthsKey[] = "SCRIPT_BROWSER";
constexpr int kColumns = 4;
// Index of the last column and, as columns count from 0, also the number of columns without it.
// ColumnCount relies on both, so this column has to stay last.
constexpr int kUsedInColumn = 3;
constexpr int kMinimumWidth = 10;
constexpr int kHeadings[kColumns] = {TXT_UI_SCRIPT_COLUMN_NUMBER, TXT_UI_SCRIPT_COLUMN_STATUS, TXT_UI_SCRIPT_COLUMN_NAME,
                                     TXT_UI_SCRIPT_COLUMN_USED_IN};
constexpr BYTE kColumnTypes[kColumns] = {0x32, 0x31, 0x31, 0x00};
constexpr uint32_t kFirstNumber = 1;
constexpr uint32_t kLastNumber = 32000;
// The highest number, 32000, has five digits.
constexpr int kNumberLength = 5;

bool IsDeleted(const ScriptItemRecord& entry)
{
    return (entry.m_StateFlags & SCRIPT_STATE_DELETED) != 0;
}

// The older builds' list has no "used in" column.
int ColumnCount()
{
    return DialogLibraryState::Series().scriptBrowserUsedInColumn ? kColumns : kUsedInColumn;
}

LRESULT RunDialog(int code, void* record)
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, static_cast<WPARAM>(code),
                      reinterpret_cast<LPARAM>(record));
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CScriptBrowserDlg, CBaseDlg)
    ON_MESSAGE(WM_SCRIPT_BROWSER_HAS_NUMBER, OnHasNumber)
END_MESSAGE_MAP()
// clang-format on

CScriptBrowserDlg::CScriptBrowserDlg(ScriptItemList* request, CWnd*)
    : CBaseDlg(IDD_SEVA_SCRIPT_BROWSER, nullptr), m_Request(request)
{
}

// Gives one more than the highest live number and does not fill gaps: 1, 2 and 7 give 8. If 7 is
// marked deleted the result is 3, and an empty list gives 1. The result never goes beyond
// kLastNumber.
uint32_t CScriptBrowserDlg::NextFreeNumber(const ScriptItemList& list)
{
    uint32_t highest = 0;
    for (int i = 0; i < list.GetCount(); ++i)
        if (!IsDeleted(list.At(i)) && list.At(i).m_ScriptNumber > highest)
            highest = list.At(i).m_ScriptNumber;
    return highest >= kLastNumber ? kLastNumber : highest + 1;
}

// Finds the first row with a greater number, which is where the new one belongs. Rows 1, 5 and 9
// give row 2 for number 7, and row 3, the end, for 12. Texts are converted first because as text
// "10" would sort before "9".
int CScriptBrowserDlg::RowFor(const CListGridCtrl& grid, uint32_t number)
{
    const int count = grid.GetItemCount();
    for (int row = 0; row < count; ++row)
        if (std::strtoul(grid.GetItemText(row, 0), nullptr, 10) > number)
            return row;
    return count;
}

BOOL CScriptBrowserDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    if (m_Request == nullptr)
        return TRUE;
    const uint32_t mode = m_Request->m_Mode;
    // Set before UpdateButtons runs, which enables Choose and the deletion of unused scripts by
    // it.
    m_SelectionMode = mode == SCRIPT_BROWSE_PRESELECT || mode == SCRIPT_BROWSE_MULTIPLE;
    SetUpGrid();
    m_Grid.DeleteAllItems();
    // Entries already marked deleted stay in the list but get no row.
    for (int i = 0; i < m_Request->GetCount(); ++i)
        if (!IsDeleted(m_Request->At(i)))
            InsertRow(m_Request->At(i));
    // Row 0 stays the choice when the request's number is not among the rows.
    int selected = 0;
    CString current;
    current.Format("%d", static_cast<int>(m_Request->m_SelectedNumber));
    for (int row = 0; row < m_Grid.GetItemCount(); ++row)
        if (m_Grid.GetItemText(row, 0) == current)
        {
            selected = row;
            break;
        }
    // An empty list has no row to select or preview.
    if (m_Grid.GetItemCount() > 0)
    {
        SelectRow(selected);
        m_Grid.EnsureVisible(selected, FALSE);
        ShowPreviewOfRow(selected);
    }
    UpdateButtons();
    // Has to follow the preview of the selected row, because it replaces that text with the
    // request's own.
    if (mode == SCRIPT_BROWSE_NEW_NUMBER)
    {
        GeneralPageSteps::SetNumber(*this, IDC_SCRBR_NUMBER, static_cast<int>(m_Request->m_SelectedNumber));
        ::SendDlgItemMessageA(m_hWnd, IDC_SCRBR_NUMBER, EM_LIMITTEXT, kNumberLength, 0);
        ::SetDlgItemTextA(m_hWnd, IDC_SCRBR_PREVIEW, m_Request->m_Text);
        ::SetWindowTextA(m_hWnd, UiText(TXT_UI_SCRIPT_NEW_NUMBER_TITLE));
    }
    return TRUE;
}

void CScriptBrowserDlg::SetUpGrid()
{
    m_Grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCRBR_LIST));
    m_Grid.PreSubclassWindow();
    m_Grid.SetExtendedStyle(m_Grid.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    const int columns = ColumnCount();
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, columns, kMinimumWidth);
    CString face;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&face));
    for (int column = 0; column < columns; ++column)
    {
        m_Grid.InsertColumn(column, UiText(kHeadings[column]), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
        m_Grid.SetCellFontName(face, column, 0);
    }
    m_Grid.SetColumnTypes(kColumnTypes, columns);
    m_Grid.SetOptionByte(1);
    m_Grid.SetDrawMode(2);
}

// Rows stay in ascending number order, whatever order the entries were added or edited in.
int CScriptBrowserDlg::InsertRow(const ScriptItemRecord& entry)
{
    CString number;
    number.Format("%ld", static_cast<long>(entry.m_ScriptNumber));
    const int row = m_Grid.InsertItem(RowFor(m_Grid, entry.m_ScriptNumber), number);
    // The negative result is passed on, and SelectRow then merely clears the selection.
    if (row < 0)
        return row;
    m_Grid.SetItemText(row, 1, UiText(entry.m_CompiledFlag != 0 ? TXT_UI_SCRIPT_STATUS_COMPILED
                                                                 : TXT_UI_SCRIPT_STATUS_NOT_COMPILED));
    m_Grid.SetItemText(row, 2, entry.m_Name);
    if (ColumnCount() > kUsedInColumn)
        m_Grid.SetItemText(row, kUsedInColumn, ScriptUsedInText::Of(entry.m_Uses));
    return row;
}

void CScriptBrowserDlg::SelectRow(int row)
{
    // Item -1 addresses every row, so the old selection goes first. SelectRow(-1) is therefore the
    // way to clear the selection without making a new one.
    m_Grid.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (row < 0)
        return;
    // The selection mark is moved along with the selection, since the key handling in OnNotify
    // counts from that mark.
    m_Grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ::SendMessageA(m_Grid.GetSafeHwnd(), LVM_SETSELECTIONMARK, 0, row);
}

int CScriptBrowserDlg::CurrentRow() const
{
    // The focus can rest on a row that is not selected, for instance after a Ctrl+click took it
    // out of the selection. Then the first selected row counts, or -1 if there is none.
    const int focused = m_Grid.GetNextItem(-1, LVNI_FOCUSED);
    if (focused >= 0 && (m_Grid.GetItemState(focused, LVIS_SELECTED) & LVIS_SELECTED) != 0)
        return focused;
    return m_Grid.GetNextItem(-1, LVNI_SELECTED);
}

// Row -1 gives 0, which lies below kFirstNumber and so stands for no script.
uint32_t CScriptBrowserDlg::NumberOfRow(int row) const
{
    return row < 0 ? 0 : static_cast<uint32_t>(std::strtoul(m_Grid.GetItemText(row, 0), nullptr, 10));
}

// A deleted entry may carry the number asked for, so the state is tested along with it. The
// pointer leads into the request's list and must not be used once that entry is removed.
ScriptItemRecord* CScriptBrowserDlg::FindEntry(uint32_t number) const
{
    for (int i = 0; i < m_Request->GetCount(); ++i)
        if (m_Request->At(i).m_ScriptNumber == number && !IsDeleted(m_Request->At(i)))
            return &m_Request->At(i);
    return nullptr;
}

void CScriptBrowserDlg::ShowPreview(const ScriptItemRecord* entry)
{
    if (entry == nullptr)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_SCRBR_PREVIEW, "");
        return;
    }
    CStringArray oldTexts;
    CStringArray newTexts;
    // The first call supplies the text and the two token lists, which the second works into that
    // text. Only the local copy shown in the preview is altered by the replacement.
    CString text = ScriptAddressTexts::RefreshedText(*entry, &oldTexts, &newTexts);
    ScriptAddressTexts::ReplaceTokens(text, oldTexts, newTexts);
    ::SetDlgItemTextA(m_hWnd, IDC_SCRBR_PREVIEW, text);
}

void CScriptBrowserDlg::ShowPreviewOfRow(int row)
{
    // Callers may pass -1 or a row beyond the end; the preview then keeps its text.
    if (row >= 0 && row < m_Grid.GetItemCount())
        if (const ScriptItemRecord* entry = FindEntry(NumberOfRow(row)))
            ShowPreview(entry);
}

void CScriptBrowserDlg::UpdateButtons()
{
    const auto selected = static_cast<int>(::SendMessageA(m_Grid.GetSafeHwnd(), LVM_GETSELECTEDCOUNT, 0, 0));
    const bool newNumber = m_Request->m_Mode == SCRIPT_BROWSE_NEW_NUMBER;
    GeneralPageSteps::Enable(*this, {IDC_SCRBR_EDIT}, selected == 1);
    GeneralPageSteps::Enable(*this, {IDC_SCRBR_DELETE}, selected >= 1);
    GeneralPageSteps::Enable(*this, {IDC_SCRBR_DELETE_UNUSED}, selected >= 1 && !m_SelectionMode);
    // With three rows selected, Choose is usable only in the multiple mode; the preselect mode
    // wants exactly one row.
    if (m_Request->m_Mode == SCRIPT_BROWSE_MULTIPLE)
        GeneralPageSteps::Enable(*this, {IDC_SCRBR_CHOOSE}, selected >= 1 && m_SelectionMode);
    else
        GeneralPageSteps::Enable(*this, {IDC_SCRBR_CHOOSE}, selected == 1 && m_SelectionMode);
    GeneralPageSteps::Show(*this, {IDC_SCRBR_NUMBER_LABEL, IDC_SCRBR_NUMBER, IDC_SCRBR_NUMBER_SPIN}, newNumber);
    if (!newNumber)
        return;
    // Overrides the enabling done above, so it must stay behind it. In this mode the user only
    // settles a number, and Choose works whatever is selected.
    GeneralPageSteps::Enable(*this, {IDC_SCRBR_NEW, IDC_SCRBR_EDIT, IDC_SCRBR_DELETE, IDC_SCRBR_DELETE_UNUSED,
                                     IDC_SCRBR_PREVIEW, IDC_SCRBR_LIST_LABEL},
                             false);
    ::SetDlgItemTextA(m_hWnd, IDC_SCRBR_CHOOSE, UiText(TXT_UI_TB_FILE_SELECT));
    GeneralPageSteps::Enable(*this, {IDC_SCRBR_CHOOSE}, true);
    ::SetDlgItemTextA(m_hWnd, IDC_SCRBR_CLOSE, UiText(TXT_UI_TB_FILE_SAVE));
}

bool CScriptBrowserDlg::IsHostScript(uint32_t number) const
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    // 0 means that the project settings name no script, so it must not match a row number of 0.
    return settings.m_SettingsScriptNumber != 0 && settings.m_SettingsScriptNumber == number;
}

// A number taken again drops the last entry deleted under it, so that no two entries share it.
void CScriptBrowserDlg::DropDeleted(uint32_t number)
{
    for (int i = m_Request->GetCount() - 1; i >= 0; --i)
        if (m_Request->At(i).m_ScriptNumber == number && IsDeleted(m_Request->At(i)))
        {
            m_Request->m_Scripts.DeleteAt(i);
            return;
        }
}

void CScriptBrowserDlg::OnNew()
{
    DataBlockRecord script;
    script.m_ScriptNumber = NextFreeNumber(*m_Request);
    script.m_SecondWindow = m_hWnd;
    script.m_StateFlags = SCRIPT_STATE_EDIT_8;
    LRESULT answer = 0;
    {
        // The block limits the life of mode to the editor call, so it is gone before the list is
        // updated.
        TagNameMode mode(AddressCheck::IsTagNameProject());
        answer = SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_EDIT, SCRIPT_EDIT_NEW, reinterpret_cast<LPARAM>(&script));
    }
    // Any answer but 1 leaves list and grid untouched.
    if (answer != 1)
        return;
    auto* entry = new ScriptItemRecord(script);
    entry->m_StateFlags |= SCRIPT_STATE_NEW;
    // Goes by the number that came back from the editor, which need not be the one proposed above.
    DropDeleted(entry->m_ScriptNumber);
    // The list owns the entry from here on; the lines below only borrow it.
    m_Request->Add(TakeOwnership(entry));
    SelectRow(-1);
    SelectRow(InsertRow(*entry));
    ShowPreview(entry);
    UpdateButtons();
}

void CScriptBrowserDlg::OnEdit()
{
    const int row = CurrentRow();
    ScriptItemRecord* entry = FindEntry(NumberOfRow(row));
    // Covers the case without a current row too, whose number is 0.
    if (entry == nullptr)
        return;
    const ScriptItemRecord keptAside(*entry);
    // The editor works on a copy, so an edit that is not confirmed leaves the entry as it was.
    DataBlockRecord script(*entry);
    script.m_SecondWindow = m_hWnd;
    script.m_StateFlags |= SCRIPT_STATE_EDIT_8;
    script.m_SecondArray.Copy(script.m_FirstArray);
    LRESULT answer = 0;
    {
        TagNameMode mode(AddressCheck::IsTagNameProject());
        answer = SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_EDIT, SCRIPT_EDIT_CHANGE, reinterpret_cast<LPARAM>(&script));
    }
    if (answer != 1)
        return;
    // The qualified call takes over only the DataBlockRecord part, and what ScriptItemRecord adds
    // to it stays. The changed mark is set afterwards so that the copy cannot overwrite it.
    entry->DataBlockRecord::CopyFrom(script);
    entry->m_StateFlags |= SCRIPT_STATE_CHANGED;
    // The row is taken out and inserted again because an edited number may belong at another
    // place.
    m_Grid.DeleteItem(row);
    SelectRow(-1);
    SelectRow(InsertRow(*entry));
    ShowPreview(entry);
    UpdateButtons();
}

void CScriptBrowserDlg::OnDelete()
{
    // The rows are collected beforehand, since deleting rows changes the selection this loop walks
    // through.
    std::vector<int> rows;
    for (int row = m_Grid.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_Grid.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    bool all = false;
    // Goes from the bottom up so that the collected indexes stay right: deleting row 7 does not
    // move rows 2 and 5.
    for (auto at = rows.rbegin(); at != rows.rend(); ++at)
    {
        const uint32_t number = NumberOfRow(*at);
        // The script named in the project settings is kept, and meeting it ends the run, so the
        // selected rows above it stay as well.
        if (IsHostScript(number))
            break;
        // Preset so that, once the user has answered yes to all, the remaining rows pass the tests
        // below without a question.
        LRESULT answer = CONFIRM_YES_TO_ALL;
        if (!all)
        {
            MonitorItemRecord question;
            CString text;
            text.Format("%s[%d]?", static_cast<LPCSTR>(MessageText(TXT_MSG_SCRIPT_DELETE_QUESTION)), static_cast<int>(number));
            question.m_Texts[CONFIRM_TEXT_MESSAGE] = text;
            question.m_Texts[CONFIRM_TEXT_TITLE] = MessageText(TXT_MSG_SCRIPT_DELETE_TITLE);
            // For a single row, yes to all would mean no more than yes, so it is disabled.
            question.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = rows.size() == 1 ? CONFIRM_DISABLED : 0;
            answer = RunDialog(DLG_CONFIRMATION, &question);
            all = answer == CONFIRM_YES_TO_ALL;
        }
        // Cancel stops here but does not bring back rows already deleted; No skips just this one.
        if (answer == IDCANCEL)
            break;
        if (answer != IDYES && answer != CONFIRM_YES_TO_ALL)
            continue;
        ScriptItemRecord* entry = FindEntry(number);
        if (entry == nullptr)
            continue;
        // A script still in use is refused with a message, even after yes to all, and the run goes
        // on with the next row.
        if (entry->m_Uses.GetSize() > 0)
        {
            CString text;
            text.Format(MessageText(TXT_MSG_SCRIPT_IN_USE), static_cast<int>(number));
            AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
            continue;
        }
        // Assigned rather than added, so earlier marks such as new or changed are dropped. The
        // entry itself remains in the list.
        entry->m_StateFlags = SCRIPT_STATE_DELETED;
        m_Grid.DeleteItem(*at);
        m_Grid.Invalidate();
    }
    UpdateButtons();
    // The preview is emptied only when no selected row is left for it to belong to.
    if (m_Grid.GetNextItem(-1, LVNI_SELECTED) < 0)
        ShowPreview(nullptr);
}

void CScriptBrowserDlg::OnDeleteUnused()
{
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_SCRIPT_DELETE_UNUSED), nullptr, MB_YESNO | MB_ICONEXCLAMATION, 0) !=
        IDYES)
        return;
    // The uses are registered first and then fetched into the request, because the loop below
    // decides by each entry's m_Uses.
    SendToProjectManager(WM_PM_REGISTER_SCRIPT_USES, 0, 0);
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_USES, 0, reinterpret_cast<LPARAM>(m_Request));
    // Goes through all rows, selected or not. The index advances only past a row that is kept:
    // once row 0 is deleted, the former row 1 is the new row 0 and is looked at next.
    for (int row = 0; row < m_Grid.GetItemCount();)
    {
        const uint32_t number = NumberOfRow(row);
        ScriptItemRecord* entry = FindEntry(number);
        if (entry == nullptr || IsHostScript(number) || entry->m_Uses.GetSize() > 0)
        {
            ++row;
            continue;
        }
        entry->m_StateFlags = SCRIPT_STATE_DELETED;
        m_Grid.DeleteItem(row);
        m_Grid.Invalidate();
    }
    UpdateButtons();
    if (m_Grid.GetNextItem(-1, LVNI_SELECTED) < 0)
        ShowPreview(nullptr);
}

BOOL CScriptBrowserDlg::CheckNewNumber(int& number)
{
    number = GeneralPageSteps::NumberOf(*this, IDC_SCRBR_NUMBER);
    CString text;
    if (number >= static_cast<int>(kFirstNumber) && number <= static_cast<int>(kLastNumber))
    {
        // FindEntry passes over deleted entries, so a deleted script's number counts as free and
        // OnChoose then drops the old entry.
        if (FindEntry(static_cast<uint32_t>(number)) == nullptr)
            return TRUE;
        text.Format(MessageText(TXT_MSG_SCRIPT_NUMBER_IN_LIST), number);
    }
    else
        text.Format(MessageText(TXT_MSG_OBJLIST_SCRIPT_NUMBER_RANGE), static_cast<int>(kFirstNumber),
                    static_cast<int>(kLastNumber));
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_SCRBR_NUMBER);
    return FALSE;
}

void CScriptBrowserDlg::OnChoose()
{
    const uint32_t mode = m_Request->m_Mode;
    if (mode == SCRIPT_BROWSE_NEW_NUMBER)
    {
        int number = 0;
        // A refused number leaves the dialog open with the cursor in the number field.
        if (!CheckNewNumber(number))
            return;
        // The incoming script is looked up by the old number, so this must happen before
        // m_SelectedNumber takes the new one.
        if (const ScriptItemRecord* incoming = FindEntry(m_Request->m_SelectedNumber))
        {
            m_Request->m_SelectedNumber = static_cast<uint32_t>(number);
            // The entry found stays in the list under its own number. The copy gets the new number
            // and the text of the preview field, and is complete before the list is altered.
            auto* copy = new ScriptItemRecord(*incoming);
            copy->m_ScriptNumber = static_cast<uint32_t>(number);
            copy->m_SourceText = GeneralPageSteps::TextOf(*this, IDC_SCRBR_PREVIEW);
            copy->m_StateFlags |= SCRIPT_STATE_NEW;
            DropDeleted(copy->m_ScriptNumber);
            m_Request->Add(TakeOwnership(copy));
        }
    }
    else if (mode == SCRIPT_BROWSE_MULTIPLE)
    {
        // Numbers left from an earlier choice are removed first; the new ones follow in row order,
        // which is ascending.
        m_Request->m_SelectedNumbers.RemoveAll();
        for (int row = m_Grid.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_Grid.GetNextItem(row, LVNI_SELECTED))
            m_Request->m_SelectedNumbers.Add(NumberOfRow(row));
    }
    else
        m_Request->m_SelectedNumber = NumberOfRow(CurrentRow());
    EndDialog(static_cast<int>(SCRIPT_BROWSER_CHOSEN));
}

// Widths are kept on this path only.
void CScriptBrowserDlg::OnClose()
{
    ColumnWidths::SaveFrom(kWidthsKey, m_Grid, ColumnCount());
    EndDialog(static_cast<int>(SCRIPT_BROWSER_CHANGED));
}

void CScriptBrowserDlg::OnNumberSpin(const NMUPDOWN& step, LRESULT* pResult)
{
    int number = GeneralPageSteps::NumberOf(*this, IDC_SCRBR_NUMBER) - step.iDelta;
    // Seen as unsigned, a negative value also lies above the limit: 1 with a delta of 5 gives -4
    // and ends at 32000. A result of exactly 0, as from 1 with a delta of 1, becomes 1 below.
    if (static_cast<unsigned>(number) > kLastNumber)
        number = static_cast<int>(kLastNumber);
    if (number == 0)
        number = static_cast<int>(kFirstNumber);
    GeneralPageSteps::SetNumber(*this, IDC_SCRBR_NUMBER, number);
    if (pResult != nullptr)
        *pResult = 1;
}

void CScriptBrowserDlg::OnDoubleClick()
{
    // Depending on the mode, a double click edits or chooses; while a new number is being settled
    // it does nothing.
    const uint32_t mode = m_Request->m_Mode;
    if (mode == SCRIPT_QUERY_MODE)
        OnEdit();
    else if ((mode == SCRIPT_BROWSE_PRESELECT || mode == SCRIPT_BROWSE_MULTIPLE) && CurrentRow() >= 0)
        OnChoose();
}

BOOL CScriptBrowserDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_Request == nullptr || HIWORD(wParam) != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case IDC_SCRBR_NEW:
        OnNew();
        return TRUE;
    case IDC_SCRBR_EDIT:
        OnEdit();
        return TRUE;
    case IDC_SCRBR_DELETE:
        OnDelete();
        return TRUE;
    case IDC_SCRBR_DELETE_UNUSED:
        OnDeleteUnused();
        return TRUE;
    case IDC_SCRBR_CHOOSE:
        OnChoose();
        return TRUE;
    case IDC_SCRBR_CLOSE:
        OnClose();
        return TRUE;
    case IDOK:
        return TRUE; // Enter chooses only through the Choose button
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}

BOOL CScriptBrowserDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_Request == nullptr || header == nullptr)
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    if (header->idFrom == IDC_SCRBR_NUMBER_SPIN && header->code == UDN_DELTAPOS)
    {
        OnNumberSpin(*reinterpret_cast<const NMUPDOWN*>(lParam), pResult);
        return TRUE;
    }
    if (header->idFrom == IDC_SCRBR_LIST)
    {
        if (header->code == NM_DBLCLK)
        {
            OnDoubleClick();
            return TRUE;
        }
        // Unlike the double click, a click or key press still goes on to the base class after the
        // buttons and preview are updated.
        if (header->code == NM_CLICK)
        {
            UpdateButtons();
            ShowPreviewOfRow(CurrentRow());
        }
        else if (header->code == LVN_KEYDOWN)
        {
            const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey;
            // The key is reported before the list moves its selection, so the row it will reach is
            // worked out from the mark: 4 and Down give 5. Up on row 0 gives -1, which the range
            // test drops.
            int row = static_cast<int>(::SendMessageA(m_Grid.GetSafeHwnd(), LVM_GETSELECTIONMARK, 0, 0));
            row += key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
            if (row >= 0 && row < m_Grid.GetItemCount())
            {
                UpdateButtons();
                ShowPreviewOfRow(row);
            }
        }
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

// The answer goes into the int32_t behind lParam: 1 for a number with a live entry, 0 for a free
// or deleted one. The return value is 1 either way.
LRESULT CScriptBrowserDlg::OnHasNumber(WPARAM wParam, LPARAM lParam)
{
    auto* taken = reinterpret_cast<int32_t*>(lParam);
    if (taken != nullptr)
        *taken = m_Request != nullptr && FindEntry(static_cast<uint32_t>(wParam)) != nullptr ? 1 : 0;
    return 1;
}

BOOL CScriptBrowserDlg::PreTranslateMessage(MSG* pMsg)
{
    // F1 is swallowed before it is dispatched, so pressing it in this dialog opens no help.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1)
        return TRUE;
    return CBaseDlg::PreTranslateMessage(pMsg);
}
