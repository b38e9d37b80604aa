// The modes the screen list runs the screen properties sheet (dialog code 21) in: the record's create
// mode (ScreenFileRequest::m_CreateMode) on the call.
#pragma once
#include <cstdint>

enum ScreenPropertiesMode : uint32_t
{
    SCREEN_PROP_EDIT = 0,                 // a stored screen's properties: kind fixed, no screen list
    SCREEN_PROP_NEW = 1,                  // a new screen: kind chosen, a free number proposed
    SCREEN_PROP_RENUMBER_IMPORTED = 2,    // an imported screen's number taken: only number and name
    SCREEN_PROP_NEW_INPUT_POPUP = 3,      // a popup an input page asked for: number preset, editable
    SCREEN_PROP_NEW_REFERENCED_POPUP = 4, // a popup a part page referred to: number preset and fixed
    SCREEN_PROP_NEW_REFERENCED_BASE = 5,  // a base screen a part page referred to: likewise
};
