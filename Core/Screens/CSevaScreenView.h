// The graphical editing view of one Seva screen, and the requests the core passes to the active view.
#pragma once
#include "Screens/CScrollViewEx.h"

class ScreenFileRequest;

class CSevaScreenView : public CScrollViewEx
{
    DECLARE_DYNCREATE(CSevaScreenView)
public:
    CSevaScreenView() = default;

    // overridables: the core's requests to the active view
    // Deletes the selection as the user's delete and repaints: 1.
    virtual int OnDeleteRequest();
    // Empties the document's selection: 1.
    virtual int OnClearSelectionRequest();
    // A key pressed in the view: nonzero when the view handled it.
    virtual int OnViewKey(UINT key);
    // The periodic update of the view (its object tips).
    virtual void OnPeriodicUpdate() {}

    // operations
    // Takes the screen record the project manager hands the frame: the document takes its zoom
    // and a copy of it (title and modified flag with it), the record receives the view's window.
    void BindScreenRecord(BOOL modified, ScreenFileRequest& record);
};
