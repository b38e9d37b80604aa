// The register monitor's address list (its address texts in row order) with the mode and the list name
// that the list-files dialog works on.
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
    uint32_t m_Mode = 40; // 40 a list to save, 140 a list to rename
    CString m_Name;
};

#pragma pack(pop)
