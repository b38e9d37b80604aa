/*
 * Keeps a page list in step with the tabs, so that a tab's index is also its page's index, and
 * switches pages whenever the current tab changes.
 */
#include "Panes/CDockingBarTabCtrl.h"

#include "MessageMap.h"

BEGIN_MESSAGE_MAP(CPageTabCtrl, CTabCtrlEx)
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CTabItem* CPageTabCtrl::AddPageTab(CWnd* page, LPCSTR text, HICON icon, uint32_t value)
{
    // Calls the base version by name, because the override in this class refuses every tab.
    int index = CTabCtrlEx::AddTab(text, value, icon);
    if (index < 0)
        return nullptr;
    // Must precede SelectTab: the activation looks the page up by index and would find none to
    // show.
    m_Pages.Add(page);
    SelectTab(index);
    return GetTabItem(index);
}

int CPageTabCtrl::AddTab(LPCSTR, uint32_t, HICON)
{
    return -1;
}

void CPageTabCtrl::OnActivateTab(int oldTab, int newTab)
{
    if (CWnd* oldPage = GetPageWnd(oldTab))
        oldPage->ShowWindow(SW_HIDE);
    if (CWnd* newPage = GetPageWnd(newTab))
    {
        newPage->ShowWindow(SW_SHOW);
        ::BringWindowToTop(newPage->GetSafeHwnd());
    }
}

CWnd* CPageTabCtrl::GetPageWnd(int index) const
{
    if (!IsTabIndex(index) || index >= m_Pages.GetSize())
        return nullptr;
    return static_cast<CWnd*>(m_Pages.GetAt(index));
}

void CPageTabCtrl::OnContextMenu(CWnd*, CPoint)
{
    // Consumed: default processing would hand it to the bar, which sends it back to its child.
}
