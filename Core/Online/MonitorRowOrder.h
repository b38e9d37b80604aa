// The orders of the monitors' rows by their AddressNode item data: by device address (internal
// devices before the controllers' devices 1 to 111 and 128 to 239, then device, address and bit
// number) and by comment. A row of device number 0 (no address) is equal to every other row, so it
// keeps its place. Direction 1 ascending, anything else descending.
#pragma once

class AddressNode;

namespace MonitorRowOrder
{
int CompareAddresses(const AddressNode* a, const AddressNode* b, int direction);
int CompareComments(const AddressNode* a, const AddressNode* b, int direction);
bool IsControllerDevice(int deviceNumber);
} // namespace MonitorRowOrder
