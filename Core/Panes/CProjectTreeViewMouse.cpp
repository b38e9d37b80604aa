// The project tree's mouse and keyboard: the node a click makes current, what a double click opens for
// each kind of node, the context menus by node kind, the nodes drawn as unavailable, and help.
#include "Panes/CProjectTreeView.h"

#include <windowsx.h>

#include <thread>

#include "CCmdUI.h"
#include "CDocument.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "CWorkspace.h"
#include "MessageParam.h"
#include "MessageBox.h"
#include "Module.h"
#include "Panes/PaneItemRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/CScreenDocBase.h"
#include "ProjectManagerNumbers.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr WPARAM kMessageEditorMode = 28;
constexpr WPARAM kScriptEditorMode = 132;
constexpr DWORD kTagLinkWaitMs = 500;
constexpr const char kInvalidNumberText[] =
    "Can not open the screen because screen number is invalid.\nChange the screen number on Workspace directly first.";

// The menu kind asked of the core for a node kind (right click, context-menu key).
struct MenuKinds
{
    int rightClick;
    int contextKey;
};
MenuKinds MenuKindsOf(int kind)
{
    switch (kind)
    {
    case NodeProject:
        return {107, 107};
    case NodeBaseScreens:
        return {108, 108};
    case NodePopupScreens:
        return {109, 109};
    case NodeBaseScreen:
        return {110, 110};
    case NodePopupScreen:
        return {111, 111};
    case NodePictures:
    case NodeSlot30Item:
    case NodeMessageEditor:
    case NodeScripts:
        return {113, 112};
    case NodeTagBrowser:
        return {197, 112};
    default:
        return {112, 112};
    }
}

// The screen commands an invalid-numbered screen's menu loses, then the positions deleted in turn.
const UINT kInvalidScreenCommands[] = {33018, 33011, 33019, 33012, 33013, 33014, 32883, 32884,
                                       33017, 32881, 32885, 32886, 59422, 32891, 59421};
const UINT kInvalidScreenPositions[] = {4, 3, 0, 5, 4, 3, 2};

// The project-manager dialog a settings node opens.
UINT SettingsDialogOf(int kind)
{
    switch (kind)
    {
    case NodeProjectSettings:
        return WM_PM_PROJECT_SETTINGS_DIALOG;
    case NodeAlarmLogSettings:
        return WM_PM_ALARM_LOG_SETTINGS_DIALOG;
    case NodeTrendChannelSettings:
        return WM_PM_TREND_CHANNEL_SETTINGS_DIALOG;
    case NodeOperationLogSettings:
        return WM_PM_OPERATION_LOG_SETTINGS_DIALOG;
    case NodeProjectNumber:
        return WM_PM_PROJECT_NUMBER_DIALOG;
    case NodePotentiometer:
        return WM_PM_POTENTIOMETER_DIALOG;
    case NodeRecipeSettings:
        return WM_PM_EDIT_RECIPE_SETTINGS;
    case NodeGlobalScript:
        return WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG;
    case NodeMessageFormat:
        return WM_PM_UPDATE_MESSAGES;
    case NodeMovieSettings:
        return WM_PM_MOVIE_SETTINGS_DIALOG;
    default:
        return 0;
    }
}

LRESULT SendToMain(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND main = CWorkspace::GetMainWindow();
    return main != nullptr ? ::SendMessageA(main, message, wParam, lParam) : 0;
}

bool IsTagEditorStarted()
{
    int32_t started = 0;
    SendToSlot(SLOT_HUB, WM_HUB_IS_TAG_EDITOR_STARTED, 0, Ptr(started));
    return started != 0;
}

bool IsFlagOn(int slot, UINT message)
{
    int32_t flag = 0;
    SendToSlot(slot, message, 0, Ptr(flag));
    return flag != 0;
}
} // namespace

HTREEITEM CProjectTreeView::HitNode(CPoint clientPoint, UINT* pFlags) const
{
    UINT flags = 0;
    HTREEITEM hit = m_pTreeCtrl->HitTest(clientPoint, &flags);
    if (pFlags != nullptr)
        *pFlags = flags;
    return hit;
}

void CProjectTreeView::SortFolders()
{
    m_pTreeCtrl->SortChildrenByOrder(m_hBaseFolder);
    m_pTreeCtrl->SortChildrenByOrder(m_hPopupFolder);
}

void CProjectTreeView::ToggleFolder(HTREEITEM hFolder)
{
    m_pTreeCtrl->SortChildrenByOrder(hFolder);
    m_pTreeCtrl->Expand(hFolder, TVE_TOGGLE);
}

// Folders and the project node show the open-folder icon only while expanded with children.
void CProjectTreeView::RefreshFolderIcons()
{
    constexpr int kExpanded = 1;
    constexpr int kCollapsed = 5;
    for (HTREEITEM node : {m_hPopupFolder, m_hBaseFolder, m_hRoot})
    {
        if (node == nullptr)
            continue;
        const bool open = (m_pTreeCtrl->GetItemState(node, TVIS_EXPANDED) & TVIS_EXPANDED) != 0 &&
                          m_pTreeCtrl->GetChildItem(node) != nullptr;
        SetStateIcon(node, open ? kExpanded : kCollapsed);
    }
}

void CProjectTreeView::OnItemExpanded(NMHDR*, LRESULT* pResult)
{
    SortFolders();
    RefreshFolderIcons();
    *pResult = 0;
}

void CProjectTreeView::OnClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_hCurrent = nullptr;
    CPoint point;
    ::GetCursorPos(&point);
    ::ScreenToClient(m_hWnd, &point);
    UINT flags = 0;
    HitNode(point, &flags);
    m_hCurrent = m_pTreeCtrl->GetSelectedItem();
    if (m_hCurrent == nullptr)
        return;
    const int kind = KindOf(*m_pTreeCtrl, m_hCurrent);
    if (flags & TVHT_ONITEMLABEL)
    {
        if (kind == NodeProject || IsScreenNodeKind(kind))
            ModifyStyle(0, TVS_EDITLABELS);
        else
            ModifyStyle(TVS_EDITLABELS, 0);
    }
    if (flags & (TVHT_ONITEMICON | TVHT_ONITEM | TVHT_ONITEMSTATEICON))
    {
        if (kind == NodeProject)
        {
            SortFolders();
            return;
        }
        if (IsFolderNodeKind(kind))
            ToggleFolder(m_hCurrent);
    }
    HandOverToStructureDiagram();
    RefreshFolderIcons();
}

// An open diagram without a current screen of its own is centred on the clicked screen.
void CProjectTreeView::HandOverToStructureDiagram()
{
    ScreenFileRequest diagramScreen;
    SendToSlot(SLOT_CORE, WM_CORE_DIAGRAM_SCREEN_TO_PROJECT, 0, Ptr(diagramScreen));
    const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent));
    if (diagramScreen.m_ScreenKind != -1 || record == nullptr || !IsScreenNodeKind(record->m_Kind) ||
        !IsScreenNumberValid(m_hCurrent))
        return;
    ScreenFileRequest screen;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, record->m_ScreenKey, Ptr(screen)) != 0)
        SendToSlot(SLOT_CORE, WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, Ptr(screen));
}

void CProjectTreeView::OnDoubleClick(NMHDR*, LRESULT* pResult)
{
    if (HTREEITEM node = DoubleClickedNode())
        OpenNode(node);
    *pResult = 0;
}

// The node a double click acts on: the caret node, or in a series that asks for the node under the
// mouse, that node only when the point lies on one (below the last node there is none).
HTREEITEM CProjectTreeView::DoubleClickedNode() const
{
    if (!CoreSeries().panes.treeDoubleClickOnHitNode)
        return m_pTreeCtrl->GetSelectedItem();
    const DWORD position = ::GetMessagePos();
    CPoint point(GET_X_LPARAM(position), GET_Y_LPARAM(position));
    ::ScreenToClient(m_pTreeCtrl->GetSafeHwnd(), &point);
    UINT flags = 0;
    HTREEITEM hit = HitNode(point, &flags);
    return (flags & TVHT_ONITEM) != 0 ? hit : nullptr;
}

void CProjectTreeView::OpenNode(HTREEITEM hNode)
{
    const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(hNode));
    const int kind = record != nullptr ? record->m_Kind : -1;
    if (UINT dialog = SettingsDialogOf(kind))
    {
        SendToProjectManager(dialog, 0, 0);
        return;
    }
    switch (kind)
    {
    case NodeProject:
        m_pTreeCtrl->Expand(hNode, TVE_TOGGLE);
        RefreshFolderIcons();
        break;
    case NodeBaseScreens:
    case NodePopupScreens:
        ToggleFolder(hNode);
        RefreshFolderIcons();
        break;
    case NodeBaseScreen:
    case NodePopupScreen:
        OpenScreenChecked(record->m_ScreenKey);
        break;
    case NodePictures:
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, PIC_CHOOSE_EDITOR_KIND, 0);
        break;
    case NodeSlot30Item:
        SendToSlot(SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, 0, 0);
        break;
    case NodeMessageEditor:
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_MESSAGE, kMessageEditorMode, 0);
        break;
    case NodeScripts:
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_BROWSE, kScriptEditorMode, 0);
        break;
    case NodeSlot26Settings:
        if (SendToSlot(SLOT_USER_MANAGER, WM_SEC_EDIT, 0, 0) != 0)
        {
            SendToMain(WM_CORE_MAIN_NOP_6113, 0, 0);
            SendToMain(WM_CORE_MAIN_NOP_6115, 0, 0);
            if (CDocument* document = GetDocument())
                document->UpdateAllViews(nullptr);
        }
        break;
    case NodeSlot26Option:
        if (IsFlagOn(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE))
            SendToSlot(SLOT_USER_MANAGER, WM_SEC_SETTINGS, 0, 0);
        break;
    case NodeTagBrowser:
        OpenTagBrowser(TRUE);
        break;
    default:
        break;
    }
}

void CProjectTreeView::OpenTagBrowser(BOOL bWait)
{
    if (!IsTagEditorStarted())
        return;
    if (m_tagLinkStarted == 0)
    {
        SendToSlot(SLOT_HUB, WM_HUB_ANNOUNCE_TAG_FILES, 0, 0);
        m_tagLinkStarted = 1;
        if (bWait)
            std::this_thread::sleep_for(std::chrono::milliseconds(kTagLinkWaitMs));
    }
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SHOW_ADDRESS_HELP, DM_ADDRESS_HELP_MODE, 0);
}

void CProjectTreeView::OpenScreenChecked(uint32_t screenKey)
{
    int32_t invalid = 0;
    SendToProjectManager(WM_PM_GET_SCREEN_BIT, screenKey, Ptr(invalid));
    if (invalid == 0)
    {
        SendToProjectManager(WM_PM_OPEN_SCREEN_AND_NOTIFY, screenKey, 0);
        return;
    }
    CString text = kInvalidNumberText;
    if (GetSlotWindow(SLOT_STRING_RESOURCES) != nullptr)
        FetchMessageText(TXT_MSG_TREE_SCREEN_NUMBER_INVALID, text);
    AfxMessageBox(text, MB_OK);
}

// --- context menus

void CProjectTreeView::OnRightClick(NMHDR*, LRESULT* pResult)
{
    CPoint point;
    ::GetCursorPos(&point);
    HMENU popup = nullptr;
    if (HMENU menu = BuildContextMenu(point, TRUE, &popup))
    {
        ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
        ::DestroyMenu(menu);
    }
    *pResult = 0;
}

void CProjectTreeView::OnContextMenu(CWnd*, CPoint point)
{
    HMENU popup = nullptr;
    if (HMENU menu = BuildContextMenu(point, FALSE, &popup))
    {
        ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
        ::DestroyMenu(menu);
    }
}

HMENU CProjectTreeView::BuildContextMenu(CPoint screenPoint, BOOL bFromRightClick, HMENU* pPopup)
{
    CPoint client = screenPoint;
    ::ScreenToClient(m_hWnd, &client);
    UINT flags = 0;
    HTREEITEM hit = HitNode(client, &flags);
    constexpr UINT kOnNode = TVHT_ONITEMBUTTON | TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;
    if (hit == nullptr || (flags & (kOnNode | TVHT_ONITEM)) == 0)
        return nullptr;
    m_hCurrent = hit;
    const int kind = KindOf(*m_pTreeCtrl, hit);
    const MenuKinds kinds = MenuKindsOf(kind);
    int32_t menuId = 0;
    if (SendToSlot(SLOT_CORE, WM_CORE_GET_HELP_CONTEXT, bFromRightClick ? kinds.rightClick : kinds.contextKey,
                   Ptr(menuId)) != 1)
        return nullptr;
    HMENU menu = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(menuId));
    HMENU popup = menu != nullptr ? ::GetSubMenu(menu, 0) : nullptr;
    if (popup == nullptr)
    {
        if (menu != nullptr)
            ::DestroyMenu(menu);
        return nullptr;
    }
    if (IsScreenNodeKind(kind) && !IsScreenNumberValid(hit))
    {
        for (UINT command : kInvalidScreenCommands)
            ::DeleteMenu(popup, command, MF_BYCOMMAND);
        for (UINT position : kInvalidScreenPositions)
            ::DeleteMenu(popup, position, MF_BYPOSITION);
    }
    const bool keepsSecond = (kind >= NodeProjectSettings && kind <= NodeMessageFormat) ||
                             (bFromRightClick && kind == NodeTagBrowser);
    if (kind > NodePopupScreen && !keepsSecond)
        ::DeleteMenu(popup, 1, MF_BYPOSITION);
    UpdateMenuEntries(popup);
    // The right click asks for the menu: a rename that a click on the selected label left waiting would
    // start under it, take its keys and close it.
    ModifyStyle(TVS_EDITLABELS, 0);
    *pPopup = popup;
    return menu;
}

// Each entry shows the enable state its update handler gives; entries without one stay as loaded.
void CProjectTreeView::UpdateMenuEntries(HMENU hPopup)
{
    CCmdUI state;
    state.m_hMenu = hPopup;
    const int count = ::GetMenuItemCount(hPopup);
    for (int index = 0; index < count; ++index)
    {
        const UINT id = ::GetMenuItemID(hPopup, index);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;
        state.m_nID = id;
        state.m_nIndex = static_cast<UINT>(index);
        state.DoUpdate(this, FALSE);
    }
}

// --- keys and mouse before the tree sees them

BOOL CProjectTreeView::PreTranslateMessage(MSG* pMsg)
{
    if (ForwardKeyToLabelEdit(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYDOWN && ::SendMessageA(m_hWnd, TVM_GETEDITCONTROL, 0, 0) == 0)
    {
        if (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN)
            m_hCurrent = m_pTreeCtrl->GetSelectedItem();
        m_deleteKeyPressed = pMsg->wParam == VK_DELETE ? 1 : 0;
    }
    if (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK)
        RemoveDocumentSelection();
    if (TranslateTreeKeys(pMsg))
        return TRUE;
    return CPaneTreeView::PreTranslateMessage(pMsg);
}

// A click in the tree ends the selection in the attached screen, not its objects.
void CProjectTreeView::RemoveDocumentSelection()
{
    auto* document = dynamic_cast<CScreenDocBase*>(GetDocument());
    if (document == nullptr)
        return;
    CObjectGroupList& selection = document->GetSelection();
    bool removed = false;
    for (uint32_t section : {0u, 1u})
        for (int count = section < selection.GetSectionCount() ? selection.GetSectionSize(section) : 0; count > 0; --count)
            removed = selection.RemoveAt(selection.GetSectionStart(section)) != FALSE || removed;
    if (removed)
        document->UpdateAllViews(this);
}

// --- drawing of the nodes whose function may be unavailable

void CProjectTreeView::OnTreeCustomDraw(NMHDR* pHeader, LRESULT* pResult)
{
    CPaneTreeView::OnCustomDraw(pHeader, pResult);
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(pHeader);
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPOSTPAINT)
        DrawUnavailableNode(draw);
}

BOOL CProjectTreeView::IsNodeAvailable(int kind)
{
    switch (kind)
    {
    case NodeSlot26Option:
        return IsFlagOn(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE);
    case NodeTagBrowser:
        return IsTagEditorStarted();
    case NodeSlot30Item:
        return IsFlagOn(SLOT_SOUND_MANAGER, WM_SND_IS_AVAILABLE);
    default:
        return TRUE;
    }
}

BOOL CProjectTreeView::DrawUnavailableNode(NMTVCUSTOMDRAW* pDraw)
{
    auto node = reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec);
    const int kind = KindOf(*m_pTreeCtrl, node);
    if (kind != NodeSlot26Option && kind != NodeTagBrowser && kind != NodeSlot30Item)
        return FALSE;
    CRect label;
    if (!m_pTreeCtrl->GetItemRect(node, &label, TRUE))
        return FALSE;
    HDC hDC = pDraw->nmcd.hdc;
    const CString text = m_pTreeCtrl->GetItemText(node);
    const bool available = IsNodeAvailable(kind) != FALSE;
    const bool highlighted = (m_pTreeCtrl->CTreeCtrl::GetItemState(node, TVIS_SELECTED | TVIS_DROPHILITED) &
                              (TVIS_SELECTED | TVIS_DROPHILITED)) != 0;
    COLORREF previous = ::GetTextColor(hDC);
    if (available && highlighted)
    {
        ::SetBkColor(hDC, ::GetSysColor(COLOR_HIGHLIGHT));
        ::SetTextColor(hDC, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
        ::FillRect(hDC, &label, ::GetSysColorBrush(COLOR_HIGHLIGHT));
        if (kind == NodeTagBrowser && m_tagLinkStarted == 0)
        {
            SendToSlot(SLOT_HUB, WM_HUB_ANNOUNCE_TAG_FILES, 0, 0);
            m_tagLinkStarted = 1;
        }
    }
    else
    {
        ::SetBkColor(hDC, ::GetSysColor(COLOR_WINDOW));
        ::FillRect(hDC, &label, ::GetSysColorBrush(COLOR_WINDOW));
        if (!available)
            ::SetTextColor(hDC, kind == NodeSlot30Item ? RGB(255, 0, 0) : ::GetSysColor(COLOR_GRAYTEXT));
    }
    // At item post-paint the context no longer holds the font the tree drew the item in.
    LOGFONTA nodeFont;
    HFONT ownFont = m_pTreeCtrl->GetItemFont(node, &nodeFont) ? ::CreateFontIndirectA(&nodeFont) : nullptr;
    HFONT font = ownFont != nullptr ? ownFont : reinterpret_cast<HFONT>(m_pTreeCtrl->SendMessage(WM_GETFONT));
    HGDIOBJ previousFont = ::SelectObject(hDC, font != nullptr ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    ::DrawTextA(hDC, text, -1, &label, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
    ::SelectObject(hDC, previousFont);
    if (ownFont != nullptr)
        ::DeleteObject(ownFont);
    ::SetTextColor(hDC, previous);
    return TRUE;
}

LRESULT CProjectTreeView::OnHelp(WPARAM, LPARAM)
{
    HELPINFO help = {};
    help.cbSize = sizeof help;
    help.iContextType = HELPINFO_WINDOW;
    help.iCtrlId = ::GetDlgCtrlID(m_hWnd);
    help.hItemHandle = m_hWnd;
    help.dwContextId = m_helpContextId;
    return SendToSlot(SLOT_HUB, WM_HUB_SHOW_HELP, 1, Ptr(help));
}
