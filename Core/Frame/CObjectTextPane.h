// The docking pane of the screen-object text view, the list of the active screen's objects as text (CScreenEntitiesTextView).
#pragma once
#include "Frame/CViewPaneBar.h"

class CObjectTextPane : public CViewPaneBar
{
public:
    static constexpr const char* kViewClassName = "CScreenEntitiesTextView";

    // construction
    CObjectTextPane() : CViewPaneBar(kViewClassName) {}
    ~CObjectTextPane() override = default;
};
