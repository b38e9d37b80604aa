// Numbers that the Seva workspace's editor commands send besides those of the components'
// contracts: the device manager's requests, until that manager's contract holds them, and the codes
// of the series dialog library's dialogs. Unless a line says otherwise, wParam and lParam not named
// are 0; pointers stay the sender's.
#pragma once
#include <windows.h>

#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
// SLOT_DEVICE_MANAGER
constexpr UINT WM_DM_SHOW_ADDRESS_HELP = 1038;       // wParam DM_ADDRESS_HELP_MODE; 1 when changed
constexpr UINT WM_DM_FILL_ADDRESS_RECORD = 1054;     // lParam TextEntryListRecord*
constexpr UINT WM_DM_GET_DEVICE_ADDRESS_KIND = 1158; // wParam the kind byte, lParam int32_t*
constexpr WPARAM DM_ADDRESS_HELP_MODE = 191;

// Dialog codes of the series dialog library that the commands run.
constexpr int DLG_OPEN_SCREENS = 2;   // ScreenListRecord
constexpr int DLG_DEVICE_LIST = 56;   // TextEntryListRecord
constexpr int DLG_USER_SETTINGS = 88; // ProjectFlagsSetting
