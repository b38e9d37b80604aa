/*
 * Mirrors a list of panes into the parts of a status control. Changes go into m_panes first;
 * UpdateParts then sends the right edges and resends the texts, while UpdateText sends a single
 * pane. Both do nothing without a window, so panes may be set up before Create, which lays them
 * out once the window exists.
 */
#include "CStatusBar.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    DWORD style = dwStyle | CCS_BOTTOM;
    RECT none = {0, 0, 0, 0};
    if (!CWnd::Create(STATUSCLASSNAMEA, "", style, none, pParentWnd, nID))
        return FALSE;
    UpdateParts();
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0 || (nIDCount > 0 && lpIDArray == nullptr))
        return FALSE;
    // Replaces the whole list, so texts, styles and widths set earlier are lost and must be set
    // again.
    m_panes.assign(static_cast<size_t>(nIDCount), Pane());
    for (int i = 0; i < nIDCount; ++i)
        m_panes[static_cast<size_t>(i)].id = lpIDArray[i];
    UpdateParts();
    return TRUE;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return IsPane(nIndex) ? m_panes[static_cast<size_t>(nIndex)].id : 0;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (!IsPane(nIndex))
        return;
    const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    nID = pane.id;
    nStyle = pane.style;
    cxWidth = pane.width;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (!IsPane(nIndex))
        return;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    // Only a new width or style needs the parts laid out again; a changed id means nothing to the
    // control.
    bool relaid = pane.width != cxWidth || pane.style != nStyle;
    pane.id = nID;
    pane.style = nStyle;
    pane.width = cxWidth < 0 ? 0 : cxWidth;
    if (relaid)
        UpdateParts();
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return IsPane(nIndex) ? m_panes[static_cast<size_t>(nIndex)].text : CString();
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate)
{
    if (!IsPane(nIndex))
        return FALSE;
    m_panes[static_cast<size_t>(nIndex)].text = lpszNewText != nullptr ? lpszNewText : "";
    // Without bUpdate the text is only stored, and shows after a later UpdateText or UpdateParts.
    if (bUpdate)
        UpdateText(nIndex);
    return TRUE;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    SetRectEmpty(lpRect);
    if (m_hWnd != nullptr && IsPane(nIndex))
        ::SendMessageA(m_hWnd, SB_GETRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect));
}

void CStatusBar::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CStatusBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    *pResult = TRUE;
    return TRUE;
}

void CStatusBar::UpdateParts()
{
    if (m_hWnd == nullptr)
        return;
    // The control wants right edges, not widths: with a left border of 0, widths 50 and 80 become
    // edges 50 and 130.
    std::vector<int> rightEdges;
    int right = m_cxLeftBorder;
    for (const Pane& pane : m_panes)
    {
        right += pane.width;
        rightEdges.push_back(right);
    }
    // An edge of -1 runs the part to the right end of the bar; only the last pane can stretch.
    if (!rightEdges.empty() && (m_panes.back().style & SBPS_STRETCH) != 0)
        rightEdges.back() = -1;
    // With no panes the control still gets one part, reaching across the whole bar.
    int parts = rightEdges.empty() ? 1 : static_cast<int>(rightEdges.size());
    int none = -1;
    ::SendMessageA(m_hWnd, SB_SETPARTS, static_cast<WPARAM>(parts),
                   reinterpret_cast<LPARAM>(rightEdges.empty() ? &none : rightEdges.data()));
    for (int i = 0; i < GetCount(); ++i)
        UpdateText(i);
}

void CStatusBar::UpdateText(int nIndex)
{
    if (m_hWnd == nullptr)
        return;
    const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    // The part index sits in the low byte and the SBT_ drawing flags above it, so they combine in
    // one parameter.
    WPARAM part = static_cast<WPARAM>(nIndex);
    if ((pane.style & SBPS_NOBORDERS) != 0)
        part |= SBT_NOBORDERS;
    if ((pane.style & SBPS_POPOUT) != 0)
        part |= SBT_POPOUT;
    // For an owner-drawn part the control keeps the last parameter as item data, so DrawItem finds
    // the pane's index there instead of a text.
    if ((pane.style & SBPS_OWNERDRAW) != 0)
        ::SendMessageA(m_hWnd, SB_SETTEXTA, part | SBT_OWNERDRAW, static_cast<LPARAM>(nIndex));
    else
        ::SendMessageA(m_hWnd, SB_SETTEXTA, part, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(pane.text)));
}
