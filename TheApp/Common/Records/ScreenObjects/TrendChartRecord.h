// The record of a trend chart: the data-part level, the chart's words and colour, and one entry
// per pen (stored as raw 20-byte elements).
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/DataPartsRecord.h"
#include "CArray.h"
#pragma pack(push, 1)

// One pen of a trend chart; a plain value.
struct TrendPenEntry
{
    std::array<uint32_t, 5> m_field1 = {0, 0, 0, 1, 0};
};

class TrendChartRecord : public DataPartsRecord
{
public:
    // construction
    TrendChartRecord();
    TrendChartRecord(const TrendChartRecord& source) = default;
    TrendChartRecord& operator=(const TrendChartRecord& source) = default;
    ~TrendChartRecord() override;

    // operations
    virtual TrendChartRecord& CopyFrom(const TrendChartRecord& source);

    // attributes
    uint32_t m_field1 = 0;
    double m_field2 = 100.0;
    std::array<uint32_t, 2> m_field3 = {};
    std::array<uint16_t, 2> m_field4 = {100, 40};
    std::array<uint32_t, 5> m_field5 = {};
    std::array<uint32_t, 2> m_field6 = {};
    uint8_t m_field7 = 0;
    std::array<uint32_t, 5> m_field8 = {0, 0, 1, 1, 1};
    uint8_t m_field9 = 8;
    std::array<uint32_t, 5> m_field10 = {};
    std::array<uint32_t, 2> m_field11 = {1, 1};
    std::array<uint32_t, 4> m_field12 = {};
    uint32_t m_field13 = 0xFF00FF;
    uint32_t m_field14 = 0;
    std::array<uint32_t, 10> m_field15 = {};
    CArray<TrendPenEntry, const TrendPenEntry&> m_Pens;
};

#pragma pack(pop)

static_assert(sizeof(TrendPenEntry) == 20, "a pen entry is stored as 20 raw bytes");
static_assert(sizeof(TrendChartRecord) == 1150, "TrendChartRecord layout");
