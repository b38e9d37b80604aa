// Numbers of the core's requests about screens, views, the main frame, the structure diagram and the
// screen-object cache (SLOT_CORE), and of those its screen child frames and views answer. Records
// passed by pointer stay the sender's.
#pragma once
#include <windows.h>

#include "Contracts/GuiTick/GuiTickMessages.h"

#include <cstdint>

#include "Contracts/Core/ObjectStateRecord.h"

// Screens: lParam a ScreenFileRequest; 1036's wParam the serializer letter.
constexpr UINT WM_CORE_OPEN_SCREEN = 1035;
constexpr UINT WM_CORE_OPEN_SCREEN_EX = 1036;

// The active view's handlers: wParam and lParam passed on.
constexpr UINT WM_CORE_VIEW_REQUEST_1064 = 1064;
constexpr UINT WM_CORE_VIEW_KEY = 1074; // wParam a virtual-key code
// 1076 WM_CORE_GUI_TICK: the main program's once-a-second tick (Contracts/GuiTick).
constexpr UINT WM_CORE_SEND_ACTIVE_OBJECTS = 1077; // lParam the value
constexpr UINT WM_CORE_CLEAR_VIEW_FLAG = 1079;
constexpr UINT WM_CORE_GET_VIEW_FLAG = 1080;
// Sent to empty the active screen editing view's selection: 1, or 0 without such a view.
constexpr UINT WM_CORE_VIEW_REQUEST_1089 = 1089;
constexpr UINT WM_CORE_EDIT_WORKSPACE_SETTINGS = 1090;
constexpr UINT WM_CORE_RECALC_MAIN_FRAME = 1093;
constexpr UINT WM_CORE_GET_VIEW_OPTIONS = 1094; // lParam EditorViewOptions*
constexpr UINT WM_CORE_PASS_TO_MAIN_FRAME = 1097; // lParam a PartLibraryVisitor*; 1
constexpr UINT WM_CORE_SET_MENU_TEXT = 1126; // wParam nonzero: item 25401, else 25415; lParam CString*
constexpr UINT WM_CORE_REFRESH_ALL_VIEWS = 1132;
constexpr UINT WM_CORE_ACTIVE_OBJECTS_REQUEST = 1133; // wParam, lParam int[2] each
constexpr UINT WM_CORE_ACTIVE_SCREEN_TO_PROJECT = 1134;
constexpr UINT WM_CORE_GET_ACTIVE_SCREEN_SIZE = 1135; // lParam int[2]
constexpr UINT WM_CORE_REDRAW_MAIN_FRAME = 6104;
constexpr UINT WM_CORE_SET_ACTIVE_VIEW_STATE = 6119; // lParam int*

// To a screen's child frame, which answers for its active document and view: 1 for done, 0 without
// a document, list or view.
// wParam the modified flag, lParam the ScreenFileRequest: the view binds the record (the view's
// window goes into m_Window2) and the document takes it, retitled; 1.
constexpr UINT WM_CORE_FRAME_VIEW_REQUEST_6025 = 6025;
constexpr UINT WM_CORE_FRAME_GET_VIEW_HWND = 6027; // lParam HWND*: the active view, 0 when none; 1
// lParam a ScreenFileRequest naming a view (m_Window2): that view's document writes itself through
// the current serializer when it is modified; 1 when unmodified, else the save's answer; 0 when the
// window has no document.
constexpr UINT WM_CORE_FRAME_SCREEN_REQUEST_6029 = 6029;
// wParam passed on, lParam ScreenObjectStatistics*: the screen's objects check themselves against
// the screen's rectangle and count into it; the screen-object library's answer.
constexpr UINT WM_CORE_FRAME_DOC_REQUEST_6030 = 6030;
constexpr UINT WM_CORE_FRAME_GET_DOC_TITLE = 6031; // lParam CString*: the document's title; 1
// lParam CString*: the document's path name (and a recent-file entry); an empty text is ignored; 1.
constexpr UINT WM_CORE_FRAME_SET_DOC_PATH = 6032;
constexpr UINT WM_CORE_FRAME_IS_MODIFIED = 6033;  // lParam int32_t*: 1 with unsaved changes, else 0; 1
constexpr UINT WM_CORE_FRAME_SET_MODIFIED = 6034; // lParam the modified flag; 1
constexpr UINT WM_CORE_FRAME_CLOSE = 6046;        // wParam 81 the framework's close, else destroyed at once
constexpr UINT WM_CORE_FRAME_GET_DOC_PATH = 6048; // lParam CString*: the document's path name; 1
constexpr UINT WM_CORE_FRAME_VIEW_REQUEST_6050 = 6050; // lParam the view's new mouse mode; 1
// lParam uint32_t*: the screen key of the active view's document; 1, 0 without a document (nothing
// written).
constexpr UINT WM_CORE_FRAME_GET_SCREEN_KEY = 6036;
constexpr UINT WM_CORE_FRAME_GET_SCREEN_SIZE = 6053;   // lParam int32_t[2]: the screen's width and height; 1
constexpr UINT WM_CORE_FRAME_INVALIDATE = 6055;        // redraws the frame; 1
constexpr UINT WM_CORE_FRAME_BRING_TO_TOP = 6056;
// A library screen's frame: its document hands every object back to the screen-object library; 1.
// Other frames answer 0.
constexpr UINT WM_CORE_FRAME_CLEAR_OBJECTS = 6059;
constexpr UINT WM_CORE_FRAME_SET_ZOOM = 6062; // lParam float*: the editing zoom; 1
// A popup screen's frame paints its caption in the screen's title font; 1. Other frames answer 0.
constexpr UINT WM_CORE_FRAME_PAINT_CAPTION = 6073;
// Sent to a screen's frame to register its objects' addresses; the document then clears its
// modified flag. 0 without a document.
constexpr UINT WM_CORE_FRAME_DOC_REQUEST_6067 = 6067;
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
constexpr UINT WM_CORE_VIEW_SET_REDRAW = 6038; // wParam 0 before and 1 after an edit
// To the main frame's pane views, which the frame relays its own requests to; each answers 1 unless
// said otherwise.
// wParam the view's own argument: the view refreshes.
constexpr UINT WM_CORE_PANE_VIEW_REFRESH = 6044;
// The part representation view's first load.
constexpr UINT WM_PARTREP_RELOAD = 6090;
// wParam the show-names flag: the part representation view rebuilds its thumbnails with or without names.
constexpr UINT WM_PARTREP_SHOW_NAMES = 6101;
// lParam an OrderedIndexSetting*: the object text view's new visible column kinds.
constexpr UINT WM_TEXTVIEW_SET_COLUMNS = 6103;
// wParam 2 reloads the part representation view's chosen kind, any other value refreshes its thumbnails.
constexpr UINT WM_PARTREP_REFRESH = 6107;
// lParam a ScreenFileRequest: the project tree's current screen into it; 0 for none or the root, 2 for
// an invalid screen number, else the project manager's answer.
constexpr UINT WM_PROJECT_TREE_GET_SCREEN_RECORD = 1128;
// lParam a ScreenFileRequest: the screen list's hit screen into it; answered as 1128.
constexpr UINT WM_SCREEN_LIST_GET_CURRENT_SCREEN = 1129;
// To the active screen view: lParam an ActiveObjectsPlacement, the selection moves or resizes to the
// layout edit's rectangle; 1 when it did.
constexpr UINT WM_CORE_VIEW_PLACE_SELECTION = 6093;
// Posted to a screen editing view by dialog code that has created objects on its screen: the view opens
// the properties of its selection; 1.
constexpr UINT WM_CORE_VIEW_EDIT_SELECTION = 6099;
#pragma pack(push, 4)
struct ActiveObjectsPlacement
{
    int32_t m_Figure = 0;    // 1: place the selection as figures; 0: a single line's end points
    int32_t m_CommandId = 0; // 59395 X, 59396 Y, 59397 width, 59398 height
    RECT m_Rect = {0, 0, 0, 0};
};
#pragma pack(pop)
static_assert(sizeof(ActiveObjectsPlacement) == 24, "ActiveObjectsPlacement layout");

// The structure diagram (at most one open).
constexpr UINT WM_CORE_OPEN_STRUCTURE_DIAGRAM = 1104;
constexpr UINT WM_CORE_CLOSE_STRUCTURE_DIAGRAM = 1106;
constexpr UINT WM_CORE_GET_STRUCTURE_DIAGRAM = 1107;     // lParam HWND*
constexpr UINT WM_CORE_STRUCTURE_DIAGRAM_REQUEST = 1108; // lParam ScreenFileRequest*
constexpr UINT WM_CORE_UPDATE_DIAGRAM_OBJECT = 1111;     // lParam ScreenFileRequest*
constexpr UINT WM_CORE_DIAGRAM_SCREEN_TO_PROJECT = 1127; // lParam ScreenFileRequest* to fill

// The screen-object cache, served by the workspace's preview document.
constexpr UINT WM_CORE_LOAD_SCREEN_OBJECTS = 1118;    // wParam the letter, lParam ScreenFileRequest*
constexpr UINT WM_CORE_RELEASE_SCREEN_OBJECTS = 1119; // lParam ScreenFileRequest*
// lParam ScreenObjectRecord*: saves the screen through the current serializer. wParam the letter: 'V'
// while the core has the project manager convert the opened project stores it in place (the
// serializer's WM_SER_STORE_CONVERTED_SCREEN).
constexpr UINT WM_CORE_PREVIEW_SCREEN_REQUEST = 1120;
constexpr UINT WM_CORE_GET_SCREEN_OBJECTS = 1121;     // lParam ScreenObjectRecord* to fill
constexpr UINT WM_CORE_MOVE_SCREEN_OBJECTS = 1122;    // wParam source, lParam target ScreenObjectRecord*
// wParam ScreenFileRequest*, lParam four 32-bit words: the cached objects check themselves against
// the screen's size in the request's lists record; the words receive 0, the number of objects outside
// the screen, its width and height.
constexpr UINT WM_CORE_PREVIEW_FRAME_REQUEST = 1123;
constexpr UINT WM_CORE_DELETE_SCREEN_OBJECTS = 1124; // lParam ScreenFileRequest*
constexpr UINT WM_CORE_RENDER_SCREEN_OBJECTS = 1125; // wParam a CDC*, lParam ScreenObjectRecord*

// The objects' states that the screen's document keeps (sent to the screen's frame): 6069 stores a
// copy of the ObjectStateRecord at lParam under the object reference in wParam (replacing an
// earlier one), 1; 6070 deletes the state of the reference in wParam, 1, or 0 when none is stored.
// 6074 passes the CObjectGroupItem at wParam and the FigureRecord at lParam to the active view,
// which creates the object and writes its reference into the item; 6075 passes the
// CObjectGroupList at lParam to the active view, which removes the object its first item names.
constexpr UINT WM_CORE_FRAME_OBJECT_REQUEST_6069 = 6069;
constexpr UINT WM_CORE_FRAME_OBJECT_REQUEST_6070 = 6070;
constexpr UINT WM_CORE_FRAME_OBJECT_REQUEST_6074 = 6074;
constexpr UINT WM_CORE_FRAME_OBJECTS_REQUEST_6075 = 6075;
