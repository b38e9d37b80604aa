// The project manager's screen lists and screen activation that the window-list commands ask.
#pragma once
#include <windows.h>

// lParam a ScreenListRecord the project manager fills.
constexpr UINT WM_PM_LIST_SCREENS_OF_LIST_4 = 1145; // the library screens
constexpr UINT WM_PM_LIST_BASE_AND_POPUP = 1146;    // the base and popup screens
// wParam a screen key, lParam an HWND* that receives its child frame; 1 when the screen is shown.
constexpr UINT WM_PM_ACTIVATE_SCREEN = 1147;
