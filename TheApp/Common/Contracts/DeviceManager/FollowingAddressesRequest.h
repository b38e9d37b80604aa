// The request of WM_DM_LIST_FOLLOWING_ADDRESSES: a start address, how many addresses (or bits) to list
// after it, the value every listed monitor entry takes, and the list that receives the entries
// (MonitorValueRecord, owned by the request).
#pragma once

#include <cstdint>

#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Devices/DeviceAddress.h"

class FollowingAddressesRequest
{
public:
    FollowingAddressesRequest() = default;
    FollowingAddressesRequest(const FollowingAddressesRequest&) = delete;
    FollowingAddressesRequest& operator=(const FollowingAddressesRequest&) = delete;
    virtual ~FollowingAddressesRequest();

    DeviceAddress m_Start;
    int32_t m_Count = 0;
    int32_t m_Value = 0;
    int32_t m_Reserved = 0;
    int32_t m_StepAddresses = 1; // 0 steps bits
    OwnedPtrArray<MonitorValueRecord> m_Entries;
};
