// A progress bar element: a range and a position drawn as a filled part of the element.
#pragma once
#include "CBCGPBaseRibbonElement.h"

class CBCGPRibbonProgressBar : public CBCGPBaseRibbonElement
{
    DECLARE_DYNCREATE(CBCGPRibbonProgressBar)
public:
    CBCGPRibbonProgressBar() = default;
    CBCGPRibbonProgressBar(UINT id, int width = 90, int height = 22);

    void SetRange(int minimum, int maximum);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    // Clamped to the range.
    void SetPos(int position, BOOL redraw = TRUE);
    int GetPos() const { return m_nPos; }

    BOOL CanBeAddedToQAT() const override { return FALSE; }
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    // No command: a click on the bar does nothing, the pointer over it shows its text as the tip.
    void OnLButtonUp(CPoint) override {}
    void OnUpdateCmdUI(CCmdTarget*, BOOL) override {}

protected:
    int m_nWidth = 90;
    int m_nHeight = 22;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
};
