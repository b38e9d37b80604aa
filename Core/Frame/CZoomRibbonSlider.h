// The zoom slider of the status bar: its buttons step through a fixed scale (the page step is 1000
// below 5000, 125 between 5000 and 7500, 250 above), landing on 5000 and 7500 on the way; holding a
// button does not repeat.
#pragma once
#include "CBCGPRibbonSlider.h"

class CZoomRibbonSlider : public CBCGPRibbonSlider
{
public:
    CZoomRibbonSlider() = default;
    CZoomRibbonSlider(UINT id, int width = 100, DWORD style = 0) : CBCGPRibbonSlider(id, width, style) { CommonInit(); }

    // The position a zoom-in (TRUE) or zoom-out press leads to from a position, with the page step
    // the position gives.
    static int StepPosition(int position, int pageStep, BOOL zoomIn);
    static int PageStepFor(int position, int currentStep);

    BOOL OnAutoRepeat() override { return FALSE; }
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
};
