#include "Contracts/DeviceManager/DeviceBrowserRequest.h"

#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/RecordListCopy.h"

DeviceBrowserRequest::~DeviceBrowserRequest()
{
    DeleteOwnedRecords<DeviceListEntry>(m_Devices);
    DeleteOwnedRecords<BrowserAddressEntry>(m_Addresses);
}
