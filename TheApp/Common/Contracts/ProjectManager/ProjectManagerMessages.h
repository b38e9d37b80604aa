// Numbers of the requests that the project data manager answers in SLOT_PROJECT_MANAGER. Every call
// site names these constants. Texts are CStrings of the sender that the manager fills.
#pragma once
#include <windows.h>

constexpr UINT WM_PM_GET_PROJECT_NAME = 1025;        // lParam CString*: the project file's base name
constexpr UINT WM_PM_GET_PROJECT_FOLDER = 1026;      // lParam CString*: empty while no project is open
constexpr UINT WM_PM_SHOW_PROJECT = 1027;            // wParam 43, 177 or 0; nonzero when it shows
// Conversion steps: wParam the old, lParam the new ProjectOpenRecord where two are named.
constexpr UINT WM_PM_OPEN_ARCHIVE = 1036;
constexpr UINT WM_PM_SYNC_TAG_FILES = 1039;
constexpr UINT WM_PM_CLOSE_ALL_SCREENS = 1042;
constexpr UINT WM_PM_OPEN_PROJECT_ARCHIVE = 1070;
constexpr UINT WM_PM_SAVE_PROJECT_ARCHIVE = 1071;
constexpr UINT WM_PM_GET_PROJECT_SETTINGS = 1035;    // lParam ProjectSettings*: copied; 1
constexpr UINT WM_PM_GET_PROJECT_FILE_FOLDER = 1052; // lParam CString*; nonzero when copied
constexpr UINT WM_PM_GET_PROJECT_FILE_PATH = 1053;   // lParam CString*: folder, name, "." and extension
constexpr UINT WM_PM_CREATE_DEFAULT_DEVICES = 1079;  // lParam ProjectDescriptorRecord*
// Both wParam and lParam int32_t*: *wParam the tag source kind (2: controller tags with bracketed
// indexes), *lParam the operation code (47 while a model change runs); lParam alone: *lParam the tag
// source kind of the model change. 0 when lParam is null.
constexpr UINT WM_PM_GET_MODEL_VALUES = 1529;
constexpr UINT WM_PM_IS_MODIFIED = 1080;       // lParam int32_t*: nonzero with unsaved changes; 1
constexpr UINT WM_PM_GET_PROJECT_INFO = 1082;  // lParam ProjectSettingsBundle*: filled; 1
constexpr UINT WM_PM_PING = 1083;              // wParam, lParam CString*: the old and new tag-file names
constexpr UINT WM_PM_SAVE_COPY = 1085;         // saves a copy into the backup folder; 1
constexpr UINT WM_PM_SET_BACKUP_FOLDER = 1086; // lParam CString* or null: the auto-save backup folder
constexpr UINT WM_PM_SET_PROJECT_FOLDER = 1031;      // wParam CString*: the working folder; 1 when set
constexpr UINT WM_PM_SAVE_PROJECT_AS = 1032;         // saves under the folders set last
constexpr UINT WM_PM_SAVE_PROJECT = 1102;            // 1 saved, 0 failed or cancelled
constexpr UINT WM_PM_GET_PROJECT_SETTING_B = 1073;   // wParam int32_t*: nonzero for a read-only project
constexpr UINT WM_PM_SET_PROJECT_FILE_FOLDER = 1054; // wParam CString*: the project file's folder
