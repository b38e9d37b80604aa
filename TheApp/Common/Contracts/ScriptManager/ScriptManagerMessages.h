// Numbers of the requests that the script manager answers in SLOT_SCRIPT_MANAGER.
#pragma once
#include <windows.h>

constexpr UINT WM_SCRIPT_BROWSE = 1029; // wParam SCRIPT_QUERY_MODE; nonzero when changed
constexpr WPARAM SCRIPT_QUERY_MODE = 132;
