// The screen list's clicks, context menu and screen commands. A command acts on the selected items
// or on the hit item (the item under the mouse at the last click or context menu); a screen whose
// number is invalid may be listed, deleted, renumbered and shown in the structure diagram, not
// opened, copied or exported.
#include "Panes/CScreenListView.h"

#include "CCmdUI.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "CoreQuestions.h"
#include "Panes/LabelEditKeys.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Module.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenListRecord.h"
#include "Screens/CScreenDocBase.h"
#include "ProjectManagerNumbers.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// Sent with WM_CORE_GET_HELP_CONTEXT in OnContextMenu, where the answer is used as a menu resource
// id. kDeleteChosenScreens has the same value but goes to a different message, so the two are
// independent.
constexpr int kMenuKindScreenList = 110;
// The duplicate dialog's modes, and the scope of a delete of the chosen screens.
constexpr WPARAM kDuplicateBaseScreens = 108;
constexpr WPARAM kDuplicatePopupScreens = 109;
constexpr WPARAM kDeleteChosenScreens = 110;
// Removed for valid and invalid screens alike. The same three ids stand in kRemovedForInvalid too;
// there DeleteMenu finds no such item and changes nothing.
constexpr UINT kAlwaysRemoved[] = {33018, 33012, 33013};
// An invalid screen's menu loses these commands, then the separators and sub-menus left at these
// positions, each counted after the one before was removed.
constexpr UINT kRemovedForInvalid[] = {33018, 33011, 33019, 33012, 33013, 33014, 32883, 32884,
                                       33017, 32881, 32885, 32886, 59422, 32891, 59421};
// Numbering the items left after the command removals from 0: deleting 4, 3 and 0 leaves the
// former items 1, 2, 5, 6, 7, 8 and so on, so 5, 4, 3 and 2 then take out the former 8, 7, 6 and
// 5. A change to the menu resource or to kRemovedForInvalid shifts these positions.
constexpr UINT kRemovedPositionsForInvalid[] = {4, 3, 0, 5, 4, 3, 2};
constexpr char kInvalidNumberText[] =
    "Can not open the screen because screen number is invalid.\nChange the screen number on Workspace directly first.";

struct KindOfCommand
{
    UINT id;
    WPARAM kind;
};
constexpr KindOfCommand kExportKinds[] = {{32881, 0}, {32886, 1}, {32891, 2}};
constexpr KindOfCommand kImportKinds[] = {{32885, 0}, {59422, 1}, {59421, 2}};

// Maps a menu command to the kind number its message carries, for instance 32886 to 1 in
// kExportKinds. An id outside the table gives 0, the same as the first row, so a new command id
// needs a row of its own.
template <size_t N> WPARAM KindOf(const KindOfCommand (&table)[N], UINT id)
{
    for (const KindOfCommand& row : table)
        if (row.id == id)
            return row.kind;
    return 0;
}

// The selection record of the chosen screens: their entries go in its second list and are freed
// with it.
class ChosenScreens
{
public:
    // The record holds the entries as plain integers, so nothing else in this class releases them.
    // The chosen screens must therefore outlive the message that carries their record.
    ~ChosenScreens()
    {
        for (int i = 0; i < m_record.Selection().GetSize(); ++i)
            delete reinterpret_cast<ScreenViewInfo*>(m_record.Selection().GetAt(i));
    }
    void Add(const PaneItemRecord& item)
    {
        auto* entry = new ScreenViewInfo;
        entry->m_ScreenKey = item.m_ScreenKey;
        entry->m_ScreenNumber = item.m_Number;
        // Items carry the pane's own kind values; the entry takes 0 for a base screen and 1 for
        // anything else, the same pair RenameScreen uses.
        entry->m_ScreenKind = item.m_Kind == CScreenListView::kBaseScreenItem ? 0 : 1;
        m_record.Selection().Add(reinterpret_cast<DWORD_PTR>(entry));
    }
    ScreenListRecord& Record() { return m_record; }

private:
    ScreenListRecord m_record;
};
} // namespace

// The bit asked for means "invalid", so the answer is turned round. It starts at 0, and a call
// that writes nothing leaves the screen counted as valid.
BOOL CScreenListView::IsScreenValid(uint32_t screenKey) const
{
    int32_t invalid = 0;
    SendToProjectManager(WM_PM_GET_SCREEN_BIT, screenKey, Ptr(invalid));
    return invalid == 0;
}

// Exactly 1 counts as open. The message writes a frame window, which is dropped here;
// OnScreenProperties sends the same message and uses that frame.
BOOL CScreenListView::IsScreenOpen(uint32_t screenKey) const
{
    HWND frame = nullptr;
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ACTIVATE_SCREEN, screenKey, Ptr(frame)) == 1;
}

// On FALSE the record must not be taken as filled; callers either skip their next message or go on
// with the record as they constructed it.
BOOL CScreenListView::FillScreenRecord(uint32_t screenKey, ScreenFileRequest& record) const
{
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, screenKey, Ptr(record)) != 0;
}

BOOL CScreenListView::HitItemIsValidScreen() const
{
    const PaneItemRecord* record = RecordOf(m_hitItem);
    return record != nullptr && IsScreenValid(record->m_ScreenKey);
}

// The next selected item is looked up after the action has run on the current one, so an action
// that removes items or changes the selection alters the rest of the walk. Items without a record
// are passed over.
template <typename Action> void CScreenListView::ForEachSelectedItem(Action action) const
{
    for (int item = GetListCtrl().GetNextItem(-1, LVNI_SELECTED); item >= 0;
         item = GetListCtrl().GetNextItem(item, LVNI_SELECTED))
        if (const PaneItemRecord* record = RecordOf(item))
            action(item, *record);
}

void CScreenListView::ShowInvalidNumberMessage() const
{
    // The English text is set first so that there is something to show if the fetch leaves the
    // string as it is.
    CString text = kInvalidNumberText;
    FetchMessageText(TXT_MSG_TREE_SCREEN_NUMBER_INVALID, text);
    AfxMessageBox(text, MB_OK);
}

void CScreenListView::OnClick(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    // A click beside the items gives -1. The index stays in m_hitItem for the commands and update
    // handlers that run later.
    m_hitItem = GetListCtrl().HitTest(reinterpret_cast<NMITEMACTIVATE*>(pHeader)->ptAction);
    // This list is static, so it is shared by all instances of the view. It is emptied here and
    // filled from the selection at the end of the handler.
    s_selectedScreens.RemoveAll();
    ScreenFileRequest shown;
    SendToSlot(SLOT_CORE, WM_CORE_DIAGRAM_SCREEN_TO_PROJECT, 0, Ptr(shown));
    const PaneItemRecord* hit = RecordOf(m_hitItem);
    if (shown.m_ScreenKind == -1 && hit != nullptr && IsScreenValid(hit->m_ScreenKey))
    {
        // The diagram is sent a request only after the project manager has filled the record, so a
        // key without a record does not reach it.
        ScreenFileRequest record;
        if (FillScreenRecord(hit->m_ScreenKey, record))
            SendToSlot(SLOT_CORE, WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, Ptr(record));
    }
    ForEachSelectedItem([](int, const PaneItemRecord& record) { s_selectedScreens.Add(record.m_ScreenKey); });
}

void CScreenListView::OnDoubleClick(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const POINT point = reinterpret_cast<NMITEMACTIVATE*>(pHeader)->ptAction;
    const int item = GetListCtrl().HitTest(point);
    // Sent, not posted: OnLButtonDown and the control's own handling finish before the record is
    // read. A sent message does not pass through PreTranslateMessage. The item was hit-tested
    // beforehand and is kept in a local, so m_hitItem is not changed by this handler.
    SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
    const PaneItemRecord* record = RecordOf(item);
    if (record == nullptr)
        return;
    if (!IsScreenValid(record->m_ScreenKey))
        ShowInvalidNumberMessage();
    else
        SendToProjectManager(WM_PM_OPEN_SCREEN_AND_NOTIFY, record->m_ScreenKey, 0);
}

// Answers 0 without a hit item or a place for the record, 2 for a screen with an invalid number,
// and otherwise whatever the project manager returns. lParam is handed on unchanged, so it must
// point to a ScreenFileRequest, as in FillScreenRecord.
LRESULT CScreenListView::OnGetCurrentScreen(WPARAM, LPARAM lParam)
{
    const PaneItemRecord* hit = RecordOf(m_hitItem);
    if (hit == nullptr || lParam == 0)
        return 0;
    if (!IsScreenValid(hit->m_ScreenKey))
        return 2;
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, hit->m_ScreenKey, lParam);
}

void CScreenListView::OnContextMenu(CWnd*, CPoint point)
{
    // The point arrives in screen coordinates, which TrackPopupMenu needs, while the hit test
    // needs client coordinates; hence the copy.
    CPoint client = point;
    ::ScreenToClient(m_hWnd, &client);
    // Set before the menu is built, because the update handlers run by BuildContextMenu read
    // m_hitItem to enable their commands.
    m_hitItem = GetListCtrl().HitTest(client);
    const PaneItemRecord* hit = RecordOf(m_hitItem);
    const BOOL invalidScreen = hit != nullptr && !IsScreenValid(hit->m_ScreenKey);
    int32_t menuId = 0;
    if (SendToSlot(SLOT_CORE, WM_CORE_GET_HELP_CONTEXT, kMenuKindScreenList, Ptr(menuId)) == 0)
        return;
    LPCSTR name = MAKEINTRESOURCEA(menuId);
    HMENU menu = ::LoadMenuA(AfxFindResourceHandle(name, RT_MENU), name);
    if (menu == nullptr)
        return;
    // From here m_contextMenu owns the loaded menu, and DestroyMenu below frees it together with
    // its sub-menus. m_popupMenu is one of those, so it is cleared first and never deleted by
    // itself.
    m_contextMenu.Attach(menu);
    m_popupMenu = ::GetSubMenu(menu, 0);
    if (m_popupMenu != nullptr)
    {
        // The chosen command is posted to this window and handled after the menu is gone, which is
        // why the hit item has to stay set when this function returns.
        BuildContextMenu(m_popupMenu, invalidScreen);
        ::TrackPopupMenu(m_popupMenu, TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
    }
    m_popupMenu = nullptr;
    m_contextMenu.DestroyMenu();
}

void CScreenListView::BuildContextMenu(HMENU popup, BOOL invalidScreen)
{
    // The steps build on one another: the handlers see the full menu, then commands are deleted by
    // id, and last the separators and sub-menus by position. Deleting by position earlier would
    // hit other items.
    RunUpdateHandlers(popup);
    for (UINT id : kAlwaysRemoved)
        ::DeleteMenu(popup, id, MF_BYCOMMAND);
    if (!invalidScreen)
        return;
    for (UINT id : kRemovedForInvalid)
        ::DeleteMenu(popup, id, MF_BYCOMMAND);
    for (UINT position : kRemovedPositionsForInvalid)
        ::DeleteMenu(popup, position, MF_BYPOSITION);
}

// MFC updates popup menus from the frame window, but this menu is owned by the view, so its items
// are updated here by hand.
void CScreenListView::RunUpdateHandlers(HMENU popup)
{
    const int count = ::GetMenuItemCount(popup);
    for (int index = 0; index < count; ++index)
    {
        const UINT id = ::GetMenuItemID(popup, index);
        // GetMenuItemID gives 0 for a separator and -1 for a sub-menu. Commands inside a sub-menu
        // are not updated by this loop.
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;
        CCmdUI state;
        state.m_nID = id;
        state.m_nIndex = static_cast<UINT>(index);
        state.m_hMenu = popup;
        // FALSE keeps a command without a handler in the state the menu resource gave it, instead
        // of disabling it.
        state.DoUpdate(this, FALSE);
    }
}

void CScreenListView::OnOpenScreens()
{
    ForEachSelectedItem(
        [this](int item, const PaneItemRecord& record)
        {
            SendToProjectManager(WM_PM_OPEN_SCREEN_AND_NOTIFY, record.m_ScreenKey, 0);
            GetListCtrl().RedrawItems(item, item);
        });
}

void CScreenListView::OnUpdateOpenScreens(CCmdUI* pCmdUI)
{
    const PaneItemRecord* hit = RecordOf(m_hitItem);
    // The hit item decides, not the selection, though the command itself walks the selection.
    // Whether the screen is open is asked only once its number is known to be valid.
    pCmdUI->Enable(hit != nullptr && IsScreenValid(hit->m_ScreenKey) && !IsScreenOpen(hit->m_ScreenKey));
}

void CScreenListView::OnCloseScreens()
{
    ForEachSelectedItem(
        [this](int item, const PaneItemRecord& record)
        {
            // Every selected screen gets a message of its own, with the scope chosen by its kind
            // and its key as the parameter; a delete sends one message for them all.
            const WPARAM scope =
                record.m_Kind == kBaseScreenItem ? PM_SCOPE_ONE_BASE_SCREEN : PM_SCOPE_ONE_POPUP_SCREEN;
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_SCREENS_DIALOG, scope, record.m_ScreenKey);
            GetListCtrl().RedrawItems(item, item);
        });
}

void CScreenListView::OnUpdateCloseScreens(CCmdUI* pCmdUI)
{
    const PaneItemRecord* hit = RecordOf(m_hitItem);
    pCmdUI->Enable(hit != nullptr && IsScreenOpen(hit->m_ScreenKey));
}

void CScreenListView::OnDuplicateScreens()
{
    const PaneItemRecord* hit = RecordOf(m_hitItem);
    if (hit == nullptr)
        return;
    // No keys are sent, just the mode. The hit item's kind picks it, so a selection mixing base
    // and popup screens opens the dialog for the kind under the mouse.
    const WPARAM mode = hit->m_Kind == kBaseScreenItem ? kDuplicateBaseScreens : kDuplicatePopupScreens;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_DUPLICATE_SCREENS_DIALOG, mode, 0);
}

void CScreenListView::OnDeleteScreens()
{
    // Invalid screens are gathered as well, unlike in OnExportScreens, so that they can be
    // deleted.
    ChosenScreens chosen;
    ForEachSelectedItem([&chosen](int, const PaneItemRecord& record) { chosen.Add(record); });
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_DELETE_SCREENS_DIALOG, kDeleteChosenScreens, Ptr(chosen.Record()));
    // After a delete the old index could name another screen, so the hit item is forgotten
    // whatever the dialog did.
    m_hitItem = -1;
}

void CScreenListView::OnUpdateHitItem(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(RecordOf(m_hitItem) != nullptr);
}

void CScreenListView::OnTransfer()
{
    SendToSlot(SLOT_CORE, WM_CORE_RUN_TRANSFER_COMMAND, 0, 0);
}

// Leaves the command's state alone, so transfer does not depend on a hit item.
void CScreenListView::OnUpdateTransfer(CCmdUI*) {}

void CScreenListView::OnScreenProperties()
{
    const PaneItemRecord* hit = RecordOf(m_hitItem);
    if (hit == nullptr)
        return;
    HWND frame = nullptr;
    // The message takes two forms: the frame in the first parameter for an open screen, or 0 there
    // and the key in the second for a closed one.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ACTIVATE_SCREEN, hit->m_ScreenKey, Ptr(frame)) == 1)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_LIST_COMMAND, reinterpret_cast<WPARAM>(frame), 0);
    else
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_LIST_COMMAND, 0, hit->m_ScreenKey);
}

void CScreenListView::OnCopyScreens()
{
    // Emptied first, so a copy that finds no valid screen also drops the earlier one and disables
    // paste.
    m_copyBuffer.RemoveAll();
    ForEachSelectedItem(
        [this](int, const PaneItemRecord& record)
        {
            if (IsScreenValid(record.m_ScreenKey))
                m_copyBuffer.Add(record.m_ScreenKey);
        });
}

void CScreenListView::OnUpdateValidHitItem(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HitItemIsValidScreen());
}

void CScreenListView::OnPasteScreens()
{
    if (m_copyBuffer.GetSize() == 0)
        return;
    // The message gets the address of the buffer's own data and the count, so the buffer must not
    // change during the call. It is kept afterwards, and the same screens can be pasted again.
    SendToProjectManager(WM_PM_COPY_SCREEN, reinterpret_cast<WPARAM>(m_copyBuffer.GetData()),
               static_cast<LPARAM>(m_copyBuffer.GetSize()));
    SetFocus();
}

void CScreenListView::OnUpdatePasteScreens(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_copyBuffer.GetSize() > 0);
}

void CScreenListView::OnExportScreens(UINT id)
{
    // Invalid screens are left out, and the record is sent even if that leaves it empty. Command
    // 32891 sends kind 2, for example.
    ChosenScreens chosen;
    ForEachSelectedItem(
        [this, &chosen](int, const PaneItemRecord& record)
        {
            if (IsScreenValid(record.m_ScreenKey))
                chosen.Add(record);
        });
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_EXPORT_SCREEN_LIST, KindOf(kExportKinds, id), Ptr(chosen.Record()));
}

void CScreenListView::OnImportScreens(UINT id)
{
    // One message goes out per valid screen, with its key first and the kind second; 59422 sends
    // kind 1, for example.
    ForEachSelectedItem(
        [this, id](int, const PaneItemRecord& record)
        {
            if (IsScreenValid(record.m_ScreenKey))
                SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IMPORT_SCREEN_LIST, record.m_ScreenKey,
                           static_cast<LPARAM>(KindOf(kImportKinds, id)));
        });
}

void CScreenListView::OnScreenAttribute()
{
    // The keys live in this function, so their address is good only for the length of the call.
    CDWordArray keys;
    ForEachSelectedItem([&keys](int, const PaneItemRecord& record) { keys.Add(record.m_ScreenKey); });
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_SCREEN_SECURITY_GROUP, 0, Ptr(keys));
}

void CScreenListView::OnUpdateScreenAttribute(CCmdUI* pCmdUI)
{
    // Starts at 0, so without an answer from the user manager the command is disabled.
    int32_t inUse = 0;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, Ptr(inUse));
    pCmdUI->Enable(inUse != 0 && RecordOf(m_hitItem) != nullptr);
}

void CScreenListView::OnStructureDiagram()
{
    const int focused = GetListCtrl().GetNextItem(-1, LVNI_FOCUSED);
    // The focus can rest on an item while nothing is selected, so the focused item counts only if
    // there is a selection.
    const PaneItemRecord* record = GetListCtrl().GetNextItem(-1, LVNI_SELECTED) >= 0 ? RecordOf(focused) : nullptr;
    ScreenFileRequest screen;
    if (record != nullptr)
        FillScreenRecord(record->m_ScreenKey, screen);
    // The handle was stored by the last run of OnUpdateStructureDiagram and its window may be
    // closed by now, so IsWindow is asked before it is raised.
    if (m_structureDiagramWindow != nullptr && ::IsWindow(m_structureDiagramWindow))
        ::BringWindowToTop(m_structureDiagramWindow);
    else
        SendToSlot(SLOT_CORE, WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, Ptr(screen));
    // Sent to a new and to an already open diagram alike. Without a chosen item the record goes
    // out as it was constructed.
    SendToSlot(SLOT_CORE, WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, Ptr(screen));
}

void CScreenListView::OnUpdateStructureDiagram(CCmdUI* pCmdUI)
{
    // Starts as null, so a call that writes nothing clears the handle kept from an earlier run.
    // OnStructureDiagram relies on this handler having stored it.
    HWND diagram = nullptr;
    SendToSlot(SLOT_CORE, WM_CORE_GET_STRUCTURE_DIAGRAM, 0, Ptr(diagram));
    m_structureDiagramWindow = diagram;
    const PaneItemRecord* hit = RecordOf(m_hitItem);
    pCmdUI->Enable(hit != nullptr && IsScreenValid(hit->m_ScreenKey));
}

// Clicks on the pane empty the active screen's selection (never its objects); while a label is
// edited, its keys go to the edit box, not to the accelerators.
BOOL CScreenListView::PreTranslateMessage(MSG* pMsg)
{
    // Null unless a label is being edited, so at other times the keys go on to the accelerators.
    HWND edit = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETEDITCONTROL, 0, 0));
    if (edit != nullptr && pMsg->message == WM_KEYDOWN)
        return LabelEditKeys::Forward(edit, pMsg);
    // Runs before the control sees the click. Clicks on child windows such as the label's edit box
    // also come through here.
    if (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK)
        EmptyDocumentSelection();
    if (m_accelerators != nullptr && ::TranslateAcceleratorA(m_hWnd, m_accelerators, pMsg) != 0)
        return TRUE;
    return CListView::PreTranslateMessage(pMsg);
}

void CScreenListView::EmptyDocumentSelection()
{
    auto* document = dynamic_cast<CScreenDocBase*>(GetDocument());
    if (document == nullptr)
        return;
    CObjectGroupList& selection = document->GetSelection();
    // With both sections empty there is nothing to clear, and the return spares the other views an
    // update on each click.
    if (selection.GetObjectCountInSection(0) == 0 && selection.GetObjectCountInSection(1) == 0)
        return;
    selection.RemoveAll();
    // Passing this view leaves it out of the update.
    document->UpdateAllViews(this);
}
