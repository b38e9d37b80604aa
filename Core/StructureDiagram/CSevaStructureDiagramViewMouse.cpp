// The structure diagram view's mouse handling and screen commands: a single click centres the
// diagram on the clicked screen once the double-click time has passed, a double click opens the
// screen, a right click offers the screen menu, whose commands act on the item or the current screen.
#include <commctrl.h>

#include <algorithm>
#include <iterator>

#include "CCmdUI.h"
#include "CListCtrl.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "CDWordArray.h"
#include "Frame/CStructureDiagramTreeCtrl.h"
#include "MessageBox.h"
#include "Module.h"
#include "Records/Screens/ScreenListRecord.h"
#include "Records/Screens/StructureDiagramRecord.h"
#include "ProjectManagerNumbers.h"
#include "SlotTable.h"
#include "StructureDiagram/CSevaStructureDiagramView.h"
#include "StructureDiagram/DiagramEntryKinds.h"
#include "UiText.h"

using namespace DiagramEntryKinds;

namespace
{
// Added to the system's double-click time, in milliseconds, so that the click timer cannot run out
// while a second click could still make a double click. With a system time of 500 the timer waits
// 510.
constexpr UINT kClickDelayExtra = 10;
constexpr WPARAM kBaseScreenMenuKind = 110;
constexpr WPARAM kPopupScreenMenuKind = 111;
// The commands of the panes' screen menu that apply to a screen of the diagram: open, the diagram,
// properties, the security attribute, and the exports and imports.
constexpr UINT kDiagramCommands[] = {33011, 33027, 33017, 32977, 32881, 32886, 32891, 32885, 59422, 59421};
// Exports and imports pair up by their last digit, which is the format TransferFormat returns:
// 32886 and 59422 both give 1.
constexpr UINT kExport0 = 32881, kExport1 = 32886, kExport2 = 32891;
constexpr UINT kImport0 = 32885, kImport1 = 59422, kImport2 = 59421;
const char kInvalidNumberText[] =
    "Can not open the screen because screen number is invalid.\nChange the screen number on Workspace directly first.";
const char kPanelOnlyText[] = "Can not open the screen because screen is present only on Qen Device";

LPARAM Ptr(void* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// The invalid-number flag the project manager reports for a screen; start is what it finds unset.
bool HasValidNumber(uint32_t key, int32_t start)
{
    int32_t flag = start;
    SendToProjectManager(WM_PM_GET_SCREEN_BIT, key, Ptr(&flag));
    return flag == 0;
}

// The message text, or the built-in text when the string resources give none.
void ShowMessage(UINT number, const char* builtIn)
{
    CString text;
    FetchMessageText(number, text);
    if (text.IsEmpty())
        text = builtIn;
    AfxMessageBox(text, MB_OK);
}

// Only the answer 1 makes the returned handle count; any other answer gives null.
// OnUpdateScreenOpen and OnScreenProperties take null to mean that the screen has no editing
// window.
HWND OpenEditingWindow(uint32_t key)
{
    HWND window = nullptr;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ACTIVATE_SCREEN, key, Ptr(&window)) != 1)
        return nullptr;
    return window;
}

// Only the answer itself matters here. The number and kind are received because the request needs
// somewhere to put them, and are then dropped.
bool ScreenExists(uint32_t key)
{
    uint32_t numberAndKind = 0;
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_NUMBER_AND_KIND, key, Ptr(&numberAndKind)) == 1;
}

// The first pair has no case of its own: 32881 and 32885 reach the final return and give 0, as
// would any other command.
int TransferFormat(UINT id)
{
    switch (id)
    {
    case kExport1:
    case kImport1:
        return 1;
    case kExport2:
    case kImport2:
        return 2;
    }
    return 0;
}

// The flags are compared as whole values and not tested bit by bit. TVHT_ONITEM is the combination
// of icon, label and state icon, so it needs its own comparison. Hits on the indent or to the
// right of the text do not count.
bool IsMenuHitFlag(UINT flags)
{
    return flags == TVHT_ONITEMICON || flags == TVHT_ONITEMLABEL || flags == TVHT_ONITEMBUTTON ||
           flags == TVHT_ONITEMSTATEICON || flags == TVHT_ONITEM;
}
} // namespace

// The item data of a tree item is the address of its entry, so the caller gets the stored entry
// itself. Null when the click hit no item, which lets handlers pass m_hitItem without testing it
// first.
StructureDiagramEntry* CSevaStructureDiagramView::TreeEntry(CStructureDiagramTreeCtrl* tree,
                                                            HTREEITEM item) const
{
    if (tree == nullptr || item == nullptr)
        return nullptr;
    return reinterpret_cast<StructureDiagramEntry*>(tree->GetItemData(item));
}

// The current screen is row 0 of its list; an empty list means that there is no current screen.
StructureDiagramEntry* CSevaStructureDiagramView::CurrentEntry() const
{
    if (m_current == nullptr || m_current->GetItemCount() == 0)
        return nullptr;
    return reinterpret_cast<StructureDiagramEntry*>(m_current->GetItemData(0));
}

// The hit item and the hit tree together select the target. Both set means the tree's entry, both
// null means the current screen. A right click on the empty part of a tree sets only the tree, so
// the commands then have no target and do not fall back to the current screen.
StructureDiagramEntry* CSevaStructureDiagramView::CommandTarget() const
{
    if (m_hitItem != nullptr && m_hitTree != nullptr)
        return TreeEntry(m_hitTree, m_hitItem);
    if (m_hitItem == nullptr && m_hitTree == nullptr)
        return CurrentEntry();
    return nullptr;
}

// Stops the timer and drops the hit, after which CommandTarget falls back to the current screen.
// The window test allows a call while the view has no window.
void CSevaStructureDiagramView::ForgetClick()
{
    if (m_hWnd != nullptr)
        ::KillTimer(m_hWnd, kClickTimer);
    m_clickPending = 0;
    m_hasClickedScreen = FALSE;
    m_hitItem = nullptr;
    m_hitTree = nullptr;
}

// Records which tree was clicked, even when no item was hit, and makes a hit item the selected
// one. CommandTarget relies on this pair until the next click.
void CSevaStructureDiagramView::HitTestTree(CStructureDiagramTreeCtrl* tree, UINT* flags)
{
    m_hitTree = tree;
    // The position is that of the message being handled, not where the mouse is by now. The casts
    // to short keep coordinates negative on a monitor left of or above the main one: 0xFFF6
    // becomes -10 and not 65526.
    DWORD position = ::GetMessagePos();
    POINT point = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ::ScreenToClient(tree->GetSafeHwnd(), &point);
    UINT hitFlags = 0;
    m_hitItem = tree->HitTest(CPoint(point), &hitFlags);
    if (flags != nullptr)
        *flags = hitFlags;
    if (m_hitItem != nullptr)
        tree->Select(m_hitItem, TVGN_CARET);
}

// Only records the click and starts the timer; OnTimer sends the request. The flag is cleared
// first, so a click on a group, a placeholder or empty space also cancels a screen clicked just
// before. SetTimer with the same identifier restarts a running timer.
void CSevaStructureDiagramView::OnTreeClick(CStructureDiagramTreeCtrl* tree)
{
    HitTestTree(tree);
    m_hasClickedScreen = FALSE;
    if (StructureDiagramEntry* entry = TreeEntry(tree, m_hitItem))
        if (!IsGroup(*entry) && !IsPlaceholder(*entry))
        {
            m_clickPending = 1;
            // Takes over the request part of the entry, so that OnTimer works from m_clickedScreen
            // and does not need the tree's entry when the time is up.
            m_clickedScreen.ScreenFileRequest::CopyFrom(*entry);
            m_hasClickedScreen = TRUE;
        }
    ::SetTimer(m_hWnd, kClickTimer, ::GetDoubleClickTime() + kClickDelayExtra, nullptr);
    Invalidate(TRUE);
}

void CSevaStructureDiagramView::OnTimer(UINT_PTR nIDEvent)
{
    // Windows timers repeat, so the timer is stopped at its first tick to act once for a click.
    if (nIDEvent != kClickTimer)
        return;
    ::KillTimer(m_hWnd, kClickTimer);
    // Nothing is pending any more, whether the project manager fills the new diagram or not.
    m_clickPending = 0;
    if (!m_hasClickedScreen)
        return;
    // The flag is cleared and a local copy made before the request goes out. The send returns only
    // when the core has handled it, and until then neither depends on what happens to
    // m_clickedScreen.
    m_hasClickedScreen = FALSE;
    ScreenFileRequest screen(m_clickedScreen);
    SendToSlot(SLOT_CORE, WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, Ptr(&screen));
}

// The first click of a double click has already passed through OnTreeClick, so its timer and
// pending state are cancelled first. Otherwise the diagram would also move to the screen being
// opened.
void CSevaStructureDiagramView::OnTreeDoubleClick(CStructureDiagramTreeCtrl* tree)
{
    ::KillTimer(m_hWnd, kClickTimer);
    m_clickPending = 0;
    m_hasClickedScreen = FALSE;
    HitTestTree(tree);
    StructureDiagramEntry* entry = TreeEntry(tree, m_hitItem);
    // The number is tested before anything else, with 0 as the start value, so only a flag that is
    // actually reported stops the opening.
    if (entry != nullptr && !HasValidNumber(entry->m_OwnerKey, 0))
        ShowMessage(TXT_MSG_DIAGRAM_INVALID_SCREEN_NUMBER, kInvalidNumberText);
    else if (entry != nullptr && !IsGroup(*entry))
    {
        // Kinds other than 0 and 1, such as the panel system screens 9 to 13, have no editor and
        // get a message. A placeholder of an editor kind is passed over silently.
        if (!IsEditorScreen(entry->ScreenKind()))
            ShowMessage(TXT_MSG_DIAGRAM_SCREEN_ONLY_ON_PANEL, "");
        else if (!IsPlaceholder(*entry))
            SendToProjectManager(WM_PM_OPEN_SCREEN_AND_NOTIFY, entry->m_OwnerKey, 0);
    }
    Invalidate(TRUE);
}

// Ignored while a click waits for its timer, since that request could change the diagram under an
// open menu. Otherwise the result is set to 1, which tells the tree control to leave out its own
// handling of the right click.
void CSevaStructureDiagramView::OnTreeRightClick(CStructureDiagramTreeCtrl* tree, LRESULT* pResult)
{
    if (m_clickPending != 0)
        return;
    UINT flags = 0;
    HitTestTree(tree, &flags);
    StructureDiagramEntry* entry = TreeEntry(tree, m_hitItem);
    if (entry != nullptr && IsMenuHitFlag(flags) && !IsGroup(*entry))
    {
        // A base screen gets its menu even as a placeholder, a popup screen only when it is not
        // one.
        if (entry->ScreenKind() == kBaseScreen)
            ShowScreenMenu(kBaseScreen);
        else if (entry->ScreenKind() == kPopupScreen && !IsPlaceholder(*entry))
            ShowScreenMenu(kPopupScreen);
    }
    Invalidate(TRUE);
    *pResult = 1;
}

namespace
{
// Removes every command the diagram does not offer, then each separator that would lead, trail or
// follow another.
void KeepDiagramCommands(HMENU popup)
{
    // Runs from the end because deleting an item moves those after it down by one. A separator has
    // the identifier 0 and is kept for the second pass; a submenu reports -1, which is not in the
    // list, so it is removed too.
    for (int index = ::GetMenuItemCount(popup) - 1; index >= 0; --index)
    {
        const UINT id = ::GetMenuItemID(popup, index);
        const bool separator = id == 0;
        if (!separator && std::find(std::begin(kDiagramCommands), std::end(kDiagramCommands), id) ==
                              std::end(kDiagramCommands))
            ::DeleteMenu(popup, static_cast<UINT>(index), MF_BYPOSITION);
    }
    // The count is read again at each step, so the last position follows the deletions. For
    // separator, 33011, separator, separator, the two at the end go one after the other, then the
    // leading one, and 33011 remains.
    for (int index = ::GetMenuItemCount(popup) - 1; index >= 0; --index)
    {
        const bool separator = ::GetMenuItemID(popup, index) == 0;
        const bool last = index == ::GetMenuItemCount(popup) - 1;
        const bool followedBySeparator = !last && ::GetMenuItemID(popup, index + 1) == 0;
        if (separator && (index == 0 || last || followedBySeparator))
            ::DeleteMenu(popup, static_cast<UINT>(index), MF_BYPOSITION);
    }
}
} // namespace

// The screen menu without the commands that do not apply here, each item's state from the view's
// update handlers; the chosen command goes to the view.
void CSevaStructureDiagramView::ShowScreenMenu(int32_t kind)
{
    // Stays 0 when the core gives no answer, and then no menu is shown.
    int32_t menuId = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_HELP_CONTEXT, kind == kBaseScreen ? kBaseScreenMenuKind : kPopupScreenMenuKind,
               Ptr(&menuId));
    HMENU menu = menuId != 0 ? ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(menuId)) : nullptr;
    // The popup belongs to the loaded menu and goes with it, so only the outer menu is destroyed,
    // and not before the popup has been tracked.
    HMENU popup = menu != nullptr ? ::GetSubMenu(menu, 0) : nullptr;
    if (popup == nullptr)
    {
        if (menu != nullptr)
            ::DestroyMenu(menu);
        return;
    }
    KeepDiagramCommands(popup);
    const int count = ::GetMenuItemCount(popup);
    for (int index = 0; index < count; ++index)
    {
        // Each item goes through the view's update handlers. FALSE leaves an item without a
        // handler as it is, where TRUE would disable it. Separators and submenus carry no command
        // and are skipped.
        CCmdUI state;
        state.m_nID = ::GetMenuItemID(popup, index);
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
            continue;
        state.m_nIndex = static_cast<UINT>(index);
        state.m_hMenu = popup;
        state.DoUpdate(this, FALSE);
    }
    DWORD position = ::GetMessagePos();
    // TPM_RETURNCMD returns the choice instead of posting it, so the menu can be destroyed before
    // the command runs. 0 means that the menu was closed without a choice. The handlers then find
    // their target through the hit recorded by the right click.
    const UINT command = static_cast<UINT>(
        ::TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_RETURNCMD, static_cast<short>(LOWORD(position)),
                         static_cast<short>(HIWORD(position)), 0, m_hWnd, nullptr));
    ::DestroyMenu(menu);
    if (command != 0)
        SendMessage(WM_COMMAND, command, 0);
}

void CSevaStructureDiagramView::OnCallersClick(NMHDR*, LRESULT*)
{
    OnTreeClick(m_callers);
}

void CSevaStructureDiagramView::OnCalleesClick(NMHDR*, LRESULT*)
{
    OnTreeClick(m_callees);
}

void CSevaStructureDiagramView::OnCallersDoubleClick(NMHDR*, LRESULT*)
{
    OnTreeDoubleClick(m_callers);
}

void CSevaStructureDiagramView::OnCalleesDoubleClick(NMHDR*, LRESULT*)
{
    OnTreeDoubleClick(m_callees);
}

void CSevaStructureDiagramView::OnCallersRightClick(NMHDR*, LRESULT* pResult)
{
    OnTreeRightClick(m_callers, pResult);
}

void CSevaStructureDiagramView::OnCalleesRightClick(NMHDR*, LRESULT* pResult)
{
    OnTreeRightClick(m_callees, pResult);
}

void CSevaStructureDiagramView::OnCurrentDoubleClick(NMHDR*, LRESULT*)
{
    StructureDiagramEntry* entry = CurrentEntry();
    if (entry == nullptr)
        return;
    if (!HasValidNumber(entry->m_OwnerKey, 0))
        ShowMessage(TXT_MSG_DIAGRAM_INVALID_SCREEN_NUMBER, kInvalidNumberText);
    else if (!IsEditorScreen(entry->ScreenKind()))
        ShowMessage(TXT_MSG_DIAGRAM_SCREEN_ONLY_ON_PANEL, kPanelOnlyText);
    else
        SendToProjectManager(WM_PM_OPEN_SCREEN_AND_NOTIFY, entry->m_OwnerKey, 0);
}

// Clearing the item and the tree together is what directs the menu's commands to the current
// screen; an old hit would otherwise remain their target. A group gets no menu, only its selection
// mark set to row 0.
void CSevaStructureDiagramView::OnCurrentRightClick(NMHDR*, LRESULT* pResult)
{
    m_hitItem = nullptr;
    m_hitTree = nullptr;
    StructureDiagramEntry* entry = CurrentEntry();
    if (entry != nullptr && IsGroup(*entry))
        ::SendMessageA(m_current->GetSafeHwnd(), LVM_SETSELECTIONMARK, 0, 0);
    else if (entry != nullptr && IsEditorScreen(entry->ScreenKind()))
        ShowScreenMenu(entry->ScreenKind());
    Invalidate(TRUE);
    *pResult = 1;
}

void CSevaStructureDiagramView::OnScreenOpen()
{
    StructureDiagramEntry* target = CommandTarget();
    if (target == nullptr)
        return;
    if (!HasValidNumber(target->m_OwnerKey, 0))
        ShowMessage(TXT_MSG_DIAGRAM_INVALID_SCREEN_NUMBER, kInvalidNumberText);
    else
        SendToProjectManager(WM_PM_OPEN_SCREEN_AND_NOTIFY, target->m_OwnerKey, 0);
}

// Open is offered only while the screen has no editing window yet. Without a target the item's
// state is left alone.
void CSevaStructureDiagramView::OnUpdateScreenOpen(CCmdUI* pCmdUI)
{
    if (StructureDiagramEntry* target = CommandTarget())
        pCmdUI->Enable(OpenEditingWindow(target->m_OwnerKey) == nullptr);
}

// An open screen is named by its window in the first parameter. A closed one is named by its key
// in the second, with 0 in the first.
void CSevaStructureDiagramView::OnScreenProperties()
{
    StructureDiagramEntry* target = CommandTarget();
    if (target == nullptr || !IsEditorScreen(target->ScreenKind()))
        return;
    if (HWND window = OpenEditingWindow(target->m_OwnerKey))
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_LIST_COMMAND, reinterpret_cast<WPARAM>(window), 0);
    else
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_LIST_COMMAND, 0, static_cast<LPARAM>(target->m_OwnerKey));
}

void CSevaStructureDiagramView::OnUpdateScreenProperties(CCmdUI* pCmdUI)
{
    if (StructureDiagramEntry* target = CommandTarget())
        pCmdUI->Enable(IsEditorScreen(target->ScreenKind()) && ScreenExists(target->m_OwnerKey));
}

void CSevaStructureDiagramView::OnScreenSetAttribute()
{
    StructureDiagramEntry* target = CommandTarget();
    if (target == nullptr || !IsEditorScreen(target->ScreenKind()))
        return;
    // The request takes a list of keys, so the single screen travels as a list of one.
    CDWordArray keys;
    keys.Add(target->m_OwnerKey);
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_SCREEN_SECURITY_GROUP, 0, Ptr(&keys));
}

void CSevaStructureDiagramView::OnUpdateScreenSetAttribute(CCmdUI* pCmdUI)
{
    int32_t groupsInUse = 0;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, Ptr(&groupsInUse));
    // Without an answer from the user manager the count stays 0 and the command is disabled. The
    // second test finds a hit with only one of item and tree set, such as a click on a tree's
    // empty part. CommandTarget returns null there, and the item would otherwise keep its earlier
    // state.
    if (groupsInUse == 0 || (m_hitItem == nullptr) != (m_hitTree == nullptr))
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    if (StructureDiagramEntry* target = CommandTarget())
        if (IsEditorScreen(target->ScreenKind()))
            pCmdUI->Enable(ScreenExists(target->m_OwnerKey));
}

void CSevaStructureDiagramView::OnScreenExport(UINT id)
{
    StructureDiagramEntry* target = CommandTarget();
    if (target == nullptr)
        return;
    ScreenListRecord list;
    ScreenViewInfo screen;
    if (!HasValidNumber(target->m_OwnerKey, 1))
        return; // a screen the project manager does not know leaves the flag set
    screen.m_ScreenKey = target->m_OwnerKey;
    screen.m_ScreenNumber = target->ScreenNumber();
    // Any kind other than base is passed on as 1.
    screen.m_ScreenKind = target->ScreenKind() != kBaseScreen ? 1 : 0;
    // The same record is both the only entry and the selected one. The list holds its address, so
    // the record has to live until the send returns.
    const auto address = static_cast<DWORD>(reinterpret_cast<uintptr_t>(&screen));
    list.Entries().Add(address);
    list.Selection().Add(address);
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_EXPORT_SCREEN_LIST, static_cast<WPARAM>(TransferFormat(id)), Ptr(&list));
}

void CSevaStructureDiagramView::OnScreenImport(UINT id)
{
    StructureDiagramEntry* target = CommandTarget();
    if (target == nullptr || !IsEditorScreen(target->ScreenKind()) || !HasValidNumber(target->m_OwnerKey, 0))
        return;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IMPORT_SCREEN_LIST, target->m_OwnerKey, TransferFormat(id));
}

// Serves exports and imports alike, with the same conditions that OnScreenImport tests again
// before it sends.
void CSevaStructureDiagramView::OnUpdateScreenTransfer(CCmdUI* pCmdUI)
{
    if (StructureDiagramEntry* target = CommandTarget())
        pCmdUI->Enable(IsEditorScreen(target->ScreenKind()) && HasValidNumber(target->m_OwnerKey, 0));
}
