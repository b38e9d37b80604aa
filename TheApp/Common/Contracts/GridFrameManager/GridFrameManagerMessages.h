// Numbers of the requests that the grid-frame manager answers in SLOT_GRID_FRAME: snapping, the drawing
// of grid and panel frame into the caller's device context, and the grid settings (GridFrameSettings).
#pragma once
#include <windows.h>

// wParam an edge code (GRID_EDGE_...), lParam POINT* in screen units: with snapping on, moves the point
// onto the grid.
constexpr UINT WM_GRID_SNAP_POINT = 1025;
constexpr UINT WM_GRID_DRAW_FRAME = 1026;        // wParam CDC*, lParam int32_t[2] screen width and height
constexpr UINT WM_GRID_IS_FRAME_SHOWN = 1027;    // lParam int32_t*
constexpr UINT WM_GRID_DRAW_GRID = 1028;         // wParam CDC*, lParam int32_t[2]; 1 when drawn
constexpr UINT WM_GRID_SWAP_VIEW_OPTIONS = 1029; // lParam EditorViewOptions*, exchanged with the manager's
constexpr UINT WM_GRID_TOGGLE_FRAME = 1030;
constexpr UINT WM_GRID_SUSPEND_SNAP = 1031;      // while dragging: snapping off
constexpr UINT WM_GRID_RESUME_SNAP = 1032;       // snapping on, whatever it was before
constexpr UINT WM_GRID_IS_SNAP_SUSPENDED = 1033; // lParam int32_t*: the suspension mark
constexpr UINT WM_GRID_IS_SNAP_ON = 1034;        // lParam int32_t*
constexpr UINT WM_GRID_TOGGLE_SNAP = 1035;
constexpr UINT WM_GRID_LOAD_SETTINGS = 1036;  // lParam GridFrameSettings*: the project's, applied
constexpr UINT WM_GRID_STORE_SETTINGS = 1037; // lParam GridFrameSettings*: stored for the project, applied
constexpr UINT WM_GRID_READ_SETTINGS = 1038;  // lParam GridFrameSettings*: the manager's own
constexpr UINT WM_GRID_APPLY_SETTINGS = 1039; // lParam GridFrameSettings*: applied with the snap flag
constexpr UINT WM_GRID_GET_PITCH = 1040;      // wParam GRID_PITCH_SELECTOR, lParam int32_t[2]
constexpr UINT WM_GRID_GET_UNIT_SIZE = 1041;  // lParam int32_t[2]: one grid unit's width and height

// The one selector WM_GRID_GET_PITCH answers.
constexpr WPARAM GRID_PITCH_SELECTOR = 71;

// Edge codes of WM_GRID_SNAP_POINT: the edges of the object being edited; corners combine two.
constexpr WPARAM GRID_EDGE_TOP = 1;
constexpr WPARAM GRID_EDGE_BOTTOM = 2;
constexpr WPARAM GRID_EDGE_LEFT = 4;
constexpr WPARAM GRID_EDGE_RIGHT = 8;
constexpr WPARAM GRID_EDGE_MOVE = static_cast<WPARAM>(-1); // the whole object
