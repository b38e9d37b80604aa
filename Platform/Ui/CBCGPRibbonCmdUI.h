// The command-update state of one ribbon element: the update handlers' Enable, SetCheck and
// SetText land on the element.
#pragma once
#include "CCmdUI.h"

class CBCGPBaseRibbonElement;

class CBCGPRibbonCmdUI : public CCmdUI
{
public:
    explicit CBCGPRibbonCmdUI(CBCGPBaseRibbonElement* element);

    void Enable(BOOL on = TRUE) override;
    void SetCheck(int check = 1) override;
    void SetRadio(BOOL on = TRUE) override;
    void SetText(LPCSTR text) override;

private:
    CBCGPBaseRibbonElement* m_pElement;
};
