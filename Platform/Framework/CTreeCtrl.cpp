/*
 * Wraps a Win32 tree-view window: each operation fills the structure or parameters of one TVM_
 * message and sends it through Send. Reads and writes of an item's text, data, state and child
 * flag go through GetItem and SetItem, where the mask says which fields count. The tree itself
 * lives in the control, so nothing is cached here, and results are as current as the window. Item
 * handles come from inserting, walking or hit testing, and stop being valid once their item is
 * deleted.
 */
#include "CTreeCtrl.h"

#include "CImageList.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The common controls library must have registered the tree-view class by now, or no window is
    // made.
    return CWnd::Create(WC_TREEVIEWA, nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    // Zeroed, so the item data starts as 0 until SetItemData gives it a value.
    TVINSERTSTRUCTA insert = {};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    insert.item.mask = TVIF_TEXT;
    // The cast only satisfies the structure's type: the control copies the text and does not write
    // to it.
    insert.item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCTA* pInsert)
{
    // The caller's mask decides which fields are used, so images, state and item data can be set
    // in the same step. A null result means that nothing was inserted.
    return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(pInsert)));
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    char buffer[1024] = {};
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = buffer;
    // The size includes the closing zero, so a text of more than 1023 characters comes back cut.
    // The buffer starts zeroed, so a failed read gives an empty string.
    item.cchTextMax = sizeof(buffer);
    GetItem(&item);
    return CString(buffer);
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCSTR lpszItem)
{
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEMA item = {};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    // A failed read also gives 0, which callers cannot tell from a stored 0.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    TVITEMA item = {};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    // The control may report bits outside the mask, so they are cut off here: a state of 0x22
    // (selected and expanded) with mask 0x02 gives 0x02.
    return static_cast<UINT>(Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nStateMask)) & nStateMask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    TVITEMA item = {};
    item.mask = TVIF_STATE;
    item.hItem = hItem;
    item.state = nState;
    // Bits outside the mask keep their value. To clear bold, pass state 0 with mask TVIS_BOLD; a
    // bit set in nState but missing from the mask has no effect.
    item.stateMask = nStateMask;
    return SetItem(&item);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    TVITEMA item = {};
    item.mask = TVIF_CHILDREN;
    item.hItem = hItem;
    // This is the item's child flag, not a search for children: an item inserted with the flag set
    // reports TRUE even before a child exists.
    return GetItem(&item) && item.cChildren != 0;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    std::memcpy(lpRect, &hItem, sizeof hItem); // the message takes the item in the rectangle's first bytes
    // FALSE for an item hidden under a collapsed parent; the rectangle then holds no usable
    // position. With bTextOnly it covers the label alone, otherwise the whole line.
    return Send(TVM_GETITEMRECT, bTextOnly, reinterpret_cast<LPARAM>(lpRect)) != 0;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, nCode, reinterpret_cast<LPARAM>(hItem)));
}

BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode)
{
    return Send(TVM_SELECTITEM, nCode, reinterpret_cast<LPARAM>(hItem)) != 0;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    return Send(TVM_EXPAND, nCode, reinterpret_cast<LPARAM>(hItem)) != 0;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO info = {};
    info.pt = pt;
    // The point is in client coordinates. Beside the items the handle is null, yet the flags still
    // tell where the point fell, so they are handed out in either case.
    HTREEITEM hItem = reinterpret_cast<HTREEITEM>(Send(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (pFlags != nullptr)
        *pFlags = info.flags;
    return hItem;
}

CWnd* CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    // The edit window belongs to the tree and is gone when the editing ends, so the result must
    // not be kept beyond that.
    return CWnd::FromHandle(reinterpret_cast<HWND>(Send(TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(hItem))));
}

CWnd* CTreeCtrl::GetEditControl() const
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(Send(TVM_GETEDITCONTROL, 0, 0)));
}

BOOL CTreeCtrl::SortChildrenCB(const TVSORTCB* pSort)
{
    // Sorts only the direct children of pSort->hParent. The compare function receives the items'
    // data, not their handles, so items inserted by text alone need SetItemData first, or it sees
    // 0 for both sides.
    return Send(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(pSort)) != 0;
}

HIMAGELIST CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // A null pointer takes the list away from the control. The control does not destroy a list set
    // this way, so it must outlive its use here and be freed by its owner; the previous list is
    // returned.
    HIMAGELIST list = pImageList != nullptr ? pImageList->GetSafeHandle() : nullptr;
    return reinterpret_cast<HIMAGELIST>(Send(TVM_SETIMAGELIST, nImageListType, reinterpret_cast<LPARAM>(list)));
}

HIMAGELIST CTreeCtrl::GetImageList(int nImageListType) const
{
    return reinterpret_cast<HIMAGELIST>(Send(TVM_GETIMAGELIST, nImageListType, 0));
}
