// Numbers of the requests that the core's online window answers in SLOT_ONLINE.
// With the slot empty nothing is sent and the online mode counts as inactive.
#pragma once
#include <windows.h>

constexpr UINT WM_ONLINE_START = 1025;     // starts the online mode
// The panel's screen: 1040 first and 1041 last (wParam int32_t* the screen reached, lParam 0), 1043
// previous and 1042 next (wParam int32_t*, lParam the number shown), 1044 the number in lParam; 1
// when the screen was reached.
constexpr UINT WM_ONLINE_GOTO_FIRST_SCREEN = 1040;
constexpr UINT WM_ONLINE_GOTO_LAST_SCREEN = 1041;
constexpr UINT WM_ONLINE_GOTO_NEXT_SCREEN = 1042;
constexpr UINT WM_ONLINE_GOTO_PREVIOUS_SCREEN = 1043;
constexpr UINT WM_ONLINE_GOTO_SCREEN_NUMBER = 1044;
constexpr UINT WM_ONLINE_TOGGLE_PAUSE = 1056;
constexpr UINT WM_ONLINE_IS_PAUSED = 1057; // lParam int32_t*: 1 while paused
constexpr UINT WM_ONLINE_STOP = 1034;      // ends the online mode; 1 on success
constexpr UINT WM_ONLINE_IS_ACTIVE = 1035; // lParam int32_t* preset to 0: 1 while online

// What the core's editor commands and project sequences send.
constexpr UINT WM_ONLINE_SHOW_SCREEN_MONITOR = 1026;
constexpr UINT WM_ONLINE_SHOW_REGISTER_MONITOR = 1027;
constexpr UINT WM_ONLINE_SHOW_WORD_BLOCK_MONITOR = 1028;
constexpr UINT WM_ONLINE_SHOW_HOST_MONITOR = 1029;
// lParam int32_t*: 1 when that monitor is visible.
constexpr UINT WM_ONLINE_IS_WORD_BLOCK_MONITOR_VISIBLE = 1030;
constexpr UINT WM_ONLINE_IS_REGISTER_MONITOR_VISIBLE = 1031;
constexpr UINT WM_ONLINE_IS_SCREEN_MONITOR_VISIBLE = 1032;
constexpr UINT WM_ONLINE_IS_HOST_MONITOR_VISIBLE = 1033;
constexpr UINT WM_ONLINE_SUSPEND = 1048;
constexpr UINT WM_ONLINE_RESUME = 1049;
constexpr UINT WM_ONLINE_GO_BACK = 1050;
constexpr UINT WM_ONLINE_GO_FORWARD = 1051;
constexpr UINT WM_ONLINE_CAN_GO_BACK = 1052; // 1 when the history is not empty
constexpr UINT WM_ONLINE_CAN_GO_FORWARD = 1053;
constexpr UINT WM_ONLINE_CLEAR_HISTORY = 1055;
constexpr UINT WM_ONLINE_SETTINGS_CHANGED = 1069;
constexpr UINT WM_ONLINE_REFRESH_LIST = 1071; // lParam the refresh flag
constexpr UINT WM_ONLINE_OPEN_PANEL_SCREENS = 1072;
