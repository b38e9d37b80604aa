// Editing a cell of the word-block monitor: a double click on the value column edits in the data
// type's decimal form, on the hexadecimal or binary column (unsigned types only) in that form; the
// list control's notice of the changed text writes it, or puts the old text back.
#include "CWordBlockMonitorDlg.h"

#include <commctrl.h>

#include "MessageBox.h"
#include "Contracts/StringResources/TextNumbers.h"

#include "MonitorDataTypes.h"
#include "MonitorValueRules.h"

BOOL CWordBlockMonitorDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* notify = reinterpret_cast<const NMHDR*>(lParam);
    if (notify != nullptr && notify->idFrom == IDC_WORD_BLOCK_LIST && notify->code == static_cast<UINT>(NM_DBLCLK))
    {
        LVHITTESTINFO hit = {};
        ::GetCursorPos(&hit.pt);
        ::ScreenToClient(m_list.GetSafeHwnd(), &hit.pt);
        m_list.SubItemHitTest(&hit);
        BeginCellEdit(hit.iItem, hit.iSubItem);
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    if (notify != nullptr && notify->idFrom == IDC_WORD_BLOCK_COUNT_SPIN + 0 && notify->code == UDN_DELTAPOS)
    {
        StepField(IDC_WORD_BLOCK_COUNT_SPIN, reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        *pResult = 1;
        return TRUE;
    }
    if (notify != nullptr && notify->code == UDN_DELTAPOS &&
        (notify->idFrom == IDC_WORD_BLOCK_ADDRESS_SPIN || notify->idFrom == IDC_WORD_BLOCK_BIT_SPIN ||
         notify->idFrom == IDC_WORD_BLOCK_STATION_SPIN))
    {
        StepField(static_cast<UINT>(notify->idFrom), reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        *pResult = 1;
        return TRUE;
    }
    return CMonitorDlg::OnNotify(wParam, lParam, pResult);
}

// The column decides the edit mode; the hexadecimal and binary forms only for the unsigned types.
void CWordBlockMonitorDlg::BeginCellEdit(int row, int column)
{
    if (row < 0 || column < 0)
        return;
    m_editedRow = row;
    m_editedColumn = column;
    const int type = DataType();
    m_editAllowed = 0;
    if (column == ValueColumn())
    {
        m_editMode = MONITOR_MODE_DECIMAL;
        m_editAllowed = 1;
    }
    else if (m_titles.GetSize() > 5 && (column == FindColumn(m_titles[4]) || column == FindColumn(m_titles[5])))
    {
        m_editMode = column == FindColumn(m_titles[4]) ? MONITOR_MODE_HEX : MONITOR_MODE_BINARY;
        m_editAllowed = (type == MONITOR_TYPE_UINT16 || type == MONITOR_TYPE_UINT32) ? 1 : 0;
    }
    if (!m_editAllowed || !m_list.CanEditCell(row, column))
    {
        m_editAllowed = 0;
        return;
    }
    const auto* key = reinterpret_cast<const AddressNode*>(m_list.GetItemData(row));
    const bool bitRow = key != nullptr && key->m_BitNumber != 255;
    double lowest = 0;
    double highest = 1;
    int editType = type < 0 ? MONITOR_TYPE_UINT16 : type;
    if (bitRow)
        m_editMode = MONITOR_MODE_DECIMAL;
    else
        MonitorValueRules::GetDataTypeLimits(editType, lowest, highest);
    m_list.SetNumberFormat(&lowest, &highest, editType, m_editMode);
    m_list.BeginEdit(row, column, editType == MONITOR_TYPE_REAL ? MONLIST_EDIT_PLAIN : MONLIST_EDIT_STEPPED);
}

LRESULT CWordBlockMonitorDlg::OnCellChanged(WPARAM wParam, LPARAM lParam)
{
    if (!m_editAllowed)
        return 0;
    const CString oldText = wParam != 0 ? *reinterpret_cast<const CString*>(wParam) : CString();
    const CString newText = lParam != 0 ? *reinterpret_cast<const CString*>(lParam) : CString();
    int written = 0;
    if (MonitorValueRules::IsValidEditText(newText, m_editMode))
        written = WriteCell(m_editedRow, m_editMode, newText);
    if (!written)
    {
        SetCellText(m_editedRow, m_editedColumn, oldText);
        AfxMessageBox(UiText(TXT_UI_MONITOR_VALUE_REFUSED), MB_OK);
    }
    m_editAllowed = 0;
    return written;
}
