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
// Runs the transfer-project import; answers 1.
constexpr UINT WM_CORE_RUN_TRANSFER_COMMAND = 1071;
// lParam int32_t*: the project's host protocol code, asked when the project manager does not answer
// WM_PM_GET_PROJECT_SETTING_A.
constexpr UINT WM_CORE_GET_HOST_PROTOCOL_CODE = 1096;

// The device-communication starts. wParam the operation code in its low byte (18 or 19), lParam a
// CStringArray* of the files to send; the library's answer, 0 when the sequence stopped before it.
constexpr UINT WM_CORE_START_DEVICE_COMM_1 = 1081;
// Both unused: operations 20, 21 and 22; answered as WM_CORE_START_DEVICE_COMM_1.
constexpr UINT WM_CORE_START_DEVICE_COMM_2 = 1082;
constexpr UINT WM_CORE_START_DEVICE_COMM_3 = 1083;
constexpr UINT WM_CORE_START_DEVICE_COMM_4 = 1084;

// The workspace's settings and project-file requests.
// wParam a WorkspaceValueId, lParam the target: 1 for a known id.
constexpr UINT WM_CORE_GET_VALUE = 1039;
// wParam a WorkspaceValueId, lParam the value (id 63: a ProjectFlagsSetting*): in memory only.
constexpr UINT WM_CORE_SET_VALUE = 1048;
// wParam 52, lParam int32_t*: the property setting mode; 0 for any other wParam.
constexpr UINT WM_CORE_GET_VALUE_52 = 1112;
// lParam a CommunicationSettings: section "CommunicationSettings" of "VQ.INI".
constexpr UINT WM_CORE_LOAD_COMM_SETTINGS = 1040;
constexpr UINT WM_CORE_SAVE_COMM_SETTINGS = 1041;
// lParam a DWordListRecord: a list's column widths; 0 without a file or a record.
constexpr UINT WM_CORE_LOAD_COLUMN_WIDTHS = 1042;
constexpr UINT WM_CORE_SAVE_COLUMN_WIDTHS = 1043;
constexpr UINT WM_CORE_SAVE_PROJECT = 1031;
// lParam the hub's CMap<int, int, CString, LPCSTR> from slot to library: entry 5 the serializer
// of the conversion's target series.
constexpr UINT WM_CORE_LOAD_SERIALIZER = 1045;
// wParam a ProjectOpenRecord* working copy, lParam the unconverted project's record: 1 to go ahead.
constexpr UINT WM_CORE_GET_PROJECT_SETTINGS = 1044;
constexpr UINT WM_CORE_UPDATE_PROJECT_SETTINGS = 1046;
// lParam a ProjectSettings*: releases the lock files and locks the record's project.
constexpr UINT WM_CORE_RELOAD_PROJECT_FILES = 1047;
// The auto-save copy of the open project.
constexpr UINT WM_CORE_BACKUP_PROJECT = 1049;
// wParam the key (LPCSTR), lParam CString*: 1 when a value was found, else text 5204 and 0.
constexpr UINT WM_CORE_LOAD_USER_INFO = 1056;
constexpr UINT WM_CORE_LOAD_COMPANY_INFO = 1057;
// lParam a CommunicationPortList: the address file's list, the transfer target's address.
constexpr UINT WM_CORE_LOAD_IP_ADDRESS_LIST = 1065;
constexpr UINT WM_CORE_SAVE_IP_ADDRESS_LIST = 1066;
constexpr UINT WM_CORE_LOAD_TARGET_IP_ADDRESS = 1067;
constexpr UINT WM_CORE_SAVE_TARGET_IP_ADDRESS = 1068;
// lParam an EthernetSetting: the transfer target's slave station.
constexpr UINT WM_CORE_LOAD_TARGET_SLAVE = 1069;
constexpr UINT WM_CORE_SAVE_TARGET_SLAVE = 1070;
// lParam int32_t*: limits and layout values of "VQ.INI".
constexpr UINT WM_CORE_LOAD_LIST_ROW_HEIGHT = 1072;
constexpr UINT WM_CORE_LOAD_MAX_COM_PORT = 1073;
constexpr UINT WM_CORE_LOAD_TRIGGER_EDIT_LIMIT = 1088;
// The project file held open while the project is open, and the release of the lock files.
constexpr UINT WM_CORE_OPEN_PROJECT_FILE = 1085;
constexpr UINT WM_CORE_CLOSE_PROJECT_FILE = 1086;
constexpr UINT WM_CORE_RESET_PROJECT_FILES = 1087;
// wParam a CDWordArray* of visible columns, lParam a CDWordArray* of widths: the model's object list.
constexpr UINT WM_CORE_LOAD_OBJECT_LIST_LAYOUT = 1091;
constexpr UINT WM_CORE_SAVE_OBJECT_LIST_LAYOUT = 1092;
// Registered once per process: the symbol editor's clipboard broadcast to the open dialogs.
constexpr char CORE_CLIPBOARD_COPY_MESSAGE[] = "VorezuZozeverMsg_Copy";
// What the workspace posts to each dialog of the process on that broadcast.
constexpr UINT WM_CORE_DIALOG_CLIPBOARD_COPY = 6066;
// The fallbacks of the device manager's station requests to the project manager, same out values.
constexpr UINT WM_CORE_GET_STATION_MODE_FALLBACK = 1078;
constexpr UINT WM_CORE_GET_STATION_RANGE = 1098;
