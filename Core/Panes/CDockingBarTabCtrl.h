// CPageTabCtrl, the tab strip of the tabbed view bar: pairs each tab with one page window of the
// bar, hides the previous page and shows and raises the new one when the current tab changes, and
// swallows the context-menu request so that it never travels back to the bar.
#pragma once
#include "Panes/CTabCtrlEx.h"

class CPageTabCtrl : public CTabCtrlEx
{
public:
    // construction
    CPageTabCtrl() = default;
    ~CPageTabCtrl() override = default;

    // operations
    // Appends a tab for page (not owned), makes it current and shows the page; null when no tab
    // was made, and then the page is not kept either.
    CTabItem* AddPageTab(CWnd* page, LPCSTR text, HICON icon, uint32_t value);

    // overridables
    // Tabs come only with their page: this route is refused.
    int AddTab(LPCSTR text, uint32_t value, HICON icon) override;
    void OnActivateTab(int oldTab, int newTab) override;
    // Null outside 0 .. count-1.
    virtual CWnd* GetPageWnd(int index) const;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);

    DECLARE_MESSAGE_MAP()
};
