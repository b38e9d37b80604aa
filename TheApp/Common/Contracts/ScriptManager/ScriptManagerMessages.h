// Numbers of the requests that the script manager answers in SLOT_SCRIPT_MANAGER. Records passed by
// pointer stay the sender's; scripts travel as DataBlockRecord.
#pragma once
#include <windows.h>

constexpr UINT WM_SCRIPT_BROWSE = 1029;       // wParam a browser mode; 5068 or 5069 as the browser closed
constexpr UINT WM_SCRIPT_GET_MODIFIED = 1030; // lParam int*
constexpr UINT WM_SCRIPT_SET_MODIFIED = 1031; // lParam 0 or 1
constexpr UINT WM_SCRIPT_LOCK = 1033;         // wParam SCRIPT_LOCK_IMPORT or SCRIPT_LOCK_HOLD
constexpr UINT WM_SCRIPT_UNLOCK = 1034;
constexpr UINT WM_SCRIPT_PREPARE_IMPORT = 1028; // no parameters: scripts of another project follow
// wParam a script number, lParam a ReferenceUse {1, usage kind, entry, sub-index}: one use more or less.
constexpr UINT WM_SCRIPT_ADD_USE = 1025;
constexpr UINT WM_SCRIPT_REMOVE_USE = 1026;
constexpr UINT WM_SCRIPT_REGISTER_USES = 1047; // no parameters: registers the uses the manager owns
constexpr UINT WM_SCRIPT_CLEAR_USES = 1050;    // no parameters: every script use goes
constexpr UINT WM_SCRIPT_COMPILE = 1040; // lParam DataBlockRecord*: the compiler's answer
constexpr UINT WM_SCRIPT_COMPILE_TRIGGER_CONDITION = 1041;
constexpr UINT WM_SCRIPT_SET_OLD_FORMAT = 1044; // lParam int*
// lParam DataBlockRecord* whose source is "RETURN = " expression ";": 1 accepted and compiled.
constexpr UINT WM_SCRIPT_CHECK_TEXT = 1052;
constexpr UINT WM_SCRIPT_SET_IMPORT_ANSWER = 1054; // lParam int*
constexpr UINT WM_SCRIPT_SUSPEND_MODIFIED = 1055;
constexpr UINT WM_SCRIPT_RESUME_MODIFIED = 1056;

// The browser mode of the editor's script command.
constexpr WPARAM SCRIPT_QUERY_MODE = 132;
constexpr WPARAM SCRIPT_LOCK_IMPORT = 2;
constexpr WPARAM SCRIPT_LOCK_HOLD = 5;
// The message an expression check sends the record's owner window with a ScriptCheckMessage.
constexpr UINT WM_SCRIPT_CHECK_MESSAGE = 1025;
