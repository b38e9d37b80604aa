// The docking pane of the screen-object text view, the list of the active screen's objects as text (CScreenEntitiesTextView).
#pragma once
#include "Frame/CViewPaneBar.h"

struct CRuntimeClass;

// The view's class record. The frame asks for the view by name only; naming the record here keeps
// the view's class in every program that has the pane.
CRuntimeClass* ObjectTextViewClass();

class CObjectTextPane : public CViewPaneBar
{
public:
    static constexpr const char* kViewClassName = "CScreenEntitiesTextView";

    // construction
    CObjectTextPane() : CViewPaneBar(ObjectTextViewClass() != nullptr ? kViewClassName : nullptr) {}
    ~CObjectTextPane() override = default;
};
