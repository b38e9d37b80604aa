// The requests a project start sends to the series' components to configure them for the project.
#pragma once
#include <windows.h>

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"

// SLOT_FONT_MANAGER: lParam a CString* settings file; 1 when read.
constexpr UINT WM_FONT_LOAD_SETTINGS = 1025;
// SLOT_REPRESENTATION: wParam a CString* folder of part-design libraries.
constexpr UINT WM_REP_LOAD_LIBRARIES = 1035;
constexpr UINT WM_REP_SCAN_LIBRARY_FOLDER = 1108;
// SLOT_PROJECT_MANAGER: wParam the settings kind, lParam the ProjectOpenRecord; -101 refuses.
constexpr UINT WM_PM_APPLY_PROJECT_SETTINGS = 1028;
