// Numbers of the requests that the script manager answers in SLOT_SCRIPT_MANAGER. Records passed by
// pointer stay the sender's; scripts travel as DataBlockRecord, lists of scripts as ScriptItemList.
// "Number" is a script number. A use record is a ScriptUse (Contracts/ScriptManager/ScriptUse.h).
#pragma once
#include <windows.h>

constexpr UINT WM_SCRIPT_REGISTER_USE = 1025; // wParam number, lParam ScriptUse*
constexpr UINT WM_SCRIPT_REMOVE_USE = 1026;   // wParam number, lParam ScriptUse*: 1 removed
constexpr UINT WM_SCRIPT_GET_SCRIPT = 1027;   // lParam DataBlockRecord* naming the number: 1 copied
constexpr UINT WM_SCRIPT_LOAD_TEXT = WM_SCRIPT_GET_SCRIPT; // the expansion module page's name for it
constexpr UINT WM_SCRIPT_LOAD_FILE = 1028; // wParam SCRIPT_LOAD_...: 1 loaded, else the serializer's answer
constexpr UINT WM_SCRIPT_BROWSE = 1029;    // wParam a browser mode; 5068 or 5069 as the browser closed
constexpr UINT WM_SCRIPT_GET_MODIFIED = 1030;       // lParam int*
constexpr UINT WM_SCRIPT_SET_MODIFIED = 1031;       // lParam 0 or 1
constexpr UINT WM_SCRIPT_UPDATE_OBJECT_USES = 1032; // lParam ScreenObjectRecord*: objects of m_OwnerKey
constexpr UINT WM_SCRIPT_LOCK = 1033;               // wParam SCRIPT_LOCK_IMPORT or SCRIPT_LOCK_HOLD
constexpr UINT WM_SCRIPT_UNLOCK = 1034;
// wParam number, lParam ScreenObjectRecord*: its first object uses the script; m_ReturnedScriptNumber
// receives the number the object keeps.
constexpr UINT WM_SCRIPT_REGISTER_OBJECT = 1035;
constexpr UINT WM_SCRIPT_UNREGISTER_OBJECT = 1036;
constexpr UINT WM_SCRIPT_RELEASE_USE = 1037; // as WM_SCRIPT_REMOVE_USE
constexpr UINT WM_SCRIPT_EDIT = 1038; // wParam SCRIPT_EDIT_NEW or SCRIPT_EDIT_CHANGE, lParam DataBlockRecord*
constexpr UINT WM_SCRIPT_SAVE_FILE = 1039; // the serializer's answer
constexpr UINT WM_SCRIPT_COMPILE = 1040;   // lParam DataBlockRecord*: the compiler's answer
constexpr UINT WM_SCRIPT_COMPILE_TRIGGER_CONDITION = 1041;
constexpr UINT WM_SCRIPT_ALL_COMPILED = 1042;    // lParam int*
constexpr UINT WM_SCRIPT_GET_ALL = 1043;         // lParam ScriptItemList*: copies appended
constexpr UINT WM_SCRIPT_SET_OLD_FORMAT = 1044;  // lParam int*
constexpr UINT WM_SCRIPT_REMAP_ADDRESSES = 1045; // lParam DeviceReplacementNotice*: its map old -> new handle
constexpr UINT WM_SCRIPT_GET_NAME = 1046;        // wParam number, lParam CString*
constexpr UINT WM_SCRIPT_REREGISTER_ADDRESSES = 1047;
constexpr UINT WM_SCRIPT_COUNT_WORDS = 1048; // wParam int*, lParam number
// wParam number, lParam ShownScreens*: the uses on the shown screens (or of owner 1)
constexpr UINT WM_SCRIPT_COUNT_SCREEN_USES = 1049;
constexpr UINT WM_SCRIPT_CLEAR_USES = 1050;
constexpr UINT WM_SCRIPT_GET_USES = 1051; // lParam ScriptItemList*: the use lists filled
// lParam DataBlockRecord* whose source is "RETURN = " expression ";": 1 accepted and compiled.
constexpr UINT WM_SCRIPT_CHECK_TEXT = 1052;
constexpr UINT WM_SCRIPT_GET_FLAG = 1053;          // wParam number, lParam int*: 1 stored and compiled
constexpr UINT WM_SCRIPT_SET_IMPORT_ANSWER = 1054; // lParam int*: SCRIPT_IMPORT_...
constexpr UINT WM_SCRIPT_SUSPEND_MODIFIED = 1055;
constexpr UINT WM_SCRIPT_RESUME_MODIFIED = 1056;
constexpr UINT WM_SCRIPT_GET_ADDRESS_COUNT = 1057; // lParam int*
constexpr UINT WM_SCRIPT_COLLECT_ADDRESSES = 1058;
constexpr UINT WM_SCRIPT_COMPILE_ALL = 1059;

// The browser mode of the editor's script command.
constexpr WPARAM SCRIPT_QUERY_MODE = 132;
// Browser modes that preselect the record's script, the one that picks a new number in an import,
// and the multiple selection.
constexpr WPARAM SCRIPT_BROWSE_PRESELECT = 131;
constexpr WPARAM SCRIPT_BROWSE_PRESELECT_2 = 133;
constexpr WPARAM SCRIPT_BROWSE_NEW_NUMBER = 176;
constexpr WPARAM SCRIPT_BROWSE_MULTIPLE = 139;
// How the browser closed: with changes and a choice, or with changes only.
constexpr LRESULT SCRIPT_BROWSER_CHOSEN = 5068;
constexpr LRESULT SCRIPT_BROWSER_CHANGED = 5069;

constexpr WPARAM SCRIPT_EDIT_NEW = 134;
constexpr WPARAM SCRIPT_EDIT_CHANGE = 135;

constexpr WPARAM SCRIPT_LOCK_IMPORT = 2;
constexpr WPARAM SCRIPT_LOCK_HOLD = 5;

// Load modes: 0 as stored (an import sends it), 46 reference lists from the texts, 47 those and the
// texts from the addresses, 48 the texts within the station limits, 49 tags converted.
constexpr WPARAM SCRIPT_LOAD_PLAIN = 0;
constexpr WPARAM SCRIPT_LOAD_BUILD_REFERENCES = 46;
constexpr WPARAM SCRIPT_LOAD_REWRITE = 47;
constexpr WPARAM SCRIPT_LOAD_STATION_LIMITS = 48;
constexpr WPARAM SCRIPT_LOAD_CONVERT_TAGS = 49;

// The import answer: ask at every clash, overwrite all, keep all.
constexpr int SCRIPT_IMPORT_ASK = 0;
constexpr int SCRIPT_IMPORT_OVERWRITE_ALL = 1;
constexpr int SCRIPT_IMPORT_KEEP_ALL = 2;

// State flags of a script (the browser and the editor set them; a stored script has 0).
constexpr int SCRIPT_STATE_NEW = 1 << 1;
constexpr int SCRIPT_STATE_DELETED = 1 << 2;
constexpr int SCRIPT_STATE_CHANGED = 1 << 3;
constexpr int SCRIPT_STATE_EDIT_8 = 1 << 8;
constexpr int SCRIPT_STATE_EDIT_9 = 1 << 9;
constexpr int SCRIPT_STATE_EDIT_10 = 1 << 10;

// The message an expression check sends the record's owner window with a ScriptCheckMessage.
constexpr UINT WM_SCRIPT_CHECK_MESSAGE = 1025;
