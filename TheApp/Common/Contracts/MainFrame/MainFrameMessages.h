// Numbers of the requests that the application's main window, the loaded core's frame, answers to
// the main program. The frame of the model-independent core may ignore them.
#pragma once
#include <windows.h>

#include <cstdint>

// lParam HWND* preset to 0: the active MDI child frame, which then gets the focus back.
constexpr UINT WM_CORE_MAIN_GET_ACTIVE_SCREEN = 6026;
// Both 0: the frame shows the project size in its status area.
constexpr UINT WM_CORE_MAIN_SHOW_PROJECT_SIZE = 6124;
// The auto-save timer of the frame: started from the workspace settings, and stopped.
constexpr UINT WM_CORE_MAIN_START_AUTOSAVE_TIMER = 6051;
constexpr UINT WM_CORE_MAIN_STOP_AUTOSAVE_TIMER = 6052;
// 1 when the online list can be refreshed (the project-tree pane is visible).
constexpr UINT WM_CORE_MAIN_PANE_REQUEST_6054 = 6054;
// lParam a CStringArray*: the base and popup window list, the library screen list; the Seva
// frame answers 0 without them.
constexpr UINT WM_CORE_MAIN_NOP_6063 = 6063;
// Sent with the library screen list (a CStringArray*) when the list is updated; answers 0.
constexpr UINT WM_CORE_MAIN_NOP_6064 = 6064;
// The frame re-reads the project settings and shows the model and protocol.
constexpr UINT WM_CORE_MAIN_UPDATE_PROJECT_INFO = 6068;
// wParam extra (a list record for the comparison), lParam the mode: the panes refresh.
constexpr UINT WM_CORE_MAIN_REFRESH_PANES = 6071;
// wParam the address increment, lParam whether it is enabled; 6078 follows after a project start.
constexpr UINT WM_CORE_MAIN_SET_RIBBON_NUMBER = 6077;
// wParam a CObjectGroupList* the sender owns (a screen's new selection), lParam 0: the frame keeps
// the selection's common position and size for its layout fields; answers 1.
constexpr UINT WM_CORE_MAIN_OBJECTS_CHANGED = 6096;
// wParam, lParam passed to every child frame's active view (WM_CORE_VIEW_SET_REDRAW), which redraws.
constexpr UINT WM_CORE_MAIN_BROADCAST_TO_VIEWS = 6076;
// Sent after WM_CORE_MAIN_SET_RIBBON_NUMBER when a project was opened; does nothing.
constexpr UINT WM_CORE_MAIN_NOP_6078 = 6078;
// Changed view-layout settings: wParam the layout word; lParam the view-layout part.
constexpr UINT WM_CORE_MAIN_NOTIFY_PART_PANE = 6100;
constexpr UINT WM_CORE_MAIN_NOTIFY_TEXT_VIEW = 6102;
// Sent, with 6115, after the security component in slot 26 answered its request 1025; answers 1.
constexpr UINT WM_CORE_MAIN_NOP_6113 = 6113;
// Sent after a screen was created or opened.
constexpr UINT WM_CORE_MAIN_NOP_6115 = 6115;
// wParam int* that receives a pane value, -1 when none.
constexpr UINT WM_CORE_MAIN_GET_NONE = 6117;
// wParam 2 (project tree) or 4 (screen list), lParam a ScreenFileRequest the pane fills:
// 0 none, 2 refused, another value offered.
constexpr UINT WM_CORE_MAIN_FORWARD_TO_PANE = 6123;

// wParam float*, the editing zoom (1.0 = 100 %): the ribbon's zoom slider and the status bar show it.
constexpr UINT WM_CORE_MAIN_SET_ZOOM_SLIDER = 6089;

// lParam MainStatusRequest*: the frame shows that status text.
constexpr UINT WM_CORE_MAIN_SHOW_STATUS = 6087;

#pragma pack(push, 1)
struct MainStatusRequest
{
    int32_t m_Kind = 0;
    int32_t m_TextNumber = 0;
    int32_t m_Value = 0;
};
#pragma pack(pop)
static_assert(sizeof(MainStatusRequest) == 12, "MainStatusRequest layout");
// lParam a CDWordArray* to which the pane views' windows are appended: project tree, object list,
// part representation, screen list.
constexpr UINT WM_CORE_MAIN_GET_PANE_WINDOWS = 6040;

// wParam show, lParam activate: the project-tree pane is shown or hidden; 1.
constexpr UINT WM_CORE_MAIN_TREE_PANE_REQUEST = 6039;
// wParam, lParam passed as WM_CORE_VIEW_SET_REDRAW to every screen frame's active view; 1.
constexpr UINT WM_CORE_MAIN_BROADCAST_6038 = 6047;
// lParam the drawing tool, 0 for none: the frame's, the tool box's and every screen frame's; 1.
constexpr UINT WM_CORE_MAIN_SELECT_TOOL = 6049;
// lParam int32_t[2]: passed to the active screen frame (WM_CORE_FRAME_GET_SCREEN_SIZE); its answer,
// 0 without one.
constexpr UINT WM_CORE_MAIN_GET_SCREEN_SIZE = 6053;
// lParam int32_t[2] {x, y} shown in the status bar's position panes, or 0 to update the window; 1.
constexpr UINT WM_CORE_MAIN_SHOW_TEXT_200 = 6058;
// wParam passed to the screen-list view after the project manager refreshed its list; the manager's
// answer, 1 without the view.
constexpr UINT WM_CORE_MAIN_REFRESH_SCREEN_LIST = 6086;
// The part-representation view runs its initial update again; 1.
constexpr UINT WM_CORE_MAIN_RUN_CALLBACK = 6091;
// The core's workspace settings sheet (WM_CORE_EDIT_WORKSPACE_SETTINGS); the core's answer.
constexpr UINT WM_CORE_MAIN_EDIT_WORKSPACE_SETTINGS = 6092;
// wParam the layout edit's command id (59395 to 59398), lParam the RECT the selection takes; 1.
constexpr UINT WM_CORE_MAIN_ACTIVE_OBJECTS_REQUEST = 6093;
// wParam a command id, lParam int32_t*: the field number of a layout edit (32954 1, 59395 to 59398
// 2 to 5), or of a mode command (59394 1, 59400 2); other ids leave it; 1.
constexpr UINT WM_CORE_MAIN_COMMAND_TO_ALIGN_MODE = 6094;
constexpr UINT WM_CORE_MAIN_COPY_ACTIVE_OBJECTS = 6095;
constexpr UINT WM_CORE_MAIN_COMMAND_TO_MODE = 6114;
// wParam, lParam passed to the part-representation view (its request 6107); 1.
constexpr UINT WM_CORE_MAIN_NOTIFY_PART_PANE_2 = 6106;
// wParam passed with a copy of the active document's objects to the screen-object library; 1.
constexpr UINT WM_CORE_MAIN_SEND_ACTIVE_OBJECTS = 6109;
// The online screen-number edit: 1073 lParam the number to show (answers 0); 1074 lParam int16_t*
// that receives the edit's number, 1, or 0 for an empty or invalid text.
constexpr UINT WM_CORE_MAIN_SET_SCREEN_NUMBER = 1073;
constexpr UINT WM_CORE_MAIN_GET_SCREEN_NUMBER = 1074;
