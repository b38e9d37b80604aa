// Numbers of the requests that the serializers answer: the one of the current project format in
// SLOT_CURRENT_SERIALIZER, an older format's in SLOT_SERIALIZER, or a window that claimed
// SLOT_CURRENT_OWNER. Every call site names these constants; records passed by pointer stay the sender's.
#pragma once
#include <windows.h>

// Screens.
constexpr UINT WM_SER_SAVE_SCREEN = 1025; // lParam the ScreenObjectRecord whose list is stored
constexpr UINT WM_SER_LOAD_SCREEN = 1026; // wParam the letter, lParam the ScreenFileRequest to fill
// wParam 1, lParam the ScreenFileRequest whose object list receives the objects, without messages.
constexpr UINT WM_SER_LOAD_SCREEN_QUIET = 1030;
// The screen list file "Screens.DAT": the save takes a CScreenIndexRecord in lParam; the load, wParam 26
// and lParam the CString* project folder, hands the screens back with WM_PM_ADD_SCREENS.
constexpr UINT WM_SER_SAVE_SCREENS_FILE = 1040;
constexpr UINT WM_SER_LOAD_SCREENS_FILE = 1041;
// wParam ignored, lParam CString* folder: takes the folder's screen files into the project.
constexpr UINT WM_SER_IMPORT_SCREEN_FILES = 1067;
// wParam CString* file, lParam ScreenObjectRecord*.
constexpr UINT WM_SER_EXPORT_OBJECTS_FILE = 1083;
constexpr UINT WM_SER_IMPORT_OBJECTS_FILE = 1084;
constexpr UINT WM_SER_LIST_OBJECT_FILES = 1105; // lParam ScreenListRecord* to fill
// wParam a CString* that receives the format version text, lParam the library screen's ScreenFileRequest
// with its full path; 1 when the version was read.
constexpr UINT WM_SER_CHECK_LIBRARY_SCREEN_VERSION = 1058;

// Recipe files: lParam the CRecipeSettings copy; 1052's wParam the settings with their current block
// and channel, lParam the CString* CSV path; 1057's wParam the block-request code.
constexpr UINT WM_SER_SAVE_RECIPE_LIST = 1052;
constexpr UINT WM_SER_SAVE_RECIPE_FILE = 1054;
constexpr UINT WM_SER_LOAD_RECIPE_FILE = 1055;
constexpr UINT WM_SER_SAVE_RECIPE_BLOCK = 1056;
constexpr UINT WM_SER_LOAD_RECIPE_BLOCK = 1057;

// Project files and tag files.
// wParam the ProjectOpenRecord, lParam a CString* project folder: writes the project's data files
// into the folder; 0 when it failed.
constexpr UINT WM_SER_SAVE_TAG_FILES = 1043;
constexpr UINT WM_SER_LOAD_PROJECT_FILE = 1039; // lParam passed on from the hub's caller
constexpr UINT WM_SER_PACK_TAG_FILES = 1045;
// wParam a CString* that receives the format version text, lParam the ProjectOpenRecord.
constexpr UINT WM_SER_READ_TRANSFER_PROJECT_INFO = 1051;
// lParam the ProjectOpenRecord about to be opened.
constexpr UINT WM_SER_READ_BINARY_SETTINGS_2 = 1091;
constexpr UINT WM_SER_WRITE_TAG_INFO_XML = 1099;
