#include "CBCGPRibbonStatusBarPane.h"

#include <algorithm>

#include "CDC.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonStatusBarPane, CBCGPRibbonButton)

CBCGPRibbonStatusBarPane::CBCGPRibbonStatusBarPane(UINT id, LPCSTR text, BOOL isStatic, HICON icon,
                                                   LPCSTR almostLargeText)
    : CBCGPRibbonButton(id, text, icon), m_bIsStatic(isStatic)
{
    SetAlmostLargeText(almostLargeText);
}

CSize CBCGPRibbonStatusBarPane::GetRegularSize(CDC* dc)
{
    const int widest = TextExtent(dc, m_strAlmostLargeText.IsEmpty() ? m_strText : m_strAlmostLargeText).cx;
    return CSize(std::max(widest, 8) + 2 * m_marginX + 4, 22);
}

void CBCGPRibbonStatusBarPane::OnDraw(CDC* dc)
{
    if (!m_bIsStatic)
        DrawFace(dc, m_rect);
    CRect text = m_rect;
    text.InflateRect(-m_marginX - 2, 0);
    DrawTextIn(dc, m_strText, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
}

void CBCGPRibbonStatusBarPane::OnLButtonUp(CPoint point)
{
    if (m_bIsStatic)
    {
        m_bIsPressed = FALSE;
        return;
    }
    CBCGPRibbonButton::OnLButtonUp(point);
}

void CBCGPRibbonStatusBarPane::OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (!m_bIsStatic)
        CBCGPRibbonButton::OnUpdateCmdUI(target, disableIfNoHandler);
}
