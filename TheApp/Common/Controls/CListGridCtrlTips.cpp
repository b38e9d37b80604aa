// The cells' tips: the grid keeps one tip control of its own whose single tool is the cell under the
// pointer (OnToolHitTest), replaced whenever the pointer enters another cell, so that each cell asks
// for its text anew (TTN_NEEDTEXT, OnToolTipText).
#include "Controls/CListGridCtrl.h"

#include <windowsx.h>

void CListGridCtrl::EnableToolTips(BOOL enable)
{
    if (m_hWnd == nullptr)
        return;
    // Always tip, as a grid of an inactive sheet shows its tips too; the texts are no menu labels.
    if (enable && m_toolTip.GetSafeHwnd() == nullptr && !m_toolTip.Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX))
        return;
    if (m_toolTip.GetSafeHwnd() != nullptr)
        m_toolTip.Activate(enable);
}

void CListGridCtrl::OnMouseMove(UINT, CPoint)
{
    RelayToToolTip();
    Default();
}

void CListGridCtrl::RelayToToolTip()
{
    if (m_toolTip.GetSafeHwnd() == nullptr)
        return;
    MSG relayed = *GetCurrentMessage();
    if (relayed.hwnd != m_hWnd)
        return;
    if (relayed.message == WM_MOUSEMOVE)
    {
        const CPoint point(GET_X_LPARAM(relayed.lParam), GET_Y_LPARAM(relayed.lParam));
        TOOLINFOA tool = {};
        const INT_PTR cell = OnToolHitTest(point, &tool);
        if (cell != m_tipTool)
        {
            if (m_tipTool != -1)
                m_toolTip.DelTool(this, static_cast<UINT_PTR>(m_tipTool));
            tool.cbSize = TTTOOLINFOA_V2_SIZE;
            if (cell != -1)
                ::SendMessageA(m_toolTip.GetSafeHwnd(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
            m_tipTool = cell;
        }
    }
    m_toolTip.RelayEvent(&relayed);
}
