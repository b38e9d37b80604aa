// The records in which the online monitors keep what they watch: an item with two texts and a small
// index word.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

class MonitorItemRecord : public DataRecord
{
public:
    // construction
    MonitorItemRecord() = default;
    MonitorItemRecord(const MonitorItemRecord& source) = default;
    MonitorItemRecord& operator=(const MonitorItemRecord& source) = default;
    ~MonitorItemRecord() override;

    // operations
    virtual MonitorItemRecord& CopyFrom(const MonitorItemRecord& source);

    // attributes
    std::array<CString, 2> m_Texts;
    std::array<uint32_t, 3> m_DisableFlags = {};
    std::array<uint32_t, 4> m_WindowRectangle = {};
    uint32_t m_UsePosition = 0;
};

class IndexWordRecord
{
public:
    // construction
    IndexWordRecord() = default;
    IndexWordRecord(const IndexWordRecord& source) = default;
    IndexWordRecord& operator=(const IndexWordRecord& source) = default;
    virtual ~IndexWordRecord();

    // attributes
    uint16_t m_field1 = 0;
    int32_t m_field2 = -1;
};

#pragma pack(pop)
