// Numbers of the requests of the core's online window in SLOT_ONLINE that the main program sends.
// With the slot empty nothing is sent and the online mode counts as inactive.
#pragma once
#include <windows.h>

constexpr UINT WM_ONLINE_STOP = 1034;      // ends the online mode; 1 on success
constexpr UINT WM_ONLINE_IS_ACTIVE = 1035; // lParam int32_t* preset to 0: 1 while online
