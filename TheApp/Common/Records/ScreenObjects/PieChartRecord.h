// The record of the pie chart part: two words and one 16-byte entry per sector.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

// One sector; serialized as its raw 16 bytes.
struct PieSectorEntry
{
    std::array<uint32_t, 4> m_Values = {};
};

class PieChartRecord : public PartsRecord
{
public:
    // construction
    PieChartRecord();
    PieChartRecord(const PieChartRecord& source) = default;
    PieChartRecord& operator=(const PieChartRecord& source) = default;
    ~PieChartRecord() override;

    // operations
    virtual PieChartRecord& CopyFrom(const PieChartRecord& source);

    // The printed report's names of the pie chart's fields; a segment is its address handle, foreground,
    // background and pattern.
    uint32_t& PieKind() { return m_ChartStyle; }
    uint32_t& DataKind() { return m_DataType; }

    // attributes
    uint32_t m_ChartStyle = 0; // 2 pie, 1 bands top to bottom, other bands left to right
    uint32_t m_DataType = 0;
    CArray<PieSectorEntry, const PieSectorEntry&> m_Sectors;
};

#pragma pack(pop)

static_assert(sizeof(PieSectorEntry) == 16, "PieSectorEntry layout");
static_assert(sizeof(PieChartRecord) == 790, "PieChartRecord layout");
