#include "Contracts/DeviceManager/FollowingAddressesRequest.h"

#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/RecordListCopy.h"

FollowingAddressesRequest::~FollowingAddressesRequest()
{
    DeleteOwnedRecords<MonitorEntryRecord>(m_Entries);
}
