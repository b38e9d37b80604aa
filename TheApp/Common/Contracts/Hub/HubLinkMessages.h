// Numbers of the hub requests that its outside-process link (CExternalLink) answers, and of the
// application-thread messages by which the link hands the application the project operations the
// outside programs ask for. Every call site names these constants.
#pragma once
#include <windows.h>

#include "CStringArray.h"

// To SLOT_HUB. "Text" is a CString of the sender. WM_HUB_SET_TAG_FILE_NAME (3066) and
// WM_HUB_IS_TAG_EDITOR_STARTED (3070) stand in HubMessages.h.
constexpr UINT WM_HUB_IS_LAUNCHED = 3061;             // lParam int32_t*: 1 launched; the same is the result
constexpr UINT WM_HUB_GET_LAUNCH_FOLDER = 3062;       // lParam text: the "PRGFILE:" folder
constexpr UINT WM_HUB_CONVERT_SPECIAL_ADDRESS = 3063; // wParam text: a device address, changed in place
constexpr UINT WM_HUB_REPLACE_NAMES_IN_EXPRESSION = 3064; // wParam text, lParam NameReplacementPair*
constexpr UINT WM_HUB_GET_TAG_FILE_NAME = 3065;           // wParam text: the current host tag-file suffix
constexpr UINT WM_HUB_GET_EXCHANGE_FOLDER = 3067;         // lParam text: with a trailing backslash
constexpr UINT WM_HUB_START_TAG_EDITOR = 3069;      // starts the tag editor, then announces the tag files
constexpr UINT WM_HUB_ANNOUNCE_TAG_FILES = 3071;    // announces the open project's tag files
constexpr UINT WM_HUB_UPDATE_TAG_FILE_LIST = 3074;  // wParam ProjectSettings*, lParam CDWordArray* hosts
constexpr UINT WM_HUB_UPDATE_TAG_FILE_LIST2 = 1210; // the same; clears those host tag files
constexpr UINT WM_HUB_WRITE_PARAMETER_FILE = 6076;  // wParam text file name, lParam text "value|key"

// To SLOT_HUB from the application, once it ran an operation posted below.
// wParam the external request code (25 create, 26 open), lParam the operation's result.
constexpr UINT WM_HUB_EXTERNAL_REQUEST_DONE = 3075;
// wParam the read's result (1 read), lParam CString* the model-type text read.
constexpr UINT WM_HUB_MODEL_TYPE_READ = 3076;

// Posted to the application's thread by the link; the application answers with the message above.
// wParam 0, lParam 0: the external create; the descriptor is "WM_CREATE_PROJECT.LParam.xml" of the
// exchange folder.
constexpr UINT WM_APPTHREAD_EXTERNAL_CREATE_PROJECT = 1030;
// lParam a new CString with the project file's path, taken over: the external open.
constexpr UINT WM_APPTHREAD_EXTERNAL_OPEN_PROJECT = 1031;
// lParam a new CString with a packed project file's path, taken over: read its model type into a
// new ProjectOpenRecord without changing the core, then close the current project (105, 51, 40).
constexpr UINT WM_APPTHREAD_READ_MODEL_TYPE = 1036;

// The request of WM_HUB_REPLACE_NAMES_IN_EXPRESSION: name i of the first array becomes name i of the
// second; both arrays are emptied.
struct NameReplacementPair
{
    CStringArray oldNames;
    CStringArray newNames;
};
