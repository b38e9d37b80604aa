// Numbers of the requests that the series' dialog library answers in SLOT_DIALOG_LIBRARY.
#pragma once
#include <windows.h>
// Posted with wParam 0 and lParam DLG_REFRESH_WHOLE_PROJECT: the device browser shows the project again.
constexpr UINT WM_DLG_REFRESH_DEVICE_BROWSER = 1027;
constexpr LPARAM DLG_REFRESH_WHOLE_PROJECT = 172;
