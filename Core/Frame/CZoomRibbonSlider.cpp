/*
 * Turns mouse presses into slider positions. Button down only records which part was hit. Button
 * up refreshes the page step from the current position, moves only when released over that same
 * part, then sets the position and sends the command.
 */
#include "Frame/CZoomRibbonSlider.h"

int CZoomRibbonSlider::PageStepFor(int position, int currentStep)
{
    if (position < 5000)
        return 1000;
    if (position > 5000 && position < 7500)
        return 125;
    if (position > 7500)
        return 250;
    // Exactly 5000 and 7500 keep the current step, because StepPosition has fixed answers for
    // both.
    return currentStep;
}

// Integer divisions truncate toward zero; the two divisions by 12.5 go through floating point.
int CZoomRibbonSlider::StepPosition(int position, int pageStep, BOOL zoomIn)
{
    if (zoomIn)
    {
        // Rescales the distance left to 5000 to the finer step beyond it: from 4500, (10 - 5) *
        // 125 / 10 gives 62, so 5062.
        if (position >= 4001 && position <= 4999)
            return 5000 + ((10 - (5000 - position) / 100) * 125) / 10;
        if (position >= 7376 && position <= 7499)
            return 7500 + static_cast<int>((10 - (7500 - position) / 12.5) * 250) / 10;
        if (position == 5000)
            return 5125;
        if (position == 7500)
            return 7750;
        return position + pageStep;
    }
    if (position >= 5001 && position <= 5124)
        return 4000 + (((position - 5000) * 200) / 2500) * 100;
    // The reverse rescaling: from 7600, 10 - 4 = 6 times 12.5 gives 75, so 7425.
    if (position >= 7501 && position <= 7749)
        return 7500 - static_cast<int>((10 - ((position - 7500) * 50) / 1250) * 12.5);
    if (position == 5000)
        return 4000;
    if (position == 7500)
        return 7375;
    return position - pageStep;
}

void CZoomRibbonSlider::OnLButtonDown(CPoint point)
{
    if (m_bIsDisabled)
        return;
    m_nPressed = HitTestPart(point);
    Redraw();
}

void CZoomRibbonSlider::OnLButtonUp(CPoint point)
{
    m_nPageSize = PageStepFor(m_nPos, m_nPageSize);
    const int pressed = m_nPressed;
    // Cleared before the early return, so a release elsewhere leaves no part pressed.
    m_nPressed = nhNone;
    if (pressed != HitTestPart(point) || m_bIsDisabled)
        return;
    int position = m_nPos;
    if (pressed == nhZoomIn)
        position = StepPosition(m_nPos, m_nPageSize, TRUE);
    else if (pressed == nhZoomOut)
        position = StepPosition(m_nPos, m_nPageSize, FALSE);
    else
        position = GetPosFromPoint(point.x);
    SetPos(position, TRUE);
    NotifyCommand();
}
