// The project tree pane: the open project as a tree of the project node, the base and popup screen
// folders with one node per screen, and the nodes that open the project-wide settings. The pane keeps
// no project data: every refresh asks the project manager again, and every command is carried out by
// the component that owns what it acts on.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "CString.h"
#include "Panes/CPaneTreeView.h"
#include "ProjectTreeNodeKind.h"

class CCmdUI;
class PaneItemRecord;
class ScreenFileRequest;

class CProjectTreeView : public CPaneTreeView
{
    DECLARE_DYNCREATE(CProjectTreeView)
public:
    static constexpr int kProjectLabelLimit = 50;
    static constexpr int kScreenLabelLimit = 45;
    static constexpr int kTitleByteLimit = 40;
    static constexpr int32_t kDefaultNumberLimit = 3000;
    // Posted to itself to start a rejected label edit again once the tree has closed the edit.
    static constexpr UINT kRestartLabelEditMessage = WM_APP + 0x131;

    // construction
    CProjectTreeView() = default;
    ~CProjectTreeView() override;

    // attributes
    HTREEITEM GetRootNode() const { return m_hRoot; }
    HTREEITEM GetBaseFolder() const { return m_hBaseFolder; }
    HTREEITEM GetPopupFolder() const { return m_hPopupFolder; }
    HTREEITEM GetCurrentNode() const { return m_hCurrent; }
    void SetCurrentNode(HTREEITEM hNode) { m_hCurrent = hNode; }
    HTREEITEM FindScreenNode(uint32_t screenKey) const;
    HTREEITEM FindNodeOfKind(ProjectTreeNodeKind kind) const;
    const std::vector<uint32_t>& GetCopiedScreens() const { return m_copiedScreens; }
    BOOL IsDeleteKeyPressed() const { return m_deleteKeyPressed != 0; }
    BOOL IsTagLinkStarted() const { return m_tagLinkStarted != 0; }

    // operations
    // The action of a double click on the node: open a screen, a settings dialog, toggle a folder.
    void OpenNode(HTREEITEM hNode);
    // The context menu of the node at the point (screen coordinates), trimmed and brought up to date,
    // as a menu handle the caller destroys; null where no menu appears. Tracking is the caller's.
    HMENU BuildContextMenu(CPoint screenPoint, BOOL bFromRightClick, HMENU* pPopup);
    // The label check of an edit of the node's label; TRUE when the change was carried out.
    BOOL CheckLabel(HTREEITEM hNode, CString& text);

    // overridables
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;
    // The pane's commands by the series' numbers.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    afx_msg LRESULT OnPaneRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetScreenRecord(WPARAM wParam, LPARAM lParam);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnItemExpanded(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnClick(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnDoubleClick(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnRightClick(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnTreeCustomDraw(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult);
    afx_msg LRESULT OnRestartLabelEdit(WPARAM wParam, LPARAM lParam);
    // commands
    afx_msg void OnOpenCurrent();
    afx_msg void OnSaveProject();
    afx_msg void OnSaveAsTagProject();
    afx_msg void OnRename();
    afx_msg void OnNewScreen();
    afx_msg void OnOpenScreens();
    afx_msg void OnCloseScreens();
    afx_msg void OnSaveScreens();
    afx_msg void OnSaveScreenAs();
    afx_msg void OnDuplicateScreens();
    afx_msg void OnDeleteScreens();
    afx_msg void OnTransferData();
    afx_msg void OnScreenProperties();
    afx_msg void OnShowInStructureDiagram();
    afx_msg void OnCopyScreens();
    afx_msg void OnPasteScreens();
    afx_msg void OnExportScreens(UINT nID);
    afx_msg void OnImportScreens(UINT nID);
    afx_msg void OnExportTextTable();
    afx_msg void OnImportTextTable();
    afx_msg void OnSetScreenAttribute();
    afx_msg void OnTagBrowser();
    afx_msg void OnRefreshAll();
    // enable states
    afx_msg void OnUpdateOpenScreens(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCloseScreens(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSaveScreens(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSaveScreenAs(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDuplicateScreens(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDeleteScreens(CCmdUI* pCmdUI);
    afx_msg void OnUpdateTransferData(CCmdUI* pCmdUI);
    afx_msg void OnUpdateScreenProperties(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowInStructureDiagram(CCmdUI* pCmdUI);
    afx_msg void OnUpdateValidScreenCommand(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePasteScreens(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSetScreenAttribute(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // building and refreshing (CProjectTreeViewNodes.cpp)
    void BuildFixedNodes(const CString& projectName);
    void SynchroniseScreens();
    void UpdateScreenNode(uint32_t key, int32_t kind, int32_t number, const CString& label, const LOGFONTA& treeFont);
    void SetPopupNodeFont(HTREEITEM hNode, uint32_t screenKey, const LOGFONTA& treeFont);
    void RememberLabel(HTREEITEM hNode, const CString& label);
    void OnNodeDeleted(HTREEITEM hNode) override;
    void RefreshSettingsIcons();
    void RefreshScreenIcons();
    void TearDown();

    // mouse, menus and drawing (CProjectTreeViewMouse.cpp)
    void RefreshFolderIcons();
    void SortFolders();
    void ToggleFolder(HTREEITEM hFolder);
    void OpenScreenChecked(uint32_t screenKey);
    void OpenTagBrowser(BOOL bWait);
    void HandOverToStructureDiagram();
    void RemoveDocumentSelection();
    BOOL DrawUnavailableNode(NMTVCUSTOMDRAW* pDraw);
    BOOL IsNodeAvailable(int kind);
    HTREEITEM HitNode(CPoint clientPoint, UINT* pFlags) const;
    HTREEITEM DoubleClickedNode() const;
    void UpdateMenuEntries(HMENU hPopup);

    // commands (CProjectTreeViewCommands.cpp)
    HTREEITEM TakeCaretAsCurrent();
    std::vector<HTREEITEM> SelectedNodes() const;
    BOOL IsScreenNumberValid(HTREEITEM hNode) const;
    BOOL IsScreenOpen(uint32_t screenKey, HWND* pWindow = nullptr) const;
    BOOL FoldersHaveChildren() const;
    void SendScreenList(UINT message, WPARAM wParam, const std::vector<HTREEITEM>& nodes, BOOL bValidOnly);

    // renaming (CProjectTreeViewRename.cpp)
    BOOL CheckScreenLabel(HTREEITEM hNode, const CString& text);
    BOOL CheckProjectLabel(HTREEITEM hNode, CString& text);
    BOOL ApplyScreenChange(const PaneItemRecord& node, ScreenFileRequest& request);

    HTREEITEM m_hRoot = nullptr;
    HTREEITEM m_hBaseFolder = nullptr;
    HTREEITEM m_hPopupFolder = nullptr;
    HTREEITEM m_hCurrent = nullptr;
    int32_t m_deleteKeyPressed = 0;
    int32_t m_tagLinkStarted = 0;
    HWND m_structureDiagramWindow = nullptr;
    // What the pane keeps of a screen's node besides the tree: a request about one item makes the
    // tree control look for it among all its items, so a refresh that asked the tree about every
    // node grew with the square of the screens.
    struct ScreenNode
    {
        HTREEITEM item = nullptr;
        PaneItemRecord* record = nullptr; // the node's item data
        CString label;                    // as last set by the refresh
        int icon = 0;                     // the state icon
    };
    std::map<uint32_t, ScreenNode> m_screenNodes;
    std::vector<uint32_t> m_copiedScreens;
    HTREEITEM m_hEditedNode = nullptr; // the node whose label is being edited
};
