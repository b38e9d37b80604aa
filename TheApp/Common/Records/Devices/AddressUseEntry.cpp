#include "Records/Devices/AddressUseEntry.h"

AddressUseEntry::~AddressUseEntry() = default;

AddressUseEntry& AddressUseEntry::CopyFrom(const AddressUseEntry& source)
{
    return *this = source;
}
