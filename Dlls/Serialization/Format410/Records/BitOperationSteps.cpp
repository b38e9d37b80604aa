/*
 * Holds the steps that check a loaded operation form and move its addresses to and from the device
 * manager. The header's templates for filling a form and giving it back call them.
 */
#include "Format410/Records/BitOperationSteps.h"

#include "CArchiveException.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/Devices/DeviceAddress.h"
#include "SlotTable.h"

namespace ser410
{
void BitOperationSteps::CheckLoadedCode(const BitOperationForm& form)
{
    // Thrown by pointer, as the class library's handlers catch archive exceptions.
    if (!form.IsOperationCode())
        throw new CArchiveException(CArchiveException::genericException);
}

void BitOperationSteps::ClearSpareReferences(BitOperationForm& form)
{
    // Starts at 2 because entries 0 and 1 hold the block copy's two real addresses.
    for (size_t spare = 2; spare < form.m_WordAddresses.size(); ++spare)
        form.m_WordAddresses[spare] = UsedTagEntry{0, 0, 0, 0, 0}; // every byte 0, the bit number too
}

UsedTagEntry BitOperationSteps::StoredAddress(uint32_t addressHandle)
{
    UsedTagEntry address;
    ::CPartFileRecord::AddressToTagRef(addressHandle, address);
    return address;
}

void BitOperationSteps::RegisterAddress(const UsedTagEntry& address, uint32_t& handle)
{
    // The stored entry and the device manager's address are separate types, so the fields are
    // copied by name instead of casting the entry.
    DeviceAddress device;
    device.m_DeviceNumber = address.m_DeviceNumber;
    device.m_StationNumber = address.m_StationNumber;
    device.m_BitNumber = address.m_BitNumber;
    device.m_AddressNumber = address.m_AddressNumber;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&device),
               reinterpret_cast<LPARAM>(&handle));
}
} // namespace ser410
