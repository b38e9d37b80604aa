// Six words passed in one record.
#pragma once

#include <array>
#include <cstdint>

#pragma pack(push, 1)

class SixWordRecord
{
public:
    // construction
    SixWordRecord() = default;
    SixWordRecord(const SixWordRecord& source) = default;
    SixWordRecord& operator=(const SixWordRecord& source) = default;
    virtual ~SixWordRecord();

    // operations
    virtual SixWordRecord& CopyFrom(const SixWordRecord& source);

    // attributes
    std::array<uint32_t, 6> m_Words = {};
};

#pragma pack(pop)

static_assert(sizeof(SixWordRecord) == 28, "SixWordRecord layout");
