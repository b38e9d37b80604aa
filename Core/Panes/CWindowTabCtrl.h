// The tab strip of the tabbed view bar: pairs each tab with one window of the bar, hides the
// previous window and shows and raises the new one when the current tab changes, and swallows the
// context-menu request so that it never travels back to the bar.
#pragma once
#include "Panes/CViewTabCtrl.h"

class CWindowTabCtrl : public CViewTabCtrl
{
public:
    CWindowTabCtrl() = default;
    ~CWindowTabCtrl() override = default;

    // Appends a tab for the window (not owned), makes it current and shows the window; null when
    // no tab was made, and then the window is not kept either.
    CTabItem* AddTab(CWnd* window, LPCSTR text, HICON icon, uint32_t value);
    // Tabs come only with their window: this route is refused.
    int AddTab(LPCSTR text, uint32_t value, HICON icon) override;
    void OnSelectionChange(int oldTab, int newTab) override;
    // Null outside 0 .. count-1.
    virtual CWnd* GetTabWindow(int index) const;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    DECLARE_MESSAGE_MAP()
};
