// The view of a multi-select tree: a tree view whose window is also its CTreeCtrlEx's window. A
// message goes to the view's handlers first, then to the control's, then to the tree's own
// processing; items with a font of their own are drawn in it.
#pragma once
#include "CTreeView.h"
#include "Frame/CTreeCtrlEx.h"

class CTreeViewEx : public CTreeView
{
    DECLARE_DYNCREATE(CTreeViewEx)
public:
    // The tree styles the view always has: buttons, lines, lines at the root, label editing.
    static constexpr DWORD kTreeStyles = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS;

    // construction
    CTreeViewEx() = default;
    ~CTreeViewEx() override; // the control gives the window back and goes

    // attributes
    CTreeCtrlEx* GetTreeCtrl() const { return m_pTreeCtrl; }

    // overridables
    // Makes the control object of the view (a CTreeCtrlEx unless a derived view says otherwise).
    virtual void CreateTreeCtrl();
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnCustomDraw(NMHDR* pHeader, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    CTreeCtrlEx* m_pTreeCtrl = nullptr;

private:
    void DrawItemInItsFont(NMTVCUSTOMDRAW* pDraw);
};
