// The project tree's commands and their enable states: each acts on the current node or on the
// selected nodes and is carried out by the project manager, the core or the tag editor's link.
#include "Panes/CProjectTreeView.h"

#include "CCmdUI.h"
#include "CDWordArray.h"
#include "CPtrList.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "CWorkspace.h"
#include "MessageParam.h"
#include "Panes/NamedEvent.h"
#include "Panes/PaneItemRecord.h"
#include "Panes/ProjectTreeCommandIds.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ProjectManagerNumbers.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kBaseScope = 108;
constexpr WPARAM kPopupScope = 109;
constexpr WPARAM kOtherScope = 6;
constexpr WPARAM kOneBaseScreen = 110;
constexpr WPARAM kOnePopupScreen = 111;

LRESULT SendToProjects(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendToProjectManager(message, wParam, lParam);
}

HWND ActiveScreenFrame()
{
    HWND active = nullptr;
    if (HWND main = CWorkspace::GetMainWindow())
        ::SendMessageA(main, WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0, Ptr(active));
    return active;
}

int32_t ScreenCount(WPARAM selector)
{
    int32_t count = 0;
    SendToProjects(WM_PM_GET_SCREEN_COUNT, selector, Ptr(count));
    return count;
}

// The scope a folder or a screen node gives the screen dialogs; 0 for other nodes.
WPARAM ScopeOf(int kind)
{
    switch (kind)
    {
    case NodeBaseScreens:
        return kBaseScope;
    case NodePopupScreens:
        return kPopupScope;
    case NodeBaseScreen:
        return kOneBaseScreen;
    case NodePopupScreen:
        return kOnePopupScreen;
    default:
        return 0;
    }
}
} // namespace

HTREEITEM CProjectTreeView::TakeCaretAsCurrent()
{
    m_hCurrent = m_pTreeCtrl->GetSelectedItem();
    return m_hCurrent;
}

std::vector<HTREEITEM> CProjectTreeView::SelectedNodes() const
{
    CPtrList list;
    m_pTreeCtrl->GetSelectedList(list);
    std::vector<HTREEITEM> nodes;
    for (POSITION position = list.GetHeadPosition(); position != nullptr;)
        nodes.push_back(static_cast<HTREEITEM>(list.GetNext(position)));
    return nodes;
}

// Nodes that are no screen count as valid.
BOOL CProjectTreeView::IsScreenNumberValid(HTREEITEM hNode) const
{
    const PaneItemRecord* record = hNode != nullptr ? PaneItemRecord::Of(m_pTreeCtrl->GetItemData(hNode)) : nullptr;
    if (record == nullptr || !IsScreenNodeKind(record->m_Kind))
        return TRUE;
    int32_t invalid = 0;
    SendToProjects(WM_PM_GET_SCREEN_BIT, record->m_ScreenKey, Ptr(invalid));
    return invalid == 0;
}

BOOL CProjectTreeView::IsScreenOpen(uint32_t screenKey, HWND* pWindow) const
{
    HWND window = nullptr;
    const BOOL open = SendToProjects(WM_PM_ACTIVATE_SCREEN, screenKey, Ptr(window)) == 1;
    if (pWindow != nullptr)
        *pWindow = window;
    return open;
}

BOOL CProjectTreeView::FoldersHaveChildren() const
{
    return (m_hBaseFolder != nullptr && m_pTreeCtrl->GetChildItem(m_hBaseFolder) != nullptr) ||
           (m_hPopupFolder != nullptr && m_pTreeCtrl->GetChildItem(m_hPopupFolder) != nullptr);
}

// A screen list of the nodes for one message: key, number and kind of each (0 for base screens).
void CProjectTreeView::SendScreenList(UINT message, WPARAM wParam, const std::vector<HTREEITEM>& nodes,
                                      BOOL bValidOnly)
{
    ScreenListRecord list;
    std::vector<ScreenViewInfo> entries;
    entries.reserve(nodes.size());
    for (HTREEITEM node : nodes)
    {
        const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(node));
        if (record == nullptr || (bValidOnly && !IsScreenNumberValid(node)))
            continue;
        ScreenViewInfo entry;
        entry.m_ScreenKey = record->m_ScreenKey;
        entry.m_ScreenNumber = static_cast<int16_t>(record->m_Number);
        entry.m_ScreenKind = record->m_Kind == NodeBaseScreen ? 0 : 1;
        entries.push_back(entry);
    }
    for (ScreenViewInfo& entry : entries)
        list.Selection().Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&entry)));
    SendToProjects(message, wParam, Ptr(list));
}

// --- commands

void CProjectTreeView::OnOpenCurrent()
{
    if (m_hCurrent != nullptr)
        OpenNode(m_hCurrent);
}

void CProjectTreeView::OnSaveProject()
{
    SendToProjects(WM_PM_SAVE_PROJECT);
}

void CProjectTreeView::OnSaveAsTagProject()
{
    SendToProjects(WM_PM_SAVE_AS_TAG_PROJECT);
}

void CProjectTreeView::OnRename()
{
    if (m_hCurrent == nullptr)
        return;
    ModifyStyle(0, TVS_EDITLABELS);
    m_pTreeCtrl->EditLabel(m_hCurrent);
}

void CProjectTreeView::OnNewScreen()
{
    if (m_hCurrent == nullptr)
        return;
    const int kind = KindOf(*m_pTreeCtrl, m_hCurrent);
    SendToProjects(WM_PM_NEW_SCREEN, kind == NodePopupScreens || kind == NodePopupScreen ? 1 : 0);
}

void CProjectTreeView::OnOpenScreens()
{
    const std::vector<HTREEITEM> nodes = SelectedNodes();
    for (HTREEITEM node : nodes)
    {
        const int kind = KindOf(*m_pTreeCtrl, node);
        if (IsScreenNodeKind(kind))
            OpenNode(node);
        else
            SendToProjects(WM_PM_OPEN_SCREENS_DIALOG, IsFolderNodeKind(kind) ? ScopeOf(kind) : kOtherScope);
    }
    if (nodes.size() > 1)
        SignalNamedEvent("UpdateDataEvent");
}

void CProjectTreeView::OnCloseScreens()
{
    for (HTREEITEM node : SelectedNodes())
    {
        const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(node));
        if (record == nullptr || ScopeOf(record->m_Kind) == 0)
            continue;
        SendToProjects(WM_PM_CLOSE_SCREENS_DIALOG, ScopeOf(record->m_Kind),
                       IsScreenNodeKind(record->m_Kind) ? record->m_ScreenKey : 0);
    }
}

void CProjectTreeView::OnSaveScreens()
{
    const PaneItemRecord* record = m_hCurrent != nullptr ? PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent)) : nullptr;
    if (record == nullptr || ScopeOf(record->m_Kind) == 0)
        return;
    SendToProjects(WM_PM_SAVE_SCREENS_DIALOG, ScopeOf(record->m_Kind),
                   IsScreenNodeKind(record->m_Kind) ? record->m_ScreenKey : 0);
}

void CProjectTreeView::OnSaveScreenAs()
{
    const PaneItemRecord* record = m_hCurrent != nullptr ? PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent)) : nullptr;
    if (record == nullptr)
        return;
    if (IsScreenNodeKind(record->m_Kind))
    {
        int32_t answer = 0;
        SendToProjects(WM_PM_SAVE_SCREEN_AS_DIALOG, record->m_ScreenKey, Ptr(answer));
    }
    else if (IsFolderNodeKind(record->m_Kind))
    {
        if (HWND active = ActiveScreenFrame())
            ::SendMessageA(active, WM_COMMAND, ID_FRAME_SAVE_SCREEN_AS, 0);
    }
}

void CProjectTreeView::OnDuplicateScreens()
{
    const PaneItemRecord* record = m_hCurrent != nullptr ? PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent)) : nullptr;
    const int kind = record != nullptr ? record->m_Kind : -1;
    if (IsFolderNodeKind(kind) || IsScreenNodeKind(kind))
        SendToProjects(WM_PM_DUPLICATE_SCREENS_DIALOG,
                       kind == NodePopupScreens || kind == NodePopupScreen ? kPopupScope : kBaseScope,
                       static_cast<LPARAM>(record->m_Number));
    else
        SendToProjects(WM_PM_DUPLICATE_SCREENS_DIALOG);
}

void CProjectTreeView::OnDeleteScreens()
{
    if (TakeCaretAsCurrent() == nullptr)
        return;
    const int kind = KindOf(*m_pTreeCtrl, m_hCurrent);
    if (IsFolderNodeKind(kind))
    {
        if (m_pTreeCtrl->GetChildItem(m_hCurrent) != nullptr)
            SendToProjects(WM_PM_DELETE_SCREENS_DIALOG, ScopeOf(kind));
        return;
    }
    if (IsScreenNodeKind(kind))
    {
        SendScreenList(WM_PM_DELETE_SCREENS_DIALOG, kOneBaseScreen, SelectedNodes(), FALSE);
        return;
    }
    // The Delete key on such a node does nothing; the menu command asks while no screen is active.
    if (m_deleteKeyPressed == 0 && ActiveScreenFrame() == nullptr)
        SendToProjects(WM_PM_DELETE_SCREENS_DIALOG);
    m_deleteKeyPressed = 0;
}

void CProjectTreeView::OnTransferData()
{
    if (m_hCurrent != nullptr)
        SendToSlot(SLOT_CORE, WM_CORE_RUN_TRANSFER_COMMAND, m_hCurrent == m_hBaseFolder ? kBaseScope : kPopupScope, 0);
}

void CProjectTreeView::OnScreenProperties()
{
    const PaneItemRecord* record = m_hCurrent != nullptr ? PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent)) : nullptr;
    if (record == nullptr)
        return;
    HWND window = nullptr;
    if (IsScreenOpen(record->m_ScreenKey, &window))
        SendToProjects(WM_PM_SCREEN_LIST_COMMAND, reinterpret_cast<WPARAM>(window), 0);
    else
        SendToProjects(WM_PM_SCREEN_LIST_COMMAND, 0, static_cast<LPARAM>(record->m_ScreenKey));
}

void CProjectTreeView::OnShowInStructureDiagram()
{
    if (TakeCaretAsCurrent() == nullptr || m_pTreeCtrl->GetSelectedCount() == 0)
        return;
    const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent));
    ScreenFileRequest screen;
    SendToProjects(WM_PM_GET_SCREEN_RECORD, record != nullptr ? record->m_ScreenKey : 0, Ptr(screen));
    m_structureDiagramWindow = nullptr;
    SendToSlot(SLOT_CORE, WM_CORE_GET_STRUCTURE_DIAGRAM, 0, Ptr(m_structureDiagramWindow));
    if (m_structureDiagramWindow != nullptr)
        ::BringWindowToTop(m_structureDiagramWindow);
    else
        SendToSlot(SLOT_CORE, WM_CORE_OPEN_STRUCTURE_DIAGRAM, 0, Ptr(screen));
    SendToSlot(SLOT_CORE, WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, Ptr(screen));
}

void CProjectTreeView::OnCopyScreens()
{
    m_copiedScreens.clear();
    for (HTREEITEM node : SelectedNodes())
    {
        const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(node));
        if (record != nullptr && IsScreenNodeKind(record->m_Kind) && IsScreenNumberValid(node))
            m_copiedScreens.push_back(record->m_ScreenKey);
    }
}

void CProjectTreeView::OnPasteScreens()
{
    if (!m_copiedScreens.empty())
        SendToProjects(WM_PM_COPY_SCREEN, reinterpret_cast<WPARAM>(m_copiedScreens.data()),
                       static_cast<LPARAM>(m_copiedScreens.size()));
}

void CProjectTreeView::OnExportScreens(UINT nID)
{
    if (TakeCaretAsCurrent() == nullptr)
        return;
    const WPARAM exportKind = nID == ID_SCREEN_EXPORT_0 ? 0 : nID == ID_SCREEN_EXPORT_1 ? 1 : 2;
    std::vector<HTREEITEM> screens;
    for (HTREEITEM node : SelectedNodes())
        if (IsScreenNodeKind(KindOf(*m_pTreeCtrl, node)))
            screens.push_back(node);
    SendScreenList(WM_PM_EXPORT_SCREEN_LIST, exportKind, screens, TRUE);
}

void CProjectTreeView::OnImportScreens(UINT nID)
{
    const LPARAM importKind = nID == ID_SCREEN_IMPORT_0 ? 0 : nID == ID_SCREEN_IMPORT_1 ? 1 : 2;
    for (HTREEITEM node : SelectedNodes())
    {
        const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(node));
        if (record != nullptr && IsScreenNodeKind(record->m_Kind) && IsScreenNumberValid(node))
            SendToProjects(WM_PM_IMPORT_SCREEN_LIST, record->m_ScreenKey, importKind);
    }
}

void CProjectTreeView::OnExportTextTable()
{
    SendToProjects(WM_PM_EXPORT_TEXT_CSV);
}

void CProjectTreeView::OnImportTextTable()
{
    SendToProjects(WM_PM_IMPORT_TEXT_CSV);
}

void CProjectTreeView::OnSetScreenAttribute()
{
    CDWordArray keys;
    for (HTREEITEM node : SelectedNodes())
        if (const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(node)))
            keys.Add(record->m_ScreenKey);
    SendToProjects(WM_PM_SET_SCREEN_SECURITY_GROUP, 0, Ptr(keys));
}

void CProjectTreeView::OnTagBrowser()
{
    OpenTagBrowser(TRUE);
}

void CProjectTreeView::OnRefreshAll()
{
    SendToProjects(WM_PM_REFRESH_ALL);
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_PACK_TAG_FILES, 0, 0);
}

// --- enable states

void CProjectTreeView::OnUpdateOpenScreens(CCmdUI* pCmdUI)
{
    if (m_hCurrent == nullptr)
        return;
    const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent));
    const int kind = record != nullptr ? record->m_Kind : -1;
    if (kind == NodeBaseScreens)
        pCmdUI->Enable(ScreenCount(PM_COUNT_CLOSED_BASE) != 0);
    else if (kind == NodePopupScreens)
        pCmdUI->Enable(ScreenCount(PM_COUNT_CLOSED_POPUP) != 0);
    else if (IsScreenNodeKind(kind))
        pCmdUI->Enable(!IsScreenOpen(record->m_ScreenKey));
    else
        pCmdUI->Enable(FoldersHaveChildren());
}

void CProjectTreeView::OnUpdateCloseScreens(CCmdUI* pCmdUI)
{
    if (m_hCurrent == nullptr)
        return;
    const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent));
    const int kind = record != nullptr ? record->m_Kind : -1;
    if (kind == NodeBaseScreens)
        pCmdUI->Enable(ScreenCount(PM_COUNT_OPEN_BASE) != 0);
    else if (kind == NodePopupScreens)
        pCmdUI->Enable(ScreenCount(PM_COUNT_OPEN_POPUP) != 0);
    else if (IsScreenNodeKind(kind))
        pCmdUI->Enable(IsScreenOpen(record->m_ScreenKey));
    else
        pCmdUI->Enable(FALSE);
}

void CProjectTreeView::OnUpdateSaveScreens(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ScreenCount(PM_COUNT_OPEN_SCREENS) != 0);
}

void CProjectTreeView::OnUpdateSaveScreenAs(CCmdUI* pCmdUI)
{
    if (m_hCurrent == nullptr)
        return;
    if (m_pTreeCtrl->ItemHasChildren(m_hCurrent))
    {
        pCmdUI->Enable(ActiveScreenFrame() != nullptr);
        return;
    }
    // The flag stays 1 for a key the project manager does not know.
    const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent));
    int32_t library = 1;
    if (record != nullptr)
        SendToProjects(WM_PM_IS_LIBRARY_SCREEN, record->m_ScreenKey, Ptr(library));
    pCmdUI->Enable(library == 0);
}

void CProjectTreeView::OnUpdateDuplicateScreens(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ScreenCount(PM_COUNT_BASE_AND_POPUP) != 0);
}

void CProjectTreeView::OnUpdateDeleteScreens(CCmdUI* pCmdUI)
{
    if (TakeCaretAsCurrent() == nullptr)
        return;
    const int kind = KindOf(*m_pTreeCtrl, m_hCurrent);
    if (IsFolderNodeKind(kind))
        pCmdUI->Enable(m_pTreeCtrl->GetChildItem(m_hCurrent) != nullptr);
    else
        pCmdUI->Enable(FoldersHaveChildren());
}

void CProjectTreeView::OnUpdateTransferData(CCmdUI*) {}

void CProjectTreeView::OnUpdateScreenProperties(CCmdUI* pCmdUI)
{
    const PaneItemRecord* record =
        TakeCaretAsCurrent() != nullptr ? PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent)) : nullptr;
    int32_t kindAndNumber = 0;
    pCmdUI->Enable(record != nullptr &&
                   SendToProjects(WM_PM_GET_SCREEN_NUMBER_AND_KIND, record->m_ScreenKey, Ptr(kindAndNumber)) == 1);
}

void CProjectTreeView::OnUpdateShowInStructureDiagram(CCmdUI* pCmdUI)
{
    if (m_hCurrent == nullptr || m_pTreeCtrl->GetItemData(m_hCurrent) == 0)
        return;
    pCmdUI->Enable(IsScreenNumberValid(m_hCurrent));
}

void CProjectTreeView::OnUpdateValidScreenCommand(CCmdUI* pCmdUI)
{
    if (m_hCurrent != nullptr)
        pCmdUI->Enable(IsScreenNumberValid(m_hCurrent));
}

void CProjectTreeView::OnUpdatePasteScreens(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_copiedScreens.empty());
}

void CProjectTreeView::OnUpdateSetScreenAttribute(CCmdUI* pCmdUI)
{
    int32_t securityOn = 0;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, Ptr(securityOn));
    const PaneItemRecord* record =
        TakeCaretAsCurrent() != nullptr ? PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent)) : nullptr;
    int32_t kindAndNumber = 0;
    pCmdUI->Enable(securityOn != 0 && record != nullptr &&
                   SendToProjects(WM_PM_GET_SCREEN_NUMBER_AND_KIND, record->m_ScreenKey, Ptr(kindAndNumber)) == 1);
}
