// A monitor record with words and a map from 32-bit integers to 32-bit integers, and the pair of
// words that the device lists use as small sub-records.
#pragma once

#include <array>
#include <cstdint>

#include "CMap.h"

#pragma pack(push, 1)

class IntegerMapRecord
{
public:
    // construction
    IntegerMapRecord() = default;
    IntegerMapRecord(const IntegerMapRecord& source) = default;
    IntegerMapRecord& operator=(const IntegerMapRecord& source) = default;
    virtual ~IntegerMapRecord();

    // operations
    // The target's map ends with exactly the source's entries.
    virtual IntegerMapRecord& CopyFrom(const IntegerMapRecord& source);

    // attributes
    int32_t m_field1 = -1;
    uint16_t m_field2 = 0;
    uint32_t m_field3 = 0;
    std::array<uint32_t, 4> m_field4 = {};
    CMap<int32_t, int32_t, int32_t, int32_t> m_Map{10};
};

class WordPairRecord
{
public:
    // construction
    WordPairRecord() = default;
    WordPairRecord(const WordPairRecord& source) = default;
    WordPairRecord& operator=(const WordPairRecord& source) = default;
    virtual ~WordPairRecord();

    // operations
    virtual WordPairRecord& CopyFrom(const WordPairRecord& source);

    // attributes
    std::array<uint32_t, 2> m_Words = {};
};

#pragma pack(pop)
