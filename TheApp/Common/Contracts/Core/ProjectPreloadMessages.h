// The requests of the short-lived component load for a project about to be opened: the serializer's
// preparation and format questions, the device manager's model, the project manager's version check.
#pragma once
#include <windows.h>

// SLOT_CURRENT_SERIALIZER: lParam the ProjectOpenRecord about to be opened.
constexpr UINT WM_SER_PREPARE_PROJECT = 1091;
// SLOT_CURRENT_SERIALIZER: wParam a CString* that receives the format version text, lParam the record.
constexpr UINT WM_SER_GET_FORMAT_VERSION = 1051;
// SLOT_CURRENT_SERIALIZER: wParam the record, lParam a CString* project folder; 0 when it failed.
constexpr UINT WM_SER_CONVERT_PROJECT = 1043;
// SLOT_DEVICE_MANAGER: wParam the project's model value.
constexpr UINT WM_DM_SET_MODEL = 1064;
// SLOT_PROJECT_MANAGER: wParam the version (CString* from 4.5 on, else double*), lParam an int32_t*
// flag: cleared when the version cannot be served, set when the project is older than the editor.
constexpr UINT WM_PM_GET_FORMAT_VERSION = 1177;
