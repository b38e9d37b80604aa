// Two small value records of the settings lists: compact words, and three words with a text.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class CompactValueRecord
{
public:
    // construction
    CompactValueRecord() = default;
    CompactValueRecord(const CompactValueRecord& source) = default;
    CompactValueRecord& operator=(const CompactValueRecord& source) = default;
    virtual ~CompactValueRecord();

    // operations
    virtual CompactValueRecord& CopyFrom(const CompactValueRecord& source);

    // attributes
    uint32_t m_field1 = 0;
    int32_t m_field2 = -1;
    std::array<uint16_t, 3> m_field3 = {};
    int32_t m_field4 = -1;
};

class ValueTextRecord
{
public:
    // construction
    ValueTextRecord() = default;
    ValueTextRecord(const ValueTextRecord& source) = default;
    ValueTextRecord& operator=(const ValueTextRecord& source) = default;
    virtual ~ValueTextRecord();

    // operations
    virtual ValueTextRecord& CopyFrom(const ValueTextRecord& source);

    // attributes
    std::array<uint32_t, 3> m_field1 = {};
    CString m_Text;
};

#pragma pack(pop)

static_assert(sizeof(CompactValueRecord) == 4 + 18, "CompactValueRecord layout");
