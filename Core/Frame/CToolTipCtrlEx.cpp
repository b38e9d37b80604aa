/*
 * Removes tool-tip tools by their number, under the owner or the parent window.
 */
#include "Frame/CToolTipCtrlEx.h"

BOOL CToolTipCtrlEx::DeleteAllTools()
{
    CWnd* owner = CWnd::FromHandle(::GetWindow(m_hWnd, GW_OWNER));
    // Read once, because each deletion lowers the count.
    const int count = GetToolCount();
    for (int id = 1; id <= count; ++id)
        DelTool(owner, static_cast<UINT_PTR>(id));
    return TRUE;
}

BOOL CToolTipCtrlEx::DeleteParentTool(UINT id)
{
    DelTool(CWnd::FromHandle(::GetParent(m_hWnd)), id);
    return TRUE;
}
