// The docking pane of the compare tree, the result of comparing the project with another (CCompareTreeView).
#pragma once
#include "Frame/CViewPaneBar.h"

class CCompareTreeBar : public CViewPaneBar
{
public:
    static constexpr const char* kViewClassName = "CCompareTreeView";

    // construction
    CCompareTreeBar() : CViewPaneBar(kViewClassName) {}
    ~CCompareTreeBar() override = default;
};
