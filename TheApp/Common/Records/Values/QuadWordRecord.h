// Four words; the command routing to the core carries a command in them. Its destructor is
// not virtual: the record is never deleted through a base.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

class QuadWordRecord
{
public:
    // construction
    QuadWordRecord() = default;
    QuadWordRecord(const QuadWordRecord& source) = default;
    QuadWordRecord& operator=(const QuadWordRecord& source) = default;

    // operations
    virtual QuadWordRecord& CopyFrom(const QuadWordRecord& source);

    // attributes
    uint32_t m_CommandId = 0;
    uint32_t m_NotifyCode = 0;
    uint32_t m_ExtraData = 0;
    uint32_t m_HandlerInfo = 0;
};

#pragma pack(pop)

static_assert(sizeof(QuadWordRecord) == 20, "QuadWordRecord layout");
