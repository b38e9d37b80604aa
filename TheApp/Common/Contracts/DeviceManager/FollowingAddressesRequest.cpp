#include "Contracts/DeviceManager/FollowingAddressesRequest.h"

#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/RecordListCopy.h"

FollowingAddressesRequest::~FollowingAddressesRequest()
{
    DeleteOwnedRecords<MonitorValueRecord>(m_Entries);
}
