// One screen as the screen views, the structure diagram, the project manager and the screen list
// files describe it: words, the screen's name, two 64-bit stamps and a 60-byte block.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class ScreenRecord
{
public:
    // construction
    ScreenRecord() = default;
    ScreenRecord(const ScreenRecord& source) = default;
    ScreenRecord& operator=(const ScreenRecord& source) = default;
    virtual ~ScreenRecord();

    // operations
    virtual ScreenRecord& CopyFrom(const ScreenRecord& source);

    // attributes
    std::array<uint32_t, 3> m_field1 = {};
    std::array<uint8_t, 2> m_field2 = {};
    CString m_Name;
    std::array<uint64_t, 2> m_field4 = {};
    uint8_t m_field5 = 0;
    uint32_t m_field6 = 1;
    std::array<uint8_t, 60> m_field7 = {};
    std::array<uint8_t, 4> m_field8 = {2, 0, 1, 1};
    int32_t m_field9 = -1;
    uint8_t m_field10 = 8;
};

#pragma pack(pop)

static_assert(sizeof(ScreenRecord) == 4 + 12 + 2 + 4 + 16 + 1 + 4 + 60 + 4 + 4 + 1, "ScreenRecord layout");
