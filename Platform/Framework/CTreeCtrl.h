// A Win32 tree-view control: items with text, images, states and item data, the walk over them
// (child, sibling, parent, visible order), the caret selection, expansion, hit tests, label editing,
// and sorting the children of an item with a compare function.
#pragma once
#include "CRect.h"
#include "CString.h"
#include "CWnd.h"
#include <commctrl.h>

// Only pointers to it appear here, so the full class is needed just where SetImageList is defined.
class CImageList;

class FRAMEWORK_API CTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // items
    HTREEITEM InsertItem(LPCSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(const TVINSERTSTRUCTA* pInsert);
    // Takes the item's whole subtree with it, so handles to its descendants become invalid too.
    BOOL DeleteItem(HTREEITEM hItem) { return Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(hItem)) != 0; }
    // TVI_ROOT stands for the invisible parent of the top-level items, so deleting it empties the
    // tree.
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    // The caller sets hItem and the mask first, and for text also a buffer and its size.
    BOOL GetItem(TVITEMA* pItem) const { return Send(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(pItem)) != 0; }
    BOOL SetItem(TVITEMA* pItem) { return Send(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(pItem)) != 0; }
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    // Counts items at every level, including those under collapsed parents.
    UINT GetCount() const { return static_cast<UINT>(Send(TVM_GETCOUNT, 0, 0)); }

    // walking
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    // The first top-level item; the other top-level items follow through GetNextSiblingItem. Null
    // for an empty tree.
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    // The first child only. A walk over all children goes on with GetNextSiblingItem until null;
    // when deleting on the way, fetch the next sibling before the item goes.
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
    // The item at the top of the window, which after scrolling need not be the root item.
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
    // Visible here means not hidden under a collapsed parent: the next item may still lie below
    // the window's edge.
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
    HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    // The drop highlight is separate from the caret, so a drag can mark a target without changing
    // the selection.
    HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }

    // selection, expansion, editing
    BOOL Select(HTREEITEM hItem, UINT nCode);
    // Moving the caret sends the selection-change notifications to the parent, so its handlers run
    // before this returns.
    BOOL SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    // Expands collapsed parents and scrolls as needed. FALSE is not a failure: the control answers
    // nonzero only when it scrolled without expanding anything.
    BOOL EnsureVisible(HTREEITEM hItem) { return Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(hItem)) != 0; }
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    CWnd* EditLabel(HTREEITEM hItem);
    CWnd* GetEditControl() const;
    BOOL SortChildrenCB(const TVSORTCB* pSort);
    HIMAGELIST SetImageList(CImageList* pImageList, int nImageListType);
    HIMAGELIST GetImageList(int nImageListType) const;

private:
    // SendMessage returns only after the control has handled the message, so callers may pass
    // pointers to structures on their stack. It is const so that the reading methods can use it;
    // the narrow message call matches the A structures used throughout.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
};
