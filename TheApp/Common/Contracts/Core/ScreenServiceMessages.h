// Numbers of the requests that the screen documents send to the serializers, the screen-object
// library, the undo/redo manager, the grid-frame manager and the project manager. Every call site
// names these constants.
#pragma once
#include <windows.h>

// SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER or SLOT_CURRENT_OWNER
constexpr UINT WM_SER_SAVE_SCREEN = 1025; // lParam the ScreenObjectRecord whose list is stored
constexpr UINT WM_SER_LOAD_SCREEN = 1026; // wParam the letter, lParam the ScreenFileRequest to fill

// SLOT_SCREEN_ENTITIES
constexpr UINT WM_SE_REBUILD_SELECTION = 1025;
constexpr UINT WM_SE_RELEASE_OBJECTS = 1036;
constexpr UINT WM_SE_DRAW_OBJECTS = 1039; // wParam a device context
constexpr UINT WM_SE_QUERY_OBJECT = 1040;
constexpr UINT WM_SE_ATTACH_DESIGN = 1045; // wParam the source record, lParam the target record to fill
constexpr UINT WM_SE_NOTIFY_OBJECT = 1046; // wParam the record, lParam its rectangle (four words)
constexpr UINT WM_SE_REGISTER_ADDRESSES = 1052;
constexpr UINT WM_SE_SET_VALUE_AND_TARGET =
    1137; // wParam int32_t[3] value record, lParam a record with the list
constexpr UINT WM_SE_DELETE_OBJECTS = 1058;
constexpr UINT WM_SE_REMOVE_COMPOSITE = 1059; // lParam a record whose list loses its composite objects
constexpr WPARAM SE_RELEASE_MODE = 39;

// SLOT_UNDO_REDO
constexpr UINT WM_UNDO_PUSH = 1029;
constexpr UINT WM_UNDO_DROP_NEWEST = 1030;

// SLOT_GRID_FRAME
constexpr UINT WM_GRID_IS_SUSPENDED = 1034;
constexpr UINT WM_GRID_TOGGLE_SUSPEND = 1035;
constexpr UINT WM_GRID_GET_SETTINGS = 1036; // lParam GridFrameSettings* to fill

// SLOT_PROJECT_MANAGER
constexpr UINT WM_PM_GET_PATHS = 1092;

// Screen child frame and screen view (the main frame's own are in MainFrameMessages.h)
constexpr UINT WM_CORE_FRAME_GET_VIEW_HWND = 6027; // lParam HWND*
constexpr UINT WM_SCREEN_VIEW_OBJECT_EDIT = 6038;  // wParam 0 before and 1 after an edit
