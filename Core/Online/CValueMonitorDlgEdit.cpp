// Editing in a value monitor: which editor a double-clicked cell opens, and what a finished edit
// writes to the panel or changes in the row.
#include "CValueMonitorDlg.h"

#include "MessageBox.h"
#include "MessageParam.h"
#include "MonitorDataTypes.h"
#include "MonitorValueRules.h"
#include "SlotTable.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
// The pause after a write, so the panel has taken the value before the next acquisition.
constexpr DWORD kWritePauseMs = 250;

// 16-bit types, 32-bit types, no type: a change across them changes what is acquired.
int WidthGroup(int dataType)
{
    // A bit row's type reads as a negative number, so it lands in group 0 and counts as a
    // different width from the word types.
    if (dataType < 0 || dataType >= kMonitorDataTypeCount)
        return 0;
    return MonitorDataType(dataType).m_Width;
}

// Hexadecimal and binary texts can be typed for the two unsigned types; for other types those
// columns are display only.
bool HasHexAndBinaryEdits(int dataType)
{
    return dataType == MONITOR_TYPE_UINT16 || dataType == MONITOR_TYPE_UINT32;
}
} // namespace

// Works out from the double-clicked column which editor to open, prepares the list's character
// filter for it, and remembers the edit for CommitCellEdit. The remembered fields are needed
// because the list's notice brings just the old and new text, not the cell.
void CValueMonitorDlg::BeginCellEdit(int row, int column)
{
    // ColumnOf gives -1 for a hidden column, so a negative column must stop here or it would match
    // one of those below.
    if (row < 0 || column < 0)
        return;
    const int dataType = DataTypeFromName(m_list.GetItemText(row, ColumnOf(COLUMN_TYPE)));
    EditKind kind = EDIT_NONE;
    int mode = MONITOR_MODE_DECIMAL;
    if (column == ColumnOf(COLUMN_VALUE))
        kind = EDIT_VALUE;
    else if (column == ColumnOf(COLUMN_HEX) || column == ColumnOf(COLUMN_BINARY))
    {
        // This leaves before the trailing row is ensured and before the remembered edit changes.
        if (!HasHexAndBinaryEdits(dataType))
            return;
        kind = EDIT_VALUE;
        mode = column == ColumnOf(COLUMN_HEX) ? MONITOR_MODE_HEX : MONITOR_MODE_BINARY;
    }
    else if (column == ColumnOf(COLUMN_TYPE))
        kind = EDIT_TYPE;
    else if (column == ColumnOf(COLUMN_ADDRESS) && HasTrailingRow())
        kind = EDIT_ADDRESS;
    EnsureTrailingRow();
    // RowCount leaves out the empty last row, so that row passes the next check for an address
    // edit and for nothing else.
    const bool addressRow = row < RowCount();
    if (kind == EDIT_NONE || (!addressRow && kind != EDIT_ADDRESS) || !m_list.CanEditCell(row, column))
        return;
    const AddressNode* node = RowNode(row);
    // Bit number 255 marks a whole word. The trailing row has no node and is treated like a bit,
    // which the address editor below does not look at.
    const bool bitRow = node == nullptr || node->m_BitNumber != 255;
    if (kind == EDIT_TYPE)
    {
        if (bitRow)
            return;
        m_list.BeginEdit(row, column, MONLIST_EDIT_TYPES);
    }
    else if (kind == EDIT_VALUE)
    {
        // The limits bound the stepped editor. For a bit row they are replaced by 0 to 1 in
        // decimal, whichever column was clicked.
        double lower = 0;
        double upper = 100;
        MonitorValueRules::GetDataTypeLimits(dataType, lower, upper);
        if (bitRow)
        {
            mode = MONITOR_MODE_DECIMAL;
            lower = 0;
            upper = 1;
        }
        // The format has to be set before the editor opens, since the list filters typing by the
        // last format it received.
        m_list.SetNumberFormat(&lower, &upper, dataType, mode);
        // A real value gets the plain editor without step arrows; integers and bits get the
        // stepped one.
        const bool real = node != nullptr && static_cast<int>(node->m_DataType) == MONITOR_TYPE_REAL;
        m_list.BeginEdit(row, column, real ? MONLIST_EDIT_PLAIN : MONLIST_EDIT_STEPPED);
    }
    else
    {
        // The list filters typed characters by the last number format it was given (none before the
        // first value edit, which lets nothing through): an address takes the list's text characters.
        m_list.SetTextCharacters();
        m_list.BeginEdit(row, column, MONLIST_EDIT_BUTTON);
    }
    // Stored last, so a double click refused above leaves the earlier edit's data as it was.
    m_editKind = kind;
    m_editMode = mode;
    m_editRow = row;
    m_editColumn = column;
}

LRESULT CValueMonitorDlg::OnCellEdited(WPARAM wParam, LPARAM lParam)
{
    const auto* oldText = reinterpret_cast<const CString*>(wParam);
    const auto* newText = reinterpret_cast<const CString*>(lParam);
    if (oldText == nullptr || newText == nullptr)
        return 0;
    return CommitCellEdit(*oldText, *newText);
}

// Finishes the edit begun by BeginCellEdit and returns nonzero when the new text may stay in the
// cell.
LRESULT CValueMonitorDlg::CommitCellEdit(const CString& oldText, const CString& newText)
{
    const EditKind kind = m_editKind;
    const int row = m_editRow;
    const int column = m_editColumn;
    // Cleared before the work starts, so a second notice for the same edit falls into the default
    // branch and writes nothing.
    m_editKind = EDIT_NONE;
    LRESULT result = 0;
    switch (kind)
    {
    case EDIT_VALUE:
        // The text's form is checked first; a malformed text never reaches WriteValue.
        if (MonitorValueRules::IsValidEditText(newText, m_editMode) && WriteValue(row, newText, m_editMode))
            result = 1;
        else
            RejectValueEdit(row, column, oldText);
        break;
    case EDIT_TYPE:
        result = ChangeDataType(row, newText);
        break;
    case EDIT_ADDRESS:
        result = CommitAddressEdit(row, oldText, newText);
        break;
    default:
        break;
    }
    FillCommentColumn();
    return result;
}

// The old text goes back before the message box opens, because the box is modal and the refused
// text would stay visible behind it.
void CValueMonitorDlg::RejectValueEdit(int row, int column, const CString& oldText)
{
    if (row >= 0 && column >= 0)
        m_list.SetItemText(row, column, oldText);
    m_list.ResetEditCell();
    AfxMessageBox(UiText(TXT_UI_MONITOR_VALUE_REFUSED), MB_OK);
}

BOOL CValueMonitorDlg::WriteValue(int row, LPCSTR text, int displayMode)
{
    const AddressNode* node = RowNode(row);
    // The record supplies the other fields of the write message, so a row whose values are not yet
    // recorded cannot be written.
    const MonitorValueRecord* record = node != nullptr ? m_values.Find(*node) : nullptr;
    if (record == nullptr)
        return FALSE;
    // Stays set through the pause as well, and is cleared on the accepted and the refused path
    // alike.
    m_busy = TRUE;
    int dataType = DataTypeFromName(m_list.GetItemText(row, ColumnOf(COLUMN_TYPE)));
    const bool noType = dataType < 0;
    // A row of no type is a bit: 0 or 1, checked as a signed word.
    if (noType)
        dataType = MONITOR_TYPE_INT16;
    double value = 0;
    bool accepted = ParseValueText(value, text, dataType, displayMode) != 0;
    // Text 2 on a bit row would pass as a signed word but is refused here; a word row skips this
    // test.
    accepted = accepted && (!noType || value == 0 || value == 1);
    accepted = accepted && MonitorValueRules::IsValueInRange(dataType, value);
    if (accepted)
    {
        // The typed value goes into a copy, so m_values keeps the last acquired value until the
        // panel's own answer replaces it.
        MonitorValueRecord written(*record);
        written.m_FirstWordValue = value;
        SendValueRecord(WM_DAQ_WRITE_VALUES, *node, written);
        // A text typed in the hexadecimal or binary column returns to that column. For a row other
        // than the last edited one the text goes to the value column.
        const int column = m_editColumn >= 0 && m_editRow == row ? m_editColumn : ColumnOf(COLUMN_VALUE);
        m_list.SetItemText(row, column, text);
        ::Sleep(kWritePauseMs);
    }
    m_busy = FALSE;
    return accepted ? TRUE : FALSE;
}

// Applies to whole-word rows alone; a bit row or a row without a node is refused and returns
// FALSE.
BOOL CValueMonitorDlg::ChangeDataType(int row, LPCSTR typeName)
{
    AddressNode* node = RowNode(row);
    if (node == nullptr || node->m_BitNumber != 255)
        return FALSE;
    const int oldType = static_cast<int>(node->m_DataType);
    const int newType = DataTypeFromName(typeName);
    // The node takes the new type first, because the message below carries this node.
    node->m_DataType = static_cast<uint32_t>(newType);
    m_list.SetItemText(row, ColumnOf(COLUMN_TYPE), typeName);
    if (WidthGroup(oldType) != WidthGroup(newType))
    {
        // Another width is acquired: the registration names the words anew.
        RegisterVisibleRows();
        return TRUE;
    }
    // Within one width, such as unsigned to signed 16-bit, the same words are still acquired and
    // just this row's type is sent. Going from 16 to 32 bits took the branch above instead.
    if (const MonitorValueRecord* record = m_values.Find(*node))
        SendValueRecord(WM_DAQ_SET_VALUE_TYPES, *node, *record);
    return TRUE;
}

// The base monitor has no address editing, so 0 declines the new text.
LRESULT CValueMonitorDlg::CommitAddressEdit(int, const CString&, const CString&)
{
    return 0;
}

void CValueMonitorDlg::OnListDoubleClick(NMHDR*, LRESULT* pResult)
{
    BeginCellEdit(m_list.GetEditRow(), m_list.GetEditColumn());
    *pResult = 0;
}
