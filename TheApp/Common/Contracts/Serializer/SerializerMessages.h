// Numbers of the requests that the serializers answer: the one of the current project format in
// SLOT_CURRENT_SERIALIZER, an older format's in SLOT_SERIALIZER, or a window that claimed
// SLOT_CURRENT_OWNER. All 88 numbers from 1025 to 1112 are requests; every call site names these
// constants; records passed by pointer stay the sender's. A folder text ends with a backslash.
#pragma once
#include <windows.h>

// Screen documents and the library-screen scope.
// wParam ignored, lParam the ScreenFileRequest whose list is stored: the last notification's answer, 0 on failure.
constexpr UINT WM_SER_SAVE_SCREEN = 1025;
// wParam the mode (7 creation mode 7, 1 tell the representation manager), lParam the ScreenFileRequest to fill.
constexpr UINT WM_SER_LOAD_SCREEN = 1026;
// wParam 2, lParam the screen library's ProjectSettings: screens are read from that project's folder
// until WM_SER_LEAVE_LIBRARY_SCREEN (wParam 2). Any other wParam answers 0.
constexpr UINT WM_SER_ENTER_LIBRARY_SCREEN = 1027;
constexpr UINT WM_SER_LEAVE_LIBRARY_SCREEN = 1028;
// wParam 1 tells the representation manager, lParam the ScreenFileRequest whose object list receives
// the objects; no other component is told.
constexpr UINT WM_SER_LOAD_SCREEN_QUIET = 1030;
// wParam a CString* that receives the format version text, lParam the library screen's ScreenFileRequest
// with its full path; 1 when the version was read, 0 for another screen kind.
constexpr UINT WM_SER_CHECK_LIBRARY_SCREEN_VERSION = 1058;
// wParam the project manager's TextCsvExchange (its CsvOptions: path, format 0 to 2, separator), lParam
// the ScreenFileRequest whose objects the table holds: writes the table, or reads it and changes the
// objects; 1 when done.
constexpr UINT WM_SER_EXPORT_TEXT_FILE = 1068;
constexpr UINT WM_SER_IMPORT_TEXT_FILE = 1069;
constexpr UINT WM_SER_LIST_OBJECT_FILES = 1105; // lParam the ObjectFileComparison to fill

// Project files and settings.
constexpr UINT WM_SER_SAVE_PROJECT_FILE = 1038;        // lParam ProjectSettingsBundle*
constexpr UINT WM_SER_LOAD_PROJECT_FILE = 1039;        // wParam passed on to the device manager, lParam the bundle
constexpr UINT WM_SER_READ_PROJECT_SETTINGS = 1042;    // lParam ProjectSettings* with folder and name
constexpr UINT WM_SER_READ_PROJECT_SUMMARY = 1049;     // wParam ProjectSettings*, lParam AddressListSetting*
constexpr UINT WM_SER_SAVE_PROJECT_SECTIONS = 1066;    // lParam ProjectSettingsBundle*: "Project.dat" only
constexpr UINT WM_SER_READ_PROJECT_KEYS = 1088;        // lParam ProjectSettings*: 1 in every case
// wParam CString* path of a binary project file, lParam the ProjectSettings its start blocks fill.
constexpr UINT WM_SER_LOAD_PROJECT_WORKER_A = 1092;
// wParam CString* path of a binary project file, lParam the ProjectSettingsBundle whose link-area pair
// takes the file's two words at 108 and 110; the bundle shape of 1112.
constexpr UINT WM_SER_LOAD_PROJECT_WORKER_B = 1093;
constexpr UINT WM_SER_SAVE_ABTAG_FILE = 1106;          // lParam ProjectSettings*
constexpr UINT WM_SER_LOAD_ABTAG_FILE = 1107;          // lParam ProjectSettingsBundle*
constexpr UINT WM_SER_READ_TRANSFER_PROJECT = 1048;    // lParam ProjectSettingsBundle*
// wParam a CString* that receives the format version text, lParam the ProjectOpenRecord.
constexpr UINT WM_SER_READ_TRANSFER_PROJECT_INFO = 1051;
constexpr UINT WM_SER_READ_FILE_VERSION = 1087;        // lParam FileFormatQuery*: 1; 0 for a null record
constexpr UINT WM_SER_EXPORT_TEXT_TABLE = 1071;        // wParam TextCsvExchange* of format 0
constexpr UINT WM_SER_IMPORT_TEXT_TABLE = 1072;
// The screen list file "Screens.DAT": the save takes a CScreenIndexRecord in lParam; the load, wParam 26
// and lParam the CString* project folder, hands the screens back with WM_PM_ADD_SCREENS.
constexpr UINT WM_SER_SAVE_SCREENS_FILE = 1040;
constexpr UINT WM_SER_LOAD_SCREENS_FILE = 1041;
// wParam a CString* path or 0, lParam ConditionListRecord*: fills its LabelTable elements; 1 on success.
constexpr UINT WM_SER_LOAD_MESSAGE_FILE = 1036;
constexpr UINT WM_SER_SAVE_MESSAGE_FILE = 1037; // wParam folder of "Message.dat", lParam folder of the bank files
// wParam CString* folder or 0 (the project folder), lParam ScriptItemList*: the script code file and
// "Script.dat" read into the list, or the list written into them; 1 when both were.
constexpr UINT WM_SER_LOAD_SCRIPT_FILE = 1061;
constexpr UINT WM_SER_SAVE_SCRIPT_FILE = 1062;
// wParam CString* folder or 0 (the project folder), lParam the SecurityDataRecord that "PSec.dat" fills.
constexpr UINT WM_SER_LOAD_SECURITY_FILE = 1089;
constexpr UINT WM_SER_SAVE_SECURITY_FILE = 1090; // lParam the security data, or null to take it from slot 26

// Pictures, devices and tags.
constexpr UINT WM_SER_SYNC_PICTURE_LIBRARY = 1032; // wParam path of a container, lParam CStringArray*
constexpr UINT WM_SER_SAVE_PICTURE_LIBRARY = 1033; // lParam CPictureLibraryList*
constexpr UINT WM_SER_LOAD_PICTURE_LIBRARY = 1035;
constexpr UINT WM_SER_IMPORT_PICTURES = 1094; // wParam folder, lParam CPictureLibraryList*
constexpr UINT WM_SER_EXPORT_PICTURES = 1095; // wParam folder
// wParam CString* base path (folder and project name) or 0, lParam the DeviceFileRecord that receives
// the tags of "Device.dat" or of the tag files.
constexpr UINT WM_SER_LOAD_DEVICE_FILE = 1044;
// wParam CString* folder or 0 (the project folder), lParam the DeviceFileRecord to write or 0 (the device
// manager's): writes the tag files and packs them; 1 when both were done.
constexpr UINT WM_SER_PACK_TAG_FILES = 1045;
constexpr UINT WM_SER_REFRESH_DEVICE_TAGS = 1111; // wParam one device's AddressUseRecord, lParam 0 to work
// wParam the ProjectSettings (project name, the name before an older project was read, host protocol),
// lParam a CString* project folder ending in a backslash: rebuilds the folder's screen list, tag files
// and use lists; 0 only when a file could not be read or written (the user is told).
constexpr UINT WM_SER_SAVE_TAG_FILES = 1043;
constexpr UINT WM_SER_WRITE_TAG_INFO_XML = 1099;
constexpr UINT WM_SER_WRITE_STATION_TAG_XML = 1102; // wParam path of a host tag file, lParam its station number
constexpr UINT WM_SER_WRITE_NATIVE_TAG_XML = 1110;  // wParam base path of the tag files
constexpr UINT WM_SER_NATIVE_TAGS_RESERVED = 1103;  // 1, does nothing
constexpr UINT WM_SER_WRITE_NATIVE_TAG_FILE = 1104;

// Side files, catalogs and exchange files.
constexpr UINT WM_SER_WRITE_FONT_DOWNLOAD_FILE = 1029; // lParam FontDownloadRequest*
constexpr UINT WM_SER_LOAD_SCRIPT_FUNCTION_CATALOG = 1031;
constexpr UINT WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG = 1063;
constexpr UINT WM_SER_SAVE_REPRESENTATION_DATA = 1034;
constexpr UINT WM_SER_LOAD_REPRESENTATION_DATA = 1050;
// wParam CString* path, lParam CPtrArray* of named items: read (the serializer appends the entries) or
// write a list file of named items ("%s,%s" lines), and the same for an item list.
constexpr UINT WM_SER_IMPORT_PROJECT_SETTINGS_CSV = 1046;
constexpr UINT WM_SER_EXPORT_PROJECT_SETTINGS_CSV = 1047;
constexpr UINT WM_SER_READ_ITEM_LIST = 1073;
constexpr UINT WM_SER_WRITE_ITEM_LIST = 1074;
// Recipe files: 1052 and 1053 wParam the CRecipeSettings whose current block and channel select the
// recipe, lParam the CString* path of its value list; the others lParam the CRecipeSettings.
constexpr UINT WM_SER_SAVE_RECIPE_LIST = 1052;
constexpr UINT WM_SER_LOAD_RECIPE_LIST = 1053;
constexpr UINT WM_SER_SAVE_RECIPE_FILE = 1054;
constexpr UINT WM_SER_LOAD_RECIPE_FILE = 1055;
constexpr UINT WM_SER_SAVE_RECIPE_BLOCK = 1056;
constexpr UINT WM_SER_LOAD_RECIPE_BLOCK = 1057;
constexpr UINT WM_SER_EXPORT_CSV_FILE = 1059; // wParam CStringArray* of address texts, lParam CString* path
constexpr UINT WM_SER_IMPORT_CSV_FILE = 1060;
constexpr UINT WM_SER_LOAD_TEXT_FILE = 1064; // wParam CString* that receives the lines, lParam CString* path
constexpr UINT WM_SER_SAVE_TEXT_FILE = 1065; // wParam CString* text, lParam CString* path
// wParam ignored, lParam CString* folder: takes the folder's screen files into the project and hands
// them to the project manager; 0 when one of them did not load or store.
// Built: every popup and base screen file of the folder stored again in the current format.
constexpr UINT WM_SER_IMPORT_SCREEN_FILES = 1067;
// wParam a new ScreenFileRequest, lParam CString* its file name: 1 when a template of that name was
// copied into the project folder and stored with the record's number, else 0 (nothing copied).
// Built: one screen file of the screen template folder copied and stored again in the current format.
constexpr UINT WM_SER_COPY_SCREEN_FILE = 1070;
// User protocol files. 1075: wParam 0 and lParam the CMapStringToPtr of CommInterfaceSetting* that takes
// the files of the user-protocol folder, or (SLOT_SERIALIZER) wParam 1 and the older format's record.
// 1076: wParam 0, lParam the CommInterfaceSetting written to its file path.
constexpr UINT WM_SER_READ_TEMPLATE_FILES = 1075;
constexpr UINT WM_SER_WRITE_TEMPLATE_FILE = 1076;
constexpr UINT WM_SER_READ_TEMPLATE_HEADER = 1079; // lParam TemplateFileEntry*
constexpr UINT WM_SER_LIST_TEMPLATE_FOLDER = 1080; // lParam array of TemplateFileEntry
// The communication settings file: lParam the ProjectSettings read into (1077, 1091: one handler) or
// written from (1078); each answers 1, or 0 when the file was not read or written.
constexpr UINT WM_SER_READ_BINARY_SETTINGS = 1077;
constexpr UINT WM_SER_WRITE_BINARY_SETTINGS = 1078;
constexpr UINT WM_SER_READ_BINARY_SETTINGS_2 = 1091;
// lParam ProjectSettingsBundle*: its logging, alarm-log and operation-log settings read from (1081) or
// written to (1082) the logging settings file.
// Built: the binary logging settings file of the project, not a CSV text.
constexpr UINT WM_SER_IMPORT_LOGGING_SETTINGS_CSV = 1081;
constexpr UINT WM_SER_EXPORT_LOGGING_SETTINGS_CSV = 1082;
// wParam CString* path of a logging settings file, lParam the ProjectSettingsBundle that takes the
// first two values of its project block (its two size values and the link-area pair).
// Built: the header probe of the binary logging settings file, which reads nothing else of it.
constexpr UINT WM_SER_READ_LOGGING_FILE_VALUES = 1112;
// wParam CString* file, lParam ScreenObjectRecord*.
constexpr UINT WM_SER_EXPORT_OBJECTS_FILE = 1083;
constexpr UINT WM_SER_IMPORT_OBJECTS_FILE = 1084;
constexpr UINT WM_SER_SAVE_NUMBER_LIST = 1085; // wParam byte list record, lParam file path
constexpr UINT WM_SER_LOAD_NUMBER_LIST = 1086;
constexpr UINT WM_SER_BUILD_FONT_BITMAPS = 1096; // lParam the text bitmap request
// lParam a SubHostDeviceTable: its link register table written to, or read from, a file the engineer
// chooses; 0 in every case.
constexpr UINT WM_SER_EXPORT_CSV_WITH_DIALOG = 1097;
constexpr UINT WM_SER_IMPORT_CSV_WITH_DIALOG = 1098;
// The library file of extension 1433 with its "SLIB" folder: wParam CString* the folder (null: the
// project folder), lParam the SoundLibraryRecord read into or written from.
// Built: the sound library file and the sound files of "SLIB", not a library of screens.
constexpr UINT WM_SER_LOAD_SCREEN_LIBRARY = 1100;
constexpr UINT WM_SER_SAVE_SCREEN_LIBRARY = 1101;
// lParam ProjectSettingsBundle*: the project database's 128-byte binary file of extension 1437.
// Built: that file as the movie settings file, its record converted to and from the bundle's movie settings.
constexpr UINT WM_SER_SAVE_PROJECT_DB_BINARY = 1108;
constexpr UINT WM_SER_LOAD_PROJECT_DB_BINARY = 1109;

// The first and last request number: every number between them is a request.
constexpr UINT WM_SER_FIRST_REQUEST = 1025;
constexpr UINT WM_SER_LAST_REQUEST = 1112;

// A request beyond that table, answered by the current-format serializer only (SLOT_CURRENT_SERIALIZER).
// The store of a format conversion's screen, sent by the core's screen step while it converts a
// project: as WM_SER_SAVE_SCREEN (wParam ignored, lParam the ScreenFileRequest, the same notifications
// and answer), but the file is written in place of the old one, without writing it beside, flushing
// and renaming it. The conversion's folder is a fresh copy of the old project that is deleted whole
// when a screen fails, so the old file there has nothing to keep. A store that fails while writing
// removes the file; one refused before it leaves the file as it was.
constexpr UINT WM_SER_STORE_CONVERTED_SCREEN = 1150;

// The answer of a side-file writer that found too little free space and wrote nothing.
constexpr LRESULT SER_DISK_FULL = -101;
