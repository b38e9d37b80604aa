// Numbers of the requests that the project data manager answers in SLOT_PROJECT_MANAGER. Every call
// site names these constants. Texts are CStrings of the sender that the manager fills.
#pragma once
#include <windows.h>

constexpr UINT WM_PM_GET_PROJECT_NAME = 1025;   // lParam CString*: the project file's base name
constexpr UINT WM_PM_GET_PROJECT_FOLDER = 1026; // lParam CString*: empty while no project is open
constexpr UINT WM_PM_SHOW_PROJECT = 1027;       // wParam 43, 177 or 0; nonzero when it shows
// Conversion steps: wParam the old, lParam the new ProjectOpenRecord where two are named.
constexpr UINT WM_PM_COMPLETE_MODEL_CONVERSION = 1036;
constexpr UINT WM_PM_SYNC_TAG_FILES = 1039;
constexpr UINT WM_PM_CLOSE_ALL_SCREENS = 1042;
constexpr UINT WM_PM_COMPLETE_KIND_CONVERSION = 1070;
constexpr UINT WM_PM_COMPLETE_COPY_CONVERSION = 1071;
constexpr UINT WM_PM_REQUEST_FOLDER_COPY = 1034;     // sets the folder-copy request; 1
constexpr UINT WM_PM_GET_PROJECT_SETTINGS = 1035;    // lParam ProjectSettings*: copied; 1
constexpr UINT WM_PM_GET_PROJECT_FILE_FOLDER = 1052; // lParam CString*; nonzero when copied
constexpr UINT WM_PM_GET_PROJECT_FILE_PATH = 1053;   // lParam CString*: folder, name, "." and extension
constexpr UINT WM_PM_GET_ORIENTATION = 1055;        // lParam int32_t*: the panel orientation code
constexpr UINT WM_PM_APPLY_PORT_ASSIGNMENTS = 1079;  // lParam ProjectDescriptorRecord*
// Both wParam and lParam int32_t*: *wParam the tag source kind (2: controller tags with bracketed
// indexes), *lParam the operation code (47 while a model change runs); lParam alone: *lParam the tag
// source kind of the model change. 0 when lParam is null.
constexpr UINT WM_PM_GET_MODEL_VALUES = 1529;
constexpr UINT WM_PM_IS_MODIFIED = 1080;           // lParam int32_t*: nonzero with unsaved changes; 1
constexpr UINT WM_PM_GET_PROJECT_INFO = 1082;      // lParam ProjectSettingsBundle*: filled; 1
constexpr UINT WM_PM_PING = 1083;                  // wParam, lParam CString*: the old and new tag-file names
constexpr UINT WM_PM_SAVE_COPY = 1085;             // saves a copy into the backup folder; 1
constexpr UINT WM_PM_SET_COPY_FOLDER = 1086;       // lParam CString* or null: the auto-save backup folder
constexpr UINT WM_PM_SET_PROJECT_FOLDER = 1031;    // wParam CString*: the working folder; 1 when set
constexpr UINT WM_PM_SAVE_PROJECT_AS = 1032;       // saves under the folders set last
constexpr UINT WM_PM_SAVE_PROJECT = 1102;          // 1 saved, 0 failed or cancelled
constexpr UINT WM_PM_GET_PROJECT_SETTING_B = 1073; // wParam int32_t*: nonzero for a read-only project
constexpr UINT WM_PM_SET_PARENT_FOLDER = 1054;     // wParam CString*: the project file's folder
// wParam, lParam CString* or null: the host protocol name, the library project's protocol text.
constexpr UINT WM_PM_GET_PROTOCOL_NAMES = 1092;

// The project start: wParam the settings kind, lParam the ProjectOpenRecord; -101 refuses.
constexpr UINT WM_PM_APPLY_PROJECT_SETTINGS = 1028;
// wParam the version (CString* from 4.5 on, else double*), lParam an int32_t* flag: cleared when the
// version cannot be served, set when the project is older than the editor.
constexpr UINT WM_PM_IS_OLDER_FORMAT = 1177;
constexpr UINT WM_PM_CHECK_FILE_FORMAT = 1181; // wParam 1 or 4, lParam CString* path
constexpr WPARAM PM_OBJECT_FILE_SERIALIZER = 4;

// Settings dialogs.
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
constexpr UINT WM_PM_GET_PROJECT_SETTING_A = 1062; // lParam int32_t*
constexpr UINT WM_PM_GET_PROJECT_SETTING_E = 1183; // lParam int32_t*: the project state
constexpr UINT WM_PM_SET_PROJECT_SETTING_E = 1184; // lParam the state
// The project state that a recovered working copy carries until it is saved.
constexpr int PM_STATE_RECOVERED = 154;

// Project sequences: conversion, save as, transfers, close and the comparison folder.
constexpr UINT WM_PM_CONVERT_PROJECT_FORMAT = 1038; // lParam ProjectOpenRecord*; 1 converted
constexpr UINT WM_PM_SAVE_AS_TAG_PROJECT = 1040;    // the save-as sequence with the project chooser
// wParam PM_CAPACITY_ASK or PM_CAPACITY_REFUSE: 0 when the project is refused.
constexpr UINT WM_PM_CHECK_TRIGGER_WORD_LIMIT = 1056;
constexpr UINT WM_PM_BUILD_TRANSFER_DATA = 1105; // lParam 0 or PM_TRANSFER_DATA_QUIET
constexpr UINT WM_PM_TRANSFER_DOWNLOAD = 1106;
constexpr UINT WM_PM_TRANSFER_UPLOAD = 1107;
constexpr UINT WM_PM_REFUSE = 1108; // answers 0
constexpr UINT WM_PM_CLOSE_PROJECT = 1115;
constexpr UINT WM_PM_OPEN_LIBRARY_SCREEN = 1122; // lParam ProjectSettings* of the chosen project
constexpr UINT WM_PM_TRANSFER_OPERATION_3 = 1164;
constexpr UINT WM_PM_REMOVE_PROJECT_FILES = 1180;
constexpr UINT WM_PM_CLOSE_WITHOUT_SAVE = 1187;
constexpr UINT WM_PM_TRANSFER_OPERATION_4 = 1189;
constexpr UINT WM_PM_TRANSFER_OPERATION_5 = 1190;
constexpr UINT WM_PM_CHECK_COMPARE_PROJECT = 1198; // lParam ProjectOpenRecord*: reads its Project.dat
constexpr UINT WM_PM_CLEAR_COMPARE_FOLDER = 1199;  // empties the hub's comparison folder
constexpr WPARAM PM_CAPACITY_ASK = 0;
constexpr WPARAM PM_CAPACITY_REFUSE = 44;
constexpr LPARAM PM_TRANSFER_DATA_QUIET = 155;

// The screen list: screens and the screen-list dialogs.
constexpr UINT WM_PM_NEW_SCREEN = 1091;          // wParam 0 base, 1 popup
constexpr UINT WM_PM_OPEN_SCREENS_DIALOG = 1094; // wParam the list kind; nonzero when opened
constexpr UINT WM_PM_CLOSE_SCREENS_DIALOG = 1095;
constexpr UINT WM_PM_DELETE_SCREENS_DIALOG = 1098;
constexpr UINT WM_PM_SAVE_SCREENS_DIALOG = 1101; // lParam the active screen's number, 0 without
constexpr UINT WM_PM_DUPLICATE_SCREENS_DIALOG = 1121;
constexpr UINT WM_PM_NEW_LIBRARY_SCREEN = 1132;
constexpr UINT WM_PM_OPEN_LIBRARY_SCREENS_DIALOG = 1133;
constexpr UINT WM_PM_IS_LIBRARY_SCREEN = 1135;       // wParam the screen key; nonzero for a library screen
constexpr UINT WM_PM_SET_ACTIVE_INPUT_FORMAT = 1084; // sets the active screen's input format to 2
constexpr UINT WM_PM_GET_SCREEN_COUNT = 1037;        // wParam a letter code, lParam int32_t*
constexpr UINT WM_PM_GET_LINK_FLAG_AND_BASE = 1049; // wParam, lParam int32_t*: the link flag, the number base
constexpr UINT WM_PM_FIND_SCREEN = 1045;            // wParam number, lParam kind: the screen or 0
constexpr UINT WM_PM_FIND_NEIGHBOUR_SCREEN = 1157;  // wParam the direction, lParam a screen: the screen
constexpr UINT WM_PM_GET_SCREEN_NUMBER_AND_KIND = 1104; // wParam the screen: number in the high word
constexpr UINT WM_PM_GET_SCREEN_TITLE = 1118;           // wParam the screen number, lParam CString*
constexpr UINT WM_PM_GET_SCREEN_RECORD = 1088;          // wParam the screen, lParam ScreenFileRequest*
constexpr UINT WM_PM_GET_START_SCREEN = 1076; // lParam ScreenFileRequest*: the fallback start screen
constexpr UINT WM_PM_REFRESH_SCREEN_LIST = 1048;
constexpr UINT WM_PM_GET_CURRENT_SCREEN_SIZE = 1117; // lParam int32_t[2]: width, height of the current screen
constexpr UINT WM_PM_GET_SCREEN_LINKS = 1075;        // lParam StructureDiagramRecord* whose root is given
constexpr UINT WM_PM_GET_SCREEN_BACKGROUND = 1043;   // wParam a screen key, lParam passed on from the caller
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

// The window lists: lParam a ScreenListRecord the project manager fills.
constexpr UINT WM_PM_LIST_SCREENS_OF_LIST_4 = 1145; // the library screens
constexpr UINT WM_PM_LIST_BASE_AND_POPUP = 1146;    // the base and popup screens
// wParam a screen key, lParam an HWND* that receives its child frame; 1 when the screen is shown.
constexpr UINT WM_PM_ACTIVATE_SCREEN = 1147;
