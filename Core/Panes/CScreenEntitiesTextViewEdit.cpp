// In-place editing of the object list's cells: which cell may be edited and with which editor (the
// list's label editor over the cell, or the grid's numeric and drop-down editors), and the end of an
// edit, which applies the text to the object and rebuilds the list.
#include <cstdlib>
#include <memory>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "MessageParam.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Panes/ObjectListRecords.h"
#include "Panes/ObjectListTexts.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"

namespace
{
// The only non-part row type that takes an edit: AllowsLabelEdit lets it through for its message
// number and text cells alone.
constexpr int32_t kTextFigure = 13;
constexpr int32_t kMultiStateLamp = 534;
constexpr int32_t kNoVisibleCondition = 65;
constexpr unsigned kMessageNumberRefused = 25044;
constexpr long kLargestMessageNumber = 32000;
// The grid's own editors.
constexpr int kNumericEditor = 0;
constexpr int kDropDownEditor = 1;

// Applies to the text column only; these types can still be edited in other columns, subject to
// the checks there.
bool TextCellTakesNoEdit(int32_t typeCode)
{
    return typeCode == 507 || typeCode == 513 || typeCode == 514 || typeCode == 515 || typeCode == 543;
}
} // namespace

// An empty cell means the row has no number to change, so the numeric editor stays shut for it.
BOOL CScreenEntitiesTextView::CanEditMessageNumber(int row) const
{
    return !CellText(row, m_layout.MessageNumberColumn()).IsEmpty();
}

// A security cell takes an edit unless its column is shown and the cell is empty.
BOOL CScreenEntitiesTextView::CanEditSecurity(int row, int column) const
{
    return column == -1 || !CellText(row, column).IsEmpty();
}

// As the answer to the list's begin-edit notification, 1 cancels the edit and 0 lets it go on. The
// notification argument is unused; row and column come from the list itself.
int CScreenEntitiesTextView::OnBeginLabelEdit(NMLVDISPINFOA&)
{
    const int row = m_list.GetEditRow();
    const int column = m_list.GetEditColumn();
    if (!AllowsLabelEdit(row, column))
        return 1;
    CRect cell;
    m_list.GetSubItemRect(row, column, LVIR_LABEL, cell);
    // OnEndLabelEdit takes the column from here, so it has to stay set until the edit has ended.
    m_editedColumn = static_cast<int16_t>(column);
    HWND editor = reinterpret_cast<HWND>(::SendMessageA(m_list.m_hWnd, LVM_GETEDITCONTROL, 0, 0));
    // Attached only when no editor is attached yet; OnEndLabelEdit detaches it on both of its
    // paths, which makes the next edit possible.
    if (editor != nullptr && m_labelEdit.m_hWnd == nullptr)
        m_labelEdit.SubclassWindow(editor);
    m_list.SetLabelEditing(TRUE);
    m_labelEdit.m_x = cell.left;
    m_labelEdit.m_y = cell.top - 1;
    m_labelEdit.m_width = cell.Width();
    m_labelEdit.m_height = cell.Height();
    if (m_labelEdit.m_hWnd != nullptr)
    {
        // The first argument is the style removed and the second the style added: typed letters
        // keep their case, and the text is centred.
        m_labelEdit.ModifyStyle(ES_UPPERCASE, ES_CENTER);
        m_labelEdit.SetWindowText(ObjectListTexts::EscapeLineBreaks(CellText(row, column)));
    }
    return 0;
}

// More than a query: it records the edited column, and for message number and security cells it
// opens the grid's own editor itself while still answering FALSE to the label editor.
BOOL CScreenEntitiesTextView::AllowsLabelEdit(int row, int column)
{
    const ObjectListRow* record = RowRecord(row);
    if (record == nullptr || column <= 0)
        return FALSE;
    m_editedColumn = static_cast<int16_t>(column);
    const int32_t kind = KindOfColumn(column);
    // A marker row can only be renamed, and only if it also counts as a part row and is not one of
    // the two marked-group rows.
    if (record->IsMarkerRow())
        return record->IsPartRow() && kind == OBJCOL_NAME && record->typeCode != kMarkedGroupBeginRow &&
               record->typeCode != kMarkedGroupEndRow;
    if (!record->IsPartRow() &&
        (record->typeCode != kTextFigure || (kind != OBJCOL_MESSAGE_NUMBER && kind != OBJCOL_TEXT)))
        return FALSE;
    switch (kind)
    {
    case OBJCOL_KIND:
    case OBJCOL_TRIGGER_TYPE:
    case OBJCOL_VISIBLE_TRIGGER_TYPE:
        return FALSE;
    case OBJCOL_ADDRESS:
    {
        // Whether the address can be edited may depend on the object's contents, so its current
        // record is fetched into an empty one of the same type.
        std::unique_ptr<DataRecord> data = ObjectListRecords::CreateEmptyRecord(record->typeCode);
        if (data != nullptr)
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, record->reference, reinterpret_cast<LPARAM>(data.get()));
        bool numberFlag = true;
        return ObjectListRecords::CanEditAddressCell(record->typeCode, data.get(), numberFlag, false);
    }
    case OBJCOL_TRIGGER:
        return record->triggerKind != 0 && record->typeCode != kMultiStateLamp;
    case OBJCOL_VISIBLE_TRIGGER:
        return record->visibleTriggerKind != kNoVisibleCondition;
    case OBJCOL_MESSAGE_NUMBER:
    case OBJCOL_SECURITY_1:
    case OBJCOL_SECURITY_2:
    {
        const bool editable = kind == OBJCOL_MESSAGE_NUMBER ? CanEditMessageNumber(row) != FALSE
                                                            : CanEditSecurity(row, column) != FALSE;
        // The pair is set to -1 together for a cell that takes no edit, which makes
        // OpenPendingCellEditor return without doing anything.
        m_pendingRow = editable ? row : -1;
        m_pendingColumn = editable ? column : -1;
        OpenPendingCellEditor();
        return FALSE;
    }
    case OBJCOL_TEXT:
        // A row that has a message number refuses the edit of its text.
        return !TextCellTakesNoEdit(record->typeCode) && HasNoMessageNumber(row);
    default:
        return TRUE;
    }
}

void CScreenEntitiesTextView::OpenPendingCellEditor()
{
    if (m_pendingRow == -1 || m_pendingColumn == -1)
        return;
    const int32_t kind = KindOfColumn(m_pendingColumn);
    if (kind == OBJCOL_MESSAGE_NUMBER)
        m_list.BeginEdit(m_pendingRow, m_pendingColumn, kNumericEditor);
    else if (kind == OBJCOL_SECURITY_1 || kind == OBJCOL_SECURITY_2)
    {
        // Starts at 0, so without an answer from the user manager the drop-down stays closed.
        int32_t active = 0;
        SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, Ptr(active));
        if (active != 0)
            m_list.BeginEdit(m_pendingRow, m_pendingColumn, kDropDownEditor);
    }
}

// The label editor ended: a text is applied through the edited column; only a refused one opens the
// editor again, so that the user can correct it.
void CScreenEntitiesTextView::OnEndLabelEdit(NMLVDISPINFOA& info)
{
    const int row = info.item.iItem;
    const int column = m_editedColumn;
    // An emptied editor counts as cancelled too, so a cell cannot be cleared this way.
    const bool cancelled = info.item.pszText == nullptr || info.item.pszText[0] == '\0';
    if (cancelled)
    {
        m_editedColumn = -1;
        if (m_labelEdit.m_hWnd != nullptr)
            m_labelEdit.UnsubclassWindow();
        m_list.SetLabelEditing(FALSE);
        return;
    }
    const CString text = info.item.pszText;
    m_list.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetItemText(row, column, text);
    const int refusedNumber = ApplyMessageNumberCell(text, row, column);
    // Paired with the resume message at the end; a return added in between would leave snapping
    // suspended.
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_SUSPEND_SNAP, 0, 0);
    const int applied = ApplyCellText(text, row, column);
    m_editedColumn = -1;
    if (m_labelEdit.m_hWnd != nullptr)
        m_labelEdit.UnsubclassWindow();
    m_list.SetLabelEditing(FALSE);
    if (applied == 0 || refusedNumber == 1)
    {
        Rebuild();
        // A list view starts a label edit only while it has the focus. The edit request is posted
        // rather than sent, so it runs after this handler has finished its selection work.
        m_list.SetFocus();
        ::PostMessageA(m_list.m_hWnd, LVM_EDITLABELA, static_cast<WPARAM>(row), 0);
    }
    SendToSlot(SLOT_CORE, WM_CORE_REDRAW_MAIN_FRAME, 0, 0);
    SelectOnlyRow(row);
    SelectGroupRows(row);
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_RESUME_SNAP, 0, 0);
}

void CScreenEntitiesTextView::SelectGroupRows(int row)
{
    const ObjectListRow* record = RowRecord(row);
    int begin = -1;
    int end = -1;
    if (record == nullptr || !record->IsMarkerRow() || !FindGroupMarkers(row, begin, end))
        return;
    // Rows and entries are numbered differently, so the markers are found by entry: with markers
    // at entries 4 and 9, the rows selected are those whose stored entry is 4 or 9.
    for (size_t shown = 0; shown < m_rowEntries.size(); ++shown)
        if (m_rowEntries[shown] == begin || m_rowEntries[shown] == end)
            m_list.SetItemState(static_cast<int>(shown), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

LRESULT CScreenEntitiesTextView::OnCellEdited(WPARAM wParam, LPARAM lParam)
{
    const int row = static_cast<int>(wParam);
    const int column = static_cast<int>(lParam);
    // The notification carries only the position, so the new text is read back from the cell.
    const CString text = CellText(row, column);
    ApplyMessageNumberCell(text, row, column);
    // An applied text has rebuilt the list already; one refused is put back by a rebuild.
    if (ApplyCellText(text, row, column) == 0)
        Rebuild();
    SendToSlot(SLOT_CORE, WM_CORE_REDRAW_MAIN_FRAME, 0, 0);
    return 1;
}

// 1 when a message number was refused; 0 for every other column.
int CScreenEntitiesTextView::ApplyMessageNumberCell(const CString& text, int row, int column)
{
    if (KindOfColumn(column) != OBJCOL_MESSAGE_NUMBER)
        return 0;
    if (text.IsEmpty())
        return 1;
    char* end = nullptr;
    const long value = strtol(text, &end, 10);
    const ObjectListRow* record = RowRecord(row);
    // Accepts 1 to 32000: "0", "32001" and "abc" (which converts to 0) are refused. A number too
    // large for strtol comes back as the largest long and fails the same test.
    if (value < 1 || value > kLargestMessageNumber || end == static_cast<LPCSTR>(text))
    {
        ShowMessage(kMessageNumberRefused, MB_ICONERROR);
        return 1;
    }
    std::unique_ptr<DataRecord> data = record != nullptr ? ObjectListRecords::CreateEmptyRecord(record->typeCode)
                                                         : nullptr;
    LRESULT outcome = 0;
    if (data != nullptr)
    {
        // The whole record is read before the number is stored in it, because the write below
        // sends back the complete record and not just the one field.
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, record->reference, reinterpret_cast<LPARAM>(data.get()));
        ObjectListRecords::StoreMessageNumber(record->typeCode, *data, static_cast<uint32_t>(value));
        outcome = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, record->reference,
                             reinterpret_cast<LPARAM>(data.get()));
    }
    if (outcome == 1 && Document() != nullptr)
        Document()->SetModifiedFlag(TRUE);
    // With no row record or no record for its type, the outcome is still 0, so that counts as
    // refused as well, but without a message.
    return outcome == 1 ? 0 : 1;
}
