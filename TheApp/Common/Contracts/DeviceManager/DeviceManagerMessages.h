// Numbers of the requests that the device manager answers in SLOT_DEVICE_MANAGER. Every call site
// names these constants; a caller that adds a request adds its number here.
#pragma once
#include <windows.h>

constexpr UINT WM_DM_OPEN = 1025;
// wParam the scope code: brackets a series of changes the device manager handles as one.
constexpr UINT WM_DM_ENTER_SCOPE = 1026;
constexpr UINT WM_DM_LEAVE_SCOPE = 1027;                   // lParam CString* the device-type definition file
constexpr UINT WM_DM_SET_TAG_PROTOCOL_KIND = 1195;  // lParam uint32_t* 2 or 3
constexpr UINT WM_DM_UPDATE_DEVICE = 1044;           // from the tag editor's parameter files
constexpr UINT WM_DM_REFRESH_CROSS_REFERENCE = 1045; // 1 lets the refresh be relayed
constexpr UINT WM_DM_REPLACE_DEVICE = 1046;
constexpr UINT WM_DM_IMPORT_LEGACY_DEVICES = 1049; // after an external create
constexpr UINT WM_DM_CLEAR_CHANGED = 1050;
constexpr UINT WM_DM_IMPORT_DEVICE_LIST = 1051;       // lParam CString* the ".rpl" file
constexpr UINT WM_DM_CHECK_CONTROLLER_DEVICES = 1052; // after an external open
constexpr UINT WM_DM_READ_TAG_FILE = 1206;            // wParam CString* the tag file
constexpr UINT WM_DM_WRITE_TAG_FILE = 1207;           // wParam CString* the renamed tag file
constexpr UINT WM_DM_MARK_MODIFIED = 1215;            // wParam CString*; nonzero confirms
// The use records of the project settings (ReferenceUse in lParam, the address handle in wParam).
constexpr UINT WM_DM_ADD_ADDRESS_USE = 1040;
constexpr UINT WM_DM_REMOVE_ADDRESS_USE = 1041;
constexpr UINT WM_DM_GET_MODIFIED = 1086;
// wParam a device address handle: nonzero when it names no address of this project.
constexpr UINT WM_DM_IS_FOREIGN_ADDRESS = 1053;
constexpr UINT WM_DM_CLEAR_ADDRESS_USES = 1116;
