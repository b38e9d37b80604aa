// The 12-byte part header both part families store first: length 12, tag 2, the part number, and two
// words that stay 0.
#pragma once
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct PartFamilyHeader
{
    BlockHeader m_Head = {12, 2, 0};
    uint32_t m_Reserved1 = 0;
    uint32_t m_Reserved2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(PartFamilyHeader) == 12, "the part header is 12 bytes");
