/*
 * Opens the reading scope by message on construction and closes it with the matching message on
 * destruction.
 */
#include "Service/DeviceReadingScope.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "SlotTable.h"

DeviceReadingScope::DeviceReadingScope()
{
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, DM_SCOPE_READING, 0);
}

DeviceReadingScope::~DeviceReadingScope()
{
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, DM_SCOPE_READING, 0);
}
