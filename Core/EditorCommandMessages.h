// The contracts whose numbers the Seva workspace's editor commands send; their dialog codes are the
// series dialog library's (Contracts/DialogLibrary/DialogCodes.h).
#pragma once
#include <windows.h>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
