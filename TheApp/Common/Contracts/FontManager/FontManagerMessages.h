// Numbers of the requests that the series' font manager answers in SLOT_FONT_MANAGER.
#pragma once
#include <windows.h>

// lParam a CString* settings file; 1 when read.
constexpr UINT WM_FONT_LOAD_SETTINGS = 1025;
