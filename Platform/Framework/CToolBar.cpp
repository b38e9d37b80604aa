#include "CToolBar.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CToolBar, CWnd)

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    DWORD style = dwStyle | CCS_TOP | CCS_NODIVIDER | TBSTYLE_FLAT;
    RECT none = {0, 0, 0, 0};
    return CWnd::Create(TOOLBARCLASSNAMEA, "", style, none, pParentWnd, nID);
}
