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
// wParam a new ScreenFileRequest, lParam CString* its file name: 1 when a template of that name was
// copied into the project folder and stored with the record's number, else 0.
constexpr UINT WM_SER_COPY_PROJECT_FILES = 1070;
// wParam the CsvOptions of a table file, lParam the ScreenFileRequest whose objects the table holds:
// writes the table, or reads it and changes the objects; 1 when done.
constexpr UINT WM_SER_EXPORT_TEXT_FILE = 1068;
constexpr UINT WM_SER_IMPORT_TEXT_FILE = 1069;
// wParam 2, lParam the other project's ProjectSettings: screens are read from that project's folder
// until WM_SER_LEAVE_LIBRARY_SCREEN (wParam 2).
constexpr UINT WM_SER_ENTER_LIBRARY_SCREEN = 1027;
constexpr UINT WM_SER_LEAVE_LIBRARY_SCREEN = 1028;
// lParam a SecurityGroupTable filled with the groups of the project being read.
constexpr UINT WM_SER_LOAD_SECURITY_FILE = 1089;
// wParam CString* path of a binary project file, lParam the ProjectSettings its start blocks fill.
constexpr UINT WM_SER_LOAD_PROJECT_WORKER_A = 1092;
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
// wParam CString* project file, lParam ProjectSettingsBundle*: the link areas; 1 filled.
constexpr UINT WM_SER_READ_TRANSFER_LINK_AREAS = 1093;
constexpr UINT WM_SER_READ_PROJECT_LINK_AREAS = 1112;
// wParam CString* path, lParam CPtrArray* of BrowserAddressEntry: read (the serializer appends the
// entries) or write an address list file, and the same for a tag list.
constexpr UINT WM_SER_READ_ADDRESS_LIST = 1046;
constexpr UINT WM_SER_WRITE_ADDRESS_LIST = 1047;
constexpr UINT WM_SER_READ_TAG_LIST = 1073;
constexpr UINT WM_SER_WRITE_TAG_LIST = 1074;
// SLOT_SERIALIZER: wParam 0, lParam the legacy device-file record.
constexpr UINT WM_SER_LOAD_DEVICE_FILE = 1044;

// Messages and scripts of the project.
// wParam a CString* path or 0, lParam ConditionListRecord*: fills its LabelTable elements; 1 on success.
constexpr UINT WM_SER_LOAD_MESSAGE_FILE = 1036;
// wParam 0, lParam ScriptListRecord*: reads Script.dat into the list, or writes the list into it.
constexpr UINT WM_SER_LOAD_SCRIPT_FILE = 1061;
constexpr UINT WM_SER_SAVE_SCRIPT_FILE = 1062;

// User protocol files. 1075: wParam 0 and lParam the CMapStringToPtr of CommInterfaceSetting* that takes
// the files of the user-protocol folder, or (SLOT_SERIALIZER) wParam 1 and the older format's record.
// 1076: wParam 0, lParam the CommInterfaceSetting written to its file path.
constexpr UINT WM_SER_SAVE_TEMPLATE_FILE = 1075;
constexpr UINT WM_SER_LOAD_TEMPLATE_FILE = 1076;
