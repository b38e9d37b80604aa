// Numbers of the requests that the loaded core answers in SLOT_CORE, as the main program and
// the components send them. Every call site names these constants; the core's own handlers
// extend this header with the rest of its message set.
#pragma once
#include <windows.h>

// wParam 0, lParam a MainFrameInfo the core fills with its constructed frame and resource ids.
constexpr UINT WM_CORE_CREATE_MAIN_FRAME = 1061;
// wParam 0, lParam a QuadWordRecord with command id, code, extra data and handler information;
// nonzero when the core handled the command.
constexpr UINT WM_CORE_ROUTE_COMMAND = 1063;
// wParam an int32_t* with the launched flag, lParam 0.
constexpr UINT WM_CORE_SET_LAUNCHED = 1116;
// wParam 1 runs the save command, 2 the transfer command; lParam 0.
constexpr UINT WM_CORE_RUN_COMMAND = 1115;
