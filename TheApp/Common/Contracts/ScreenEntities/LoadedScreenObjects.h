// What WM_SE_CREATE_FROM_RECORDS carries: the objects of one loaded screen in the order they are made,
// each as the packet one WM_SE_CREATE_FROM_RECORD (or its form 7) carries, and the reference each was
// made under. The packets' records and items stay the sender's.
#pragma once

#include <cstdint>
#include <vector>

#include "Records/ScreenObjects/ObjectPacket.h"

struct LoadedScreenObjects
{
    std::vector<ObjectPacket> m_Packets;
    // Filled by the library: one per packet, 0 where no object was made.
    std::vector<uint32_t> m_References;
};
