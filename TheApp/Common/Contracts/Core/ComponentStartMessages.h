// The requests a project start sends to the series' components to configure them for the project.
#pragma once
#include <windows.h>

// SLOT_FONT_MANAGER: WM_FONT_LOAD_SETTINGS.
#include "Contracts/FontManager/FontManagerMessages.h"
// SLOT_REPRESENTATION: wParam a CString* folder of part-design libraries.
constexpr UINT WM_REP_LOAD_LIBRARIES = 1035;
constexpr UINT WM_REP_SCAN_LIBRARY_FOLDER = 1108;
// SLOT_SCREEN_ENTITIES: builds the input keypad of the project.
constexpr UINT WM_SE_BUILD_KEYPAD = 1142;
// SLOT_PROJECT_MANAGER: wParam the settings kind, lParam the ProjectOpenRecord; -101 refuses.
constexpr UINT WM_PM_APPLY_PROJECT_SETTINGS = 1028;
