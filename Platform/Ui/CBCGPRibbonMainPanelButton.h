// A button at the bottom of the application menu (options, exit).
#pragma once
#include "CBCGPRibbonButton.h"

class CBCGPRibbonMainPanelButton : public CBCGPRibbonButton
{
    DECLARE_DYNCREATE(CBCGPRibbonMainPanelButton)
public:
    CBCGPRibbonMainPanelButton() = default;
    CBCGPRibbonMainPanelButton(UINT id, LPCSTR text, int imageIndex = -1)
        : CBCGPRibbonButton(id, text, imageIndex, -1)
    {
    }
};
