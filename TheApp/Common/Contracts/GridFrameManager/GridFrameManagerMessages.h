// Numbers of the requests that the grid-frame manager answers in SLOT_GRID_FRAME, as the core's
// screen documents and editor commands send them.
#pragma once
#include <windows.h>

// wParam an edge code, lParam POINT* in screen units: with snapping on, moves the point onto the grid.
constexpr UINT WM_GRID_SNAP_POINT = 1025;
constexpr UINT WM_GRID_IS_FRAME_SHOWN = 1027; // lParam int32_t*
constexpr UINT WM_GRID_TOGGLE_FRAME = 1030;
constexpr UINT WM_GRID_IS_SNAP_ON = 1034;
constexpr UINT WM_GRID_IS_SNAP_SUSPENDED = 1033; // lParam int32_t*: the suspension mark
constexpr UINT WM_GRID_TOGGLE_SNAP = 1035;
constexpr UINT WM_GRID_LOAD_SETTINGS = 1036;  // lParam GridFrameSettings* to fill
constexpr UINT WM_GRID_STORE_SETTINGS = 1037; // lParam GridFrameSettings*
constexpr UINT WM_GRID_GET_UNIT_SIZE = 1041;  // lParam int32_t[2]: one grid unit's width and height
