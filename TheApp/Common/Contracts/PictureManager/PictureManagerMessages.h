// Numbers of the requests that the series' picture manager answers in SLOT_PICTURE_MANAGER.
#pragma once
#include <windows.h>

constexpr UINT WM_PIC_RUN_1047 = 1047;       // wParam PIC_RUN_1047_MODE
constexpr UINT WM_PIC_EXPORT_OBJECTS = 1066; // wParam the zoom as an integer, lParam ScreenObjectRecord*
constexpr WPARAM PIC_RUN_1047_MODE = 31;
