// Numbers that the Seva workspace's editor commands send besides those of the components'
// contracts: the codes of the series dialog library's dialogs. Unless a line says otherwise, wParam and lParam not named
// are 0; pointers stay the sender's.
#pragma once
#include <windows.h>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"

// Dialog codes of the series dialog library that the commands run.
constexpr int DLG_OPEN_SCREENS = 2;   // ScreenListRecord
constexpr int DLG_DEVICE_LIST = 56;   // TextEntryListRecord
constexpr int DLG_USER_SETTINGS = 88; // ProjectFlagsSetting
