// Numbers of the requests that the series' font manager answers in SLOT_FONT_MANAGER.
#pragma once
#include <windows.h>

// lParam a CString* settings file; 1 when read.
constexpr UINT WM_FONT_LOAD_SETTINGS = 1025;
// The user settings were saved: the manager reads them again.
constexpr UINT WM_FONT_RELOAD_SETTINGS = 1047;
