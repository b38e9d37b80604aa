// The record of the bar graph part: option words, a six-word block that ends in the 64-bit
// maximum 100.0, and a list of six-word blocks.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "Records/ScreenObjects/DataPartsRecord.h"

#pragma pack(push, 1)

struct SixWordBlock
{
    std::array<uint32_t, 6> m_Words = {0, 0, 0, 0, 0, 1};
};

class BarGraphRecord : public DataPartsRecord
{
public:
    // construction
    BarGraphRecord();
    BarGraphRecord(const BarGraphRecord& source) = default;
    BarGraphRecord& operator=(const BarGraphRecord& source) = default;
    ~BarGraphRecord() override;

    // operations
    virtual BarGraphRecord& CopyFrom(const BarGraphRecord& source);

    // attributes
    uint32_t m_field1 = 0;
    std::array<uint32_t, 6> m_Range = {0, 0, 0, 0, 0x00000000, 0x40590000}; // last two: 100.0
    std::array<uint32_t, 4> m_field3 = {};
    std::array<uint32_t, 3> m_field4 = {};
    CArray<SixWordBlock, const SixWordBlock&> m_Blocks;
    uint16_t m_field6 = 0;
};

#pragma pack(pop)

static_assert(sizeof(SixWordBlock) == 24, "SixWordBlock layout");
