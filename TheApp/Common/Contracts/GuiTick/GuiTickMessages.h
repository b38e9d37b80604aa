// The periodic user-interface update that the main program's GUI update thread sends once a
// second: to the online window (SLOT_ONLINE) and to the core (SLOT_CORE). No parameters.
#pragma once
#include <windows.h>

#include "Contracts/Online/OnlineMessages.h" // WM_ONLINE_GUI_TICK

constexpr UINT WM_CORE_GUI_TICK = 1076;
