#include "Records/Devices/DeviceFileRecord.h"

#include "Records/Devices/AddressUseRecord.h"
#include "Records/RecordListCopy.h"

DeviceFileRecord::~DeviceFileRecord()
{
    RemoveAll();
}

void DeviceFileRecord::RemoveAll()
{
    DeleteOwnedRecords<AddressUseRecord>(m_Addresses);
    m_Addresses.RemoveAll();
}
