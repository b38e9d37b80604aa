/*
 * Creates the two group pages beside the tab control, places the selected one over its display
 * area and passes the entry to both. The pages share that one entry, each writing its own group.
 * CreatePages has to run before there is a page to show or save.
 */
#include "LogSettings/CLogEntryTabCtrl.h"

#include "Contracts/ResourceLibrary/SevaLogEntryGroupIds.h"
#include "Records/Project/OptionsSetting.h"

BEGIN_MESSAGE_MAP(CLogEntryTabCtrl, CTabCtrl)
ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

CLogEntryGroupDlg& CLogEntryTabCtrl::Page(int index)
{
    return index == 0 ? static_cast<CLogEntryGroupDlg&>(m_page1) : m_page2;
}

BOOL CLogEntryTabCtrl::CreatePages()
{
    CWnd* parent = GetParent();
    // Both pages are tried before the result is formed, so a failing first page does not stop the
    // second.
    const BOOL first = m_page1.Create(IDD_SEVA_LOG_ENTRY_GROUP1, parent);
    const BOOL second = m_page2.Create(IDD_SEVA_LOG_ENTRY_GROUP2, parent);
    return first && second;
}

void CLogEntryTabCtrl::ShowSelectedPage()
{
    const int selected = GetCurSel();
    CLogEntryGroupDlg* shown = selected >= 0 && selected < kPageCount ? &Page(selected) : nullptr;
    if (shown != nullptr && shown->GetSafeHwnd() != nullptr)
        ::ShowWindow(shown->GetSafeHwnd(), SW_HIDE);
    RECT area = {};
    ::GetClientRect(m_hWnd, &area);
    // Reduces the client area to the part below the tabs; it is then mapped to the parent because
    // the pages are the parent's children.
    AdjustRect(FALSE, &area);
    ::MapWindowPoints(m_hWnd, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&area), 2);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    for (int i = 0; i < kPageCount; ++i)
        if (HWND page = Page(i).GetSafeHwnd())
            ::SetWindowPos(page, HWND_TOP, area.left, area.top, width, height, SWP_HIDEWINDOW);
    if (shown != nullptr && shown->GetSafeHwnd() != nullptr)
    {
        ::SetWindowPos(shown->GetSafeHwnd(), HWND_TOP, area.left, area.top, width, height, SWP_SHOWWINDOW);
        ::ShowWindow(shown->GetSafeHwnd(), SW_SHOW);
    }
}

void CLogEntryTabCtrl::SetEntry(OptionsSetting* entry, int direction)
{
    m_page1.SetEntry(entry, direction);
    m_page2.SetEntry(entry, direction);
}

INT_PTR CLogEntryTabCtrl::SaveEntry()
{
    // If only the second page refuses, the first has already written its words.
    OptionsSetting* first = m_page1.SaveEntry();
    OptionsSetting* second = m_page2.SaveEntry();
    if (first == nullptr)
        return kFirstPageRefused;
    if (second == nullptr)
        return kSecondPageRefused;
    return reinterpret_cast<INT_PTR>(first);
}

void CLogEntryTabCtrl::OnSelChange(NMHDR*, LRESULT* pResult)
{
    ShowSelectedPage();
    *pResult = 0;
}
