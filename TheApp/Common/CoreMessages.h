// Numbers of the requests that the loaded core answers in SLOT_CORE, as the main program and
// the components send them. Every call site names these constants; the core's own handlers
// extend this header with the rest of its message set.
#pragma once
#include <windows.h>

// Both ignored; the core sets the main window's caption from the open project.
constexpr UINT WM_CORE_UPDATE_TITLE = 1026;
// wParam an operation code (CORE_OP_...), lParam a ProjectOpenRecord; 1 when opened, -101 or 0 not.
constexpr UINT WM_CORE_OPEN_PROJECT = 1027;
// wParam the message-box type of the save question, lParam the save code; 1 when closed.
constexpr UINT WM_CORE_CLOSE_PROJECT = 1032;
// lParam a ProjectOpenRecord; 1 when the series' component libraries are loaded.
constexpr UINT WM_CORE_LOAD_PROJECT_COMPONENTS = 1037;
// wParam the record's model-type text, lParam its database text (CString*); passed to the database.
constexpr UINT WM_CORE_FORWARD_PROJECT_DB_1081 = 1055;
// lParam a ProjectOpenRecord the core fills from the user's choice; nonzero when a project was chosen.
constexpr UINT WM_CORE_CHOOSE_PROJECT = 1058;
// lParam a ProjectSettings whose ProjectFolder names the folder; 1 when Project.dat gave both keys.
constexpr UINT WM_CORE_READ_PROJECT_DAT = 1059;
// Both ignored; the core host posts WM_APPTHREAD_CLOSE_PROJECT to the application's thread.
constexpr UINT WM_CORE_POST_APP_1032 = 1060;
// wParam 0, lParam a MainFrameInfo the core fills with its constructed frame and resource ids.
constexpr UINT WM_CORE_CREATE_MAIN_FRAME = 1061;
// wParam 0, lParam a QuadWordRecord with command id, code, extra data and handler information;
// nonzero when the core handled the command.
constexpr UINT WM_CORE_ROUTE_COMMAND = 1063;
// lParam a ProjectOpenRecord, as WM_CORE_CHOOSE_PROJECT, for the second chooser command.
constexpr UINT WM_CORE_CHOOSE_PROJECT2 = 1095;
// wParam an int32_t* with the launched flag, lParam 0.
constexpr UINT WM_CORE_SET_LAUNCHED = 1116;
// wParam passed on; the main frame runs its update; the answer is the operation's result.
constexpr UINT WM_CORE_UPDATE_MAIN_FRAME = 1117;

// Operation codes of WM_CORE_OPEN_PROJECT.
constexpr WPARAM CORE_OP_NEW_PROJECT = 1028;
constexpr WPARAM CORE_OP_OPEN_PROJECT = 1029;        // the open command, a chosen project
constexpr WPARAM CORE_OP_OPEN_PROJECT_FOLDER = 1030; // the record's project folder
constexpr WPARAM CORE_OP_OPEN_CONVERTING = 1099;     // the record's conversion flags decide afterwards
constexpr WPARAM CORE_OP_NEW_EXTERNAL = 1114;        // new project asked by the launching program

// What WM_CORE_OPEN_PROJECT answers when the project manager refused the project start.
constexpr LRESULT CORE_START_REFUSED = -101;
// wParam 1 runs the save command, 2 the transfer command; lParam 0.
constexpr UINT WM_CORE_RUN_COMMAND = 1115;
