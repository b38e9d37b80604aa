// The tree list's mouse and keys: the check box, the expand box, the current column, the double click
// that folds or asks the owner, the keypad keys that fold and unfold, label edits and header clicks.
#include "Controls/CTreeListGridCtrl.h"

#include "Contracts/Controls/TreeListMessages.h"

// clang-format off
BEGIN_MESSAGE_MAP(CTreeListGridCtrl, CListGridCtrl)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClick)
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDITA, OnEndLabelEdit)
    ON_NOTIFY_REFLECT_EX(LVN_KEYDOWN, OnKeyDownNotice)
    ON_WM_MEASUREITEM_REFLECT()
END_MESSAGE_MAP()
// clang-format on

void CTreeListGridCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // The text metrics depend on the font selected into the device context, so the list's own font
    // goes in first and the former one is put back before release.
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ kept = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, kept);
    ::ReleaseDC(m_hWnd, dc);
    // A font 13 pixels high without external leading gives rows of 17 pixels.
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading + 4);
}

// A node without children has no expand box, so a click there counts as one on the row.
bool CTreeListGridCtrl::InExpandBox(const TreeListNode* node, int row, CPoint point) const
{
    CRect bounds;
    if (node == nullptr || !node->HasChildren() || !GetItemRect(row, &bounds, LVIR_BOUNDS))
        return false;
    // With 16 by 16 images, level 1 and a row at left 0, top 20, height 18, the box is 11 by 11
    // around (8, 29): x from 3 to 13 and y from 24 to 34. PtInRect leaves out the right and bottom
    // edges, 14 and 35.
    const int w = m_imageWidth, h = m_imageHeight;
    const int width = w / 2 + 3, height = h / 2 + 3;
    const int cx = node->level * w + bounds.left - w / 2;
    const int cy = w / 2 + bounds.top + (bounds.Height() - h) / 2;
    const CRect box(cx - width / 2, cy - height / 2, cx - width / 2 + width, cy - height / 2 + height);
    return box.PtInRect(point) != FALSE;
}

// Folds or unfolds one node if CanExpand or CanCollapse agrees. Drawing is off while rows come and
// go, and OnExpanded or OnCollapsed runs after the change.
void CTreeListGridCtrl::Toggle(TreeListNode* node, int row)
{
    SetRedraw(FALSE);
    bool changed = false;
    int shown = row;
    if (node->collapsed != 0)
    {
        if (CanExpand(node, row))
        {
            // The row ExpandNode returns is scrolled into view at the end; after a collapse that
            // is the node's own row.
            shown = ExpandNode(node, row, TRUE);
            OnExpanded(node, row);
            changed = true;
        }
    }
    else if (CanCollapse(node))
    {
        CollapseNode(node, -1);
        OnCollapsed(node);
        changed = true;
    }
    SetRedraw(TRUE);
    if (changed)
    {
        RedrawRow(row);
        EnsureVisible(shown, FALSE);
    }
}

// True when the click was the check box's or the expand box's.
bool CTreeListGridCtrl::ClickTest(const LVHITTESTINFO& hit)
{
    if (hit.iItem < 0)
        return false;
    TreeListNode* node = GetNodeAt(hit.iItem);
    if ((GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0 && node != nullptr)
    {
        CRect icon, label;
        GetItemRect(hit.iItem, &icon, LVIR_ICON);
        GetItemRect(hit.iItem, &label, LVIR_LABEL);
        // The check area is the strip between the left edges of icon and label, plus the state
        // icon itself.
        const bool onItem = (hit.flags & LVHT_ONITEM) != 0 && hit.pt.x > icon.left && hit.pt.x < label.left;
        if (onItem || (hit.flags & LVHT_ONITEMSTATEICON) != 0)
        {
            // The state image index sits in bits 12 to 15: 1 is unchecked, 2 checked. A state of
            // 0x2000 gives 2, so the new index is 1.
            const UINT checked = (GetItemState(hit.iItem, LVIS_STATEIMAGEMASK) >> 12) == 2 ? 1 : 2;
            SetItemState(hit.iItem, INDEXTOSTATEIMAGEMASK(checked), LVIS_STATEIMAGEMASK);
            // The record keeps its own flag, so it has to change along with the image.
            node->record->m_Checked = node->record->m_Checked != 0 ? 0 : 1;
            return true;
        }
    }
    // The check box is tested first, so a click that lies in both areas does not fold the node.
    if (node != nullptr && InExpandBox(node, hit.iItem, hit.pt))
    {
        Toggle(node, hit.iItem);
        return true;
    }
    return false;
}

// The position counts columns as displayed, from the left. The order array turns it into a column
// index, because the user may have dragged columns elsewhere.
void CTreeListGridCtrl::ScrollColumnIntoView(int position)
{
    const int count = Header_GetItemCount(reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0)));
    if (position < 0 || position >= count)
        return;
    std::vector<int> order(static_cast<size_t>(count));
    GetColumnOrderArray(order.data(), count);
    int x = 0;
    for (int i = 0; i < position; ++i)
        x += GetColumnWidth(order[static_cast<size_t>(i)]);
    CRect first, client;
    // The left edge of row 0 carries the horizontal scroll offset, so without rows there is
    // nothing to measure from.
    if (!GetItemRect(0, &first, LVIR_BOUNDS))
        return;
    GetClientRect(&client);
    // With widths 100, 80 and 60, position 2 starts at x = 180. If row 0 begins at -50, the column
    // spans 130 to 190; in a client area 160 wide it is cut off, and scrolling by 130 brings it to
    // the left edge.
    if (x + first.left < 0 || x + first.left + GetColumnWidth(order[static_cast<size_t>(position)]) > client.Width())
    {
        Scroll(CSize(x + first.left, 0));
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
        ::UpdateWindow(m_hWnd);
    }
}

// AcceptClick comes before ClickTest because ClickTest already changes the check or fold state. A
// click that either of them ends, or one outside the rows, does not reach the base class.
void CTreeListGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    LVHITTESTINFO hit = {};
    hit.pt = point;
    SubItemHitTest(&hit);
    if (!AcceptClick(hit) || ClickTest(hit) || hit.iItem < 0)
        return;
    // m_currentColumn holds a display position, not a column index, so that the left and right
    // keys can step through it.
    m_currentColumn = GetColumnPosition(hit.iSubItem);
    ScrollColumnIntoView(m_currentColumn);
    CListGridCtrl::OnLButtonDown(nFlags, point);
    OnCellClick(nFlags, point.x, point.y, hit);
    RedrawRow(hit.iItem);
}

// The second press of a double click arrives here and not in OnLButtonDown, so the boxes are
// tested again and a fast second click on one still counts.
void CTreeListGridCtrl::OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    SetFocus();
    LVHITTESTINFO hit = {};
    hit.pt = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->ptAction;
    SubItemHitTest(&hit);
    if (!AcceptClick(hit) || ClickTest(hit))
        return;
    // The node comes from the selected row, not from the hit; without a node the double click ends
    // here.
    const int row = GetSelectedRow();
    TreeListNode* node = GetNodeAt(row);
    if (node == nullptr)
        return;
    // The mode stays 0 if the parent does not fill it in.
    int32_t mode = 0;
    HWND parent = ::GetParent(m_hWnd);
    ::SendMessageA(parent, WM_TREELIST_GET_OWNER_MODE, 0, reinterpret_cast<LPARAM>(&mode));
    // A childless node goes to the owner in any mode. A node with children folds in toggle mode,
    // or when its area code is 0.
    if (node->HasChildren() && (mode == TREELIST_MODE_TOGGLE || node->record->GetAreaCode() == 0))
        Toggle(node, row);
    else
        ::SendMessageA(parent, WM_TREELIST_ACTIVATE_ITEM, TREELIST_ACTIVATE_CODE, reinterpret_cast<LPARAM>(pNMHDR));
}

void CTreeListGridCtrl::StoreEditedText(TreeListNode* node, const LVITEMA& item)
{
    // Column 0 is the key text, so the cells are numbered one behind the columns: column 1 is cell
    // 0.
    if (item.iSubItem == 0)
        node->record->SetKeyText(item.pszText);
    else
        node->record->SetCellText(item.iSubItem - 1, item.pszText);
    SetItemText(item.iItem, item.iSubItem, item.pszText);
}

// A null text means the edit was cancelled. The result stays 0, so the control does not take over
// the text itself; StoreEditedText writes it to both the record and the row.
void CTreeListGridCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const LVITEMA& item = reinterpret_cast<NMLVDISPINFOA*>(pNMHDR)->item;
    TreeListNode* node = GetNodeAt(item.iItem);
    if (item.pszText != nullptr && node != nullptr)
        StoreEditedText(node, item);
}

// Delete is left to the parent; every other key counts as handled.
BOOL CTreeListGridCtrl::OnKeyDownNotice(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const WORD key = reinterpret_cast<NMLVKEYDOWN*>(pNMHDR)->wVKey;
    const int row = GetSelectedRow();
    TreeListNode* node = GetNodeAt(row);
    // FALSE from a reflected handler lets the notification go on to the parent.
    if (key == VK_DELETE)
        return FALSE;
    // The list view switches the check image on the space bar by itself, so only the record's flag
    // is changed here.
    if (key == VK_SPACE && node != nullptr && (GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0)
        node->record->m_Checked = node->record->m_Checked != 0 ? 0 : 1;
    else if (key == VK_MULTIPLY && node != nullptr && CanExpandAllLevels(node, row))
    {
        SetRedraw(FALSE);
        const int last = ExpandAllLevels(node, row);
        SetRedraw(TRUE);
        // Expanding all levels can touch every row down to the last one returned, so that whole
        // span is redrawn.
        RedrawItems(row, last);
        EnsureVisible(last, FALSE);
    }
    else if (key == VK_ADD && node != nullptr && CanExpandOneLevel(node, row))
    {
        const int last = ExpandNode(node, row, TRUE);
        RedrawRow(row);
        EnsureVisible(last, FALSE);
    }
    else if (key == VK_SUBTRACT && node != nullptr && CanCollapseByKey(node, row))
    {
        CollapseNode(node, -1);
        RedrawRow(row);
    }
    return TRUE;
}

// Left and right move the current column here, before the list view would use them to scroll. The
// focus test leaves keys typed into an in-place editor alone.
BOOL CTreeListGridCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd && ::GetFocus() == m_hWnd)
    {
        const int last = Header_GetItemCount(reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0))) - 1;
        if (pMsg->wParam == VK_LEFT || pMsg->wParam == VK_RIGHT)
        {
            // With three columns last is 2; pressing right at position 2 gives 3, and the column
            // stays where it is.
            const int moved = m_currentColumn + (pMsg->wParam == VK_LEFT ? -1 : 1);
            if (moved >= 0 && moved <= last)
            {
                m_currentColumn = moved;
                ScrollColumnIntoView(moved);
                RedrawRow(GetSelectedRow());
            }
            // The key is consumed even at the edge, so the list does not scroll instead.
            return TRUE;
        }
        // Return is not consumed: after OnReturnKey it continues to the base class.
        if (pMsg->wParam == VK_RETURN)
            OnReturnKey();
    }
    return CListGridCtrl::PreTranslateMessage(pMsg);
}

// A header click with the left button sorts in the other direction when the grid sorts on clicks.
BOOL CTreeListGridCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* notice = reinterpret_cast<NMHEADERA*>(lParam);
    const bool click = notice->hdr.code == HDN_ITEMCLICKA || notice->hdr.code == HDN_ITEMCLICKW;
    // A header may send either the ANSI or the Unicode code; the fields used here lie at the same
    // place in both structures.
    if (click && notice->hdr.hwndFrom == m_header.m_hWnd && m_header.m_hWnd != nullptr)
    {
        // Button 0 is the left one. The direction flips even when another column is clicked, since
        // only m_ascending is consulted.
        if (notice->iButton == 0 && m_sortOnHeaderClick != 0)
            SortByColumn(notice->iItem, m_ascending != 0 ? FALSE : TRUE);
        *pResult = 0;
        return TRUE;
    }
    return CListGridCtrl::OnNotify(wParam, lParam, pResult);
}

// Scrolling takes the focus first, so that an open in-place editor ends before the rows move.
BOOL CTreeListGridCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The scroll message itself still goes on to the base class.
    if ((message == WM_HSCROLL || message == WM_VSCROLL) && ::GetFocus() != m_hWnd)
        SetFocus();
    return CListGridCtrl::OnWndMsg(message, wParam, lParam, pResult);
}
