// Numbers of the window messages between the main program and the two outside processes, the
// external tag editor (SLOT_TAG_EDITOR) and the launching program (SLOT_LAUNCHER). They carry no
// data: the parameters travel in the parameter files named after the message (".LParam.xml").
#pragma once
#include <windows.h>

// From the launching program to the hub; every one answers 0 unless its line says otherwise.
constexpr UINT WM_OPEN_PROJECT = 6025;         // "WM_OPEN_PROJECT.LParam.xml": Value the project file
constexpr UINT WM_CREATE_PROJECT = 6026;       // "WM_CREATE_PROJECT.LParam.xml": the project descriptor
constexpr UINT WM_EXT_RUN_CORE_COMMAND = 6027; // runs the core's save command (6028 too)
constexpr UINT WM_EXT_RUN_CORE_COMMAND_2 = 6028;
constexpr UINT WM_EXT_CLOSE = 6029;                // close request; to the tag editor: close the project
constexpr UINT WM_EXT_DM_REQUEST_1044 = 6034;      // device manager: update devices
constexpr UINT WM_UPDATE_DEVICE = WM_EXT_DM_REQUEST_1044; // passed on between the two outside programs
constexpr UINT WM_REFRESH_CRW = 6044;              // cross-reference refresh, relayed by key
constexpr UINT WM_TCE_REFRESH_CRW = 6072;          // the host tag files were written; no data
// To the tag editor once "WM_SAVEAS_ABTAGPROJECT.LParam.xml" names the project saved under a new name; no data.
constexpr UINT WM_TCE_SAVED_AS_TAG_PROJECT = 6074;
constexpr UINT WM_GET_TAG_FILES = 6047;            // one-shot: answers 1, 0 when nothing could be unpacked
constexpr UINT WM_EXT_PM_REQUEST_1085 = 6048;      // project manager: save a copy
constexpr UINT WM_SET_AUTOSAVE_BACKUP_PATH = 6049; // Value a path whose folder becomes the backup folder
constexpr UINT WM_GET_MODEL_TYPE = 6051;           // one-shot: the answer is written before the program ends
constexpr UINT WM_UPDATE_PROGRAM_FILE = 6054;      // the descriptor's program file sets the tag-file name
constexpr UINT WM_EXT_DM_REQUEST_1046 = 6055;      // device manager: replace a device
constexpr UINT WM_VQ_PROGRAM_FILE_MODIFIED = 6058; // answer "StringCDC": True when unsaved changes exist
constexpr UINT WM_EXT_PROGRAM_FILE_CHANGED = 6059; // from a component: lParam CString* the program file
constexpr UINT WM_EXT_DM_REQUEST_1050 = 6061;      // device manager: clear the changed flag

// From the tag editor to the hub.
constexpr UINT WM_ABTAG_FILE_UPDATED = 6070;
constexpr UINT WM_ABTAG_RENAMED = 6071;
constexpr UINT WM_ABTAG_DELETE_CONFIRMATION = 6075; // answered with key "TCE", value "true" or "false"

// From the application to the tag editor.
constexpr UINT WM_ADD_FILE = 6030; // the "ProgramFile" file of one tag file
constexpr UINT WM_SET_PATH = 6032;
constexpr UINT WM_SET_WORKING_PATH = 6033;
constexpr UINT WM_PARENT_HWND = 6035;
constexpr UINT WM_SHUTDOWN = 6038;
constexpr UINT WM_CAPTION = 6039;
constexpr UINT WM_SET_LANGUAGE = 6043;
constexpr UINT WM_SHOW_DEVICE_TYPE = 6062; // "WM_SHOW_DEVICE_TYPE.LParam.xml": the item of one device
constexpr UINT WM_TCE_UPDATE = 6066;
// "WM_VQ_MINIMIZED_OR_MAXIMIZED.LParam.xml" (key "Minimize", "True" or "False"): the editor's window
// was resized, minimised or not.
constexpr UINT WM_VQ_MINIMIZED_OR_MAXIMIZED = 6067;
constexpr UINT WM_IMPORT_FILE = 6068;
constexpr UINT WM_CLEAR_ABTAG_FILE = 6073;
// The project of the native controller tags was closed.
constexpr UINT WM_TAG_EDITOR_PROJECT_CLOSED = 6069;

// The range of fixed numbers the outside processes use.
constexpr UINT WM_EXTERNAL_FIRST = 6025;
constexpr UINT WM_EXTERNAL_LAST = 6120;
// SLOT_TAG_EDITOR: show the tag editor's window.
constexpr UINT WM_TCE_SHOW = 6053;
