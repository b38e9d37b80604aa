// The tree list's rows: node image, tree lines and expand box in column 0, the check box, the texts
// cut to their cells, cell colours and images, the focus cell and the drop-down marks.
#include "Controls/CTreeListGridCtrl.h"

#include <algorithm>
#include <string>

namespace
{
// Paints one row at a time, straight from the node in the row's item data and its record. DrawItem
// starts with the node image, tree lines and expand box, goes on to the background, check image
// and label of column 0, and ends with DrawSubItems for the other columns. Later steps paint over
// earlier ones, so their order decides what is seen. CreateDragImage sends the same DrawItem to a
// bitmap, so changes made here show up in the drag image too.
constexpr int kLabelMargin = 2;
constexpr int kCellMargin = 6;
constexpr UINT kTextFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXTERNALLEADING;

int TextWidth(HDC dc, const std::string& text)
{
    SIZE size = {};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void Line(HDC dc, int x1, int y1, int x2, int y2)
{
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
}

// ExtTextOutA with ETO_OPAQUE and no text fills the rectangle in the background colour, which
// saves creating a brush for each colour.
void Fill(HDC dc, const RECT& rect, COLORREF colour)
{
    const COLORREF kept = ::SetBkColor(dc, colour);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    ::SetBkColor(dc, kept);
}

// The mode is TRANSPARENT, so the glyphs sit on whatever was filled before, such as a row, cell or
// focus colour; the background argument does not show behind them.
void DrawText(HDC dc, LPCSTR text, RECT rect, UINT align, COLORREF background, COLORREF colour)
{
    ::SetBkColor(dc, background);
    ::SetTextColor(dc, colour);
    ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextA(dc, text, -1, &rect, kTextFlags | align);
}

// Outlines with the pen the caller has selected. Starting one pixel up and left lets neighbours
// share a line: a cell from 50 to 100 draws at 49 and 99, and the next one, from 100, begins at 99
// again.
void Frame(HDC dc, const RECT& bounds)
{
    HGDIOBJ keptBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc, bounds.left - 1, bounds.top - 1, bounds.right, bounds.bottom);
    ::SelectObject(dc, keptBrush);
}

void FocusCell(HDC dc, RECT area, COLORREF colour)
{
    Fill(dc, area, colour);
    ::DrawFocusRect(dc, &area);
}
} // namespace

LPCSTR CTreeListGridCtrl::ShortenToWidth(HDC dc, LPCSTR text, int width, int margin)
{
    static std::string shared;
    shared = text != nullptr ? text : "";
    if (shared.empty() || margin + TextWidth(dc, shared) <= width)
        return shared.c_str();
    const int ellipsis = TextWidth(dc, "...");
    // Drops one character at a time until margin, text and dots together are narrower than the
    // width. With 7 pixels a character, 9 for the dots, margin 6 and width 60, ten characters
    // shrink to six, as 6 + 42 + 9 = 57. One character is kept even if it does not fit.
    while (shared.size() > 1)
    {
        shared.pop_back();
        if (margin + TextWidth(dc, shared) + ellipsis < width)
            break;
    }
    shared += "...";
    return shared.c_str();
}

void CTreeListGridCtrl::DrawItem(LPDRAWITEMSTRUCT item)
{
    // Fetched at the first paint and kept; until the list has small images, rows are not painted
    // at all.
    if (m_smallImages == nullptr)
        m_smallImages = GetImageList(LVSIL_SMALL);
    auto* node = reinterpret_cast<TreeListNode*>(item->itemData);
    if (m_smallImages == nullptr || node == nullptr || node->record == nullptr)
        return;
    HDC dc = item->hDC;
    const CRect bounds(item->rcItem);
    const int row = static_cast<int>(item->itemID);
    const int level = node->level;
    const int w = m_imageWidth, h = m_imageHeight;
    const int column0 = GetColumnWidth(0);
    // Centres the image in the row: with a height of 20 and images of 16 it starts 2 pixels below
    // the top.
    const int y = bounds.bottom - h - (bounds.Height() - h) / 2;
    const bool selected = (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    const COLORREF background = ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    const COLORREF textColour = ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);

    LVITEMA state = {};
    state.mask = LVIF_IMAGE | LVIF_STATE;
    state.iItem = row;
    state.stateMask = LVIS_STATEIMAGEMASK | LVIS_DROPHILITED;
    GetItem(&state);
    const int image = GetNodeImage(node);
    // Written back only when it differs, so that painting does not change the item each time. The
    // mask is narrowed to the image first, which leaves the item's state alone.
    if (image != -1 && image != state.iImage)
    {
        state.iImage = image;
        state.mask = LVIF_IMAGE;
        SetItem(&state);
    }

    // The node image, clipped to column 0; without room for any of it there are no tree lines either.
    const int imageLeft = bounds.left + level * w;
    int shownWidth = w;
    // Cuts off the part that would reach past column 0. At level 2 with 16-pixel images and a
    // bounds.left of 0, the image ends at 48; a column of 40 leaves 8 pixels of it, and one of 30
    // gives -2, so image, lines and box are left out.
    if (bounds.left + (level + 1) * w > column0 - 2)
        shownWidth = w - (bounds.left + (level + 1) * w - column0);
    if (shownWidth >= 0)
    {
        const UINT style = (state.state & LVIS_DROPHILITED) != 0 ? ILD_BLEND50 : ILD_TRANSPARENT;
        ImageList_DrawEx(m_smallImages, state.iImage, dc, imageLeft, y, shownWidth, h, CLR_NONE, CLR_DEFAULT, style);
        HGDIOBJ keptPen = ::SelectObject(dc, m_linePen);
        DrawTreeLines(dc, node, bounds, row);
        ::SelectObject(dc, keptPen);
        // Comes after the tree lines, because its filled rectangle has to cover the part of them
        // that runs through it.
        DrawExpandBox(dc, node, bounds);
    }

    // The background right of the image, the row colour and the focus cell up to column 0's label.
    CRect label;
    GetItemRect(row, &label, LVIR_LABEL);
    CRect rest(std::min(static_cast<int>(bounds.left) + (level + 1) * w + 2, column0), bounds.top, bounds.right, bounds.bottom);
    Fill(dc, rest, background);
    CRect firstCell(rest.left, bounds.top, label.right, bounds.bottom);
    // A row colour of -1 means none. The focus cell is filled after it and so hides it on the
    // current cell.
    if (node->record->m_RowColor != -1)
        Fill(dc, firstCell, static_cast<COLORREF>(node->record->m_RowColor));
    if (selected && m_currentColumn == 0)
        FocusCell(dc, firstCell, GetFocusCellColor());

    // The state image number sits in bits 12 to 15 and counts from 1, with 0 for no image: a state
    // of 0x2000 gives 2 and draws image 1 of the list.
    const int checkState = static_cast<int>((state.state & LVIS_STATEIMAGEMASK) >> 12);
    HIMAGELIST checks = GetImageList(LVSIL_STATE);
    int checkWidth = 0, checkHeight = 0;
    if (checks != nullptr)
        ImageList_GetIconSize(checks, &checkWidth, &checkHeight);
    if (checkState != 0 && checks != nullptr && bounds.left + (level + 1) * w + checkWidth < column0)
        ImageList_Draw(checks, checkState - 1, dc, bounds.left + level * w + checkWidth, y, ILD_TRANSPARENT);

    CRect text(label.left + kLabelMargin, bounds.top, label.right - kLabelMargin, bounds.bottom);
    // The shortened text lives in the string shared by all calls, so it is drawn at once, before
    // another call can replace it.
    DrawText(dc, ShortenToWidth(dc, node->record->m_KeyText, label.Width(), kLabelMargin), text, DT_LEFT,
             background, textColour);
    HGDIOBJ keptPen = ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
    if (m_gridLines != 0)
        Frame(dc, bounds);
    ::SelectObject(dc, keptPen);
    DrawSubItems(dc, *item, *node->record, selected, background, textColour);
}

// From the node up to its root: at each level the siblings are walked from the last, and the first
// that tells the line of this row at that level ends the level.
void CTreeListGridCtrl::DrawTreeLines(HDC dc, const TreeListNode* node, const CRect& bounds, int row)
{
    const int w = m_imageWidth, h = m_imageHeight;
    const int mid = bounds.top + w / 2 + (bounds.Height() - h) / 2;
    const int column0 = GetColumnWidth(0);
    // Stops at the root, which has no parent, so a root row gets no tree lines. Take A at row 1
    // with a child at row 2, and A's sibling B at row 3: the child draws its own corner at x 40,
    // then A's level finds B below and draws a through line at x 24 (16-pixel images, A at level
    // 2).
    for (const TreeListNode* current = node; current->parent != nullptr; current = current->parent)
    {
        const auto& siblings = current->parent->children;
        for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
        {
            const TreeListNode* sibling = it->get();
            const int x = sibling->level * w + bounds.left - w / 2;
            // Reached before any sibling with a lower row was found, so this is the last shown
            // one: the line comes from above and turns right at the middle.
            if (sibling == node)
            {
                Line(dc, x, bounds.top, x, mid);
                Line(dc, x, mid, std::min(column0, x + w / 2), mid);
                break;
            }
            const bool below = RowOfNode(sibling) > row;
            // A shown sibling follows further down, so the vertical line runs through the whole
            // row with a branch to this node's image.
            if (current == node && below)
            {
                Line(dc, x, mid, std::min(column0, x + w / 2), mid);
                Line(dc, x, bounds.top, x, bounds.bottom);
                break;
            }
            if (current != node && below)
            {
                Line(dc, x, bounds.top, x, bounds.bottom);
                break;
            }
            // For an ancestor's level, a sibling above this row means nothing more follows there,
            // and the column stays empty. Siblings without a row answer -1 and are passed over.
            if (current != node && RowOfNode(sibling) != -1 && RowOfNode(sibling) < row)
                break;
        }
    }
}

void CTreeListGridCtrl::DrawExpandBox(HDC dc, const TreeListNode* node, const CRect& bounds)
{
    if (!node->HasChildren())
        return;
    const int w = m_imageWidth, h = m_imageHeight;
    // With 16-pixel images the box is 11 by 11, centred on the x of the node's own tree line.
    const int width = w / 2 + 3, height = h / 2 + 3;
    const int cx = node->level * w + bounds.left - w / 2;
    const int cy = w / 2 + bounds.top + (bounds.Height() - h) / 2;
    const int left = cx - width / 2, top = cy - height / 2;
    HGDIOBJ keptPen = ::SelectObject(dc, m_boxPen);
    HGDIOBJ keptBrush = ::SelectObject(dc, m_boxBrush);
    ::Rectangle(dc, left, top, left + width, top + height);
    ::SelectObject(dc, m_signPen);
    // LineTo leaves out its end point, so the sign spans 5 pixels from cx - 2 to cx + 2. This
    // stroke alone is the minus of an open node; a folded one gets the upright stroke as well.
    Line(dc, cx - 2, cy, cx + 3, cy);
    if (node->collapsed != 0)
        Line(dc, cx, cy - 2, cx, cy + 3);
    else
    {
        ::SelectObject(dc, m_linePen);
        // An open node starts the line to its children below its image; cx + w is the x at which
        // DrawTreeLines draws the next level.
        Line(dc, cx + w, bounds.top + h + (bounds.Height() - h) / 2, cx + w, bounds.bottom);
    }
    ::SelectObject(dc, keptBrush);
    ::SelectObject(dc, keptPen);
}

void CTreeListGridCtrl::DrawSubItems(HDC dc, const DRAWITEMSTRUCT& item, TreeListRow& record, bool selected,
                                     COLORREF background, COLORREF textColour)
{
    const int row = static_cast<int>(item.itemID);
    CRect label;
    GetItemRect(row, &label, LVIR_LABEL);
    RECT clip = {};
    ::GetClipBox(dc, &clip);
    int left = label.right;
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_WIDTH;
    // GetColumn fails after the last column, which ends the loop. Column k shows record cell k -
    // 1, as column 0 holds the key text.
    for (int k = 1; GetColumn(k, &column); ++k)
    {
        const CRect cell(left, item.rcItem.top, left + column.cx, item.rcItem.bottom);
        // Moved on before the clip test, so that a skipped cell still counts towards the place of
        // the next one.
        left = cell.right;
        if (cell.right < clip.left || cell.left > clip.right)
            continue;
        const int colour = TreeListRow::CellValue(record.m_CellColors, k - 1, -1);
        if (colour != -1)
            Fill(dc, cell, static_cast<COLORREF>(colour));
        const int image = TreeListRow::CellValue(record.m_CellImages, k - 1, -1);
        int offset = 0;
        if (image != -1 && m_cellImages.GetSafeHandle() != nullptr)
        {
            ImageList_DrawEx(m_cellImages, image, dc, cell.left, cell.top, m_imageWidth, m_imageHeight, CLR_NONE,
                             CLR_DEFAULT, ILD_TRANSPARENT);
            // The text and the focus cell start to the right of the image: 18 pixels for an image
            // 16 wide.
            offset = m_imageWidth + 2;
        }
        const CString full = record.GetCellText(k - 1);
        const std::string shown = ShortenToWidth(dc, full, cell.Width() - offset, kCellMargin);
        UINT align = DT_LEFT;
        // The column's alignment applies only to a text that fits whole; a shortened one stays
        // left-aligned so that its beginning is seen.
        if (shown == static_cast<LPCSTR>(full))
            align = (column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT    ? DT_RIGHT
                    : (column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER ? DT_CENTER
                                                                         : DT_LEFT;
        if (selected && m_currentColumn == k)
            FocusCell(dc, CRect(cell.left + offset, cell.top, cell.right, cell.bottom), GetFocusCellColor());
        DrawText(dc, shown.c_str(), CRect(cell.left + offset + kCellMargin, cell.top, cell.right - kCellMargin, cell.bottom),
                 align, background, textColour);
        // Only the selected row shows the drop-down mark. It is drawn after the text and covers
        // the end of it where the two meet.
        if (selected && TreeListRow::CellValue(record.m_DropDownFlags, k - 1, 0) == 1)
        {
            const int arrow = ::GetSystemMetrics(SM_CYVSCROLL);
            RECT mark = {cell.right - arrow, cell.top, cell.right, cell.bottom};
            ::DrawFrameControl(dc, &mark, DFC_SCROLL, DFCS_SCROLLDOWN);
        }
        if (m_gridLines != 0)
            Frame(dc, cell);
    }
}

HIMAGELIST CTreeListGridCtrl::CreateDragImage(int row)
{
    CRect bounds;
    TreeListNode* node = GetNodeAt(row);
    if (node == nullptr || !GetItemRect(row, &bounds, LVIR_BOUNDS))
        return nullptr;
    HDC screen = ::GetDC(m_hWnd);
    HDC dc = ::CreateCompatibleDC(screen);
    // Made from the screen DC, because a new memory DC holds a monochrome bitmap and would give a
    // monochrome picture. The width is bounds.right, as x coordinates are not shifted.
    HBITMAP picture = ::CreateCompatibleBitmap(screen, bounds.right, bounds.Height());
    HGDIOBJ keptBitmap = ::SelectObject(dc, picture);
    HGDIOBJ keptFont = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
    ::SetViewportOrgEx(dc, 0, -bounds.top, nullptr);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_LISTVIEW;
    item.itemID = static_cast<UINT>(row);
    item.itemAction = ODA_DRAWENTIRE;
    item.hDC = dc;
    item.rcItem = bounds;
    item.itemData = reinterpret_cast<ULONG_PTR>(node);
    DrawItem(&item);
    ::SelectObject(dc, keptFont);
    ::SelectObject(dc, keptBitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(m_hWnd, screen);
    HIMAGELIST images = ImageList_Create(bounds.right, bounds.Height(), ILC_COLOR24, 1, 1);
    // The image list takes a copy, so the bitmap can be deleted afterwards; it had to be
    // deselected from the DC before being added.
    ImageList_Add(images, picture, nullptr);
    ::DeleteObject(picture);
    return images;
}
