// Numbers of the requests that the project data manager answers in SLOT_PROJECT_MANAGER. Every call
// site names these constants. Texts are CStrings of the sender that the manager fills.
#pragma once
#include <windows.h>

#include <cstdint>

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
constexpr WPARAM PM_TREND_CHANNEL_MODE = 37; // the ribbon's command
// The trend-channel dialog asked with this mode writes the channel chosen in it to lParam (uint16_t*).
constexpr WPARAM PM_TREND_CHANNEL_CHOSEN_MODE = 38;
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
constexpr UINT WM_PM_IS_LIBRARY_SCREEN = 1135;       // wParam the screen key, lParam 0 or an int* set to the answer; nonzero for a library screen
constexpr UINT WM_PM_SET_ACTIVE_INPUT_FORMAT = 1084; // sets the active screen's input format to 2
constexpr UINT WM_PM_GET_SCREEN_COUNT = 1037;        // wParam a letter code, lParam int32_t*
constexpr UINT WM_PM_GET_LINK_FLAG_AND_BASE = 1049; // wParam, lParam int32_t*: the link flag, the number base
constexpr UINT WM_PM_FIND_SCREEN = 1045;            // wParam number, lParam kind: the screen or 0
constexpr UINT WM_PM_FIND_NEIGHBOUR_SCREEN = 1157;  // wParam the direction, lParam a screen: the screen
constexpr UINT WM_PM_GET_SCREEN_NUMBER_AND_KIND = 1104; // wParam the screen: number in the high word
constexpr UINT WM_PM_GET_SCREEN_TITLE = 1118;  // wParam the screen number, lParam CString*
constexpr UINT WM_PM_GET_SCREEN_RECORD = 1088; // wParam the screen, lParam ScreenFileRequest*
constexpr UINT WM_PM_GET_START_SCREEN = 1076;  // lParam ScreenFileRequest*: the fallback start screen
constexpr UINT WM_PM_REFRESH_SCREEN_LIST = 1048;
constexpr UINT WM_PM_GET_CURRENT_SCREEN_SIZE = 1117; // lParam int32_t[2]: width, height of the current screen
constexpr UINT WM_PM_GET_SCREEN_LINKS = 1075;        // lParam StructureDiagramRecord* whose root is given
constexpr UINT WM_PM_GET_SCREEN_BACKGROUND = 1043;   // wParam a screen key, lParam passed on from the caller
// The selection codes of WM_PM_GET_SCREEN_COUNT: which of the screen list's sections are counted.
constexpr WPARAM PM_COUNT_BASE_SCREENS = 0;    // open and closed base screens
constexpr WPARAM PM_COUNT_OPEN_SCREENS = 66;   // 'B': open base and popup screens
constexpr WPARAM PM_COUNT_CLOSED_SCREENS = 81; // 'Q': closed base and popup screens
constexpr WPARAM PM_COUNT_OPEN_LIBRARY = 82;   // 'R'
constexpr WPARAM PM_COUNT_CLOSED_LIBRARY = 83; // 'S'
constexpr WPARAM PM_COUNT_BASE_AND_POPUP = 84; // 'T': every base and popup screen
constexpr WPARAM PM_COUNT_OPEN_BASE = 114;     // 'r'
constexpr WPARAM PM_COUNT_OPEN_POPUP = 115;    // 's'
constexpr WPARAM PM_COUNT_CLOSED_BASE = 116;   // 't'
constexpr WPARAM PM_COUNT_CLOSED_POPUP = 117;  // 'u'
// The scope codes of the close and save requests that need no dialog: every open screen, or the one
// base or popup screen whose key is lParam.
constexpr WPARAM PM_SCOPE_CLOSE_ALL = 84;
constexpr WPARAM PM_SCOPE_ONE_BASE_SCREEN = 110;
constexpr WPARAM PM_SCOPE_ONE_POPUP_SCREEN = 111;
// The list kinds of WM_PM_OPEN_SCREENS_DIALOG.
constexpr WPARAM PM_OPEN_SCREENS = 0;
constexpr WPARAM PM_OPEN_POPUP_SCREENS = 108;
constexpr WPARAM PM_OPEN_LIBRARY_SCREENS = 109;
// The directions of WM_PM_FIND_NEIGHBOUR_SCREEN: the previous and next number of a screen's kind (lParam
// a screen key), then the lowest and highest number of a kind (lParam the kind).
constexpr WPARAM PM_NEIGHBOUR_PREVIOUS = 0;
constexpr WPARAM PM_NEIGHBOUR_NEXT = 1;
constexpr WPARAM PM_NEIGHBOUR_FIRST = 2;
constexpr WPARAM PM_NEIGHBOUR_LAST = 3;

// The window lists: lParam a ScreenListRecord the project manager fills.
constexpr UINT WM_PM_LIST_SCREENS_OF_LIST_4 = 1145; // the open library screens
constexpr UINT WM_PM_LIST_BASE_AND_POPUP = 1146;    // the open base and popup screens
constexpr UINT WM_PM_LIST_SCREENS_OF_LIST_5 = 1185; // the closed library screens
// wParam a screen key, lParam an HWND* that receives its child frame; 1 when the screen is shown.
constexpr UINT WM_PM_ACTIVATE_SCREEN = 1147;

// Settings accessors, serial counters, uses and the other requests the window answers itself.
constexpr UINT WM_PM_IS_SAVING_AS = 1033;    // lParam int32_t*: 1 while the save as runs; 1
constexpr UINT WM_PM_REFRESH_ALL = 1050;     // re-registers every use of the settings; 1
constexpr UINT WM_PM_GET_MODEL_BYTE = 1051;  // lParam uint8_t*: the model option byte; 0 when null
constexpr UINT WM_PM_GET_ORIENTATION = 1055; // lParam int32_t*: orientation code 0-3; 1
constexpr UINT WM_PM_IMPORT_RECIPES_CSV = 1057;
constexpr UINT WM_PM_REGISTER_SCRIPT_USES =
    1058; // re-registers the global script uses; the screen list's answer
constexpr UINT WM_PM_REGISTER_TEXT_USES = 1059;  // re-registers the text uses of the settings; 1
constexpr UINT WM_PM_IS_PROJECT_OPTION_A = 1063; // lParam uint8_t*: 1 when the first option word is 1; 1
constexpr UINT WM_PM_IS_PROJECT_OPTION_B = 1064; // 1 when the second option word is 1, else 0
constexpr UINT WM_PM_GET_NUMBER_RANGE =
    1065; // wParam, lParam uint16_t*: the first and last number of the range; 1
constexpr UINT WM_PM_GET_FLAG_32 = 1066; // wParam PM_FLAG_KEY, lParam int32_t*: the keyed option; always 0
constexpr UINT WM_PM_SET_FLAG_32 =
    1067; // wParam PM_FLAG_KEY, lParam int32_t*: sets the keyed option; always 0
constexpr UINT WM_PM_READ_OTHER_PROJECT_SETTINGS = 1068;
constexpr UINT WM_PM_UPDATE_PANEL_SETTINGS = 1069;
constexpr UINT WM_PM_SET_PROJECT_SETTING_B = 1072; // wParam int32_t*: the exchange value; 1
constexpr UINT WM_PM_CHECK_TRANSFER_FORMAT = 1077;
constexpr UINT WM_PM_SET_MODIFIED =
    1078; // wParam nonzero: lParam the extra modified byte; else the screen list's flag; 1
constexpr UINT WM_PM_IS_CONVERSION_LOAD = 1081; // lParam int32_t*: 1 while an older project is read; 1
constexpr UINT WM_PM_SCALE_FOR_CONVERSION = 1089;
constexpr UINT WM_PM_GET_PROJECT_SETTING_D = 1090; // lParam int32_t*: the conversion scale mode; 1
constexpr UINT WM_PM_GET_DEVICE_RECORD =
    1110;                                   // lParam CellTableSetting*: the alarm-log settings; 0 when null
constexpr UINT WM_PM_TAKE_OBJECT_ID = 1123; // lParam int32_t*: the next object number, then counts on; 1
constexpr UINT WM_PM_GET_OBJECT_ID_COUNTER = 1124; // lParam int32_t*: the object counter; 1
constexpr UINT WM_PM_SET_OBJECT_ID_COUNTER = 1125; // lParam the value itself; 1
constexpr UINT WM_PM_TAKE_SECOND_ID = 1126; // lParam int32_t*: the next parts number, then counts on; 1
constexpr UINT WM_PM_GET_SECOND_ID_COUNTER = 1127; // lParam int32_t*: the parts counter; 1
constexpr UINT WM_PM_SET_SECOND_ID_COUNTER = 1128; // lParam the value itself; 1
constexpr UINT WM_PM_SETTINGS_DIALOG_34 = 1130;
constexpr UINT WM_PM_REMAP_ADDRESS_HANDLES = 1144;
constexpr UINT WM_PM_GET_TREND_CHANNEL_SETTINGS = 1150; // lParam TrendChartChannelSetting*; 0 when null
constexpr UINT WM_PM_RELEASE_OBJECT_ID = 1153;          // gives the last object number back; 1
constexpr UINT WM_PM_RELEASE_SECOND_ID = 1155;          // gives the last parts number back; 1
constexpr UINT WM_PM_GET_PANEL_SETTING = 1158;          // lParam int16_t*: the panel value; 0 when null
constexpr UINT WM_PM_RENAME_PROJECT = 1160;
constexpr UINT WM_PM_EXPORT_TEXT_CSV = 1173;
constexpr UINT WM_PM_IMPORT_TEXT_CSV = 1174;
constexpr UINT WM_PM_GET_SERIALIZER_NAME = 1178;
constexpr UINT WM_PM_GET_ALARM_BLOCK_TEXT =
    1179; // wParam the block, lParam int32_t*: its first nonzero text number, else 1; 1
constexpr UINT WM_PM_GET_NEW_PROJECT_FLAG = 1193; // lParam int32_t*: the new-project flag; always 0
constexpr UINT WM_PM_REBUILD_TAG_LIST =
    1194; // wParam the old, lParam the new ProjectSettings: moves the settings' address uses; 1
constexpr UINT WM_PM_UPDATE_ALARM_LOG_REFERENCES = 1195;
constexpr UINT WM_PM_UPDATE_TREND_CHANNEL_REFERENCES = 1196;
constexpr UINT WM_PM_SET_PROJECT_SETTING_F = 1201; // lParam int32_t*: the movie settings' option word; 1
constexpr UINT WM_PM_GET_SETTINGS_MEMBER = 1202; // lParam SizeLimitsSetting*: the movie settings; 0 when null
constexpr UINT WM_PM_GET_PROJECT_SETTING_G = 1203; // lParam int32_t*: the first-station number; 0 when null
constexpr UINT WM_PM_MARK_ALL_MODIFIED = 1204;     // marks the project and the components modified; 1
constexpr UINT WM_PM_SCALE_REAL_FOR_CONVERSION = 1526;
constexpr UINT WM_PM_CHECK_FORMAT_VERSION = 1530;
constexpr UINT WM_PM_GET_MODEL_VALUES_2 = 2034; // wParam int32_t*: the conversion's old model code (-1
                                                // outside), lParam int32_t*: the operation code; 1
constexpr WPARAM PM_FLAG_KEY = 32;

// Further screen-list requests; a key is a screen key (29 and above).
constexpr UINT WM_PM_SCREEN_LIST_COMMAND =
    1029; // wParam 107 renumbers from the record of lParam; else the properties sheet
// lParam a ScreenFileRequest with the screen's key (m_OwnerKey), its new number and its new title.
constexpr WPARAM PM_RENUMBER_FROM_PANE = 107;
constexpr UINT WM_PM_TAKE_SCREEN_OBJECT_NUMBER =
    1030; // wParam an object kind, lParam uint32_t* holding a screen key: receives the next number
constexpr UINT WM_PM_SCREEN_WINDOW_CLOSING = 1041; // wParam the closing editor window
constexpr UINT WM_PM_GET_SCREEN_DIMENSIONS = 1044; // wParam a screen key, lParam int32_t[2]: width, height
constexpr UINT WM_PM_SET_SCREEN_SIZE = 1046;       // wParam a screen key, lParam int32_t[2]: width, height
constexpr UINT WM_PM_GET_SCREEN_TITLE_FONT = 1047; // wParam a screen key, lParam the font record
constexpr UINT WM_PM_SET_ZOOM_FACTOR = 1060;       // lParam float*: the editing zoom of every screen
constexpr UINT WM_PM_SET_SCREEN_SECURITY_GROUP = 1061; // lParam the keys of the screens
constexpr UINT WM_PM_OPEN_SCREEN = 1074;               // lParam a screen key
constexpr UINT WM_PM_SET_OPENING_FRAME = 1093; // wParam the editor frame being opened for the current screen
constexpr UINT WM_PM_SAVE_SCREEN_AS_DIALOG = 1097; // wParam a screen key
constexpr UINT WM_PM_PROPOSE_SCREEN_NUMBER = 1099; // wParam a kind, lParam int32_t*: a free number
constexpr UINT WM_PM_SCREEN_NUMBER_EXISTS =
    1100; // wParam a kind, lParam int32_t*: 1 when a screen has that number
constexpr UINT WM_PM_GET_OPEN_SCREEN_RECORD =
    1109; // wParam an editor window, lParam ScreenFileRequest*: its screen's record
constexpr UINT WM_PM_ADD_SCREENS = 1114;           // lParam CScreenIndexRecord*: the screens of the list file
// wParam a screen key, lParam float*: its zoom
constexpr UINT WM_PM_GET_SCREEN_ZOOM = 1131;
constexpr UINT WM_PM_LIBRARY_SCREEN_EXISTS = 1134; // lParam CString**: a library screen name
constexpr UINT WM_PM_GET_SCREEN_WINDOW = 1136;     // wParam a screen key, lParam HWND*: its editor window
constexpr UINT WM_PM_LIST_ALL_SCREENS = 1137;      // lParam ScreenListRecord*: every base and popup screen
constexpr UINT WM_PM_CHOOSE_LIBRARY_SCREENS = 1138;
constexpr UINT WM_PM_CHOOSE_SCREENS_TO_OPEN = 1139;
constexpr UINT WM_PM_GET_SCREEN_NAME =
    1142; // wParam a screen key, lParam CString*: prefix and four-digit number
constexpr UINT WM_PM_SET_SCREEN_NAME = 1143; // wParam a screen key, lParam CString*: the new title
constexpr UINT WM_PM_RELEASE_SCREEN_OBJECT_NUMBER =
    1154; // wParam an object kind, lParam uint32_t* holding a screen key
constexpr UINT WM_PM_OPEN_NEIGHBOUR_SCREEN = 1156;
constexpr UINT WM_PM_OPEN_SCREEN_AND_NOTIFY = 1159;
constexpr UINT WM_PM_COPY_SCREEN =
    1161; // wParam uint32_t* screen keys, lParam their count: pastes closed copies
constexpr UINT WM_PM_GET_SCREEN_THUMBNAIL = 1162; // wParam a screen key, lParam HBITMAP*: its thumbnail
constexpr UINT WM_PM_GET_SCREEN_BIT = 1163; // wParam a screen key, lParam int32_t*: its provisional-copy bit
constexpr UINT WM_PM_EXPORT_SCREEN_LIST = 1167;
constexpr UINT WM_PM_IMPORT_SCREEN_LIST = 1168;
constexpr UINT WM_PM_PEEK_NEXT_SCREEN_KEY = 1169; // the key the next added screen will get
// lParam int32_t*: a screen key taken for a screen that is added later (a taken-over screen file); the
// screen added with that key in its record keeps it. Each request gives another key. 1, or 0 when no key
// is left. The number lies outside the window's, the screen list's and the recipe window's own sets.
constexpr UINT WM_PM_POP_PENDING_SCREEN = 1205;
constexpr UINT WM_PM_IMPORT_SCREEN_FILE =
    1170; // wParam CString* a library file's full path, lParam the dialog record
constexpr UINT WM_PM_DELETE_LIBRARY_SCREENS = 1171;
constexpr UINT WM_PM_OFFER_OPEN_LIBRARY_SCREENS = 1172;
constexpr UINT WM_PM_RENAME_LIBRARY_SCREEN =
    1176; // lParam LibraryScreenRename*: 1 when list and file were renamed
constexpr UINT WM_PM_REFRESH_SCREEN_LIST_2 = 1182;
constexpr UINT WM_PM_LOAD_FAVORITES = 1186; // wParam CString* base folder, lParam PictureCategoryRecord*; 1

// The recipe window's requests.
constexpr UINT WM_PM_GET_RECIPE_SETTINGS = 1151; // lParam CRecipeSettings*: a copy of the recipe settings; 1
constexpr UINT WM_PM_APPLY_RECIPE_SETTINGS = 1175; // lParam CRecipeSettings*: the new recipe settings; 1
constexpr UINT WM_PM_COMPARE_RECIPE_SETTINGS =
    1197; // wParam the old, lParam the new CRecipeSettings: moves their device uses; 1
// The operation code of WM_PM_GET_MODEL_VALUES_2 in a model change.
constexpr int32_t PM_OPERATION_MODEL_CHANGE = 47;

// Messages of one series' project manager only (the other series do not answer them).
// Rask: lParam double*: the project's format version, read from its format-version text; 1.
constexpr UINT WM_PM_GET_FORMAT_VERSION_VALUE = 1087;
// Tavo's screen list (its 1187): wParam CDWordArray*: the width and the height of every popup screen,
// open and closed, appended by screen number; 1. No series answers it under this number.
constexpr UINT WM_PM_LIST_POPUP_SIZES = 1206;
// The older series' 1058: the one host station entry they keep has its script registered again (every
// script use cleared first), then the screens' as WM_PM_REGISTER_SCRIPT_USES does; the screen list's
// answer. No series answers it under this number.
constexpr UINT WM_PM_RESET_HOST_STATION = 1207;
