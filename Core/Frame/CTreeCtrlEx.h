// The tree control of the project tree and the project comparison: several items selected at once
// by Ctrl and Shift clicks and keys, the caret (the focus item) kept apart from the selection, the
// selection changes and clicks reported to the parent as the native notifications are, a font of its
// own for any item (drawn by the view, edited in that font's code page), and the children of chosen
// items kept sorted by their records' order number.
//
// Every item's data is its owner's item record, which starts with four ints: a word, the item's
// kind (3 and 4: screen entries; 0: the project root), a word, and the order number among its
// siblings.
//
// State bit kFocusState stands for "has the caret" in SetItemState and GetItemState; kSelectedState
// is the selection.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "CTreeCtrl.h"

class CPtrList;

struct TreeItemRecordHead
{
    int32_t m_field1 = 0;
    int32_t m_ItemKind = 0;
    int32_t m_field3 = 0;
    int32_t m_SortOrder = 0;
};
static_assert(sizeof(TreeItemRecordHead) == 16, "TreeItemRecordHead: the four ints an item record starts with");

class CTreeCtrlEx : public CTreeCtrl
{
    DECLARE_DYNAMIC(CTreeCtrlEx)
public:
    static constexpr UINT kFocusState = 0x1;
    static constexpr UINT kSelectedState = TVIS_SELECTED;
    static constexpr UINT_PTR kClickOutsideTimer = 1;
    static constexpr UINT_PTR kLabelEditTimer = 2;
    static constexpr UINT kClickOutsideTimerMs = 75;

    // construction
    CTreeCtrlEx() = default;
    ~CTreeCtrlEx() override;
    // A view that is this control's window too: the control takes its window and hands what its own
    // handlers leave to the view's default processing.
    void AttachToHost(CWnd* pHost);
    void DetachFromHost();

    // item states with the caret pseudo-state
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL IsSelected(HTREEITEM hItem) const;

    // the selection, among the visible items (those not inside a collapsed item)
    HTREEITEM GetFirstSelectedItem() const;
    HTREEITEM GetNextSelectedItem(HTREEITEM hItem) const;
    UINT GetSelectedCount() const;
    void GetSelectedList(CPtrList& list) const; // emptied and refilled with the items
    void SelectAll(BOOL bSelect = TRUE);
    void ClearSelectionExcept(BOOL bSelect, HTREEITEM hExcept);
    // Selects the childless items from one to the other (either order); deselectOthers deselects
    // the items before the range and the childless items after it.
    BOOL SelectItems(HTREEITEM hFrom, HTREEITEM hTo, BOOL bDeselectOthers = TRUE);
    BOOL FocusItem(HTREEITEM hItem); // null takes the caret away
    BOOL SetMultiSelect(BOOL bMultiSelect); // the previous value
    BOOL IsMultiSelect() const { return m_bMultiSelect; }
    HTREEITEM GetSelectAnchor() const { return m_hSelectAnchor; }
    // Whether the control is sending a notification of its own (not a native one).
    BOOL IsNotifying() const { return m_bNotifying; }

    // item fonts
    void SetItemFont(HTREEITEM hItem, const LOGFONTA& logFont);
    BOOL GetItemFont(HTREEITEM hItem, LOGFONTA* pLogFont) const;
    // Called by the owning view while it handles TVN_BEGINLABELEDIT and TVN_ENDLABELEDIT: the label
    // is edited in the item's font and its character set's code page.
    void BeginLabelEditFont(HTREEITEM hItem);
    void EndLabelEditFont(NMTVDISPINFOA* pDispInfo);

    // order
    void AddSortedParent(HTREEITEM hItem);
    void SortChildrenByOrder(HTREEITEM hItem);
    // Between these, item changes leave the sorted parents unsorted; the end sorts them once if any
    // item changed (many changes in a row then cost one sort, not one each). They nest.
    void BeginDeferredSort();
    void EndDeferredSort();
    // An item changed by a request that is no item setting (an insertion with its state): the sorted
    // parents are sorted as after a setting, at once or at the end of the deferral.
    void NoteItemChanged();
    static int ItemKindOf(DWORD_PTR itemData);

    HIMAGELIST SetImageList(CImageList* pImageList, int nImageListType)
    {
        return CTreeCtrl::SetImageList(pImageList, nImageListType);
    }

    // overridables
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnSetItemMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsChildOfSortedParent(HTREEITEM hItem) const;
    BOOL SetPlainState(HTREEITEM hItem, UINT nState, UINT nStateMask)
    {
        return CTreeCtrl::SetItemState(hItem, nState, nStateMask);
    }
    BOOL IsPlainSelected(HTREEITEM hItem) const;
    BOOL SendSelectionNotice(UINT code, HTREEITEM hItem, BOOL bSelecting);
    LRESULT SendNotice(UINT code, HTREEITEM hItem);
    LRESULT SendToParent(NMHDR* pHeader);
    BOOL MayJoinSelection(HTREEITEM hClicked) const;
    void OnButtonDown(BOOL bLeft, UINT nFlags, CPoint point);
    void SelectOnClick(HTREEITEM hItem, BOOL bLeft, UINT nFlags);
    void TrackClick(HTREEITEM hItem, BOOL bLeft, UINT nFlags);
    void ClickOutsideItems(BOOL bLeft, UINT nFlags);
    void OnItemCollapsing(HTREEITEM hItem);
    BOOL DeselectChildren(HTREEITEM hParent, HTREEITEM hCaret);
    void InvalidateSelectedLabels();
    void EditCaretLabel();
    static int CALLBACK CompareByOrder(LPARAM first, LPARAM second, LPARAM);
    void SortSortedParents();

    BOOL m_bMultiSelect = TRUE;
    BOOL m_bFocusJustSet = FALSE;
    HTREEITEM m_hSelectAnchor = nullptr;
    BOOL m_bNotifying = TRUE;
    BOOL m_bRectTextOnly = TRUE;
    std::map<HTREEITEM, LOGFONTA> m_itemFonts;
    std::vector<HTREEITEM> m_sortedParents;
    int m_deferredSorts = 0;
    BOOL m_bSortPending = FALSE;
    HTREEITEM m_hEditItem = nullptr;
    HFONT m_hSavedEditFont = nullptr;
    HFONT m_hEditFont = nullptr;
    std::string m_editedText; // the label text handed back in TVN_ENDLABELEDIT, valid until the next edit
    CWnd* m_pHost = nullptr;
};
