/*
 * Gives access by index to the address handles of a data item, so that callers can loop without
 * knowing its kind.
 */
#include "ProtocolFields.h"

int ProtocolFields::AddressHandleCount(const SubCommand& item)
{
    switch (item.m_Kind)
    {
    case 2:
        return 3;
    case 3:
    case 4:
        return 1;
    default:
        return 0;
    }
}

// The index must be below AddressHandleCount; it is not checked here.
uint32_t& ProtocolFields::ItemAddressHandle(SubCommand& item, int index)
{
    if (item.m_Kind == 2)
    {
        auto& device = static_cast<DeviceDataSubCommand&>(item);
        uint32_t* handles[] = {&device.m_DataAddress, &device.m_SecondAddress, &device.m_LengthAddress};
        return *handles[index];
    }
    return static_cast<CharKeyTableSubCommand&>(item).m_TargetAddress; // kinds 3 and 4 share the layout
}
