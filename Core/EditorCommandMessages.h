// Numbers of the requests that the Seva workspace's editor commands send to the components and to
// the main window, besides those the shared headers already name. Unless a line says otherwise,
// wParam and lParam not named are 0; pointers stay the sender's.
#pragma once
#include <windows.h>

// SLOT_PROJECT_MANAGER: settings dialogs
constexpr UINT WM_PM_PROJECT_SETTINGS_DIALOG = 1103;
constexpr UINT WM_PM_EDIT_RECIPE_SETTINGS = 1148;
constexpr UINT WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG = 1165;
constexpr UINT WM_PM_ALARM_LOG_SETTINGS_DIALOG = 1119;
constexpr UINT WM_PM_OPERATION_LOG_SETTINGS_DIALOG = 1188;
constexpr UINT WM_PM_TREND_CHANNEL_SETTINGS_DIALOG = 1120; // wParam PM_TREND_CHANNEL_MODE
constexpr UINT WM_PM_PROJECT_NUMBER_DIALOG = 1192;
constexpr UINT WM_PM_POTENTIOMETER_DIALOG = 1191;
constexpr UINT WM_PM_MOVIE_SETTINGS_DIALOG = 1200;
constexpr UINT WM_PM_GRID_SETUP_DIALOG = 1152; // lParam GridFrameSettings*; 1 when changed
constexpr UINT WM_PM_UPDATE_MESSAGES = 1166;
constexpr WPARAM PM_TREND_CHANNEL_MODE = 37;

// SLOT_PROJECT_MANAGER: screens and the screen-list dialogs
constexpr UINT WM_PM_NEW_SCREEN = 1091;          // wParam 0 base, 1 popup
constexpr UINT WM_PM_OPEN_SCREENS_DIALOG = 1094; // wParam the list kind; nonzero when opened
constexpr UINT WM_PM_CLOSE_SCREENS_DIALOG = 1095;
constexpr UINT WM_PM_DELETE_SCREENS_DIALOG = 1098;
constexpr UINT WM_PM_SAVE_SCREENS_DIALOG = 1101; // lParam the active screen's number, 0 without
constexpr UINT WM_PM_DUPLICATE_SCREENS_DIALOG = 1121;
constexpr UINT WM_PM_IMPORT_LIBRARY_SCREEN = 1132;
constexpr UINT WM_PM_IMPORT_LIBRARY_FILE = 1133;
constexpr UINT WM_PM_IS_LIBRARY_SCREEN = 1135; // wParam the screen key; nonzero for a library screen
constexpr UINT WM_PM_LIST_SCREENS_TO_HUB = 1084;
constexpr UINT WM_PM_GET_SCREEN_COUNT = 1037;       // wParam a letter code, lParam int32_t*
constexpr UINT WM_PM_GET_SCREEN_COUNTS = 1049;      // lParam int32_t[2]
constexpr UINT WM_PM_FIND_SCREEN = 1045;            // wParam number, lParam kind: the screen or 0
constexpr UINT WM_PM_FIND_NEIGHBOUR_SCREEN = 1157;  // wParam the direction, lParam a screen: the screen
constexpr UINT WM_PM_GET_SCREEN_SIZE_PACKED = 1104; // wParam the screen: number in the high word
constexpr UINT WM_PM_GET_SCREEN_TITLE = 1118;       // wParam the screen number, lParam CString*
constexpr UINT WM_PM_GET_SCREEN_RECORD = 1088;      // wParam the screen, lParam ScreenFileRequest*
constexpr UINT WM_PM_FIND_FREE_SCREEN = 1076;       // lParam ScreenFileRequest*
constexpr UINT WM_PM_REFRESH_SCREEN_LIST = 1048;
constexpr UINT WM_PM_LOAD_SERIALIZER = 1181;       // wParam 1 or 4, lParam CString* path
constexpr UINT WM_PM_GET_PROJECT_SETTING_A = 1062; // lParam int32_t*
constexpr WPARAM PM_OBJECT_FILE_SERIALIZER = 4;
// The letter codes of WM_PM_GET_SCREEN_COUNT.
constexpr WPARAM PM_COUNT_ALL = 0;
constexpr WPARAM PM_COUNT_BASE = 66;    // 'B'
constexpr WPARAM PM_COUNT_LIBRARY = 83; // 'S'
constexpr WPARAM PM_COUNT_POPUP = 82;   // 'R'
constexpr WPARAM PM_COUNT_SCREENS = 84; // 'T'
// The list kinds of WM_PM_OPEN_SCREENS_DIALOG.
constexpr WPARAM PM_OPEN_SCREENS = 0;
constexpr WPARAM PM_OPEN_POPUP_SCREENS = 108;
constexpr WPARAM PM_OPEN_LIBRARY_SCREENS = 109;
// The directions of WM_PM_FIND_NEIGHBOUR_SCREEN: the two history steps, then the next and previous.
constexpr WPARAM PM_NEIGHBOUR_NEXT = 0;
constexpr WPARAM PM_NEIGHBOUR_PREVIOUS = 1;
constexpr WPARAM PM_NEIGHBOUR_FIRST = 2;
constexpr WPARAM PM_NEIGHBOUR_LAST = 3;

// SLOT_ONLINE
constexpr UINT WM_ONLINE_SHOW_SCREEN_MONITOR = 1026;
constexpr UINT WM_ONLINE_SHOW_REGISTER_MONITOR = 1027;
constexpr UINT WM_ONLINE_SHOW_WORD_BLOCK_MONITOR = 1028;
constexpr UINT WM_ONLINE_SHOW_HOST_MONITOR = 1029;
// lParam int32_t*: 1 when that monitor is visible.
constexpr UINT WM_ONLINE_IS_WORD_BLOCK_MONITOR_VISIBLE = 1030;
constexpr UINT WM_ONLINE_IS_REGISTER_MONITOR_VISIBLE = 1031;
constexpr UINT WM_ONLINE_IS_SCREEN_MONITOR_VISIBLE = 1032;
constexpr UINT WM_ONLINE_IS_HOST_MONITOR_VISIBLE = 1033;
constexpr UINT WM_ONLINE_GO_BACK = 1050;
constexpr UINT WM_ONLINE_GO_BACK_2 = 1051;
constexpr UINT WM_ONLINE_CAN_GO_BACK = 1052; // 1 when the history is not empty
constexpr UINT WM_ONLINE_CAN_GO_BACK_2 = 1053;
constexpr UINT WM_ONLINE_SETTINGS_CHANGED = 1069;
constexpr UINT WM_ONLINE_REFRESH_LIST = 1071; // lParam the refresh flag
constexpr UINT WM_ONLINE_RESEND_STATE = 1072;

// SLOT_GRID_FRAME
constexpr UINT WM_GRID_GET_COMMAND_CHECK = 1027; // lParam int32_t*
constexpr UINT WM_GRID_RUN_COMMAND = 1030;
constexpr UINT WM_GRID_STORE_SETTINGS = 1037; // lParam GridFrameSettings*

// SLOT_SCREEN_ENTITIES
constexpr UINT WM_SE_EXCHANGE_VIEW_SCALE = 1026; // lParam EditorViewOptions*
constexpr UINT WM_SE_GET_RECORD = 1060;          // wParam an object reference, lParam the record
constexpr UINT WM_SE_GET_TYPE_CODES = 1066;      // lParam SelectionListRecord*: m_Values per item
constexpr UINT WM_SE_GET_OBJECT_TYPE = 1077;     // wParam uint32_t* reference, lParam int32_t*
constexpr UINT WM_SE_MARK_OBJECTS = 1085;        // wParam the flag, lParam ScreenObjectRecord*

// SLOT_CURRENT_SERIALIZER: wParam CString* file, lParam ScreenObjectRecord*
constexpr UINT WM_SER_EXPORT_OBJECTS_FILE = 1083;
constexpr UINT WM_SER_IMPORT_OBJECTS_FILE = 1084;

// SLOT_PICTURE_MANAGER
constexpr UINT WM_PIC_RUN_1047 = 1047;       // wParam PIC_RUN_1047_MODE
constexpr UINT WM_PIC_EXPORT_OBJECTS = 1066; // wParam the zoom as an integer, lParam ScreenObjectRecord*
constexpr WPARAM PIC_RUN_1047_MODE = 31;

// SLOT_MESSAGE_MANAGER: wParam 28, 121 or 122
constexpr UINT WM_MSGM_EDIT_MESSAGE = 1025;
constexpr UINT WM_MSGM_APPLY_EDIT = 1052;     // 1 when applied
constexpr UINT WM_MSGM_CAN_APPLY_EDIT = 1053; // 1 when available
constexpr WPARAM MSGM_EDIT_MODE = 28;
constexpr WPARAM MSGM_EDIT_FIRST = 121;
constexpr WPARAM MSGM_EDIT_SECOND = 122;

// SLOT_SCRIPT_MANAGER, SLOT_PROTOCOL_MANAGER
constexpr UINT WM_SCRIPT_QUERY_CHANGED = 1029; // wParam SCRIPT_QUERY_MODE; nonzero when changed
constexpr WPARAM SCRIPT_QUERY_MODE = 132;
constexpr UINT WM_PROTO_EDIT = 1032; // wParam PROTO_EDIT_MODE
constexpr WPARAM PROTO_EDIT_MODE = 146;

// The two outside components of the installation that only these commands address.
constexpr int SLOT_SECURITY = 26;
constexpr int SLOT_MEDIA = 30;
constexpr UINT WM_SECURITY_EDIT = 1025;       // nonzero when changed
constexpr UINT WM_SECURITY_IS_ENABLED = 1050; // nonzero when the security groups are in use
constexpr UINT WM_SECURITY_SETTINGS = 1051;
constexpr UINT WM_MEDIA_RUN_1036 = 1036;

// SLOT_CORE: the project's setting A when the project manager has none.
constexpr UINT WM_CORE_GET_SETTING_A_1096 = 1096; // lParam int32_t*

// Dialog codes of the series dialog library that the commands run.
constexpr int DLG_OPEN_SCREENS = 2;   // ScreenListRecord
constexpr int DLG_DEVICE_LIST = 56;   // TextEntryListRecord
constexpr int DLG_USER_SETTINGS = 88; // ProjectFlagsSetting
