// Numbers of the requests that the hub answers in SLOT_HUB, and of the message by which component
// windows claim SLOT_CURRENT_OWNER. Every call site names these constants. "Text" is a CString of the
// sender; results written through a pointer change the sender's variable only as each line says.
#pragma once
#include <windows.h>
#include <cstdint>

#include "Records/Project/NamedValueSetting.h"

// Registration. 1043: wParam the slot index, lParam the window handle; answers RegisterSlot's result.
constexpr UINT WM_HUB_REGISTER_SLOT = 1043;
// wParam ignored, lParam the window handle; answers UnregisterSlot's result.
constexpr UINT WM_HUB_UNREGISTER_SLOT = 1044;

// Text checks: wParam the CString*, lParam an int32_t* set to 1 (valid) or 0; each answers 1
// (WM_HUB_VALIDATE_NAME answers 2 for a text outside 7-bit ASCII).
constexpr UINT WM_HUB_VALIDATE_INTEGER = 1025;
constexpr UINT WM_HUB_VALIDATE_FILE_NAME = 1029;
constexpr UINT WM_HUB_VALIDATE_ALNUM = 1030;
constexpr UINT WM_HUB_VALIDATE_FILE_PATH = 1031;
constexpr UINT WM_HUB_VALIDATE_HEX = 1033;
constexpr UINT WM_HUB_VALIDATE_SYMBOL_TEXT = 1070;
constexpr UINT WM_HUB_VALIDATE_ALNUM_TEXT = 1072;
constexpr UINT WM_HUB_VALIDATE_NAME = 1080;

// Texts.
constexpr UINT WM_HUB_GET_COMMON_TEXT = 1026;     // wParam index 0 to 5, lParam CString*; 0 for others
constexpr UINT WM_HUB_MATCH_COMMON_TEXT = 1027;   // wParam CString*, lParam int32_t* index; 0 no match
constexpr UINT WM_HUB_SPLIT_TEXT = 1032;          // lParam TextSplitRequest*
constexpr UINT WM_HUB_GET_KIND_TEXT = 1036;       // wParam type code, lParam CString*; 0 without a name
constexpr UINT WM_HUB_SPLIT_LINES = 1059;         // lParam TextSplitRequest* (array and text only)
constexpr UINT WM_HUB_CHECK_RESERVED_NAME = 1071; // wParam CString*, lParam int32_t* type code
constexpr UINT WM_HUB_GET_TEXT_1201 = 1201;       // wParam CString*: always empty
constexpr UINT WM_HUB_GET_TEXT_1205 = 1205;       // wParam CString*: the last updated tag file
constexpr UINT WM_HUB_READ_XML_RECORD = 3057;     // wParam CString* path, lParam XmlFileRecord*

// What WM_HUB_CHECK_RESERVED_NAME writes for a name that is no reserved name: no type code.
constexpr int32_t HUB_NOT_RESERVED = -1;

// Folders and files. Folders are answered with a trailing backslash.
constexpr UINT WM_HUB_GET_CONFIG_FOLDER = 1034;       // lParam CString*
constexpr UINT WM_HUB_GET_FILE_SIZE = 1035;           // wParam CString* path, lParam uint32_t*
constexpr UINT WM_HUB_DELETE_FOLDER = 1037;           // lParam CString* folder
constexpr UINT WM_HUB_COPY_FOLDER = 1038;             // wParam CString* source, lParam CString* destination
constexpr UINT WM_HUB_IS_FOLDER = 1039;               // wParam CString* path, lParam int32_t*
constexpr UINT WM_HUB_DELETE_TREE_FILES = 1040;       // lParam CString* folder; folders stay
constexpr UINT WM_HUB_GET_LIBRARY_FOLDER = 1041;      // lParam CString*
constexpr UINT WM_HUB_GET_FOLDER_SIZE = 1042;         // wParam CString* folder, lParam uint32_t*
constexpr UINT WM_HUB_PATH_EXISTS = 1061;             // wParam CString* path, wildcards allowed
constexpr UINT WM_HUB_GET_TEMP_FOLDER = 1068;         // lParam CString*
constexpr UINT WM_HUB_CLEAN_TEMP_FILES = 1069;        // 1 when a left-over project package was found
constexpr UINT WM_HUB_GET_COMPARE_FOLDER = 1081;      // lParam CString*

// Shell services.
constexpr UINT WM_HUB_SHOW_HELP = 1045;               // wParam 1, 2, 3 or other, lParam HELPINFO*
constexpr UINT WM_HUB_GET_MAIN_WINDOW = 1046;         // lParam HWND*
constexpr UINT WM_HUB_BEGIN_WAIT_CURSOR = 1047;
constexpr UINT WM_HUB_END_WAIT_CURSOR = 1048;
constexpr UINT WM_HUB_RESTORE_WAIT_CURSOR = 1049;
constexpr UINT WM_HUB_GET_RECENT_FILE = 1050;         // wParam entry index, lParam CString*
constexpr UINT WM_HUB_SHOW_NOTICE2 = 1051;            // wParam, lParam message text numbers
constexpr UINT WM_HUB_CLOSE_NOTICE = 1052;
constexpr UINT WM_HUB_HIDE_NOTICE = 1053;
constexpr UINT WM_HUB_UNHIDE_NOTICE = 1054;
constexpr UINT WM_HUB_GET_OS_VERSION = 1058;          // lParam int32_t*
constexpr UINT WM_HUB_GET_WINDOW_PLACEMENT = 1060;    // lParam WINDOWPLACEMENT*
constexpr UINT WM_HUB_GET_PATH_PAIR = 1062;           // wParam, lParam CString*
constexpr UINT WM_HUB_SET_PATH_PAIR = 1063;           // wParam, lParam CString*
constexpr UINT WM_HUB_OPEN_PROJECT_FILE = 1067;       // wParam passed on, lParam CString* path
constexpr UINT WM_HUB_REJECT = 1075;                  // answers 0
constexpr UINT WM_HUB_SHOW_HELP_FILE = 1076;
constexpr UINT WM_HUB_SHOW_NOTICE = 1079;             // lParam message text number

// Project conversion, closing and the series libraries (1055-1057, 1064-1066, 1073, 1074, 1077, 1078,
// 1202, 3056, 3058, 3059, 3068) and the outside-process link (3061-3071, 3074, 1210, 6076 and
// the outside programs' 6025-6075) join here as they are built.
constexpr UINT WM_HUB_CONVERT_PROJECT = 1055;           // converts the open project; 1 on success
constexpr UINT WM_HUB_CONVERT_PROJECT_COPY = 1056;      // the second conversion sequence
constexpr UINT WM_HUB_CLOSE_PROJECT = 1057;             // wParam question text number
constexpr UINT WM_HUB_LOAD_SERIES_LIBRARIES = 1064;     // lParam ProjectOpenRecord* of the target
constexpr UINT WM_HUB_GET_SERIES_LIBRARIES = 1065;      // lParam SeriesLibrarySet*: 1 when all six loaded
constexpr UINT WM_HUB_FREE_SERIES_LIBRARIES = 1066;     // lParam ProjectOpenRecord* or null; 1
constexpr UINT WM_HUB_GET_COPY_CONVERSION_ACTIVE = 1077; // lParam int32_t*; 1
constexpr UINT WM_HUB_GET_CONVERSION_ACTIVE = 1078;     // lParam int32_t*; 1
constexpr UINT WM_HUB_FORWARD_TO_SLOT5 = 1202;          // lParam passed on as 1039 to SLOT_CURRENT_SERIALIZER
constexpr UINT WM_HUB_TAKE_ONE_SHOT_FLAG = 3056;        // lParam int32_t*: a 0 is reported once
constexpr UINT WM_HUB_GET_EXTERNAL_REQUEST = 3058;      // lParam int32_t*: 25, 26 or 0, also the result
constexpr UINT WM_HUB_SET_ONE_SHOT_FLAG = 3059;         // lParam const int32_t*
constexpr UINT WM_HUB_CONVERT_PROJECT_KIND = 1073;      // wParam conversion kind, lParam ProjectOpenRecord*
constexpr UINT WM_HUB_CONVERT_PROJECT_KIND_COPY = 1074; // wParam conversion kind, lParam ProjectOpenRecord*
constexpr UINT WM_HUB_SET_TAG_FILE_NAME = 3066;         // wParam CString* path or name
constexpr UINT WM_HUB_IS_TAG_EDITOR_STARTED = 3070;     // lParam int32_t*: 1 once the tag editor runs

// The request of WM_HUB_SPLIT_TEXT and WM_HUB_SPLIT_LINES, the sender's record with its members in
// this use: m_Value the CStringArray* the pieces are appended to, m_field2 the text, m_field3 the
// delimiter characters (any one ends a piece) and m_field4 the trim flag (1: white space at both ends
// of each piece goes); the last two only for WM_HUB_SPLIT_TEXT.
using TextSplitRequest = NamedValueSetting;

// To any component window: lParam SLOT_CURRENT_OWNER makes it register there as well.
constexpr UINT WM_COMPONENT_CLAIM_CURRENT_SLOT = 0x83FF;

// wParam ignored, lParam 0 or 1: stores lParam as the project-closing flag; answers 1.
constexpr UINT WM_HUB_SET_PROJECT_CLOSING = 3068;
