#include "CBCGPRibbonProgressBar.h"

#include <algorithm>

#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonProgressBar, CBCGPBaseRibbonElement)

CBCGPRibbonProgressBar::CBCGPRibbonProgressBar(UINT id, int width, int height) : m_nWidth(width), m_nHeight(height)
{
    m_nID = id;
}

void CBCGPRibbonProgressBar::SetRange(int minimum, int maximum)
{
    m_nMin = minimum;
    m_nMax = maximum;
    m_nPos = std::clamp(m_nPos, std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
}

void CBCGPRibbonProgressBar::SetPos(int position, BOOL redraw)
{
    m_nPos = std::clamp(position, std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
    if (redraw)
        Redraw();
}

CSize CBCGPRibbonProgressBar::GetRegularSize(CDC*)
{
    return CSize(m_nWidth, std::min(m_nHeight, 22));
}

void CBCGPRibbonProgressBar::OnDraw(CDC* dc)
{
    CRect bar = m_rect;
    bar.InflateRect(-2, -4);
    CBCGPVisualManager::FillFramed(dc, bar, CBCGPVisualManager::EditFace());
    const int span = m_nMax - m_nMin;
    if (span <= 0)
        return;
    CRect done = bar;
    done.InflateRect(-1, -1);
    done.right = done.left + static_cast<int>(static_cast<long long>(done.Width()) * (m_nPos - m_nMin) / span);
    CBCGPVisualManager::Fill(dc, done, RGB(110, 180, 90));
}
