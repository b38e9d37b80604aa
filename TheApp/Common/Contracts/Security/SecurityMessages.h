// Numbers of the requests that the outside security component answers in SLOT_SECURITY, as the
// editor commands send them. Its inner working is its own; only these answers are used.
#pragma once
#include <windows.h>

constexpr UINT WM_SEC_EDIT = 1025;      // nonzero when changed
constexpr UINT WM_SEC_IS_ACTIVE = 1050; // nonzero when the security groups are in use
constexpr UINT WM_SEC_SETTINGS = 1051;
constexpr UINT WM_SEC_GET_MODIFIED = 1031; // wParam 0, lParam int32_t*: set to 1 with unsaved changes
// lParam CDWordArray*: filled with the numbers of the defined lists that parts' list numbers name.
constexpr UINT WM_SEC_GET_LIST_NUMBERS = 1042;
