// Numbers of the requests that the grid-frame manager answers in SLOT_GRID_FRAME, as the core's
// screen documents and editor commands send them.
#pragma once
#include <windows.h>

constexpr UINT WM_GRID_IS_FRAME_SHOWN = 1027; // lParam int32_t*
constexpr UINT WM_GRID_TOGGLE_FRAME = 1030;
constexpr UINT WM_GRID_IS_SNAP_ON = 1034;
constexpr UINT WM_GRID_TOGGLE_SNAP = 1035;
constexpr UINT WM_GRID_LOAD_SETTINGS = 1036;  // lParam GridFrameSettings* to fill
constexpr UINT WM_GRID_STORE_SETTINGS = 1037; // lParam GridFrameSettings*
