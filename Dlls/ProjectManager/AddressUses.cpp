#include "AddressUses.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "SlotTable.h"

LRESULT AddressUses::Send(UINT message, uint32_t handle, uint32_t kind)
{
    if (handle == 0)
        return 1;
    ReferenceUse use;
    use.m_UsageKind = kind;
    use.m_SubKind = kind;
    return SendToSlot(SLOT_DEVICE_MANAGER, message, handle, reinterpret_cast<LPARAM>(&use));
}

LRESULT AddressUses::Take(uint32_t handle, uint32_t kind)
{
    return Send(WM_DM_ADD_ADDRESS_USE, handle, kind);
}

LRESULT AddressUses::Release(uint32_t handle, uint32_t kind)
{
    return Send(WM_DM_REMOVE_ADDRESS_USE, handle, kind);
}

LRESULT AddressUses::Move(uint32_t oldHandle, uint32_t newHandle, uint32_t kind)
{
    if (oldHandle == newHandle)
        return 1;
    LRESULT released = Release(oldHandle, kind);
    LRESULT taken = Take(newHandle, kind);
    return released != 0 && taken != 0 ? 1 : 0;
}
