/*
 * Adds to the native tree control a multiple selection, delayed label editing, fonts for single
 * items and children kept in a stored order. The selection has no list of its own: it lives in the
 * items' selected state, and the methods read it by walking the visible items. Mouse and key
 * handlers decide what to select and go through SetItemState, which keeps the native caret in step
 * and notifies the parent. The object may borrow a host's window, and default processing then goes
 * through the host.
 */
#include "Frame/CTreeCtrlEx.h"

#include "CPtrList.h"
#include "Frame/CodePageOfCharset.h"

namespace
{
constexpr UINT kNoticeItemMask = TVIF_HANDLE | TVIF_PARAM; // 0x14
constexpr UINT kOutsideItemFlags = TVHT_NOWHERE | TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT;
constexpr int kScreenEntryKinds[] = {3, 4};

BOOL IsScreenEntryKind(int kind)
{
    return kind == kScreenEntryKinds[0] || kind == kScreenEntryKinds[1];
}

UINT CodePageOfFont(const LOGFONTA& font)
{
    UINT codePage = CodePageOfCharset(font.lfCharSet);
    return codePage != 0 ? codePage : CP_ACP;
}

BOOL IsKeyDown(int key)
{
    // The high bit means the key is down, which makes the returned SHORT negative.
    return ::GetKeyState(key) < 0;
}
} // namespace

IMPLEMENT_DYNAMIC(CTreeCtrlEx, CTreeCtrl)

BEGIN_MESSAGE_MAP(CTreeCtrlEx, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_TIMER()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_MESSAGE(TVM_SETITEMA, OnSetItemMessage)
END_MESSAGE_MAP()

CTreeCtrlEx::~CTreeCtrlEx()
{
    if (m_hEditFont != nullptr)
        ::DeleteObject(m_hEditFont);
    // Clears the borrowed window handle before the base destructor runs, which would otherwise
    // destroy a window belonging to the host.
    DetachFromHost();
}

// Only shares the host's handle; the host must have its window by now and stays the owner of it.
void CTreeCtrlEx::AttachToHost(CWnd* pHost)
{
    m_pHost = pHost;
    m_hWnd = pHost->m_hWnd;
}

void CTreeCtrlEx::DetachFromHost()
{
    if (m_pHost == nullptr)
        return;
    m_pHost = nullptr;
    m_hWnd = nullptr; // the window is the view's: it goes with the view
}

// Default() in the handlers ends up here, so for a borrowed window the native processing runs
// through the host's DefWindowProc.
LRESULT CTreeCtrlEx::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pHost != nullptr)
        return m_pHost->DefWindowProc(message, wParam, lParam);
    return CTreeCtrl::DefWindowProc(message, wParam, lParam);
}

// Item data is read as a pointer to a record head. An item without a record gives -1, which
// matches none of the kinds tested here.
int CTreeCtrlEx::ItemKindOf(DWORD_PTR itemData)
{
    const auto* record = reinterpret_cast<const TreeItemRecordHead*>(itemData);
    return record != nullptr ? record->m_ItemKind : -1;
}

// --- states and notices

BOOL CTreeCtrlEx::IsPlainSelected(HTREEITEM hItem) const
{
    return (CTreeCtrl::GetItemState(hItem, kSelectedState) & kSelectedState) != 0;
}

BOOL CTreeCtrlEx::IsSelected(HTREEITEM hItem) const
{
    return hItem != nullptr && IsPlainSelected(hItem);
}

// The focus state is not asked of the control: it is worked out by comparing the item with the
// caret, which the native control reports as its selected item.
UINT CTreeCtrlEx::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    UINT state = CTreeCtrl::GetItemState(hItem, nStateMask & ~kFocusState);
    if ((nStateMask & kFocusState) && hItem != nullptr && hItem == GetSelectedItem())
        state |= kFocusState;
    return state;
}

// In multiple selection, splits a request into a native caret move and a plain change of the
// selected state. The native control ties the two together, so the code puts back the highlight a
// caret move takes away and removes the one it adds unasked. FALSE means that the caret could not
// move or the parent refused the selection change.
BOOL CTreeCtrlEx::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    if (!m_bMultiSelect)
        return CTreeCtrl::SetItemState(hItem, nState, nStateMask);
    // Neither the caret nor the selection (a state icon): nothing of the multiple selection to keep in
    // step, and no need to ask the control for them first.
    if ((nStateMask & (kFocusState | kSelectedState)) == 0)
    {
        if (nStateMask != 0)
            SetPlainState(hItem, nState, nStateMask);
        return TRUE;
    }
    // Read before anything changes, because the native SelectItem calls below alter these states.
    HTREEITEM caret = GetSelectedItem();
    const BOOL isCaret = hItem == caret;
    const BOOL caretSelected = caret != nullptr && IsPlainSelected(caret);
    const BOOL itemSelected = IsPlainSelected(hItem);
    UINT state = nState & ~kFocusState;
    UINT mask = nStateMask & ~kFocusState;

    if ((nStateMask & kFocusState) && (nState & kFocusState))
    {
        // The native caret move deselects the old caret item and selects the new one.
        if (!isCaret && caretSelected)
        {
            // Taking the caret away first and then highlighting the old item again keeps it in the
            // multiple selection when the caret moves on.
            CTreeCtrl::SelectItem(nullptr);
            SetPlainState(caret, kSelectedState, kSelectedState);
            Invalidate(FALSE);
        }
        if (!CTreeCtrl::SelectItem(hItem))
            return FALSE;
        if (mask & kSelectedState)
        {
            // The native move has already selected the item, so nothing is left to do. If the item
            // was the caret but not selected, SelectItem changed nothing and the state must still
            // be set below.
            if ((state & kSelectedState) && (!isCaret || caretSelected))
            {
                state &= ~kSelectedState;
                mask &= ~kSelectedState;
            }
        }
        else if (!itemSelected)
        {
            // Only the focus was asked for, but the native move has also selected the item; this
            // has the selection removed again.
            mask |= kSelectedState;
            state &= ~kSelectedState;
        }
    }
    else if ((nStateMask & kFocusState) && isCaret)
    {
        // Dropping the native caret also drops its highlight, so an item that was selected gets
        // the highlight back below.
        CTreeCtrl::SelectItem(nullptr);
        if (mask & kSelectedState)
        {
            if (state & kSelectedState)
            {
                if (itemSelected)
                    SetPlainState(hItem, kSelectedState, kSelectedState);
                state &= ~kSelectedState;
                mask &= ~kSelectedState;
            }
        }
        else if (itemSelected)
            SetPlainState(hItem, kSelectedState, kSelectedState);
    }

    if (mask == 0)
        return TRUE;
    if (mask & kSelectedState)
    {
        const BOOL selecting = (state & kSelectedState) != 0;
        // The parent is asked before the change and can refuse it with a nonzero answer; it hears
        // of the change only after the state is set.
        if (SendSelectionNotice(TVN_SELCHANGINGA, hItem, selecting) != 0)
            return FALSE;
        SetPlainState(hItem, state & kSelectedState, kSelectedState);
        SendSelectionNotice(TVN_SELCHANGEDA, hItem, selecting);
        mask &= ~kSelectedState;
    }
    if (mask != 0)
        SetPlainState(hItem, state, mask);
    return TRUE;
}

LRESULT CTreeCtrlEx::SendToParent(NMHDR* pHeader)
{
    pHeader->hwndFrom = m_hWnd;
    pHeader->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    // Saved and restored rather than cleared, so a notice sent from within another leaves the flag
    // set until the outer one returns.
    const BOOL wasNotifying = m_bNotifying;
    m_bNotifying = TRUE;
    LRESULT answer = ::SendMessageA(::GetParent(m_hWnd), WM_NOTIFY, pHeader->idFrom, reinterpret_cast<LPARAM>(pHeader));
    m_bNotifying = wasNotifying;
    return answer;
}

BOOL CTreeCtrlEx::SendSelectionNotice(UINT code, HTREEITEM hItem, BOOL bSelecting)
{
    NMTREEVIEWA notice = {};
    notice.hdr.code = code;
    // An item being selected is reported in itemNew, one being deselected in itemOld; the other
    // part stays zero.
    TVITEMA& part = bSelecting ? notice.itemNew : notice.itemOld;
    part.mask = kNoticeItemMask;
    part.hItem = hItem;
    part.lParam = static_cast<LPARAM>(GetItemData(hItem));
    return SendToParent(&notice.hdr) != 0;
}

LRESULT CTreeCtrlEx::SendNotice(UINT code, HTREEITEM hItem)
{
    // Without an item only the bare header is sent, so the receiver has no tree fields to read.
    if (hItem == nullptr)
    {
        NMHDR header = {};
        header.code = code;
        return SendToParent(&header);
    }
    NMTREEVIEWA notice = {};
    notice.hdr.code = code;
    notice.itemNew.mask = kNoticeItemMask;
    notice.itemNew.hItem = hItem;
    notice.itemNew.lParam = static_cast<LPARAM>(GetItemData(hItem));
    return SendToParent(&notice.hdr);
}

// --- the selection

HTREEITEM CTreeCtrlEx::GetFirstSelectedItem() const
{
    // The walk goes through expanded branches only, so a selected item inside a collapsed folder
    // is not found. OnItemCollapsing therefore deselects the children before a folder closes.
    for (HTREEITEM item = GetRootItem(); item != nullptr; item = GetNextVisibleItem(item))
        if (IsPlainSelected(item))
            return item;
    return nullptr;
}

HTREEITEM CTreeCtrlEx::GetNextSelectedItem(HTREEITEM hItem) const
{
    for (HTREEITEM item = GetNextVisibleItem(hItem); item != nullptr; item = GetNextVisibleItem(item))
        if (IsPlainSelected(item))
            return item;
    return nullptr;
}

UINT CTreeCtrlEx::GetSelectedCount() const
{
    UINT count = 0;
    for (HTREEITEM item = GetFirstSelectedItem(); item != nullptr; item = GetNextSelectedItem(item))
        ++count;
    return count;
}

void CTreeCtrlEx::GetSelectedList(CPtrList& list) const
{
    // The caller's list is emptied first and receives the items from top to bottom.
    list.RemoveAll();
    for (HTREEITEM item = GetFirstSelectedItem(); item != nullptr; item = GetNextSelectedItem(item))
        list.AddTail(item);
}

void CTreeCtrlEx::SelectAll(BOOL bSelect)
{
    ClearSelectionExcept(bSelect, nullptr);
}

void CTreeCtrlEx::ClearSelectionExcept(BOOL bSelect, HTREEITEM hExcept)
{
    const UINT wanted = bSelect ? kSelectedState : 0;
    // Touches only items whose state differs from the wanted one, so the parent gets no notices
    // for unchanged items. With bSelect TRUE it selects everything visible but hExcept.
    for (HTREEITEM item = GetRootItem(); item != nullptr; item = GetNextVisibleItem(item))
        if (item != hExcept && (IsPlainSelected(item) ? kSelectedState : 0) != wanted)
            SetItemState(item, wanted, kSelectedState);
}

// Selects the visible items between two ends given in either order. With A to E visible, from D to
// B: the range opens at B, takes D as its end, selects B, C and D and closes. Equal ends make a
// range of one item. Items with children are not newly selected, and without bDeselectOthers the
// items outside the range keep their state.
BOOL CTreeCtrlEx::SelectItems(HTREEITEM hFrom, HTREEITEM hTo, BOOL bDeselectOthers)
{
    enum class Part
    {
        Before,
        Range,
        After
    } part = Part::Before;
    HTREEITEM rangeEnd = nullptr;
    for (HTREEITEM item = GetRootItem(); item != nullptr; item = GetNextVisibleItem(item))
    {
        if (part == Part::Before && (item == hFrom || item == hTo))
        {
            part = Part::Range;
            rangeEnd = item == hFrom ? hTo : hFrom;
        }
        const BOOL selected = IsPlainSelected(item);
        const BOOL childless = !ItemHasChildren(item);
        if (part == Part::Before)
        {
            if (bDeselectOthers && selected)
                SetItemState(item, 0, kSelectedState);
        }
        else if (part == Part::Range)
        {
            if (!selected && childless)
                SetItemState(item, kSelectedState, kSelectedState);
            if (item == rangeEnd)
                part = Part::After;
        }
        else if (bDeselectOthers && selected && childless)
            SetItemState(item, 0, kSelectedState);
    }
    return TRUE;
}

// Null takes the caret away and keeps the highlight of the item that had it; with no caret there
// is nothing to do, and the answer is TRUE.
BOOL CTreeCtrlEx::FocusItem(HTREEITEM hItem)
{
    if (hItem != nullptr)
        return SetItemState(hItem, kFocusState, kFocusState);
    HTREEITEM caret = GetSelectedItem();
    return caret == nullptr || SetItemState(caret, 0, kFocusState);
}

BOOL CTreeCtrlEx::SetMultiSelect(BOOL bMultiSelect)
{
    const BOOL previous = m_bMultiSelect;
    // Switched before the cleanup, so when the mode goes off SetItemState takes its plain native
    // path and sends no notices of its own.
    m_bMultiSelect = bMultiSelect;
    if (!bMultiSelect)
    {
        HTREEITEM caret = GetSelectedItem();
        const BOOL caretSelected = caret != nullptr && IsPlainSelected(caret);
        ClearSelectionExcept(FALSE, caretSelected ? caret : nullptr);
        if (caret != nullptr)
            CTreeCtrl::SelectItem(caret);
    }
    return previous;
}

// --- mouse

BOOL CTreeCtrlEx::MayJoinSelection(HTREEITEM hClicked) const
{
    // Several items are selected together only among the screen entries.
    if (hClicked != nullptr && !IsScreenEntryKind(ItemKindOf(GetItemData(hClicked))))
        return FALSE;
    // A single selected item of another kind blocks the joining; an empty selection blocks
    // nothing.
    for (HTREEITEM item = GetFirstSelectedItem(); item != nullptr; item = GetNextSelectedItem(item))
        if (!IsScreenEntryKind(ItemKindOf(GetItemData(item))))
            return FALSE;
    return TRUE;
}

void CTreeCtrlEx::OnLButtonDown(UINT nFlags, CPoint point)
{
    HTREEITEM caret = GetSelectedItem();
    if (caret != nullptr)
    {
        UINT hitFlags = 0;
        HTREEITEM hit = HitTest(point, &hitFlags);
        // A click that only brought the focus must not start an edit: it goes to the else branch,
        // which clears the flag, so the next click on the same label can.
        if (hit == caret && (hitFlags & TVHT_ONITEMLABEL) && !m_bFocusJustSet)
        {
            if (!ItemHasChildren(caret) || ItemKindOf(GetItemData(caret)) == 0)
            {
                // Returns only once the button is up or the tracking has ended, so the wait starts
                // after the click. With a double-click time of 500 ms the edit begins 600 ms
                // later.
                OnButtonDown(TRUE, nFlags, point);
                // A second click on the caret's label starts editing it, unless a double click comes.
                SetTimer(kLabelEditTimer, ::GetDoubleClickTime() + 100);
                return;
            }
        }
        else
        {
            m_bFocusJustSet = FALSE;
            // A Shift or Ctrl click that would mix kinds is dropped here, without any native
            // handling.
            if ((nFlags & (MK_SHIFT | MK_CONTROL)) && !MayJoinSelection(hit))
                return;
        }
    }
    OnButtonDown(TRUE, nFlags, point);
}

void CTreeCtrlEx::OnRButtonDown(UINT nFlags, CPoint point)
{
    OnButtonDown(FALSE, nFlags, point);
}

void CTreeCtrlEx::OnButtonDown(BOOL bLeft, UINT nFlags, CPoint point)
{
    UINT hitFlags = 0;
    HTREEITEM item = HitTest(point, &hitFlags);
    const BOOL onCheckBox = bLeft && (GetStyle() & TVS_CHECKBOXES) && (hitFlags & TVHT_ONITEMSTATEICON);
    // Expand buttons, check boxes and the single-selection mode are left to the native control.
    if (!m_bMultiSelect || (hitFlags & TVHT_ONITEMBUTTON) || onCheckBox)
    {
        Default();
        return;
    }
    if (item == nullptr || (hitFlags & kOutsideItemFlags))
    {
        ClickOutsideItems(bLeft, nFlags);
        return;
    }
    // The press and the release are handled apart: SelectOnClick acts at once, TrackClick waits
    // for the button to come up and completes the selection.
    SelectOnClick(item, bLeft, nFlags);
    TrackClick(item, bLeft, nFlags);
}

// What the press alone changes. Shift with the left button selects from the anchor to the item,
// and Ctrl added to it keeps the other selected items. A left Ctrl press changes no selection yet,
// since TrackClick toggles on release.
void CTreeCtrlEx::SelectOnClick(HTREEITEM hItem, BOOL bLeft, UINT nFlags)
{
    const BOOL shift = (nFlags & MK_SHIFT) != 0;
    const BOOL control = (nFlags & MK_CONTROL) != 0;
    if (bLeft && shift)
    {
        // Without an anchor the range starts at the caret; the anchor then stays, so further Shift
        // clicks pivot on the same item.
        if (m_hSelectAnchor == nullptr)
            m_hSelectAnchor = GetSelectedItem();
        SelectItems(m_hSelectAnchor, hItem, !control);
        SetItemState(hItem, kFocusState, kFocusState);
        return;
    }
    if (!bLeft && shift)
        return;
    if (!bLeft && control)
    {
        m_hSelectAnchor = hItem;
        return;
    }
    // A press on an item that is already selected keeps the whole group for now; only the release
    // of a plain left click reduces it to that item.
    if (!control && !IsPlainSelected(hItem))
    {
        ClearSelectionExcept(FALSE, hItem);
        SetItemState(hItem, kFocusState | kSelectedState, kFocusState | kSelectedState);
    }
    m_hSelectAnchor = nullptr;
}

void CTreeCtrlEx::TrackClick(HTREEITEM hItem, BOOL bLeft, UINT nFlags)
{
    ::SetCapture(m_hWnd);
    BOOL released = FALSE;
    MSG msg;
    // A private message loop that runs as long as this window has the capture. Losing the capture
    // ends it with released still FALSE, and then neither a selection change nor a click notice
    // follows.
    while (::GetCapture() == m_hWnd)
    {
        // Zero means WM_QUIT, which this loop has taken off the queue; it is posted again so that
        // the outer loop ends too.
        if (!::GetMessageA(&msg, nullptr, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP)
        {
            released = TRUE;
            break;
        }
        if (msg.message == WM_MOUSEMOVE)
            continue; // no drag begins here
        ::DispatchMessageA(&msg);
    }
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!released)
        return;
    if (bLeft && !(nFlags & MK_SHIFT))
    {
        // Ctrl toggles the item and gives it the caret either way: a selected item ends up
        // deselected but focused.
        if (nFlags & MK_CONTROL)
            SetItemState(hItem, (IsPlainSelected(hItem) ? 0 : kSelectedState) | kFocusState,
                         kSelectedState | kFocusState);
        else
        {
            ClearSelectionExcept(FALSE, hItem);
            SetItemState(hItem, kSelectedState | kFocusState, kSelectedState | kFocusState);
        }
    }
    if (::GetFocus() != m_hWnd)
        ::SetFocus(m_hWnd);
    SendNotice(bLeft ? NM_CLICK : NM_RCLICK, hItem);
}

// Handles a press on empty space, an indent or the area right of an item. It tracks the button
// until release, Escape, quit or loss of capture, and clears the selection unless Shift or Ctrl
// was held.
void CTreeCtrlEx::ClickOutsideItems(BOOL bLeft, UINT nFlags)
{
    ::SetFocus(m_hWnd);
    ::SetCapture(m_hWnd);
    SetTimer(kClickOutsideTimer, kClickOutsideTimerMs);
    MSG msg = {};
    BOOL haveLast = FALSE;
    while (::GetCapture() == m_hWnd)
    {
        if (!::GetMessageA(&msg, nullptr, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP)
        {
            haveLast = TRUE;
            break;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
        {
            SelectAll(FALSE);
            haveLast = TRUE;
            break;
        }
        if (msg.message == WM_MOUSEMOVE)
            continue;
        // Timer messages are dispatched only while the cursor is over the client area.
        if (msg.message == WM_TIMER)
        {
            CPoint cursor;
            ::GetCursorPos(&cursor);
            ::ScreenToClient(m_hWnd, &cursor);
            CRect client;
            GetClientRect(&client);
            if (!client.PtInRect(cursor))
                continue;
        }
        ::DispatchMessageA(&msg);
    }
    KillTimer(kClickOutsideTimer);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (!(nFlags & (MK_SHIFT | MK_CONTROL)))
        SelectAll(FALSE);
    if (bLeft)
        SendNotice(NM_CLICK, nullptr);
    // The message that ended the loop was taken off the queue, so it is passed on now, after the
    // capture is released and the selection is settled.
    if (haveLast)
        ::DispatchMessageA(&msg);
}

void CTreeCtrlEx::OnLButtonDblClk(UINT nFlags, CPoint)
{
    // The first click of the pair may have started the wait for a label edit; the double click
    // cancels it. The native handling is not called, so the double click itself expands nothing.
    KillTimer(kLabelEditTimer);
    if (nFlags & (MK_SHIFT | MK_CONTROL))
        return;
    SendNotice(NM_DBLCLK, nullptr);
}

void CTreeCtrlEx::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kLabelEditTimer)
    {
        Default();
        return;
    }
    // One edit per click: the timer ends whether or not the owner's begin-edit handler ends it.
    KillTimer(kLabelEditTimer);
    EditCaretLabel();
}

void CTreeCtrlEx::EditCaretLabel()
{
    HTREEITEM caret = GetSelectedItem();
    if (caret != nullptr)
        EditLabel(caret);
}

// --- focus and keys

void CTreeCtrlEx::InvalidateSelectedLabels()
{
    for (HTREEITEM item = GetFirstSelectedItem(); item != nullptr; item = GetNextSelectedItem(item))
    {
        CRect label;
        if (GetItemRect(item, &label, m_bRectTextOnly))
            ::InvalidateRect(m_hWnd, &label, TRUE);
    }
}

void CTreeCtrlEx::OnSetFocus(CWnd*)
{
    Default();
    // Lets OnLButtonDown recognise the click that brought the focus here.
    m_bFocusJustSet = TRUE;
    // Repaints every selected label, because the highlight depends on the focus and the native
    // control knows only its caret item.
    if (m_bMultiSelect)
        InvalidateSelectedLabels();
}

void CTreeCtrlEx::OnKillFocus(CWnd*)
{
    Default();
    if (m_bMultiSelect)
        InvalidateSelectedLabels();
}

void CTreeCtrlEx::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (!m_bMultiSelect)
    {
        Default();
        return;
    }
    const BOOL shift = IsKeyDown(VK_SHIFT);
    const BOOL control = IsKeyDown(VK_CONTROL);
    const BOOL vertical = nChar == VK_UP || nChar == VK_DOWN;
    HTREEITEM remembered = nullptr;
    if (vertical)
    {
        // Remembered before Default, which can move the caret; the target is counted from here.
        remembered = GetSelectedItem();
        if (m_hSelectAnchor == nullptr)
            m_hSelectAnchor = remembered;
        // A plain arrow key ends the multiple selection: all items are deselected, and the native
        // handling then moves the caret.
        if (!control && !shift)
        {
            m_hSelectAnchor = nullptr;
            SelectAll(FALSE);
        }
    }
    else if (nChar == VK_F2)
        EditCaretLabel();
    Default();
    if (!vertical || !(control || shift) || remembered == nullptr)
        return;
    // At the first or last visible item there is no neighbour, so the target stays put. Shift
    // selects from the anchor to the target: with the anchor on row 3 and the caret on row 5, Down
    // gives rows 3 to 6. Ctrl moves only the caret.
    HTREEITEM next = nChar == VK_UP ? GetPrevVisibleItem(remembered) : GetNextVisibleItem(remembered);
    if (next == nullptr)
        next = remembered;
    if (shift)
        SelectItems(m_hSelectAnchor, next, TRUE);
    else
        FocusItem(next);
}

// --- reflected notices and item changes

BOOL CTreeCtrlEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY)
    {
        auto* notice = reinterpret_cast<NMTREEVIEWA*>(lParam);
        if (notice->hdr.code == TVN_ITEMEXPANDINGA && m_bMultiSelect &&
            ((notice->action & TVE_COLLAPSE) || notice->action == TVE_COLLAPSERESET))
            OnItemCollapsing(notice->itemNew.hItem);
        else if (notice->hdr.code == TVN_DELETEITEMA)
            m_itemFonts.erase(notice->itemOld.hItem);
        // The parent hears these as well.
        if (notice->hdr.code == TVN_ITEMEXPANDINGA || notice->hdr.code == TVN_DELETEITEMA)
            return FALSE;
    }
    return CTreeCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

// Deselects the children and, through expanded ones, their descendants. The answer tells whether
// the caret was found among them.
BOOL CTreeCtrlEx::DeselectChildren(HTREEITEM hParent, HTREEITEM hCaret)
{
    BOOL caretInside = FALSE;
    for (HTREEITEM child = GetChildItem(hParent); child != nullptr; child = GetNextSiblingItem(child))
    {
        if (IsPlainSelected(child))
            SetItemState(child, 0, kSelectedState);
        caretInside |= child == hCaret;
        if (CTreeCtrl::GetItemState(child, TVIS_EXPANDED) & TVIS_EXPANDED)
            caretInside |= DeselectChildren(child, hCaret);
    }
    return caretInside;
}

void CTreeCtrlEx::OnItemCollapsing(HTREEITEM hItem)
{
    HTREEITEM caret = GetSelectedItem();
    // Must run before the native collapse, while the items are still within reach of the visible
    // walk.
    const BOOL caretInside = DeselectChildren(hItem, caret);
    // The native collapse would move the caret, and with it the selection, onto the folder.
    if (caretInside && !IsPlainSelected(hItem))
        CTreeCtrl::SelectItem(nullptr);
}

// The order of a sorted parent's children is read from their own records alone: a change of any
// other item (a settings node's icon, say) cannot move them, and a sort of thousands is left out.
LRESULT CTreeCtrlEx::OnSetItemMessage(WPARAM, LPARAM lParam)
{
    // The change is applied first, so the sort that may follow sees the item's new data.
    LRESULT result = Default();
    const auto* item = reinterpret_cast<const TVITEMA*>(lParam);
    if (item == nullptr || IsChildOfSortedParent(item->hItem))
        NoteItemChanged();
    return result;
}

BOOL CTreeCtrlEx::IsChildOfSortedParent(HTREEITEM hItem) const
{
    if (m_sortedParents.empty())
        return FALSE;
    const HTREEITEM parent = GetParentItem(hItem);
    for (HTREEITEM sorted : m_sortedParents)
        if (sorted == parent)
            return TRUE;
    return FALSE;
}

void CTreeCtrlEx::NoteItemChanged()
{
    // While a deferral is open, changes only set a flag, so many of them cost a single sort.
    if (m_deferredSorts > 0)
        m_bSortPending = TRUE;
    else
        SortSortedParents();
}

void CTreeCtrlEx::SortSortedParents()
{
    for (HTREEITEM parent : m_sortedParents)
        SortChildrenByOrder(parent);
}

void CTreeCtrlEx::BeginDeferredSort()
{
    ++m_deferredSorts;
}

void CTreeCtrlEx::EndDeferredSort()
{
    // Deferrals nest: after two Begin calls and any number of changes, the first End does nothing
    // and the second sorts once. An End without a Begin is ignored.
    if (m_deferredSorts > 0 && --m_deferredSorts == 0 && m_bSortPending)
    {
        m_bSortPending = FALSE;
        SortSortedParents();
    }
}

void CTreeCtrlEx::AddSortedParent(HTREEITEM hItem)
{
    // A parent already in the list is not added twice, so it is sorted once per pass.
    for (HTREEITEM parent : m_sortedParents)
        if (parent == hItem)
            return;
    m_sortedParents.push_back(hItem);
}

int CALLBACK CTreeCtrlEx::CompareByOrder(LPARAM first, LPARAM second, LPARAM)
{
    const auto* a = reinterpret_cast<const TreeItemRecordHead*>(first);
    const auto* b = reinterpret_cast<const TreeItemRecordHead*>(second);
    if (a == nullptr || b == nullptr)
        return 0;
    // The lower order comes first: 10 against 30 gives -20. An item without a record counts as
    // equal to any other.
    return a->m_SortOrder - b->m_SortOrder;
}

void CTreeCtrlEx::SortChildrenByOrder(HTREEITEM hItem)
{
    TVSORTCB sort = {};
    sort.hParent = hItem;
    sort.lpfnCompare = &CompareByOrder;
    SortChildrenCB(&sort);
}

// --- fonts and label editing

void CTreeCtrlEx::SetItemFont(HTREEITEM hItem, const LOGFONTA& logFont)
{
    // Keyed by the item's handle. OnChildNotify erases the entry when the item is deleted, so a
    // later item that gets the same handle does not inherit the font.
    m_itemFonts[hItem] = logFont;
}

BOOL CTreeCtrlEx::GetItemFont(HTREEITEM hItem, LOGFONTA* pLogFont) const
{
    auto found = m_itemFonts.find(hItem);
    if (found == m_itemFonts.end())
        return FALSE;
    // A null pointer is allowed and merely asks whether the item has a font of its own.
    if (pLogFont != nullptr)
        *pLogFont = found->second;
    return TRUE;
}

void CTreeCtrlEx::BeginLabelEditFont(HTREEITEM hItem)
{
    // The edit is open now, so a click still waiting must not start another.
    KillTimer(kLabelEditTimer);
    LOGFONTA font;
    HWND edit = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, TVM_GETEDITCONTROL, 0, 0));
    // An item without its own font keeps the native edit field as it is, and m_hEditItem stays
    // unset.
    if (!GetItemFont(hItem, &font) || edit == nullptr)
        return;
    if (m_hEditFont != nullptr)
        ::DeleteObject(m_hEditFont);
    m_hEditFont = ::CreateFontIndirectA(&font);
    m_hSavedEditFont = reinterpret_cast<HFONT>(::SendMessageA(edit, WM_GETFONT, 0, 0));
    ::SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_hEditFont), TRUE);
    CString text = GetItemText(hItem);
    const UINT codePage = CodePageOfFont(font);
    // The item's text is held as bytes in the code page of its font, so it is converted to Unicode
    // before the edit field shows it. With -1 the length includes the terminator; a failed
    // conversion gives 0, and the text is then empty.
    int length = ::MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    std::wstring wide(length > 0 ? length : 1, L'\0');
    ::MultiByteToWideChar(codePage, 0, text, -1, &wide[0], length);
    ::SetWindowTextW(edit, wide.c_str());
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    ::SendMessageA(edit, EM_SCROLLCARET, 0, 0);
    m_hEditItem = hItem;
}

void CTreeCtrlEx::EndLabelEditFont(NMTVDISPINFOA* pDispInfo)
{
    LOGFONTA font;
    HWND edit = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, TVM_GETEDITCONTROL, 0, 0));
    // m_hEditItem is set only when BeginLabelEditFont changed the edit field, so other edits pass
    // through untouched.
    if (m_hEditItem != nullptr && GetItemFont(m_hEditItem, &font) && edit != nullptr)
    {
        int length = ::GetWindowTextLengthW(edit);
        std::wstring wide(length + 1, L'\0');
        ::GetWindowTextW(edit, &wide[0], length + 1);
        const UINT codePage = CodePageOfFont(font);
        // The way back: the first call gives the size in bytes with the terminator, the second
        // fills the buffer. A character may need more than one byte, so the count can exceed that
        // of the typed characters.
        int bytes = ::WideCharToMultiByte(codePage, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
        m_editedText.assign(bytes > 0 ? bytes : 1, '\0');
        ::WideCharToMultiByte(codePage, 0, wide.c_str(), -1, &m_editedText[0], bytes, nullptr, nullptr);
        // The converted text may be longer than the notice's buffer: the notice points to the
        // control's own copy instead of being written into. A cancelled edit stays cancelled.
        if (pDispInfo != nullptr && pDispInfo->item.pszText != nullptr)
        {
            pDispInfo->item.pszText = &m_editedText[0];
            pDispInfo->item.cchTextMax = static_cast<int>(m_editedText.size());
        }
        ::SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_hSavedEditFont), TRUE);
        ::DeleteObject(m_hEditFont);
        // The edit field got its former font back before the deletion, as it must not go on using
        // a deleted one. With null here neither the next edit nor the destructor deletes the font
        // again.
        m_hEditFont = nullptr;
        m_hSavedEditFont = nullptr;
    }
    m_hEditItem = nullptr;
}
