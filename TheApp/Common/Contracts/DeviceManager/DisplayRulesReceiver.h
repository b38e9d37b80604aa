// The caller's object of WM_DM_GET_DISPLAY_RULES: the device manager calls its third virtual
// operation with the display rules of the open definition file. (The virtual destructor takes the
// first two places of the table, so TakeDisplayRules is the third.)
#pragma once

#include "Records/Devices/DisplayRule.h"

class DisplayRulesReceiver
{
public:
    virtual ~DisplayRulesReceiver() = default;
    // The table stays the manager's; it is valid only during the call.
    virtual void TakeDisplayRules(const DisplayRuleTable& rules) = 0;
};
