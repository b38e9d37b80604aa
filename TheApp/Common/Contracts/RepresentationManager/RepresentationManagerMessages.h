// Numbers of the requests that the representation manager answers in SLOT_REPRESENTATION.
#pragma once
#include <windows.h>

// wParam a CString* folder of part-design libraries.
constexpr UINT WM_REP_LOAD_LIBRARIES = 1035;
constexpr UINT WM_REP_SCAN_LIBRARY_FOLDER = 1108;
