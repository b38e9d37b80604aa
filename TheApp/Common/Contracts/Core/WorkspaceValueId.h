// The value ids of WM_CORE_GET_VALUE and WM_CORE_SET_VALUE: which user setting of the core's
// workspace a request reads or replaces. Ids that the workspace does not list are refused.
#pragma once

enum WorkspaceValueId
{
    WSV_OPERATION_MODE = 50,
    WSV_DEFAULT_PATH = 51,           // CString*
    WSV_PROPERTY_SETTING_MODE = 52,  // also WM_CORE_GET_VALUE_52
    WSV_INCREMENTS = 53,             // int32_t[3]: [1] address increment, [2] station increment, 0 when off
    WSV_NOTATION_MODE = 54,
    WSV_IME_IN_DEVICE_SETTINGS = 55,
    WSV_AUTO_SAVE = 56,
    WSV_AUTO_SAVE_PATH = 57,         // CString*
    WSV_AUTO_SAVE_TIME = 58,
    WSV_PINO_COMPATIBLE = 61,
    WSV_PREVIOUS_VERSION_COMPATIBLE = 62,
    WSV_ALL_SETTINGS = 63,           // ProjectFlagsSetting*
    WSV_SHOW_WORKSPACE = 64,
    WSV_ORDERED_INDEX_WORD = 65,     // not stored in the settings file
    WSV_THUMBNAIL_ZOOM = 118,
    WSV_THUMBNAIL = 123,
    WSV_SEPARATE_OBJECT_LIST = 124,
    WSV_SEPARATE_PARTS_LIST = 125,
    WSV_SEPARATE_TOOL_BOX = 126,
    WSV_SHOW_IMAGE_NAME = 127,
    WSV_TEXT_AUTO_RESIZE = 128,
    WSV_MINIMIZE_PROPERTIES_ON_PREVIEW = 129,
    WSV_TOOL_BOX_PAGE = 130,
};
