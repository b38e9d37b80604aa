// The pair of words that the device lists use as small sub-records.
#pragma once

#include <array>
#include <cstdint>

#pragma pack(push, 1)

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
