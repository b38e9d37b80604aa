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
constexpr UINT WM_CORE_MAIN_NOP_6078 = 6078;
// Changed view-layout settings: wParam the layout word; lParam the view-layout part.
constexpr UINT WM_CORE_MAIN_NOTIFY_PART_PANE = 6100;
constexpr UINT WM_CORE_MAIN_NOTIFY_TEXT_VIEW = 6102;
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
