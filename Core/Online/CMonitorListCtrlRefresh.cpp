// The refresh of cell texts by the monitors' reports. A text written into the list costs a request
// to the server to repaint its row (under Wine 50 to 100 us on a loaded machine), for every changed
// cell of every report; a cell a refresh changed instead shows a text the list holds (the list asks
// for it when it draws or is read), and the refresh repaints the changed cells in one request. Any
// other write of the cell's text ends that, and before the rows or columns change their places the
// held texts are written into their cells, so that no text follows the wrong row.
#include "CMonitorListCtrl.h"

namespace
{
// Messages after which a held text's row or column index may name another cell.
bool MovesCells(UINT message)
{
    switch (message)
    {
    case LVM_INSERTITEMA:
    case LVM_INSERTITEMW:
    case LVM_DELETEITEM:
    case LVM_DELETEALLITEMS:
    case LVM_SORTITEMS:
    case LVM_SORTITEMSEX:
    case LVM_INSERTCOLUMNA:
    case LVM_INSERTCOLUMNW:
    case LVM_DELETECOLUMN:
    case LVM_SETITEMCOUNT:
        return true;
    default:
        return false;
    }
}

// The cell whose text a message sets to something other than a text the list holds, if any.
bool SetsCellText(UINT message, WPARAM wParam, LPARAM lParam, int& row, int& column)
{
    const bool setsText = message == LVM_SETITEMTEXTA || message == LVM_SETITEMTEXTW;
    if (!setsText && message != LVM_SETITEMA && message != LVM_SETITEMW)
        return false;
    const auto* item = reinterpret_cast<const LVITEMA*>(lParam); // the A and W records share their layout
    if (item == nullptr || item->pszText == LPSTR_TEXTCALLBACKA)
        return false;
    if (!setsText && (item->mask & LVIF_TEXT) == 0)
        return false;
    row = setsText ? static_cast<int>(wParam) : item->iItem;
    column = item->iSubItem;
    return true;
}
} // namespace

void CMonitorListCtrl::BeginCellRefresh()
{
    m_refreshedCells.clear();
    m_refreshing = GetSafeHwnd() != nullptr;
    m_narrowRefresh = m_refreshing && ::GetUpdateRect(m_hWnd, nullptr, FALSE) == FALSE;
}

bool CMonitorListCtrl::RefreshCellText(int row, int column, LPCSTR text)
{
    if (!m_refreshing)
    {
        if (GetItemText(row, column) == text)
            return false;
        SetItemText(row, column, text);
        return true;
    }
    const auto held = m_heldTexts.find({row, column});
    if (held != m_heldTexts.end())
    {
        if (held->second == text)
            return false;
        held->second = text;
    }
    else
    {
        if (GetItemText(row, column) == text)
            return false;
        m_heldTexts[{row, column}] = text;
        SetItemText(row, column, LPSTR_TEXTCALLBACKA);
    }
    // Column 0's bounds are the whole row's.
    CRect cell;
    if (GetSubItemRect(row, column, LVIR_BOUNDS, cell))
        m_refreshedCells.push_back(cell);
    return true;
}

void CMonitorListCtrl::EndCellRefresh()
{
    if (m_refreshing && !m_refreshedCells.empty())
    {
        HRGN cells = ::CreateRectRgn(0, 0, 0, 0);
        for (const CRect& cell : m_refreshedCells)
        {
            HRGN one = ::CreateRectRgnIndirect(&cell);
            ::CombineRgn(cells, cells, one, RGN_OR);
            ::DeleteObject(one);
        }
        // The rows the list marked for repainting (a cell's first held text) become the changed cells
        // alone, unless something else waited to be painted; the editors over a cell keep theirs.
        if (m_narrowRefresh)
            ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
        ::InvalidateRgn(m_hWnd, cells, TRUE);
        ::DeleteObject(cells);
    }
    m_refreshing = false;
    m_narrowRefresh = false;
    m_refreshedCells.clear();
}

CString CMonitorListCtrl::CellText(int row, int column) const
{
    const auto held = m_heldTexts.find({row, column});
    return held != m_heldTexts.end() ? held->second : GetItemText(row, column);
}

// Writes every held text into its cell, which then holds it as any other text.
void CMonitorListCtrl::ReleaseHeldTexts()
{
    std::map<std::pair<int, int>, CString> held;
    held.swap(m_heldTexts);
    for (const auto& cell : held)
        SetItemText(cell.first.first, cell.first.second, cell.second);
}

LRESULT CMonitorListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_heldTexts.empty())
    {
        int row = 0;
        int column = 0;
        if (MovesCells(message))
            ReleaseHeldTexts();
        else if (SetsCellText(message, wParam, lParam, row, column))
            m_heldTexts.erase({row, column});
    }
    return CListCtrl::WindowProc(message, wParam, lParam);
}

void CMonitorListCtrl::OnGetDisplayText(NMHDR* pNotify, LRESULT* pResult)
{
    *pResult = 0;
    auto* info = reinterpret_cast<NMLVDISPINFOA*>(pNotify); // the A and W records share their layout
    if ((info->item.mask & LVIF_TEXT) == 0 || info->item.pszText == nullptr || info->item.cchTextMax <= 0)
        return;
    const auto held = m_heldTexts.find({info->item.iItem, info->item.iSubItem});
    const CString text = held != m_heldTexts.end() ? held->second : CString();
    if (pNotify->code == LVN_GETDISPINFOW)
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, reinterpret_cast<LPWSTR>(info->item.pszText),
                              info->item.cchTextMax);
    else
        ::lstrcpynA(info->item.pszText, text, info->item.cchTextMax);
}
