// A check box of a panel: its check mark comes from the command's update handler.
#pragma once
#include "CBCGPBaseRibbonElement.h"

class CBCGPRibbonCheckBox : public CBCGPBaseRibbonElement
{
    DECLARE_DYNCREATE(CBCGPRibbonCheckBox)
public:
    CBCGPRibbonCheckBox() = default;
    CBCGPRibbonCheckBox(UINT id, LPCSTR text);

    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
};
