#include "Records/Devices/AddressUseRecord.h"

AddressUseRecord::~AddressUseRecord() = default;

AddressUseRecord& AddressUseRecord::CopyFrom(const AddressUseRecord& source)
{
    return *this = source;
}
