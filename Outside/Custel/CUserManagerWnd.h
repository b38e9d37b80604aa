// The user manager's service window in SLOT_USER_MANAGER: the numbered lists' uses, the visibility
// test of a view's list filter, the list texts and the bracket in which a library screen's texts are
// asked with the screen key packed beside the list number, and whether the groups are in use.
#pragma once
#include "CComponentWnd.h"
#include "NumberedLists.h"

class CUserManagerWnd : public CComponentWnd
{
public:
    // Construction
    CUserManagerWnd() = default;

    // Overridables: creates the window in SLOT_USER_MANAGER once.
    int Initialize() override;

    // Attributes
    NumberedLists& Lists() { return m_lists; }

private:
    LRESULT OnAddListUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnReleaseListUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsListVisible(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListText(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginLibraryScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndLibraryScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsActive(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListNumbers(WPARAM wParam, LPARAM lParam);

    NumberedLists m_lists;
    int m_libraryBrackets = 0;

    DECLARE_MESSAGE_MAP()
};
