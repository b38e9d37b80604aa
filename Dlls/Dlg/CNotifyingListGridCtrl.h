// A grid list whose selection changes also reach its parent: the grid keeps its current cell from the
// change notice it reflects, and the owner's lists (the user protocol commands and interfaces) follow
// the selection with their element lists and buttons.
#pragma once
#include "Controls/CListGridCtrl.h"

class CNotifyingListGridCtrl : public CListGridCtrl
{
public:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const BOOL handled = CListGridCtrl::OnChildNotify(message, wParam, lParam, pResult);
        if (message == WM_NOTIFY && lParam != 0 && reinterpret_cast<const NMHDR*>(lParam)->code == LVN_ITEMCHANGED)
            return FALSE;
        return handled;
    }
};
