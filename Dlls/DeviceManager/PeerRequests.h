// The requests the device manager sends to other components whose numbers their contracts do not
// name yet; each names the slot it goes to.
#pragma once
#include <windows.h>

// SLOT_PROJECT_MANAGER
constexpr UINT WM_PM_GET_MODEL_VALUES_2 =
    2034; // wParam int32_t* old model code (-1), lParam int32_t* operation
constexpr UINT WM_PM_CHECK_TRANSFER_FORMAT = 1077;
constexpr UINT WM_PM_CHECK_FORMAT_VERSION = 1530; // wParam CString* project path or 0
constexpr UINT WM_PM_GET_SCREEN_SIZE = 1065;      // wParam, lParam uint16_t*: lowest and highest station
// SLOT_CORE: the fallbacks of the station requests to the project manager, same out values.
constexpr UINT WM_CORE_GET_STATION_MODE_FALLBACK = 1078;
constexpr UINT WM_CORE_GET_STATION_RANGE_FALLBACK = 1098;
// SLOT_CURRENT_SERIALIZER: wParam CString* project file, lParam ProjectSettingsBundle*; 1 filled.
constexpr UINT WM_SER_READ_TRANSFER_LINK_AREAS = 1093;
constexpr UINT WM_SER_READ_PROJECT_LINK_AREAS = 1112;
// SLOT_CURRENT_SERIALIZER: wParam CString* path, lParam CPtrArray* of BrowserAddressEntry: read
// (the serializer appends the entries) or write an address list file, and the same for a tag list.
constexpr UINT WM_SER_READ_ADDRESS_LIST = 1046;
constexpr UINT WM_SER_WRITE_ADDRESS_LIST = 1047;
constexpr UINT WM_SER_READ_TAG_LIST = 1073;
constexpr UINT WM_SER_WRITE_TAG_LIST = 1074;
// SLOT_SERIALIZER: wParam 0, lParam the legacy device-file record.
constexpr UINT WM_SER_LOAD_DEVICE_FILE = 1044;
// SLOT_SCREEN_ENTITIES: wParam a handle: let go of it; 0 refuses.
constexpr UINT WM_SE_RELEASE_ADDRESS_HANDLE = 1110;
// SLOT_DIALOG_LIBRARY, posted: wParam 0, lParam DLG_REFRESH_WHOLE_PROJECT.
constexpr UINT WM_DLG_REFRESH_DEVICE_BROWSER = 1027;
constexpr LPARAM DLG_REFRESH_WHOLE_PROJECT = 172;
// SLOT_DIALOG_LOADER: the device browser's dialog code and its answers.
constexpr WPARAM DLG_DEVICE_BROWSER = 53;
constexpr LRESULT BROWSER_ADDRESS_CHOSEN = 1138;
constexpr LRESULT BROWSER_EDITS_APPLIED = 1139;
// SLOT_TAG_EDITOR: show the tag editor's window.
constexpr UINT WM_TCE_SHOW = 6053;
// SLOT_HUB, posted with 0 and 0: start the tag editor, then reload the project settings.
constexpr UINT WM_HUB_RELOAD_PROJECT_SETTINGS = 3069;
// The model values of WM_PM_GET_MODEL_VALUES_2 in a model change.
constexpr int32_t PM_OPERATION_MODEL_CHANGE = 47;
