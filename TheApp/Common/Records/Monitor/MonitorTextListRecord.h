// The text list of a monitor with two words, a width and a text.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

#pragma pack(push, 1)

class MonitorTextListRecord
{
public:
    // construction
    MonitorTextListRecord() = default;
    MonitorTextListRecord(const MonitorTextListRecord& source) = default;
    MonitorTextListRecord& operator=(const MonitorTextListRecord& source) = default;
    virtual ~MonitorTextListRecord();

    // operations
    virtual MonitorTextListRecord& CopyFrom(const MonitorTextListRecord& source);

    // attributes
    CStringArray m_Texts;
    std::array<uint32_t, 2> m_field2 = {};
    uint32_t m_field3 = 40;
    CString m_field4;
};

#pragma pack(pop)
