// Numbers of the core's requests about screens, views, the main frame, the structure diagram and the
// screen-object cache (SLOT_CORE), and of those its screen child frames and views answer. Records
// passed by pointer stay the sender's.
#pragma once
#include <windows.h>

// Screens: lParam a ScreenFileRequest; 1036's wParam the serializer letter.
constexpr UINT WM_CORE_OPEN_SCREEN = 1035;
constexpr UINT WM_CORE_OPEN_SCREEN_EX = 1036;

// The active view's handlers: wParam and lParam passed on.
constexpr UINT WM_CORE_VIEW_REQUEST_1064 = 1064;
constexpr UINT WM_CORE_VIEW_KEY = 1074; // wParam a virtual-key code
constexpr UINT WM_CORE_GUI_TICK = 1076;
constexpr UINT WM_CORE_SEND_ACTIVE_OBJECTS = 1077; // lParam the value
constexpr UINT WM_CORE_CLEAR_VIEW_FLAG = 1079;
constexpr UINT WM_CORE_GET_VIEW_FLAG = 1080;
constexpr UINT WM_CORE_VIEW_REQUEST_1089 = 1089;
constexpr UINT WM_CORE_EDIT_WORKSPACE_SETTINGS = 1090;
constexpr UINT WM_CORE_RECALC_MAIN_FRAME = 1093;
constexpr UINT WM_CORE_GET_VIEW_OPTIONS = 1094; // lParam EditorViewOptions*
constexpr UINT WM_CORE_PASS_TO_MAIN_FRAME = 1097;
constexpr UINT WM_CORE_SET_MENU_TEXT = 1126; // wParam nonzero: item 25401, else 25415; lParam CString*
constexpr UINT WM_CORE_REFRESH_ALL_VIEWS = 1132;
constexpr UINT WM_CORE_ACTIVE_OBJECTS_REQUEST = 1133; // wParam, lParam int[2] each
constexpr UINT WM_CORE_ACTIVE_SCREEN_TO_PROJECT = 1134;
constexpr UINT WM_CORE_GET_ACTIVE_SCREEN_SIZE = 1135; // lParam int[2]
constexpr UINT WM_CORE_REDRAW_MAIN_FRAME = 6104;
constexpr UINT WM_CORE_SET_ACTIVE_VIEW_STATE = 6119; // lParam int*

// To the screen child frame and the screen view.
constexpr UINT WM_CORE_FRAME_VIEW_REQUEST_6025 = 6025; // wParam 1 reloads, lParam the ScreenFileRequest
constexpr UINT WM_CORE_FRAME_GET_VIEW_HWND = 6027; // lParam HWND*
constexpr UINT WM_CORE_FRAME_SCREEN_REQUEST_6029 = 6029; // lParam a ScreenFileRequest copy: writes the file
// A library screen's frame: its document hands every object back; 0 from the other screens' frames.
constexpr UINT WM_CORE_FRAME_CLEAR_OBJECTS = 6059;
// wParam 171 (or 0), lParam ScreenObjectStatistics*: the document fills the screen's object counts.
constexpr UINT WM_CORE_FRAME_DOC_REQUEST_6030 = 6030;
constexpr UINT WM_CORE_FRAME_IS_MODIFIED = 6033; // lParam int32_t*: set to 1 with unsaved changes
constexpr UINT WM_CORE_FRAME_SET_MODIFIED = 6034; // lParam 1 or 0
constexpr UINT WM_CORE_FRAME_CLOSE = 6046;        // wParam 81 or 0
constexpr UINT WM_CORE_FRAME_GET_DOC_PATH = 6048; // lParam CString*
constexpr UINT WM_CORE_FRAME_INVALIDATE = 6055; // redraws the frame
constexpr UINT WM_CORE_FRAME_BRING_TO_TOP = 6056;
constexpr UINT WM_CORE_FRAME_SET_ZOOM = 6062; // lParam float*: the editing zoom
constexpr UINT WM_CORE_FRAME_DOC_REQUEST_6067 = 6067; // lParam the record: the screen closes unstored
// lParam a CObjectGroupList*: receives a copy of the active document's selection; 0 without a document.
constexpr UINT WM_CORE_FRAME_GET_SELECTION = 6041;
// lParam a CObjectGroupList*: the listed objects leave the document's object list; 0 without a
// document or list.
constexpr UINT WM_CORE_FRAME_REMOVE_OBJECTS = 6060;
// wParam 1 or other, lParam a CObjectGroupList*: the listed items join the document's object list
// (grouped unless wParam is 1) and become the selection; 0 without a document or list.
constexpr UINT WM_CORE_FRAME_MERGE_OBJECTS = 6061;
// lParam a CObjectGroupList*: the document's selection becomes a copy of it and every view is
// updated; 0 without a document or list.
constexpr UINT WM_CORE_FRAME_SET_SELECTION = 6098;
// wParam an undo operation code, lParam a screen-object record: the active view pushes an undo
// entry with a copy of the record and answers its result.
constexpr UINT WM_CORE_FRAME_VIEW_REQUEST_6097 = 6097;
// wParam the CObjectGroupList of old objects, lParam that of new ones: the document replaces the
// old by the new, which become the selection.
constexpr UINT WM_CORE_FRAME_UPDATE_OBJECTS = 6108;
constexpr UINT WM_CORE_VIEW_SET_REDRAW = 6038;     // wParam 0 before and 1 after an edit

// The structure diagram (at most one open).
constexpr UINT WM_CORE_OPEN_STRUCTURE_DIAGRAM = 1104;
constexpr UINT WM_CORE_CLOSE_STRUCTURE_DIAGRAM = 1106;
constexpr UINT WM_CORE_GET_STRUCTURE_DIAGRAM = 1107; // lParam HWND*
constexpr UINT WM_CORE_STRUCTURE_DIAGRAM_REQUEST = 1108; // lParam ScreenFileRequest*
constexpr UINT WM_CORE_UPDATE_DIAGRAM_OBJECT = 1111;     // lParam ScreenFileRequest*
constexpr UINT WM_CORE_DIAGRAM_SCREEN_TO_PROJECT = 1127; // lParam ScreenFileRequest* to fill

// The screen-object cache, served by the workspace's preview document.
constexpr UINT WM_CORE_LOAD_SCREEN_OBJECTS = 1118;    // wParam the letter, lParam ScreenFileRequest*
constexpr UINT WM_CORE_RELEASE_SCREEN_OBJECTS = 1119; // lParam ScreenFileRequest*
constexpr UINT WM_CORE_PREVIEW_SCREEN_REQUEST = 1120; // lParam ScreenObjectRecord*: saves the screen
constexpr UINT WM_CORE_GET_SCREEN_OBJECTS = 1121;     // lParam ScreenObjectRecord* to fill
constexpr UINT WM_CORE_MOVE_SCREEN_OBJECTS = 1122;    // wParam source, lParam target ScreenObjectRecord*
// wParam ScreenFileRequest*, lParam four 32-bit words that receive its rectangle.
constexpr UINT WM_CORE_PREVIEW_FRAME_REQUEST = 1123;
constexpr UINT WM_CORE_DELETE_SCREEN_OBJECTS = 1124; // lParam ScreenFileRequest*
constexpr UINT WM_CORE_RENDER_SCREEN_OBJECTS = 1125; // wParam a device context, lParam ScreenObjectRecord*

// The screen frame's part links (sent to the editor window of a screen): 6069 keeps a copy of the
// ScreenLinkRecord at lParam under the object reference in wParam (replacing an earlier one), 6070
// forgets the reference's link (0 when it had none), 6074 creates the ChildObjectRecord at lParam on
// the screen and writes the new reference into the CObjectGroupItem at wParam, 6075 deletes the
// objects of the CObjectGroupList at lParam.
constexpr UINT WM_CORE_FRAME_OBJECT_REQUEST_6069 = 6069;
constexpr UINT WM_CORE_FRAME_OBJECT_REQUEST_6070 = 6070;
constexpr UINT WM_CORE_FRAME_OBJECT_REQUEST_6074 = 6074;
constexpr UINT WM_CORE_FRAME_OBJECTS_REQUEST_6075 = 6075;
