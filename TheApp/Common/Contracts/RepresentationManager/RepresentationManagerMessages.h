// Numbers of the requests that the representation manager answers in SLOT_REPRESENTATION.
#pragma once
#include <windows.h>

// wParam a CString* folder of part-design libraries.
constexpr UINT WM_REP_LOAD_LIBRARIES = 1035;
constexpr UINT WM_REP_SCAN_LIBRARY_FOLDER = 1108;
// wParam ObjectLayoutState*, lParam the part's record: the layout state of the object that the record's
// first list item names is copied into wParam (1099) or from it (1100); 0 for an unknown object.
constexpr UINT WM_REP_GET_OBJECT_LAYOUT = 1099;
constexpr UINT WM_REP_SET_OBJECT_LAYOUT = 1100;
