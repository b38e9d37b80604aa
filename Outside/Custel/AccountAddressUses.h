// The device addresses the operator accounts' options hold: the login address (switched on by
// ListFlag1) and the logout address (ListFlag3). The user manager owns their uses in the device
// manager, under the security settings' usage kind, and moves them with every record that becomes
// the project's; it rewrites them when the device manager replaces addresses and checks them before a
// save or a transfer.
#pragma once
#include <cstdint>
#include <vector>

#include "Records/Devices/AddressHandleMap.h"
#include "Records/Project/AddressListSetting.h"

namespace AccountAddressUses
{
// The handles switched on and set, login first; one address named twice is held once.
std::vector<uint32_t> Held(const AddressListSetting& record);
// A use of each address the record holds.
void Take(const AddressListSetting& record);
// The uses of the addresses only the earlier record holds withdrawn, those only the later one
// holds taken: the later record's addresses end with one use each.
void Move(const AddressListSetting& earlier, const AddressListSetting& later);
// Each address member whose handle the map replaces takes the new one (its use moves with the
// device manager's own).
void Remap(AddressListSetting& record, const AddressHandleMap& handles);
// False when an address is switched on without being set, or the device manager lists it as faulty.
bool AllSet(const AddressListSetting& record);
} // namespace AccountAddressUses
