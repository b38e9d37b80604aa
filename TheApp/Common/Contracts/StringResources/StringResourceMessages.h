// Numbers of the requests that the string-resource component answers in SLOT_STRING_RESOURCES.
// lParam of the text requests is the CString that the component fills.
#pragma once
#include <windows.h>

// wParam the user-interface text number.
constexpr UINT WM_STR_GET_UI_TEXT = 1025;
// wParam the message text number; some texts are formats with one argument.
constexpr UINT WM_STR_GET_MESSAGE_TEXT = 1026;
// wParam the number in the third table.
constexpr UINT WM_STR_GET_TEXT3 = 1028;
// Nonzero when the texts are available.
constexpr UINT WM_STR_IS_READY = 1029;
// wParam the report text number (labels and values of the printed report); some texts are formats.
constexpr UINT WM_STR_GET_PRINT_TEXT = 1027;
