// The owner drawing of a monitor list row: highlight by draw mode, the current cell of modes 1 and
// 3, texts with their column's alignment, the cell frames.
#include "CMonitorListCtrl.h"

#include "CDC.h"

namespace
{
constexpr COLORREF kCurrentCellColour = 0x00959500;
constexpr UINT kTextFlags = DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX | DT_END_ELLIPSIS;

UINT AlignmentOf(int format)
{
    switch (format & LVCFMT_JUSTIFYMASK)
    {
    case LVCFMT_RIGHT:
        return DT_RIGHT;
    case LVCFMT_CENTER:
        return DT_CENTER;
    default:
        return DT_LEFT;
    }
}

void Fill(HDC dc, const RECT& area, int colourIndex)
{
    ::FillRect(dc, &area, ::GetSysColorBrush(colourIndex));
}

// Whether what a cell paints (its fill, for column 0 the row's highlight) reaches into the area.
bool ReachesAcross(const RECT& painted, const RECT& area)
{
    return painted.left < area.right && painted.right > area.left;
}

void FillColour(HDC dc, const RECT& area, COLORREF colour)
{
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &area, brush);
    ::DeleteObject(brush);
}
} // namespace

int CMonitorListCtrl::TextOffset()
{
    if (m_textOffset < 0)
        m_textOffset = 2 * GetStringWidth(" ");
    return m_textOffset;
}

void CMonitorListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int row = static_cast<int>(lpDrawItemStruct->itemID);
    if (row < 0 || row >= GetItemCount())
        return;
    HDC dc = lpDrawItemStruct->hDC;
    // The row changes only the text colour and the background mode (pens and brushes go back as
    // they are used): restoring those two costs far less than saving the whole DC for every row.
    const COLORREF textColour = ::GetTextColor(dc);
    const int backgroundMode = ::GetBkMode(dc);
    const UINT state = GetItemState(row, 0xFFFF);
    const bool highlighted =
        (state & LVIS_DROPHILITED) != 0 ||
        ((state & LVIS_SELECTED) != 0 && (m_hasFocus || (GetStyle() & LVS_SHOWSELALWAYS) != 0));
    DrawCells(*lpDrawItemStruct, highlighted);
    ::SetBkMode(dc, backgroundMode);
    ::SetTextColor(dc, textColour);
}

void CMonitorListCtrl::DrawCells(const DRAWITEMSTRUCT& item, bool highlighted)
{
    const int row = static_cast<int>(item.itemID);
    HDC dc = item.hDC;
    CRect bounds, label;
    GetItemRect(row, &bounds, LVIR_BOUNDS);
    GetItemRect(row, &label, LVIR_LABEL);
    CRect client;
    GetClientRect(&client);
    const int offset = TextOffset();

    CRect highlight = label;
    if (m_drawMode == 1)
        highlight = CRect(label.left, bounds.top, bounds.right, bounds.bottom);
    else if (m_drawMode == 2)
        highlight = CRect(bounds.left, bounds.top, client.right, bounds.bottom);
    ::SetBkMode(dc, TRANSPARENT);

    // Only the cells in the area to repaint are drawn: a refresh repaints just the cells it changed.
    CRect clip;
    if (::GetClipBox(dc, &clip) == ERROR)
        clip = client;
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_WIDTH;
    CRect cell = bounds;
    cell.right = cell.left;
    for (int k = 0; GetColumn(k, &column); ++k)
    {
        cell.left = cell.right;
        cell.right = cell.left + column.cx;
        CRect painted = cell;
        if (k == 0 && highlighted)
            painted.UnionRect(&cell, &highlight);
        if (!ReachesAcross(painted, clip))
            continue;
        const bool current = m_currentColumn == k && highlighted;
        if (m_drawMode == 1 || m_drawMode == 3)
        {
            if (current)
                FillColour(dc, cell, kCurrentCellColour);
            else if (highlighted && m_drawMode == 1)
                Fill(dc, cell, COLOR_HIGHLIGHT);
            else
                Fill(dc, cell, COLOR_WINDOW);
            ::SetTextColor(dc, ::GetSysColor(highlighted && (current || m_drawMode == 1) ? COLOR_HIGHLIGHTTEXT
                                                                                          : COLOR_WINDOWTEXT));
        }
        else if (k == 0 || m_drawMode == 0)
        {
            Fill(dc, k == 0 && highlighted ? highlight : cell, k == 0 && highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW);
            ::SetTextColor(dc, ::GetSysColor(k == 0 && highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        }
        else
            ::SetTextColor(dc, ::GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));

        const CString text = CellText(row, k);
        CRect textArea(cell.left + offset / 2, cell.top, cell.right - offset / 2, cell.bottom);
        if (!text.IsEmpty())
            ::DrawTextA(dc, text, -1, &textArea, (k == 0 ? DT_LEFT : AlignmentOf(column.fmt)) | kTextFlags);
        if (m_gridLines != 0)
        {
            HGDIOBJ pen = ::SelectObject(dc, m_gridPen.GetSafeHandle());
            HGDIOBJ brush = ::SelectObject(dc, ::GetStockObject(HOLLOW_BRUSH));
            ::Rectangle(dc, cell.left - 1, cell.top - 1, cell.right, cell.bottom);
            ::SelectObject(dc, brush);
            ::SelectObject(dc, pen);
        }
    }
    if ((GetItemState(row, LVIS_FOCUSED) & LVIS_FOCUSED) != 0 && m_hasFocus && m_currentRow != -1)
        ::DrawFocusRect(dc, &highlight);
}
