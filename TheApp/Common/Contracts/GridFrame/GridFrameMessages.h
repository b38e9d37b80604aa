// Requests to the grid-frame manager (SLOT_GRID_FRAME): its suspend bracket around bulk work on
// screen objects, its settings, and grid snapping of points.
#pragma once
#include <windows.h>

// 1 while grid handling is suspended.
constexpr UINT WM_GRID_IS_SUSPENDED = 1034;
constexpr UINT WM_GRID_TOGGLE_SUSPEND = 1035;
constexpr UINT WM_GRID_GET_SETTINGS = 1036; // lParam GridFrameSettings* to fill
// wParam a handle code, lParam POINT*: snaps the point to the grid in place; nonzero when snapped.
constexpr UINT WM_GRID_SNAP_POINT = 1025;
// A second state word of grid handling (1: on).
constexpr UINT WM_GRID_GET_SNAP_STATE = 1033;
// lParam POINT*: receives the grid pitch.
constexpr UINT WM_GRID_GET_PITCH = 1041;
