// What the script editor (dialog code 74) and the script browser (code 73) answer in their windows,
// and the error item the script compiler and the script manager send the editor while a check runs.
// Records passed by pointer stay the sender's; the editor keeps a copy of each error item.
#pragma once
#include <windows.h>

#include "Contracts/ScriptManager/ScriptManagerMessages.h"

// To the editor window (the script record's editor window): lParam ScriptCheckMessage*: one error.
constexpr UINT WM_SCRIPT_EDITOR_ADD_ERROR = WM_SCRIPT_CHECK_MESSAGE;
// The caret moved: the line and column indicator is refreshed.
constexpr UINT WM_SCRIPT_EDITOR_UPDATE_CARET = 1027;
// New online values are available from the data acquisition (kind 20); answers 1.
constexpr UINT WM_SCRIPT_EDITOR_VALUES_CHANGED = 1028;
// wParam LPCSTR an address text without brackets, lParam CString* the value text: 1 when filled.
constexpr UINT WM_SCRIPT_EDITOR_GET_VALUE_TEXT = 1029;
// The acquisition stopped: the monitored values are dropped; answers 1.
constexpr UINT WM_SCRIPT_EDITOR_CLEAR_VALUES = 1030;

// To the script browser (the script record's owner window): wParam a script number, lParam int32_t*
// set to 1 when a script of the list that is not deleted has the number, else 0; answers 1.
constexpr UINT WM_SCRIPT_BROWSER_HAS_NUMBER = 1026;
