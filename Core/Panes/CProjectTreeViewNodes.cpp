// The project tree's nodes: the fixed nodes built once, the screen nodes kept in step with the
// project manager's screen list on every refresh, and the state icons of both.
#include "Panes/CProjectTreeView.h"

#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CWorkspace.h"
#include "MessageParam.h"
#include "Panes/PaneItemRecord.h"
#include "Panes/PaneLabels.h"
#include "Panes/TreeNodeFonts.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "UiText.h"

#include <set>

namespace
{
constexpr int kIconExpanded = 1;
constexpr int kIconSettings = 6;
constexpr int kIconSettingsMarked = 10;
constexpr int kIconBaseScreen = 3;
constexpr int kIconPopupScreen = 4;
constexpr int kIconBaseMarked = 8;
constexpr int kIconPopupMarked = 9;

// The settings nodes whose icon shows an indicator word of the project settings, in the words' order.
const ProjectTreeNodeKind kIndicatorNodes[][2] = {
    {NodeProjectSettings, NodeProjectNumber}, {NodeAlarmLogSettings, NodeAlarmLogSettings},
    {NodeTrendChannelSettings, NodeTrendChannelSettings}, {NodeRecipeSettings, NodeRecipeSettings},
    {NodeGlobalScript, NodeGlobalScript}, {NodeSlot26Settings, NodeSlot26Settings},
    {NodeMessageFormat, NodeMessageFormat},
};
static_assert(std::size(kIndicatorNodes) == std::tuple_size<decltype(ProjectSettings::m_AddressErrorFlags)>::value,
              "one indicator word per marked settings node");

CString UiText(UINT number)
{
    CString text;
    FetchUiText(number, text);
    return text;
}

int32_t ModelCode()
{
    int32_t model = -1;
    return SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(model)) != 0 ? model : -1;
}

// The model is asked only when one of the series' nodes belongs to one model.
int32_t ModelForNodes(const CorePaneSeries& panes)
{
    for (int32_t index = 0; index < panes.treeNodeCount; ++index)
        if (panes.treeNodes[index].model != 0)
            return ModelCode();
    return 0;
}
} // namespace

HTREEITEM CProjectTreeView::FindScreenNode(uint32_t screenKey) const
{
    auto found = m_screenNodes.find(screenKey);
    return found != m_screenNodes.end() ? found->second.item : nullptr;
}

HTREEITEM CProjectTreeView::FindNodeOfKind(ProjectTreeNodeKind kind) const
{
    if (m_hRoot == nullptr)
        return nullptr;
    if (KindOf(*m_pTreeCtrl, m_hRoot) == kind)
        return m_hRoot;
    for (HTREEITEM child = m_pTreeCtrl->GetChildItem(m_hRoot); child != nullptr;
         child = m_pTreeCtrl->GetNextSiblingItem(child))
        if (KindOf(*m_pTreeCtrl, child) == kind)
            return child;
    return nullptr;
}

void CProjectTreeView::BuildFixedNodes(const CString& projectName)
{
    m_hRoot = InsertNode(TVI_ROOT, projectName, 5, 1, new PaneItemRecord(NodeProject, 0, 0), kIconExpanded);
    if (m_hRoot == nullptr)
        return;
    const CorePaneSeries& panes = CoreSeries().panes;
    const int32_t model = ModelForNodes(panes);
    for (int32_t index = 0; index < panes.treeNodeCount; ++index)
    {
        const TreeNodeRow& fixed = panes.treeNodes[index];
        if (fixed.model != 0 && fixed.model != model)
            continue;
        HTREEITEM node = InsertNode(m_hRoot, UiText(fixed.label), fixed.image, fixed.selectedImage,
                                    new PaneItemRecord(fixed.kind, 0, 0), fixed.stateIcon);
        if (fixed.kind == NodeBaseScreens)
            m_hBaseFolder = node;
        else if (fixed.kind == NodePopupScreens)
            m_hPopupFolder = node;
    }
    m_pTreeCtrl->AddSortedParent(m_hBaseFolder);
    m_pTreeCtrl->AddSortedParent(m_hPopupFolder);
}

LRESULT CProjectTreeView::OnPaneRefresh(WPARAM, LPARAM)
{
    if (m_pTreeCtrl == nullptr)
        return 1;
    CString projectName;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, Ptr(projectName)) == 1)
    {
        if (m_hRoot != nullptr)
            m_pTreeCtrl->SetItemText(m_hRoot, projectName);
        else
            BuildFixedNodes(projectName);
        SetStateIcon(m_hRoot, kIconExpanded);
        m_pTreeCtrl->Expand(m_hRoot, TVE_EXPAND);
        m_pTreeCtrl->BeginDeferredSort();
        SynchroniseScreens();
        m_pTreeCtrl->EndDeferredSort();
        m_hCurrent = m_hRoot;
        m_copiedScreens.clear();
    }
    HWND activeScreen = nullptr;
    if (HWND main = CWorkspace::GetMainWindow())
        ::SendMessageA(main, WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0, Ptr(activeScreen));
    if (activeScreen != nullptr && ::IsWindow(activeScreen))
        ::SetFocus(activeScreen);
    m_pTreeCtrl->BeginDeferredSort();
    RefreshSettingsIcons();
    m_pTreeCtrl->EndDeferredSort();
    return 1;
}

void CProjectTreeView::SynchroniseScreens()
{
    ScreenListRecord list;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_LIST_ALL_SCREENS, 0, Ptr(list));
    const int count = static_cast<int>(list.Entries().GetSize());
    const LOGFONTA treeFont = TreeFontOf(*m_pTreeCtrl);
    std::set<uint32_t> listed;
    for (int i = 0; i < count; ++i)
        if (const auto* entry = reinterpret_cast<const ScreenViewInfo*>(list.Entries().GetAt(i)))
            listed.insert(entry->m_ScreenKey);
    for (auto node = m_screenNodes.begin(); node != m_screenNodes.end();)
    {
        if (listed.count(node->first) != 0)
        {
            ++node;
            continue;
        }
        DeleteNode(node->second.item);
        node = m_screenNodes.erase(node);
    }
    for (int i = 0; i < count; ++i)
    {
        // A screen not yet stored shows too: one just made through New Screen is the user's to find
        // among the others, before any save.
        const auto* entry = reinterpret_cast<const ScreenViewInfo*>(list.Entries().GetAt(i));
        if (entry == nullptr)
            continue;
        CString label;
        if (entry->m_Provisional == 1)
            label = entry->m_Title;
        else
            label.Format("%d %s", static_cast<int>(entry->m_ScreenNumber), static_cast<LPCSTR>(entry->m_Title));
        UpdateScreenNode(entry->m_ScreenKey, static_cast<int32_t>(entry->m_ScreenKind), entry->m_ScreenNumber, label,
                         treeFont);
    }
    if (count == 0)
    {
        DeleteChildren(m_hBaseFolder);
        DeleteChildren(m_hPopupFolder);
        m_screenNodes.clear();
    }
}

// Renumbers and relabels a known screen's node, or appends one under the folder of the screen's kind.
// A known node's item data is written again (which sorts the folders) when its number changed, its
// label when it changed: an unchanged node costs the tree nothing.
void CProjectTreeView::UpdateScreenNode(uint32_t key, int32_t kind, int32_t number, const CString& label,
                                        const LOGFONTA& treeFont)
{
    if (kind != 0 && kind != 1)
        return;
    const bool popup = kind == 1;
    const CString shown = popup ? CString(FirstTitleLine(static_cast<LPCSTR>(label)).c_str()) : label;
    auto found = m_screenNodes.find(key);
    HTREEITEM node = nullptr;
    if (found != m_screenNodes.end())
    {
        ScreenNode& known = found->second;
        node = known.item;
        if (known.record != nullptr && known.record->m_Number != static_cast<int16_t>(number))
        {
            known.record->m_Number = static_cast<int16_t>(number);
            m_pTreeCtrl->SetItemData(node, reinterpret_cast<DWORD_PTR>(known.record));
        }
        if (known.label != shown)
        {
            m_pTreeCtrl->SetItemText(node, shown);
            known.label = shown;
        }
    }
    else
    {
        const int image = popup ? 4 : 3;
        const int icon = popup ? kIconPopupScreen : kIconBaseScreen;
        auto* record = new PaneItemRecord(popup ? NodePopupScreen : NodeBaseScreen, key, static_cast<int16_t>(number));
        node = InsertNode(popup ? m_hPopupFolder : m_hBaseFolder, shown, image, image, record, icon);
        if (node == nullptr)
            return;
        m_screenNodes[key] = ScreenNode{node, record, shown, icon};
    }
    if (popup)
        SetPopupNodeFont(node, key, treeFont);
}

// The tree shows the label an accepted edit gave a screen's node until a refresh replaces it.
void CProjectTreeView::RememberLabel(HTREEITEM hNode, const CString& label)
{
    for (auto& entry : m_screenNodes)
        if (entry.second.item == hNode)
            entry.second.label = label;
}

void CProjectTreeView::SetPopupNodeFont(HTREEITEM hNode, uint32_t screenKey, const LOGFONTA& treeFont)
{
    LOGFONTA titleFont = {};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_TITLE_FONT, screenKey, Ptr(titleFont));
    m_pTreeCtrl->SetItemFont(hNode, WithTitleFace(treeFont, titleFont));
}

void CProjectTreeView::OnNodeDeleted(HTREEITEM hNode)
{
    if (m_hCurrent == hNode)
        m_hCurrent = nullptr;
}

void CProjectTreeView::RefreshSettingsIcons()
{
    ProjectSettings settings;
    if (m_hRoot == nullptr || SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(settings)) != 1)
        return;
    RefreshScreenIcons();
    for (size_t word = 0; word < std::size(kIndicatorNodes); ++word)
    {
        const int icon = settings.m_AddressErrorFlags[word] == 1 ? kIconSettingsMarked : kIconSettings;
        for (ProjectTreeNodeKind kind : kIndicatorNodes[word])
            SetStateIcon(FindNodeOfKind(kind), icon);
    }
}

// A screen is marked when its record reports objects outside the screen or problems found; an icon is
// set only where it changes. One record takes every screen's answer in turn (a record made and freed
// for each of thousands of screens cost as much as the rest of the refresh); the words read are cleared
// before each request, so that a screen the manager does not know reads as unmarked.
void CProjectTreeView::RefreshScreenIcons()
{
    ScreenFileRequest screen;
    ObjectListsRecord& lists = screen.m_ObjectLists;
    for (auto& [key, node] : m_screenNodes)
    {
        lists.m_field1[0] = lists.m_field1[1] = 0;
        lists.m_field3 = 0;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, key, Ptr(screen));
        const bool marked = lists.m_field1[0] != 0 || lists.m_field1[1] != 0 || lists.m_field3 != 0;
        const bool popup = node.record != nullptr && node.record->m_Kind == NodePopupScreen;
        const int icon = marked ? (popup ? kIconPopupMarked : kIconBaseMarked) : (popup ? kIconPopupScreen : kIconBaseScreen);
        if (node.icon == icon)
            continue;
        SetStateIcon(node.item, icon);
        node.icon = icon;
    }
}
