// The Seva core's host window in SLOT_CORE: makes the Seva workspace and answers as a series core.
#pragma once
#include "CCoreHostWnd.h"

class CSevaCoreHostWnd : public CCoreHostWnd
{
public:
    // construction
    CSevaCoreHostWnd() = default;

    // overridables
    CWorkspace* CreateWorkspace() override;
    int IsModelCore() override { return 1; }
};
