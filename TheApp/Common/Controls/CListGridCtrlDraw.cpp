// Drawing one row of the grid.
#include "Controls/CListGridCtrl.h"
#include "CBitmap.h"
#include "CBrush.h"
#include "CDC.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Module.h"
#include "Records/Screens/TextViewRowRecord.h"
#include "SlotTable.h"
#include <cstdlib>

namespace
{
const COLORREF kMagenta = 0x00FF00FF;
const COLORREF kMarkedCell = 0x000000FF;
const UINT kTextFlags = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
} // namespace

void CListGridCtrl::FillWith(CDC& dc, const CRect& rect, COLORREF colour)
{
    CBrush brush;
    brush.CreateSolidBrush(colour);
    dc.FillRect(&rect, &brush);
}

UINT CListGridCtrl::AlignmentOf(int format)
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

bool CListGridCtrl::RowInactive(int row) const
{
    const auto* pRow = reinterpret_cast<const TextViewRowRecord*>(GetItemData(row));
    return pRow != nullptr && pRow->inactive == 1;
}

void CListGridCtrl::DrawCellFrame(CDC& dc, const CRect& rect, int row) const
{
    if (m_gridLines != 1)
        return;
    int oldMode = dc.SetBkMode(TRANSPARENT);
    HGDIOBJ oldPen = dc.SelectObject(const_cast<CPen*>(&m_gridPen));
    HGDIOBJ oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    dc.Rectangle(rect.left - 1, rect.top - 1, rect.right, rect.bottom);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    dc.SetBkMode(oldMode);
    if (row == m_markedRow)
    {
        dc.MoveTo(rect.left - 1, rect.top - 1);
        dc.LineTo(rect.right, rect.top - 1);
        dc.MoveTo(rect.left - 1, rect.top);
        dc.LineTo(rect.right, rect.top);
    }
}

void CListGridCtrl::DrawColourCell(CDC& dc, const CRect& rect, int row, int column)
{
    COLORREF colour = static_cast<COLORREF>(std::atoi(GetItemText(row, column)));
    CRect swatch(rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom);
    FillWith(dc, swatch, colour);
    COLORREF textColour = 0;
    CString name = ColourName(colour, &textColour);
    int oldMode = dc.SetBkMode(TRANSPARENT);
    COLORREF oldText = dc.SetTextColor(textColour);
    dc.DrawText(name, name.GetLength(), &swatch, DT_CENTER | kTextFlags);
    dc.SetTextColor(oldText);
    dc.SetBkMode(oldMode);
}

void CListGridCtrl::DrawPatternCell(CDC& dc, const CRect& rect, int row, int column)
{
    int32_t pattern = std::atoi(GetItemText(row, column));
    int32_t bitmapId = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_PATTERN_BITMAP_ID, reinterpret_cast<WPARAM>(&pattern),
               reinterpret_cast<LPARAM>(&bitmapId));
    CBitmap bitmap;
    HINSTANCE instance = AfxFindResourceHandle(MAKEINTRESOURCEA(bitmapId), reinterpret_cast<LPCSTR>(RT_BITMAP));
    if (bitmapId == 0 || !bitmap.LoadBitmap(instance, static_cast<UINT>(bitmapId)))
    {
        // Reported once, after the paint: a box shown from inside it would re-enter the paint.
        if (!m_patternErrorReported)
            PostMessage(WM_REPORT_PATTERN_ERROR);
        m_patternErrorReported = true;
        return;
    }
    CBrush brush;
    brush.CreatePatternBrush(&bitmap);
    CRect fill(rect.left - 2, rect.top - 2, rect.right + 2, rect.bottom + 2);
    dc.FillRect(&fill, &brush);
    if (pattern == 2)
        dc.Rectangle(fill.left, fill.top, fill.right, fill.bottom);
}

void CListGridCtrl::DrawItemImages(CDC& dc, int row, UINT state, const CRect& columnRect, bool highlighted)
{
    UINT stateImage = (state & LVIS_STATEIMAGEMASK) >> 12;
    HIMAGELIST hStateImages = GetImageList(LVSIL_STATE);
    if (stateImage != 0 && hStateImages != nullptr)
        ImageList_Draw(hStateImages, static_cast<int>(stateImage) - 1, dc.m_hDC, columnRect.left, columnRect.top,
                       ILD_TRANSPARENT);
    HIMAGELIST hSmallImages = GetImageList(LVSIL_SMALL);
    if (hSmallImages == nullptr)
        return;
    LVITEMA image = {};
    image.mask = LVIF_IMAGE;
    image.iItem = row;
    GetItem(&image);
    CRect icon;
    GetItemRect(row, &icon, LVIR_ICON);
    UINT style = ILD_TRANSPARENT | (highlighted ? ILD_BLEND50 : 0) | (state & LVIS_OVERLAYMASK);
    ImageList_Draw(hSmallImages, image.iImage, dc.m_hDC, icon.left, icon.top, style);
}

void CListGridCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const DRAWITEMSTRUCT& item = *lpDrawItemStruct;
    int row = static_cast<int>(item.itemID);
    CDC dc;
    dc.Attach(item.hDC);
    int saved = dc.SaveDC();

    UINT state = GetItemState(row, 0xFFFF);
    bool focused = ::GetFocus() == m_hWnd;
    bool highlighted = (state & LVIS_DROPHILITED) != 0 ||
                       ((state & LVIS_SELECTED) != 0 && (focused || (GetStyle() & LVS_SHOWSELALWAYS) != 0));
    CRect bounds, label, client;
    GetItemRect(row, &bounds, LVIR_BOUNDS);
    GetItemRect(row, &label, LVIR_LABEL);
    GetClientRect(&client);
    CString text = GetItemText(row, 0);
    int offset = dc.GetTextExtent(" ", 1).cx * 2;

    CRect highlight = label;
    if (m_drawMode == 0)
        highlight.right = std::min<LONG>(label.right, label.left + dc.GetTextExtent(text, text.GetLength()).cx + offset);
    else if (m_drawMode == 1)
        highlight = CRect(label.left, bounds.top, bounds.right, bounds.bottom);
    else if (m_drawMode == 2)
        highlight = CRect(label.left, bounds.top, client.right, bounds.bottom);

    bool currentCell0 = m_editRow == row && m_editColumn == 0;
    bool useHighlight = m_drawMode == 3 ? currentCell0 : highlighted;
    COLORREF textColour = ::GetSysColor(useHighlight ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    dc.SetBkColor(::GetSysColor(useHighlight ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    FillWith(dc, highlight, ::GetSysColor(useHighlight ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (m_listMode == 5 && RowInactive(row))
        FillWith(dc, CRect(label.left, bounds.top, client.right, bounds.bottom), ::GetSysColor(COLOR_GRAYTEXT));
    if (Contains(m_greyRows, static_cast<int32_t>(row)))
        textColour = ::GetSysColor(COLOR_GRAYTEXT);
    for (int32_t column : m_greyColumns)
    {
        CRect cell;
        if (GetSubItemRect(row, column, LVIR_BOUNDS, cell))
            FillWith(dc, cell, ::GetSysColor(COLOR_GRAYTEXT));
    }
    for (int32_t column : m_lightColumns)
    {
        CRect cell;
        if (GetSubItemRect(row, column, LVIR_BOUNDS, cell))
            FillWith(dc, cell, ::GetSysColor(column == 3 ? COLOR_GRAYTEXT : COLOR_3DLIGHT));
    }
    for (const auto& marked : m_markedCells)
    {
        CRect cell;
        if (marked.first >= 0 && marked.first < GetItemCount() && GetSubItemRect(marked.first, marked.second, LVIR_BOUNDS, cell))
            FillWith(dc, CRect(cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2), kMarkedCell);
    }

    CRect columnRect(bounds.left, bounds.top, bounds.left + GetColumnWidth(0), bounds.bottom);
    HRGN hClip = ::CreateRectRgnIndirect(&columnRect);
    ::SelectClipRgn(dc.m_hDC, hClip);
    ::DeleteObject(hClip);
    DrawItemImages(dc, row, state, columnRect, highlighted);
    CRect textRect(label.left + offset / 2, label.top, label.right - offset, label.bottom);
    if (m_listMode == 5 && Contains(m_magentaRows, static_cast<int32_t>(row)))
        textColour = kMagenta;
    dc.SetTextColor(textColour);
    char headerText[260] = "";
    LVCOLUMNA column0 = {};
    column0.mask = LVCF_FMT | LVCF_TEXT;
    column0.pszText = headerText;
    column0.cchTextMax = sizeof(headerText);
    GetColumn(0, &column0);
    if (!m_rightAlignMarker.IsEmpty() && CString(headerText).Find(m_rightAlignMarker) >= 0)
    {
        dc.DrawText(text, text.GetLength(), &textRect, DT_RIGHT | DT_NOCLIP | kTextFlags);
        LVCOLUMNA format = {};
        format.mask = LVCF_FMT;
        format.fmt = LVCFMT_RIGHT;
        SetColumn(0, &format);
    }
    else
    {
        GridFontRecord* pFont = CellFont(0, row);
        HGDIOBJ oldFont = pFont != nullptr ? dc.SelectObject(&pFont->font) : nullptr;
        dc.DrawText(text, text.GetLength(), &textRect, DT_LEFT | DT_NOCLIP | kTextFlags);
        if (oldFont != nullptr)
            dc.SelectObject(oldFont);
    }
    DrawCellFrame(dc, columnRect, row);
    if (m_drawMode == 0)
    {
        if (m_listMode != 5)
            dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        dc.SetBkColor(::GetSysColor(COLOR_WINDOW));
    }
    CRect rowClip(bounds.left, bounds.top, std::max(bounds.right, highlight.right), bounds.bottom);
    hClip = ::CreateRectRgnIndirect(&rowClip);
    ::SelectClipRgn(dc.m_hDC, hClip);
    ::DeleteObject(hClip);
    DrawSubItems(dc, item, highlight, textColour);

    if ((state & LVIS_FOCUSED) != 0 && focused)
        ::DrawFocusRect(dc.m_hDC, &highlight);
    dc.RestoreDC(saved);
    dc.Detach();
}

void CListGridCtrl::DrawSubItems(CDC& dc, const DRAWITEMSTRUCT& item, CRect highlight, COLORREF textColour)
{
    int row = static_cast<int>(item.itemID);
    CRect bounds;
    GetItemRect(row, &bounds, LVIR_BOUNDS);
    int offset = dc.GetTextExtent(" ", 1).cx * 2;
    CRect columnRect(bounds.left, bounds.top, bounds.left + GetColumnWidth(0), bounds.bottom);
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_WIDTH;
    for (int k = 1; GetColumn(k, &column); ++k)
    {
        columnRect.left = columnRect.right;
        columnRect.right += column.cx;
        if (m_drawMode == 0)
            FillWith(dc, columnRect, ::GetSysColor(COLOR_WINDOW));
        else if (m_drawMode == 3 && (m_listMode != 5 || !RowInactive(row)))
        {
            bool current = m_editRow == row && m_editColumn == k;
            dc.SetTextColor(current ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
            dc.SetBkColor(::GetSysColor(current ? COLOR_HIGHLIGHT : COLOR_WINDOW));
            FillWith(dc, columnRect, ::GetSysColor(current ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        }
        bool colour = IsColourColumn(static_cast<UINT>(k));
        bool pattern = IsPatternColumn(static_cast<UINT>(k));
        if (colour)
            DrawColourCell(dc, columnRect, row, k);
        else if (pattern)
            DrawPatternCell(dc, columnRect, row, k);
        bool record = IsRecordColumn(static_cast<UINT>(k));
        CString text = record ? GetRowRecordText(row) : GetItemText(row, k);
        if (!text.IsEmpty() && !colour && !pattern)
        {
            CRect textRect(columnRect.left + offset, columnRect.top, columnRect.right - offset, columnRect.bottom);
            CFont* pFont = nullptr;
            if (record && m_pRecordFont != nullptr)
                pFont = m_pRecordFont;
            else if (GridFontRecord* pCellFont = CellFont(k, row))
                pFont = &pCellFont->font;
            HGDIOBJ oldFont = pFont != nullptr ? dc.SelectObject(pFont) : nullptr;
            dc.DrawText(text, text.GetLength(), &textRect, AlignmentOf(column.fmt) | kTextFlags);
            if (oldFont != nullptr)
                dc.SelectObject(oldFont);
        }
        DrawCellFrame(dc, columnRect, row);
    }
    if (m_gridLines == 1)
        DrawCellFrame(dc, CRect(columnRect.right, bounds.top, highlight.right, bounds.bottom), row);
}
