// A tool bar that carries six push buttons; the frame that keeps one creates and places them.
#pragma once
#include "CButton.h"
#include "CToolBar.h"

class CButtonToolBar : public CToolBar
{
public:
    static constexpr int kButtonCount = 6;

    CButton m_Buttons[kButtonCount];
};
