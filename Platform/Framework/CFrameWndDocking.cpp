// The frame's docked tool bars: each docked bar takes a row along the top of the client area, in the
// order it was docked; the view fills what is left (RecalcLayout).
#include "CFrameWnd.h"
#include "CToolBar.h"

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CToolBar* pBar)
{
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr || IsDocked(pBar) ||
        (pBar->GetDockStyle() & m_dwDockStyle & CBRS_ALIGN_TOP) == 0)
        return;
    for (CToolBar*& slot : m_pDockedBars)
        if (slot == nullptr)
        {
            slot = pBar;
            break;
        }
    if (m_hWnd != nullptr)
        RecalcLayout();
}

BOOL CFrameWnd::IsDocked(const CToolBar* pBar) const
{
    for (const CToolBar* docked : m_pDockedBars)
        if (docked != nullptr && docked == pBar)
            return TRUE;
    return FALSE;
}

int CFrameWnd::DockedBarsHeight() const
{
    int height = 0;
    for (const CToolBar* docked : m_pDockedBars)
        if (docked != nullptr && docked->GetSafeHwnd() != nullptr)
            height += docked->CalcHeight();
    return height;
}

void CFrameWnd::PlaceDockedBars()
{
    RECT client = {};
    GetClientRect(&client);
    int top = 0;
    for (CToolBar* docked : m_pDockedBars)
    {
        if (docked == nullptr || docked->GetSafeHwnd() == nullptr)
            continue;
        const int height = docked->CalcHeight();
        ::MoveWindow(docked->GetSafeHwnd(), 0, top, client.right, height, TRUE);
        top += height;
    }
}
