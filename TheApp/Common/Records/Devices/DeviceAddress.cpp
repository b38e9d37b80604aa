#include "Records/Devices/DeviceAddress.h"

DeviceAddress::~DeviceAddress() = default;

DeviceAddress& DeviceAddress::CopyFrom(const DeviceAddress& source)
{
    return *this = source;
}
