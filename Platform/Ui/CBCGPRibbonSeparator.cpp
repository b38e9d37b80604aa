#include "CBCGPRibbonSeparator.h"

#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonSeparator, CBCGPBaseRibbonElement)

CSize CBCGPRibbonSeparator::GetRegularSize(CDC*)
{
    return m_bIsHorizontal ? CSize(10, 5) : CSize(5, 66);
}

void CBCGPRibbonSeparator::OnDraw(CDC* dc)
{
    CRect line = m_rect;
    if (m_bIsHorizontal)
        line = CRect(m_rect.left, m_rect.top + m_rect.Height() / 2, m_rect.right, m_rect.top + m_rect.Height() / 2 + 1);
    else
        line = CRect(m_rect.left + m_rect.Width() / 2, m_rect.top + 2, m_rect.left + m_rect.Width() / 2 + 1,
                     m_rect.bottom - 2);
    CBCGPVisualManager::Fill(dc, line, CBCGPVisualManager::Frame());
}
