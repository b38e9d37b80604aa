#include "Contracts/DeviceManager/FollowingAddressesRequest.h"

#include "Records/Monitor/MonitorAddressEntry.h"
#include "Records/RecordListCopy.h"

FollowingAddressesRequest::~FollowingAddressesRequest()
{
    DeleteOwnedRecords<MonitorAddressEntry>(m_Entries);
}
