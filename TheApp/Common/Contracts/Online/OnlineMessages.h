// Numbers of the requests that the core's online window answers in SLOT_ONLINE (1025 to 1072; 1045
// and 1061 are free). With the slot empty nothing is sent and the online mode counts as inactive.
// Records passed by pointer stay the sender's: the online window copies what it keeps.
#pragma once
#include <windows.h>

constexpr UINT WM_ONLINE_START = 1025;     // starts the online mode; 1 on success
constexpr UINT WM_ONLINE_STOP = 1034;      // ends the online mode; 1 on success
constexpr UINT WM_ONLINE_IS_ACTIVE = 1035; // lParam int32_t* preset to 0: 1 while online

// The monitors: each show request opens the monitor or closes it when it is open.
constexpr UINT WM_ONLINE_SHOW_SCREEN_MONITOR = 1026;
constexpr UINT WM_ONLINE_SHOW_REGISTER_MONITOR = 1027;
constexpr UINT WM_ONLINE_SHOW_WORD_BLOCK_MONITOR = 1028;
constexpr UINT WM_ONLINE_SHOW_HOST_MONITOR = 1029; // 0 when the project has no host screens
// lParam int32_t*: set to 1 when that monitor is open and visible, left as it is otherwise.
constexpr UINT WM_ONLINE_IS_WORD_BLOCK_MONITOR_VISIBLE = 1030;
constexpr UINT WM_ONLINE_IS_REGISTER_MONITOR_VISIBLE = 1031;
constexpr UINT WM_ONLINE_IS_SCREEN_MONITOR_VISIBLE = 1032;
constexpr UINT WM_ONLINE_IS_HOST_MONITOR_VISIBLE = 1033;
// wParam the monitor kind: a monitor tells that it closes; 0 when the kind is not open.
constexpr UINT WM_ONLINE_CLOSE_MONITOR = 1036;

// The panel's screen. 1037: wParam the history list (0 back, 2 forward), lParam the number.
constexpr UINT WM_ONLINE_GOTO_SCREEN = 1037;
// 1040 first and 1041 last (wParam int32_t* the screen reached, lParam 0), 1043 previous and 1042
// next (wParam int32_t*, lParam the number shown), 1044 the number in lParam; 1 when reached.
constexpr UINT WM_ONLINE_GOTO_FIRST_SCREEN = 1040;
constexpr UINT WM_ONLINE_GOTO_LAST_SCREEN = 1041;
constexpr UINT WM_ONLINE_GOTO_NEXT_SCREEN = 1042;
constexpr UINT WM_ONLINE_GOTO_PREVIOUS_SCREEN = 1043;
constexpr UINT WM_ONLINE_GOTO_SCREEN_NUMBER = 1044;
constexpr UINT WM_ONLINE_FOCUS_INPUT = 1046; // the screen-number box takes the focus, text selected
constexpr UINT WM_ONLINE_GO_BACK = 1050;
constexpr UINT WM_ONLINE_GO_FORWARD = 1051;
constexpr UINT WM_ONLINE_CAN_GO_BACK = 1052; // 1 when the history is not empty
constexpr UINT WM_ONLINE_CAN_GO_FORWARD = 1053;
// lParam a screen number (0 or more) for the main frame's screen box; negative ones are ignored.
constexpr UINT WM_ONLINE_NOTIFY_FRAME = 1054;
constexpr UINT WM_ONLINE_CLEAR_HISTORY = 1055;

// Reports of the data-acquisition library: wParam the monitor kind (the acquisition kinds of
// Contracts/DataAcquisition), lParam a data record the
// sender owns (1038 the monitor's data, 1039 an OnlineScreenData, 1047 the popups shown).
constexpr UINT WM_ONLINE_MONITOR_DATA = 1038;
constexpr UINT WM_ONLINE_SCREEN_DATA = 1039;
constexpr UINT WM_ONLINE_UPDATE_MONITORS = 1047;
constexpr UINT WM_ONLINE_CONNECTION_LOST = 1058;
constexpr UINT WM_ONLINE_CHOOSE_STATION = 1059; // lParam the station that does not answer
// wParam the station, lParam a value: passed to the host monitor.
constexpr UINT WM_ONLINE_HOST_MONITOR_REQUEST = 1066;

// The core brackets its own operations with these; no data is taken in between.
constexpr UINT WM_ONLINE_SUSPEND = 1048;
constexpr UINT WM_ONLINE_RESUME = 1049;
constexpr UINT WM_ONLINE_TOGGLE_PAUSE = 1056;
constexpr UINT WM_ONLINE_IS_PAUSED = 1057; // lParam int32_t*: 1 while paused
constexpr UINT WM_ONLINE_GUI_TICK = 1060; // once a second from the main program (Contracts/GuiTick)

// wParam a window handle that receives the data of kind 20 (as 1028) and 1030 at the stop.
constexpr UINT WM_ONLINE_REGISTER_WINDOW = 1062;
constexpr UINT WM_ONLINE_UNREGISTER_WINDOW = 1063;
// wParam a value passed on to the data-acquisition library as its 1027 or 1028; its answer.
constexpr UINT WM_ONLINE_FORWARD_1027 = 1064;
constexpr UINT WM_ONLINE_FORWARD_1028 = 1065;
// lParam a StationTable*: the window takes a copy.
constexpr UINT WM_ONLINE_CALLBACK_1067 = 1067;
// lParam an OnlineScreenData* that receives the last screen data reported.
constexpr UINT WM_ONLINE_CALLBACK_1068 = 1068;
constexpr UINT WM_ONLINE_SETTINGS_CHANGED = 1069;
constexpr UINT WM_ONLINE_RUN_DIALOG_34 = 1070; // lParam the dialog's record; 1 when it answered 1
constexpr UINT WM_ONLINE_REFRESH_LIST = 1071;  // lParam the refresh flag
constexpr UINT WM_ONLINE_OPEN_PANEL_SCREENS = 1072;


// What the online window sends the screen-object text view of the main frame (wParam, lParam as
// the online window got them unless said): 6044 (WM_CORE_PANE_VIEW_REFRESH) after a settings change
// and at the stop; kind 19's data as 6080 then 6126; the screen data as 6081 (0, OnlineScreenData*)
// and the popups as 6082 (0, OnlineScreenData*); 6084 the online mode ended; 6088 it started in host
// mode; 6119 (0, 1 or 0) the live display on or off.
constexpr UINT WM_TEXT_VIEW_ONLINE_VALUES = 6080;
constexpr UINT WM_TEXT_VIEW_ONLINE_VALUES_SHOWN = 6126;
constexpr UINT WM_TEXT_VIEW_ONLINE_SCREEN = 6081;
constexpr UINT WM_TEXT_VIEW_ONLINE_POPUPS = 6082;
constexpr UINT WM_TEXT_VIEW_ONLINE_ENDED = 6084;
constexpr UINT WM_TEXT_VIEW_ONLINE_HOST_START = 6088;
constexpr UINT WM_TEXT_VIEW_ONLINE_LIVE = 6119;
// To the window of WM_ONLINE_REGISTER_WINDOW: kind 20's data (as 1038 brought it), and the stop.
constexpr UINT WM_ONLINE_REGISTERED_VALUES = 1028;
constexpr UINT WM_ONLINE_REGISTERED_STOP = 1030;
