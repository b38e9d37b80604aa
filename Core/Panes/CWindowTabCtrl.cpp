/*
 * Keeps one window per tab, under the same index in both arrays, and swaps their visibility when
 * the base strip announces a selection change.
 */
#include "Panes/CWindowTabCtrl.h"

#include "MessageMap.h"

BEGIN_MESSAGE_MAP(CWindowTabCtrl, CViewTabCtrl)
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CTabItem* CWindowTabCtrl::AddTab(CWnd* window, LPCSTR text, HICON icon, uint32_t value)
{
    int index = CViewTabCtrl::AddTab(text, value, icon);
    if (index < 0)
        return nullptr;
    // Must precede SelectTab: OnSelectionChange finds the window by the tab's index and would show
    // nothing without this entry.
    m_Windows.Add(window);
    SelectTab(index);
    return GetItem(index);
}

int CWindowTabCtrl::AddTab(LPCSTR, uint32_t, HICON)
{
    return -1;
}

void CWindowTabCtrl::OnSelectionChange(int oldTab, int newTab)
{
    // Null for the index -1, so the first tab hides nothing.
    if (CWnd* oldWindow = GetTabWindow(oldTab))
        oldWindow->ShowWindow(SW_HIDE);
    if (CWnd* newWindow = GetTabWindow(newTab))
    {
        newWindow->ShowWindow(SW_SHOW);
        ::BringWindowToTop(newWindow->GetSafeHwnd());
    }
}

CWnd* CWindowTabCtrl::GetTabWindow(int index) const
{
    if (!IsTabIndex(index) || index >= m_Windows.GetSize())
        return nullptr;
    return static_cast<CWnd*>(m_Windows.GetAt(index));
}

void CWindowTabCtrl::OnContextMenu(CWnd*, CPoint)
{
    // Consumed: default processing would hand it to the bar, which sends it back to its child.
}
