// Numbers of the requests that the application's main window, the loaded core's frame, answers to
// the main program. The frame of the model-independent core may ignore them.
#pragma once
#include <windows.h>

// lParam HWND* preset to 0: the active MDI child frame, which then gets the focus back.
constexpr UINT WM_CORE_MAIN_GET_ACTIVE_CHILD = 6026;
// Both 0: the frame shows the project size in its status area.
constexpr UINT WM_CORE_MAIN_SHOW_PROJECT_SIZE = 6124;
