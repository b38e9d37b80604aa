// The text-view grid draws each row itself: the selection by draw mode, greyed rows and cells, the
// first column with its marks, then every further cell by its column's kind, the frames and the
// drop-target marker.
#include "CTextViewGridCtrl.h"

#include <algorithm>

#include "CDC.h"
#include "Records/Screens/TextViewRowRecord.h"

namespace
{
constexpr int kObjectListMode = 5;
constexpr COLORREF kMagenta = 0x00FF00FF;
constexpr COLORREF kCursorCell = 0x00959500;
constexpr UINT kCellTextFlags = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
// The character that, found in the first column's header text, right-aligns that column.
constexpr char kRightAlignEscape = '\x1b';
} // namespace

void CTextViewGridCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int row = static_cast<int>(lpDrawItemStruct->itemID);
    if (row < 0 || row >= GetItemCount())
        return;
    CRect window;
    GetWindowRect(&window);
    WINDOWPOS size = {m_hWnd, nullptr, 0, 0, window.Width(), window.Height(),
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER};
    ::SendMessageA(m_hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&size));

    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    const int saved = dc.SaveDC();
    const UINT state = GetItemState(row, 0xFFFF);
    const bool focusedControl = ::GetFocus() == m_hWnd;
    const bool selected = (state & (LVIS_SELECTED | LVIS_DROPHILITED)) != 0 ||
                          ((state & LVIS_FOCUSED) != 0 && (focusedControl || (GetStyle() & LVS_SHOWSELALWAYS) != 0));
    CRect bounds, label, client;
    GetItemRect(row, &bounds, LVIR_BOUNDS);
    GetItemRect(row, &label, LVIR_LABEL);
    GetClientRect(&client);
    const int offset = 2 * dc.GetTextExtent(" ", 1).cx;

    CRect selection = label;
    if (m_drawMode == 0)
        selection.right = std::min<LONG>(label.right, label.left + dc.GetTextExtent(GetItemText(row, 0), -1).cx + offset);
    else if (m_drawMode >= 2)
        selection.right = client.right;
    FillWith(dc, selection, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc.SetTextColor(::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    if (m_listMode == kObjectListMode && RowInactive(row))
        FillWith(dc, CRect(label.left, bounds.top, client.right, bounds.bottom), ::GetSysColor(COLOR_GRAYTEXT));
    if (Contains(m_greyRows, static_cast<int32_t>(row)))
        dc.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    for (const auto& cell : m_greyCells)
    {
        CRect area;
        if (cell.first == row && GetSubItemRect(row, cell.second, LVIR_BOUNDS, area))
            FillWith(dc, area, ::GetSysColor(COLOR_GRAYTEXT));
    }
    dc.SetBkMode(TRANSPARENT);

    CRect cell(bounds.left, bounds.top, bounds.left + GetColumnWidth(0), bounds.bottom);
    DrawFirstColumn(dc, row, label, cell);
    const int formattedColumn = FormattedColumn();
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_WIDTH;
    for (int k = 1; GetColumn(k, &column); ++k)
    {
        cell.left = cell.right;
        cell.right = cell.left + column.cx;
        DrawCell(dc, row, k, cell, selected, formattedColumn);
    }
    if (m_gridLines == 1)
        DrawFrames(dc, row, CRect(cell.right, bounds.top, std::max<LONG>(cell.right, selection.right), bounds.bottom));
    if ((state & LVIS_FOCUSED) != 0 && focusedControl)
        ::DrawFocusRect(dc.GetSafeHdc(), &selection);
    dc.RestoreDC(saved);
    dc.Detach();
}

void CTextViewGridCtrl::DrawFirstColumn(CDC& dc, int row, const CRect& label, const CRect& cell)
{
    const COLORREF textColour = ::GetTextColor(dc.GetSafeHdc());
    if (m_listMode == kObjectListMode && Contains(m_magentaRows, static_cast<int32_t>(row)))
        dc.SetTextColor(kMagenta);
    char title[260] = "";
    LVCOLUMNA header = {};
    header.mask = LVCF_TEXT | LVCF_FMT;
    header.pszText = title;
    header.cchTextMax = sizeof title;
    GetColumn(0, &header);
    UINT alignment = DT_LEFT;
    if (strchr(title, kRightAlignEscape) != nullptr)
    {
        alignment = DT_RIGHT;
        if ((header.fmt & LVCFMT_JUSTIFYMASK) != LVCFMT_RIGHT)
        {
            LVCOLUMNA right = {};
            right.mask = LVCF_FMT;
            right.fmt = LVCFMT_RIGHT;
            SetColumn(0, &right);
        }
    }
    HGDIOBJ previous = nullptr;
    if (GridFontRecord* font = CellFont(0, row))
        previous = ::SelectObject(dc.GetSafeHdc(), font->font.GetSafeHandle());
    CRect text = label;
    const CString itemText = GetItemText(row, 0);
    dc.DrawText(itemText, itemText.GetLength(), &text, alignment | kCellTextFlags);
    if (previous != nullptr)
        ::SelectObject(dc.GetSafeHdc(), previous);
    dc.SetTextColor(textColour);
    DrawFrames(dc, row, cell);
}

void CTextViewGridCtrl::DrawCell(CDC& dc, int row, int column, const CRect& cell, bool selected, int formattedColumn)
{
    const COLORREF textColour = ::GetTextColor(dc.GetSafeHdc());
    if (m_drawMode == 0)
        FillWith(dc, cell, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    else if (m_drawMode == 3 && selected && row == m_editRow && column == m_editColumn)
    {
        FillWith(dc, cell, kCursorCell);
        dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    if (IsColourColumn(static_cast<UINT>(column)))
        DrawColourCell(dc, cell, row, column);
    else if (IsPatternColumn(static_cast<UINT>(column)))
        DrawPatternCell(dc, cell, row, column);
    else
    {
        const bool record = IsRecordColumn(static_cast<UINT>(column)) != FALSE;
        CString text = record ? GetRowRecordText(row) : GetItemText(row, column);
        const bool deviceText = column == formattedColumn || IsContextFontCell(row, column);
        if (deviceText)
            text = FormatDeviceText(text);
        const auto* owner = reinterpret_cast<const TextViewRowRecord*>(GetItemData(row));
        if (IsContextFontCell(row, column) && owner != nullptr && owner->inactive == 0)
            dc.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
        if (!text.IsEmpty())
        {
            LVCOLUMNA format = {};
            format.mask = LVCF_FMT;
            GetColumn(column, &format);
            HGDIOBJ previous = nullptr;
            if (record && m_pRecordFont != nullptr)
                previous = ::SelectObject(dc.GetSafeHdc(), m_pRecordFont->GetSafeHandle());
            else if (GridFontRecord* font = CellFont(column, row))
                previous = ::SelectObject(dc.GetSafeHdc(), font->font.GetSafeHandle());
            const int offset = 2 * dc.GetTextExtent(" ", 1).cx;
            CRect area(cell.left + offset, cell.top, cell.right - offset, cell.bottom);
            dc.DrawText(text, text.GetLength(), &area, AlignmentOf(format.fmt) | kCellTextFlags);
            if (previous != nullptr)
                ::SelectObject(dc.GetSafeHdc(), previous);
        }
    }
    dc.SetTextColor(textColour);
    DrawFrames(dc, row, cell);
}

void CTextViewGridCtrl::DrawFrames(CDC& dc, int row, const CRect& cell)
{
    DrawCellFrame(dc, cell, row);
    if (m_gridLines == 1 && row == m_dropIndex)
    {
        dc.MoveTo(cell.left - 1, cell.bottom - 2);
        dc.LineTo(cell.right, cell.bottom - 2);
        dc.MoveTo(cell.left - 1, cell.bottom - 1);
        dc.LineTo(cell.right, cell.bottom - 1);
    }
}
