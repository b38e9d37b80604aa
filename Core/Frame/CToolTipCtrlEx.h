// The tool-tip control of the editing views, which number their tools from 1 and drop them all at
// once before registering them again.
#pragma once
#include "CToolTipCtrl.h"

class CToolTipCtrlEx : public CToolTipCtrl
{
public:
    // construction
    CToolTipCtrlEx() = default;

    // operations
    // Deletes the tools with the ids 1 to the tool count, registered for the control's owner; TRUE.
    BOOL DeleteAllTools();
    // Deletes the tool of that id registered for the control's parent; TRUE.
    BOOL DeleteParentTool(UINT id);
};
