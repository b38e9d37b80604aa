// The sizes of the link areas "LK" and "LKR" that WM_DM_SET_LINK_AREA_SIZES takes.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

struct LinkAreaSizes
{
    uint16_t m_LinkSize = 0;
    uint16_t m_LinkRelaySize = 0;
};

#pragma pack(pop)

static_assert(sizeof(LinkAreaSizes) == 4, "LinkAreaSizes layout");
