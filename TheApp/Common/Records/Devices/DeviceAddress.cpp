#include "Records/Devices/DeviceAddress.h"

DeviceAddress::DeviceAddress(const DeviceAddress& source)
{
    CopyFrom(source);
}

DeviceAddress::~DeviceAddress() = default;

DeviceAddress& DeviceAddress::CopyFrom(const DeviceAddress& source)
{
    m_DeviceNumber = source.m_DeviceNumber;
    m_StationNumber = source.m_StationNumber;
    m_AddressNumber = source.m_AddressNumber;
    m_BitNumber = source.m_BitNumber;
    m_Flags = source.m_Flags;
    m_Foreign = source.m_Foreign;
    m_AddressKind = source.m_AddressKind;
    return *this;
}
