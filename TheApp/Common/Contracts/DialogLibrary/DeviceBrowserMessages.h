// Messages of the device browser window (the modeless address browser of the dialog library). The
// device manager and the dialog library's service window send them to the browser's window.
#pragma once
#include <windows.h>

// wParam 0 (refill from the browser's own copy) or 1 (from the record given), lParam a
// DeviceBrowserRequest* filled by the device manager: the browser takes the content over, keeping why it
// was opened. Answers 1.
constexpr UINT WM_DEVICE_BROWSER_APPLY_CONTENT = 1027;
// lParam the new request kind (DM_BROWSER_...). Answers 1.
constexpr UINT WM_DEVICE_BROWSER_SET_REQUEST_KIND = 1028;
// lParam a CString*: in the alternate notation the device manager rewrites it in the plain one. Answers 1.
constexpr UINT WM_DEVICE_BROWSER_IMPORT_TAG_TEXT = 1029;
// wParam 0, lParam the refresh kind: DLG_REFRESH_WHOLE_PROJECT (172) or DLG_REFRESH_ACTIVE_SCREEN; a hidden
// browser drops it.
constexpr UINT WM_DEVICE_BROWSER_REFRESH = 1030;
constexpr LPARAM DLG_REFRESH_ACTIVE_SCREEN = 173;
// lParam an int* that receives the request kind.
constexpr UINT WM_DEVICE_BROWSER_GET_REQUEST_KIND = 1031;
// Posted to itself: show the name and the comment of the address of the address fields.
constexpr UINT WM_DEVICE_BROWSER_SHOW_ADDRESS_NAMES = 1058;
