// The docking pane of the part representation view, the look of the part chosen in the editor (CSevaPartRepresentationView).
#pragma once
#include "Frame/CViewPaneBar.h"

struct CRuntimeClass;

// The view's class record. The frame asks for the view by name only; naming the record here keeps
// the view's class in every program that has the pane.
CRuntimeClass* PartRepresentationViewClass();

class CPartRepresentationPane : public CViewPaneBar
{
public:
    static constexpr const char* kViewClassName = "CSevaPartRepresentationView";

    // construction
    CPartRepresentationPane()
        : CViewPaneBar(PartRepresentationViewClass() != nullptr ? kViewClassName : nullptr)
    {
    }
    ~CPartRepresentationPane() override = default;
};
