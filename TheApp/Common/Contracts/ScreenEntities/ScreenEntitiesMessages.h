// Numbers of the requests that the screen-object library answers in SLOT_SCREEN_ENTITIES, as the
// core sends them. Every call site names these constants; records passed by pointer stay the sender's.
#pragma once
#include <windows.h>

constexpr UINT WM_SE_REBUILD_SELECTION = 1025;
constexpr UINT WM_SE_EXCHANGE_VIEW_SCALE = 1026; // lParam EditorViewOptions*
constexpr UINT WM_SE_RELEASE_OBJECTS = 1036;
constexpr UINT WM_SE_DRAW_OBJECTS = 1039; // wParam a device context
constexpr UINT WM_SE_QUERY_OBJECT = 1040;
constexpr UINT WM_SE_ATTACH_DESIGN = 1045; // wParam the source record, lParam the target record to fill
constexpr UINT WM_SE_NOTIFY_OBJECT = 1046; // wParam the record, lParam its rectangle (four words)
constexpr UINT WM_SE_REGISTER_ADDRESSES = 1052;
constexpr UINT WM_SE_DELETE_OBJECTS = 1058;
constexpr UINT WM_SE_REMOVE_COMPOSITE = 1059; // lParam a record whose list loses its composite objects
constexpr UINT WM_SE_GET_RECORD = 1060;       // wParam an object reference, lParam the record
constexpr UINT WM_SE_GET_TYPE_CODES = 1066;   // lParam SelectionListRecord*: m_Values per item
constexpr UINT WM_SE_GET_OBJECT_TYPE = 1077;  // wParam uint32_t* reference, lParam int32_t*
constexpr UINT WM_SE_MARK_OBJECTS = 1085;     // wParam the flag, lParam ScreenObjectRecord*
constexpr UINT WM_SE_SET_VALUE_AND_TARGET =
    1137; // wParam int32_t[3] value record, lParam a record with the list
// Builds the input keypad of the project at its start.
constexpr UINT WM_SE_BUILD_KEYPAD = 1142;
constexpr WPARAM SE_RELEASE_MODE = 39;
