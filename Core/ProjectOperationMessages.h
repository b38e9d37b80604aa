// Numbers of the requests that the Seva workspace's project sequences send, besides those the shared
// headers already name. Unless a line says otherwise, wParam and lParam not named are 0; pointers
// stay the sender's.
#pragma once
#include <windows.h>
#include <cstdint>

// SLOT_PROJECT_MANAGER
constexpr UINT WM_PM_CONVERT_PROJECT_FORMAT = 1038; // lParam ProjectOpenRecord*; 1 converted
constexpr UINT WM_PM_SAVE_AS_TAG_PROJECT = 1040;    // the save-as sequence with the project chooser
// wParam PM_CAPACITY_ASK or PM_CAPACITY_REFUSE: 0 when the project is refused.
constexpr UINT WM_PM_CHECK_CAPACITY = 1056;
constexpr UINT WM_PM_BUILD_TRANSFER_DATA = 1105; // lParam 0 or PM_TRANSFER_DATA_QUIET
constexpr UINT WM_PM_TRANSFER_DOWNLOAD = 1106;
constexpr UINT WM_PM_TRANSFER_UPLOAD = 1107;
constexpr UINT WM_PM_REFUSE = 1108; // answers 0
constexpr UINT WM_PM_CLOSE_PROJECT = 1115;
constexpr UINT WM_PM_OPEN_LIBRARY_SCREEN = 1122; // lParam ProjectSettings* of the chosen project
constexpr UINT WM_PM_TRANSFER_OPERATION_3 = 1164;
constexpr UINT WM_PM_BACKUP_PROJECT_FILES = 1180;
constexpr UINT WM_PM_GET_PROJECT_SETTING_E = 1183; // lParam int32_t*: the project state
constexpr UINT WM_PM_SET_PROJECT_SETTING_E = 1184; // lParam the state
constexpr UINT WM_PM_CLOSE_WITHOUT_SAVE = 1187;
constexpr UINT WM_PM_TRANSFER_OPERATION_4 = 1189;
constexpr UINT WM_PM_TRANSFER_OPERATION_5 = 1190;
constexpr UINT WM_PM_RELOAD_PROJECT_FILE = 1198;  // lParam ProjectOpenRecord*: reads its Project.dat
constexpr UINT WM_PM_DELETE_PROJECT_FILES = 1199; // empties the hub's comparison folder
constexpr WPARAM PM_CAPACITY_ASK = 0;
constexpr WPARAM PM_CAPACITY_REFUSE = 44;
constexpr LPARAM PM_TRANSFER_DATA_QUIET = 155;
// The project state that a recovered working copy carries until it is saved.
constexpr int PM_STATE_RECOVERED = 154;

// SLOT_CURRENT_SERIALIZER
constexpr UINT WM_SER_PACK_TAG_FILES = 1045;
constexpr UINT WM_SER_COPY_PROJECT_FOLDER = 1067; // lParam CString* project folder
constexpr UINT WM_SER_WRITE_TAG_INFO_XML = 1099;
constexpr UINT WM_SER_LIST_OBJECT_FILES = 1105; // lParam ScreenListRecord* to fill

// SLOT_ONLINE
constexpr UINT WM_ONLINE_SUSPEND = 1048;
constexpr UINT WM_ONLINE_RESUME = 1049;
constexpr UINT WM_ONLINE_CLEAR_HISTORY = 1055;

// SLOT_CORE: runs the transfer-project import; answers 1.
constexpr UINT WM_CORE_RUN_TRANSFER_COMMAND = 1071;

// SLOT_PRINT_MANAGER, while the print command holds its library.
constexpr UINT WM_PRN_PRINT_PROJECT = 1025;

// SLOT_TAG_EDITOR: the project of the native controller tags was closed.
constexpr UINT WM_TAG_EDITOR_PROJECT_CLOSED = 6069;

// Dialog codes of the dialog-library loader.
constexpr int DLG_PROJECT_CLOSED = 115; // no record
// Purpose codes of the project chooser's UserSettingsRecord and the result kind it cannot use.
constexpr uint32_t CHOOSER_TRANSFER_IMPORT = 87;
constexpr uint32_t CHOOSER_COMPARISON = 196;
constexpr uint32_t CHOOSER_RESULT_UNUSABLE = 88;
