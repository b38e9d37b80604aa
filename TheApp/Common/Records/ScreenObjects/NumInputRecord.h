// The record of a numeric input: the data-part level and its input words.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/DataPartsRecord.h"

#pragma pack(push, 1)

class NumInputRecord : public DataPartsRecord
{
public:
    // construction
    NumInputRecord();
    NumInputRecord(const NumInputRecord& source) = default;
    NumInputRecord& operator=(const NumInputRecord& source) = default;
    ~NumInputRecord() override;

    // operations
    virtual NumInputRecord& CopyFrom(const NumInputRecord& source);

    // attributes
    uint16_t m_field1 = 3001;
    std::array<uint16_t, 2> m_field2 = {};
    uint8_t m_field3 = 5;
    std::array<uint32_t, 2> m_field4 = {};
    uint8_t m_field5 = 1;
    uint32_t m_field6 = 1;
    std::array<uint32_t, 3> m_field7 = {};
    int32_t m_field8 = -1;
    uint32_t m_field9 = 0;
};

#pragma pack(pop)

static_assert(sizeof(NumInputRecord) == 1008, "NumInputRecord layout");
