// The record of a numeric display: the data-part level and its display words.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/DataPartsRecord.h"

#pragma pack(push, 1)

class NumDisplayRecord : public DataPartsRecord
{
public:
    // construction
    NumDisplayRecord();
    NumDisplayRecord(const NumDisplayRecord& source) = default;
    NumDisplayRecord& operator=(const NumDisplayRecord& source) = default;
    ~NumDisplayRecord() override;

    // operations
    virtual NumDisplayRecord& CopyFrom(const NumDisplayRecord& source);

    // attributes
    uint8_t m_field1 = 5;
    uint32_t m_field2 = 0;
    uint8_t m_field3 = 1;
    uint32_t m_field4 = 1;
    std::array<uint32_t, 5> m_field5 = {};
};

#pragma pack(pop)

static_assert(sizeof(NumDisplayRecord) == 998, "NumDisplayRecord layout");
