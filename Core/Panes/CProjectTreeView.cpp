// The project tree's class, its message map, its creation and tear-down and the answers it gives the
// frame; the nodes, the mouse, the commands and renaming have files of their own.
#include "Panes/CProjectTreeView.h"

#include "CCmdUI.h"
#include "CRuntimeClass.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "MessageParam.h"
#include "Module.h"
#include "Panes/PaneItemRecord.h"
#include "Panes/ProjectTreeCommandIds.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SeriesCommands.h"
#include "ProjectManagerNumbers.h"
#include "SlotTable.h"

namespace
{
constexpr LRESULT kInvalidScreenNumber = 2;
} // namespace

IMPLEMENT_DYNCREATE(CProjectTreeView, CPaneTreeView)

BEGIN_MESSAGE_MAP(CProjectTreeView, CPaneTreeView)
    ON_MESSAGE(WM_CORE_PANE_VIEW_REFRESH, OnPaneRefresh)
    ON_MESSAGE(WM_PROJECT_TREE_GET_SCREEN_RECORD, OnGetScreenRecord)
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_HELP, OnHelp)
    ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
    ON_WM_CONTEXTMENU()
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDEDA, OnItemExpanded)
    ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClick)
    ON_NOTIFY_REFLECT(NM_RCLICK, OnRightClick)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnTreeCustomDraw)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDITA, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDITA, OnEndLabelEdit)
    ON_MESSAGE(kRestartLabelEditMessage, OnRestartLabelEdit)
    ON_COMMAND(ID_TREE_OPEN, OnOpenCurrent)
    ON_COMMAND(ID_TREE_SAVE_PROJECT, OnSaveProject)
    ON_COMMAND(ID_TREE_SAVE_AS_TAG_PROJECT, OnSaveAsTagProject)
    ON_COMMAND(ID_TREE_RENAME, OnRename)
    ON_COMMAND(ID_TREE_NEW_SCREEN, OnNewScreen)
    ON_COMMAND(ID_SCREEN_OPEN, OnOpenScreens)
    ON_COMMAND(ID_TREE_CLOSE_SCREENS, OnCloseScreens)
    ON_COMMAND(ID_TREE_SAVE_SCREENS, OnSaveScreens)
    ON_COMMAND(ID_TREE_SAVE_SCREEN_AS, OnSaveScreenAs)
    ON_COMMAND(ID_TREE_DUPLICATE_SCREENS, OnDuplicateScreens)
    ON_COMMAND(ID_TREE_DELETE_SCREENS, OnDeleteScreens)
    ON_COMMAND(ID_TREE_TRANSFER_DATA, OnTransferData)
    ON_COMMAND(ID_SCREEN_PROPERTIES, OnScreenProperties)
    ON_COMMAND(ID_SCREEN_STRUCTURE_DIAGRAM, OnShowInStructureDiagram)
    ON_COMMAND(ID_TREE_COPY_SCREENS, OnCopyScreens)
    ON_COMMAND(ID_TREE_PASTE_SCREENS, OnPasteScreens)
    ON_COMMAND_ID(ID_SCREEN_EXPORT_0, OnExportScreens)
    ON_COMMAND_ID(ID_SCREEN_EXPORT_1, OnExportScreens)
    ON_COMMAND_ID(ID_SCREEN_EXPORT_2, OnExportScreens)
    ON_COMMAND_ID(ID_SCREEN_IMPORT_0, OnImportScreens)
    ON_COMMAND_ID(ID_SCREEN_IMPORT_1, OnImportScreens)
    ON_COMMAND_ID(ID_SCREEN_IMPORT_2, OnImportScreens)
    ON_COMMAND(ID_TREE_EXPORT_TEXT_TABLE, OnExportTextTable)
    ON_COMMAND(ID_TREE_IMPORT_TEXT_TABLE, OnImportTextTable)
    ON_COMMAND(ID_SCREEN_SET_ATTRIBUTE, OnSetScreenAttribute)
    ON_COMMAND(ID_TREE_TAG_BROWSER, OnTagBrowser)
    ON_COMMAND(ID_TREE_REFRESH_ALL, OnRefreshAll)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_OPEN, OnUpdateOpenScreens)
    ON_UPDATE_COMMAND_UI(ID_TREE_CLOSE_SCREENS, OnUpdateCloseScreens)
    ON_UPDATE_COMMAND_UI(ID_TREE_SAVE_SCREENS, OnUpdateSaveScreens)
    ON_UPDATE_COMMAND_UI(ID_TREE_SAVE_SCREEN_AS, OnUpdateSaveScreenAs)
    ON_UPDATE_COMMAND_UI(ID_TREE_DUPLICATE_SCREENS, OnUpdateDuplicateScreens)
    ON_UPDATE_COMMAND_UI(ID_TREE_DELETE_SCREENS, OnUpdateDeleteScreens)
    ON_UPDATE_COMMAND_UI(ID_TREE_TRANSFER_DATA, OnUpdateTransferData)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_PROPERTIES, OnUpdateScreenProperties)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_STRUCTURE_DIAGRAM, OnUpdateShowInStructureDiagram)
    ON_UPDATE_COMMAND_UI(ID_TREE_COPY_SCREENS, OnUpdateValidScreenCommand)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_EXPORT_0, OnUpdateValidScreenCommand)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_EXPORT_1, OnUpdateValidScreenCommand)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_EXPORT_2, OnUpdateValidScreenCommand)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_IMPORT_0, OnUpdateValidScreenCommand)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_IMPORT_1, OnUpdateValidScreenCommand)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_IMPORT_2, OnUpdateValidScreenCommand)
    ON_UPDATE_COMMAND_UI(ID_TREE_PASTE_SCREENS, OnUpdatePasteScreens)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_SET_ATTRIBUTE, OnUpdateSetScreenAttribute)
END_MESSAGE_MAP()

CProjectTreeView::~CProjectTreeView()
{
    TearDown();
}

BOOL CProjectTreeView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (!RouteSeriesCommand(nID, nCode))
        return FALSE;
    return CPaneTreeView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CProjectTreeView::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CPaneTreeView::PreCreateWindow(cs))
        return FALSE;
    cs.style |= TVS_HASBUTTONS | TVS_EDITLABELS;
    return TRUE;
}

void CProjectTreeView::OnInitialUpdate()
{
    CPaneTreeView::OnInitialUpdate();
    LoadImagesAndKeys(IDB_SEVA_PROJECT_TREE_ICONS, IDR_SEVA_TREE_ACCELERATORS);
}

void CProjectTreeView::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPaneTreeView::OnShowWindow(bShow, nStatus);
    if (bShow)
        TakeHelpContextId();
}

void CProjectTreeView::OnDestroy()
{
    TearDown();
    CPaneTreeView::OnDestroy();
}

LRESULT CProjectTreeView::OnMouseActivate(WPARAM, LPARAM)
{
    return MA_ACTIVATE;
}

// 1128: the record of the screen the tree's current node stands for.
LRESULT CProjectTreeView::OnGetScreenRecord(WPARAM, LPARAM lParam)
{
    if (m_hCurrent == nullptr || m_hCurrent == m_hRoot || m_pTreeCtrl == nullptr)
        return 0;
    const PaneItemRecord* record = PaneItemRecord::Of(m_pTreeCtrl->GetItemData(m_hCurrent));
    const uint32_t key = record != nullptr ? record->m_ScreenKey : 0;
    int32_t invalid = 0;
    SendToProjectManager(WM_PM_GET_SCREEN_BIT, key, Ptr(invalid));
    if (invalid != 0)
        return kInvalidScreenNumber;
    if (key == 0)
        return 0;
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, key, lParam);
}

// Every node goes with its record; the destructor finds nothing left after WM_DESTROY.
void CProjectTreeView::TearDown()
{
    m_copiedScreens.clear();
    if (m_pTreeCtrl == nullptr || m_pTreeCtrl->GetSafeHwnd() == nullptr)
        return;
    if (m_hRoot != nullptr)
        DeleteNode(m_hRoot);
    m_hRoot = m_hBaseFolder = m_hPopupFolder = m_hCurrent = nullptr;
    m_screenNodes.clear();
}
