// The docking pane of the project tree, the project's screens and settings (CProjectTreeView).
#pragma once
#include "Frame/CViewPaneBar.h"

class CProjectTreeBar : public CViewPaneBar
{
public:
    static constexpr const char* kViewClassName = "CProjectTreeView";

    // construction
    CProjectTreeBar() : CViewPaneBar(kViewClassName) {}
    ~CProjectTreeBar() override = default;
};
