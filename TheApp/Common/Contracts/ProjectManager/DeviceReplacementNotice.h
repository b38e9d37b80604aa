// What the device manager tells the project manager after registered addresses were replaced or
// merged: the keys of the screens whose address uses moved (in the order met) and each old address
// handle with the handle that replaces it. The project manager replaces the handles held in the
// screens and settings the notice names (WM_PM_REMAP_ADDRESS_HANDLES, lParam the notice, answers 1).
#pragma once
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include <windows.h>

#include <cstdint>

#include "CDWordArray.h"
#include "Records/Devices/AddressHandleMap.h"


class DeviceReplacementNotice
{
public:
    DeviceReplacementNotice() = default;
    DeviceReplacementNotice(const DeviceReplacementNotice&) = delete;
    DeviceReplacementNotice& operator=(const DeviceReplacementNotice&) = delete;

    CDWordArray m_ScreenKeys;
    AddressHandleMap m_Handles; // old handle to new handle
};
