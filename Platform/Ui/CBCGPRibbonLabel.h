// A text on a panel or among sub-items; it carries no command.
#pragma once
#include "CBCGPBaseRibbonElement.h"

class CBCGPRibbonLabel : public CBCGPBaseRibbonElement
{
    DECLARE_DYNCREATE(CBCGPRibbonLabel)
public:
    CBCGPRibbonLabel() = default;
    explicit CBCGPRibbonLabel(LPCSTR text, BOOL isMultiLine = FALSE);

    BOOL CanBeAddedToQAT() const override { return FALSE; }
    CBCGPBaseRibbonElement* HitTest(CPoint) override { return nullptr; }
    void OnUpdateCmdUI(CCmdTarget*, BOOL) override {}

private:
    BOOL m_bIsMultiLine = FALSE;
};
