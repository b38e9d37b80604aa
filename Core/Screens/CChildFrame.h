// The MDI child frame base of the core's editing windows: declares the two tool operations through
// which a screen window reaches the main frame's current drawing tool.
#pragma once
#include "CMDIChildWnd.h"

class CChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame() = default;

    // overridables
    virtual int GetCurrentTool() { return 0; }
    virtual void SetCurrentTool(const int* tool) { (void)tool; }
};
