// The request of WM_DM_LIST_USED_ADDRESSES: the usage kind whose addresses a monitor shows (a screen
// key) and the further usage kinds it shows with them (the keys of the map; the values are not read).
#pragma once

#include <cstdint>

#include "CMap.h"

class UsedAddressesRequest
{
public:
    uint32_t m_UsageKind = 0;
    CMap<uint32_t, uint32_t, uint32_t, uint32_t> m_FurtherKinds;
};
