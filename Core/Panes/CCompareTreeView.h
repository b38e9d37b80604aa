// The compare tree pane: the result of comparing the project's screens with another project's, as a
// project node, a folder of base screens, a folder of popup screens and the system settings node, each screen
// marked and coloured by its comparison state. The pane only shows; the comparison is made elsewhere
// and arrives with the refresh.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Panes/CPaneTreeView.h"

class ObjectFileComparison;

class CCompareTreeView : public CPaneTreeView
{
    DECLARE_DYNCREATE(CCompareTreeView)
public:
    static constexpr COLORREF kSystemSettingsDifferColour = RGB(255, 0, 0);
    static constexpr int32_t kSystemSettingsDifferIcon = 12;

    // construction
    CCompareTreeView() = default;
    ~CCompareTreeView() override;

    // attributes
    HTREEITEM GetRootNode() const { return m_hRoot; }
    HTREEITEM GetBaseFolder() const { return m_hBaseFolder; }
    HTREEITEM GetPopupFolder() const { return m_hPopupFolder; }
    HTREEITEM GetSystemSettingsNode() const { return m_hSystemSettings; }
    HTREEITEM GetCurrentNode() const { return m_hCurrent; }
    HTREEITEM FindEntryNode(uint32_t key) const;
    BOOL DoSystemSettingsDiffer() const { return m_systemSettingsDiffer != 0; }
    // The colour the label of a screen node is drawn in; FALSE when it keeps the tree's text colour.
    BOOL GetLabelColour(HTREEITEM hNode, COLORREF& colour) const;

    // overridables
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;

protected:
    afx_msg LRESULT OnPaneRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClick(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnDoubleClick(NMHDR* pHeader, LRESULT* pResult);
    afx_msg void OnTreeCustomDraw(NMHDR* pHeader, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void BuildFixedNodes(const CString& projectName);
    void FillFromList(const ObjectFileComparison& list);
    void UpdateEntryNode(uint32_t key, int32_t kind, int32_t number, const CString& label, int icon, COLORREF colour);
    void RefreshFolderIcons();
    void DrawColouredLabels(HDC hDC);
    void OnNodeDeleted(HTREEITEM hNode) override;
    void TearDown();

    HTREEITEM m_hRoot = nullptr;
    HTREEITEM m_hBaseFolder = nullptr;
    HTREEITEM m_hPopupFolder = nullptr;
    HTREEITEM m_hSystemSettings = nullptr;
    HTREEITEM m_hCurrent = nullptr;
    int32_t m_systemSettingsDiffer = 0;
    std::map<uint32_t, HTREEITEM> m_entryNodes;
    std::map<std::string, COLORREF> m_baseColours;
    std::map<std::string, COLORREF> m_popupColours;
};
