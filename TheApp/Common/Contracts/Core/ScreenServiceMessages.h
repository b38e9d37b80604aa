// Numbers of the requests that the screen documents send to the serializers, the undo/redo
// manager, the grid-frame manager and the project manager. Every call site
// names these constants.
#pragma once
#include <windows.h>

#include "Contracts/GridFrame/GridFrameMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"

// SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER or SLOT_CURRENT_OWNER
constexpr UINT WM_SER_SAVE_SCREEN = 1025; // lParam the ScreenObjectRecord whose list is stored
constexpr UINT WM_SER_LOAD_SCREEN = 1026; // wParam the letter, lParam the ScreenFileRequest to fill

// SLOT_UNDO_REDO
constexpr UINT WM_UNDO_PUSH = 1029;
constexpr UINT WM_UNDO_DROP_NEWEST = 1030;

// SLOT_PROJECT_MANAGER
constexpr UINT WM_PM_GET_PATHS = 1092;

// Screen child frame and screen view (the main frame's own are in MainFrameMessages.h)
constexpr UINT WM_CORE_FRAME_GET_VIEW_HWND = 6027; // lParam HWND*
constexpr UINT WM_SCREEN_VIEW_OBJECT_EDIT = 6038;  // wParam 0 before and 1 after an edit
