#include "Records/Devices/DeviceFileRecord.h"

DeviceFileRecord::~DeviceFileRecord()
{
    RemoveAll();
}

void DeviceFileRecord::RemoveAll()
{
    m_Addresses.DeleteAll();
}
