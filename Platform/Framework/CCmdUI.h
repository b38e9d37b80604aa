// The state of one user-interface item asked for its command's state: the update handler calls
// Enable, SetCheck, SetRadio or SetText. The defaults act on the item's window (m_pOther):
// enabling it, checking a button, setting its text; or, for a menu item, on the item at m_nIndex of
// m_hMenu; item kinds of neither sort override them.
#pragma once
#include "FrameworkApi.h"
#include <windows.h>

class CCmdTarget;
class CWnd;

class FRAMEWORK_API CCmdUI
{
public:
    // construction
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    // attributes
    UINT m_nID = 0;             // the command id of the item
    UINT m_nIndex = 0;          // the item's index in its owner
    CWnd* m_pOther = nullptr;   // the item's window, when it has one
    HMENU m_hMenu = nullptr;    // the menu holding the item at m_nIndex, for a menu item
    HMENU m_hSubMenu = nullptr; // the pop-up the item opens, for a sub-menu item
    BOOL m_bEnableChanged = FALSE;

    // operations
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1); // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);

    // Asks the target's update handler for the item's state. With bDisableIfNoHndler an item
    // whose command has no handler at all, and whose update handler did not enable it, is disabled.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
