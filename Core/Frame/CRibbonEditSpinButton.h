// The spin buttons of a CVQRibbonEdit: a step applies the buddy's text through the field and
// notifies its command; the up-down control then writes the new number into the buddy.
#pragma once
#include "CSpinButtonCtrl.h"

class CVQRibbonEdit;

class CRibbonEditSpinButton : public CSpinButtonCtrl
{
public:
    explicit CRibbonEditSpinButton(CVQRibbonEdit& owner) : m_owner(owner) {}

    void SetGlass(BOOL glass) { m_bGlass = glass; }
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    BOOL m_bGlass = FALSE;
    CVQRibbonEdit& m_owner;
};
