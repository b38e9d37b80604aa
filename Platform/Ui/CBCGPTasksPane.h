// A docking pane of stacked pages: every page has a title bar; the active page shows below its title,
// the titles of the pages after it sit at the pane's bottom, and a click on a title makes that page
// active. The pages are child windows of the pane, which lays them out; derived panes add them.
#pragma once
#include <vector>

#include "CBCGPDockingControlBar.h"
#include "CString.h"

class CBCGPTasksPane : public CBCGPDockingControlBar
{
    DECLARE_DYNAMIC(CBCGPTasksPane)
public:
    static constexpr int kTitleHeight = 20;

    // construction
    CBCGPTasksPane() = default;
    ~CBCGPTasksPane() override = default;

    // attributes
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    int GetActivePage() const { return m_nActivePage; } // -1 without pages
    CWnd* GetPageWindow(int nPage) const;
    CString GetPageTitle(int nPage) const;
    // The title bar of a page in client coordinates (empty for an invalid index).
    CRect GetPageTitleRect(int nPage) const;

    // operations
    void SetActivePage(int nPage); // an invalid index changes nothing
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // A page window (a child of this pane) under its title; the first page added becomes active.
    int AddPageWindow(CWnd* pPage, LPCSTR lpszTitle);
    void LayoutPages();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct Page
    {
        CWnd* window;
        CString title;
    };
    std::vector<Page> m_pages;
    int m_nActivePage = -1;
};
