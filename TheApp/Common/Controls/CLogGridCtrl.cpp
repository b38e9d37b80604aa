#include "Controls/CLogGridCtrl.h"

#include "CBrush.h"
#include "CDC.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CLogGridCtrl, CListGridCtrl)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
const UINT kTextFlags = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
}

CLogGridCtrl::CLogGridCtrl()
{
    m_header.EnableHeaderDrag(0);
}

CLogGridCtrl::~CLogGridCtrl() = default;

// The row records are the grid's only where a record column made them.
void CLogGridCtrl::OnDestroy()
{
    if (!m_recordColumns.empty())
        DeleteRowRecords();
    CListGridCtrl::OnDestroy();
}

void CLogGridCtrl::SetLabelText(int column, LPCSTR text)
{
    if (column < 0)
        return;
    if (static_cast<size_t>(column) >= m_labelTexts.size())
        m_labelTexts.resize(static_cast<size_t>(column) + 1);
    m_labelTexts[static_cast<size_t>(column)] = text != nullptr ? text : "";
}

CString CLogGridCtrl::GetLabelText(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= m_labelTexts.size())
        return CString();
    return m_labelTexts[static_cast<size_t>(column)];
}

bool CLogGridCtrl::IsGreyCell(int row, int column) const
{
    return (row == 0 && m_greyRow0 != 0) || (column == 1 && m_greyColumn1 != 0) ||
           (column == 3 && m_greyColumn3 == 1) || (column == 4 && m_greyColumn4 == 1);
}

CString CLogGridCtrl::ShownText(int row, int column) const
{
    if (IsRecordColumn(static_cast<UINT>(column)) && RowRecordOf(row) != nullptr)
        return GetRowRecordText(row);
    if (IsLabelRow(row))
        return GetLabelText(column);
    return GetItemText(row, column);
}

bool CLogGridCtrl::PaintCellState(CDC& dc, const CRect& rect, int row, int column) const
{
    if (!IsGreyCell(row, column))
        return true;
    FillWith(dc, rect, ::GetSysColor(COLOR_WINDOW));
    dc.SetBkColor(::GetSysColor(COLOR_WINDOW));
    dc.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    return false;
}

void CLogGridCtrl::PaintCell(CDC& dc, const CRect& rect, bool current) const
{
    const COLORREF back = ::GetSysColor(current ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    FillWith(dc, rect, back);
    dc.SetBkColor(back);
    dc.SetTextColor(::GetSysColor(current ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
}

void CLogGridCtrl::DrawCellText(CDC& dc, const CRect& rect, int row, int column, UINT alignment, int margin,
                                COLORREF textColour)
{
    if (IsColourColumn(static_cast<UINT>(column)) || IsPatternColumn(static_cast<UINT>(column)))
        return;
    const CString text = ShownText(row, column);
    if (text.IsEmpty())
        return;
    CRect textRect(rect.left + margin, rect.top, rect.right - margin, rect.bottom);
    CFont* pFont = nullptr;
    if (IsRecordColumn(static_cast<UINT>(column)) && m_pRecordFont != nullptr)
        pFont = m_pRecordFont;
    else if (GridFontRecord* pCellFont = CellFont(column, row))
        pFont = &pCellFont->font;
    HGDIOBJ oldFont = pFont != nullptr ? dc.SelectObject(pFont) : nullptr;
    if (textColour != CLR_INVALID)
        dc.SetTextColor(textColour);
    dc.DrawText(text, text.GetLength(), &textRect, alignment | kTextFlags);
    if (oldFont != nullptr)
        dc.SelectObject(oldFont);
}

void CLogGridCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const DRAWITEMSTRUCT& item = *lpDrawItemStruct;
    const int row = static_cast<int>(item.itemID);
    CDC dc;
    dc.Attach(item.hDC);
    const int saved = dc.SaveDC();

    const UINT state = GetItemState(row, 0xFFFF);
    const bool focused = ::GetFocus() == m_hWnd;
    const bool selected = (state & LVIS_DROPHILITED) != 0 ||
                          ((state & LVIS_SELECTED) != 0 && (focused || (GetStyle() & LVS_SHOWSELALWAYS) != 0));
    CRect bounds, label, client;
    GetItemRect(row, &bounds, LVIR_BOUNDS);
    GetItemRect(row, &label, LVIR_LABEL);
    GetClientRect(&client);
    const int margin = dc.GetTextExtent(" ", 1).cx * 2;
    const CString text0 = ShownText(row, 0);

    CRect highlight = label;
    if (m_drawMode == 0)
        highlight.right =
            std::min<LONG>(label.right, label.left + dc.GetTextExtent(text0, text0.GetLength()).cx + margin);
    else if (m_drawMode == 1)
        highlight = CRect(label.left, bounds.top, bounds.right, bounds.bottom);
    else if (m_drawMode == 2)
        highlight = CRect(label.left, bounds.top, client.right, bounds.bottom);

    // column 0
    if (PaintCellState(dc, highlight, row, 0))
        PaintCell(dc, highlight, m_drawMode == 3 ? (m_editRow == row && m_editColumn == 0) : selected);
    const COLORREF rowTextColour = ::GetTextColor(dc.m_hDC);
    CRect columnRect(bounds.left, bounds.top, bounds.left + GetColumnWidth(0), bounds.bottom);
    HRGN hClip = ::CreateRectRgnIndirect(&columnRect);
    ::SelectClipRgn(dc.m_hDC, hClip);
    ::DeleteObject(hClip);
    DrawItemImages(dc, row, state, columnRect, selected);
    CRect textRect(label.left + margin / 2, label.top, label.right - margin, label.bottom);
    char headerText[260] = "";
    LVCOLUMNA column0 = {};
    column0.mask = LVCF_FMT | LVCF_TEXT;
    column0.pszText = headerText;
    column0.cchTextMax = sizeof(headerText);
    GetColumn(0, &column0);
    if (!m_rightAlignMarker.IsEmpty() && CString(headerText).Find(m_rightAlignMarker) >= 0)
    {
        dc.DrawText(text0, text0.GetLength(), &textRect, DT_RIGHT | DT_NOCLIP | kTextFlags);
        LVCOLUMNA format = {};
        format.mask = LVCF_FMT;
        format.fmt = LVCFMT_RIGHT;
        SetColumn(0, &format);
    }
    else
    {
        GridFontRecord* pFont = CellFont(0, row);
        HGDIOBJ oldFont = pFont != nullptr ? dc.SelectObject(&pFont->font) : nullptr;
        dc.DrawText(text0, text0.GetLength(), &textRect, DT_LEFT | DT_NOCLIP | kTextFlags);
        if (oldFont != nullptr)
            dc.SelectObject(oldFont);
    }
    DrawCellFrame(dc, columnRect, row);
    if (m_drawMode == 0)
    {
        dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        dc.SetBkColor(::GetSysColor(COLOR_WINDOW));
    }
    CRect rowClip(bounds.left, bounds.top, std::max(bounds.right, highlight.right), bounds.bottom);
    hClip = ::CreateRectRgnIndirect(&rowClip);
    ::SelectClipRgn(dc.m_hDC, hClip);
    ::DeleteObject(hClip);

    // the further columns, each from the previous one's right edge
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_WIDTH;
    for (int k = 1; GetColumn(k, &column); ++k)
    {
        columnRect.left = columnRect.right;
        columnRect.right += column.cx;
        COLORREF textColour = m_drawMode == 0 ? ::GetSysColor(COLOR_WINDOWTEXT) : rowTextColour;
        if (!PaintCellState(dc, columnRect, row, k))
            textColour = ::GetSysColor(COLOR_GRAYTEXT);
        else if (m_drawMode == 0)
            FillWith(dc, columnRect, ::GetSysColor(COLOR_WINDOW)); // only column 0's text is highlighted
        else if (m_drawMode == 3)
        {
            const bool current = m_editRow == row && m_editColumn == k;
            PaintCell(dc, columnRect, current);
            textColour = ::GetSysColor(current ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        }
        if (IsColourColumn(static_cast<UINT>(k)))
            DrawColourCell(dc, columnRect, row, k);
        else if (IsPatternColumn(static_cast<UINT>(k)))
            DrawPatternCell(dc, columnRect, row, k);
        DrawCellText(dc, columnRect, row, k, AlignmentOf(column.fmt), margin, textColour);
        DrawCellFrame(dc, columnRect, row);
    }
    if (m_gridLines == 1)
        DrawCellFrame(dc, CRect(columnRect.right, bounds.top, highlight.right, bounds.bottom), row);
    if ((state & LVIS_FOCUSED) != 0 && focused)
        ::DrawFocusRect(dc.m_hDC, &highlight);
    dc.RestoreDC(saved);
    dc.Detach();
}
