// The docking pane of the screen list, the project's screens by number (CScreenListView).
#pragma once
#include "Frame/CViewPaneBar.h"

struct CRuntimeClass;

// The view's class record. The frame asks for the view by name only; naming the record here keeps
// the view's class in every program that has the pane.
CRuntimeClass* ScreenListViewClass();

class CScreenListBar : public CViewPaneBar
{
public:
    static constexpr const char* kViewClassName = "CScreenListView";

    // construction
    CScreenListBar() : CViewPaneBar(ScreenListViewClass() != nullptr ? kViewClassName : nullptr) {}
    ~CScreenListBar() override = default;
};
