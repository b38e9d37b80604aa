// A series core's host window in SLOT_CORE: makes the workspace over the series' table and answers as
// a series core.
#pragma once
#include "CCoreHostWnd.h"

class CSevaCoreHostWnd : public CCoreHostWnd
{
public:
    // construction
    explicit CSevaCoreHostWnd(const SeriesTable& series) : CCoreHostWnd(series) {}

    // overridables
    CWorkspace* CreateWorkspace() override;
    int IsModelCore() override { return 1; }
};
