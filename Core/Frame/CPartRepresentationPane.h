// The docking pane of the part representation view, the look of the part chosen in the editor (CSevaPartRepresentationView).
#pragma once
#include "Frame/CViewPaneBar.h"

class CPartRepresentationPane : public CViewPaneBar
{
public:
    static constexpr const char* kViewClassName = "CSevaPartRepresentationView";

    // construction
    CPartRepresentationPane() : CViewPaneBar(kViewClassName) {}
    ~CPartRepresentationPane() override = default;
};
