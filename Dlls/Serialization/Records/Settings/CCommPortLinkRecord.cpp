#include "Records/Settings/CCommPortLinkRecord.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "SlotTable.h"

namespace
{
constexpr uint8_t kLastLinkMode = 3;

uint32_t RegisterLinkedAddress(const UsedTagEntry& reference)
{
    DeviceAddress address;
    address.m_DeviceNumber = reference.m_DeviceNumber;
    address.m_StationNumber = reference.m_StationNumber;
    address.m_BitNumber = reference.m_BitNumber;
    address.m_AddressNumber = reference.m_AddressNumber;
    uint32_t handle = 0;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&handle)) == 0)
        return 0;
    return handle;
}

void StoreLinkedAddress(uint32_t handle, UsedTagEntry& reference)
{
    DeviceAddress address;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address)) == 0)
        address = DeviceAddress(); // device 0, station 0, the whole word, address 0
    reference.m_DeviceNumber = address.m_DeviceNumber;
    reference.m_StationNumber = address.m_StationNumber;
    reference.m_BitNumber = static_cast<uint8_t>(address.m_BitNumber);
    reference.m_AddressNumber = address.m_AddressNumber;
}
} // namespace

void CCommPortLinkRecord::ToEditorObject(PortEntry* entry)
{
    if (entry == nullptr)
        return;
    entry->PortValue(2) = m_block.m_LinkMode;
    entry->PortValue(1) = m_block.m_Value4;
    entry->PortValue(5) = m_block.m_Value20;
    entry->PortValue(4) = static_cast<int32_t>(RegisterLinkedAddress(m_block.m_LinkedAddress));
    entry->PortValue(3) = entry->PortValue(4) != 0 ? 1 : 0;
    entry->PortValue(6) = m_block.m_Value32;
    const bool knownMode = m_block.m_LinkMode <= kLastLinkMode;
    if (!knownMode)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_MODIFIED, 1, 1);
    if (!knownMode || ResetFlag)
        entry->PortValue(2) = entry->PortValue(1) = entry->PortValue(5) = entry->PortValue(6) = 0;
}

void CCommPortLinkRecord::FromEditorObject(const PortEntry* entry)
{
    if (entry == nullptr)
        return;
    m_block.m_LinkMode = static_cast<uint8_t>(entry->PortValue(2));
    m_block.m_Value4 = entry->PortValue(1);
    m_block.m_Value20 = static_cast<uint16_t>(entry->PortValue(5));
    StoreLinkedAddress(static_cast<uint32_t>(entry->PortValue(4)), m_block.m_LinkedAddress);
    m_block.m_Value32 = static_cast<uint16_t>(entry->PortValue(6));
}

CCommPortRecord& CCommPortLinkRecord::AssignAll(const CCommPortRecord& other)
{
    Assign(other);
    if (const auto* link = dynamic_cast<const CCommPortLinkRecord*>(&other))
        m_block = link->m_block;
    return *this;
}
