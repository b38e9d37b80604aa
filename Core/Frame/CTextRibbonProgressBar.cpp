/*
 * Draws the progress bar first, then the text over it.
 */
#include "Frame/CTextRibbonProgressBar.h"

#include "CDC.h"

void CTextRibbonProgressBar::OnDraw(CDC* dc)
{
    CBCGPRibbonProgressBar::OnDraw(dc);
    DrawTextIn(dc, m_strText, m_rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
