// The docking pane of the screen list, the project's screens by number (CScreenListView).
#pragma once
#include "Frame/CViewPaneBar.h"

class CScreenListBar : public CViewPaneBar
{
public:
    static constexpr const char* kViewClassName = "CScreenListView";

    // construction
    CScreenListBar() : CViewPaneBar(kViewClassName) {}
    ~CScreenListBar() override = default;
};
