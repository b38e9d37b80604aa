// The commands and the message that the screen editing views answer themselves, and the numbers they
// send to their frame and to the dialog library.
#pragma once
#include <windows.h>

// The overlay layers 0 to 4 of the screen, shown or hidden one by one.
constexpr UINT CMD_VIEW_OVERLAY_LAYER_FIRST = 32798;
constexpr UINT CMD_VIEW_OVERLAY_LAYER_LAST = 32802;
constexpr UINT CMD_VIEW_REDRAW = 32962;
constexpr UINT CMD_VIEW_ZOOM = 32971;
// Ends tool mode and vertex editing: the pointer selects again.
constexpr UINT CMD_SELECT_POINTER = 25601;
// The screen child frame's command that fits the frame to its screen.
constexpr UINT CMD_FRAME_FIT_TO_SCREEN = 26003;
// The zoom dialog of the series dialog library: lParam float*, the zoom to edit.
constexpr WPARAM DLG_ZOOM = 102;
// To a screen view: wParam nonzero for the unscaled size, lParam int32_t[2] receiving the scrollable
// size; 1.
constexpr UINT WM_SCREEN_VIEW_GET_EXTENT = 6057;
