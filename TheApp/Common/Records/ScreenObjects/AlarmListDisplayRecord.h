// The record of the alarm list display part: option words, a value list and flag tables.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CDWordArray.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

// One flag table of the alarm list: two rows of 16 flags and a word.
struct FlagTable
{
    std::array<uint8_t, 16> m_field1 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<uint8_t, 16> m_field2 = {};
    uint32_t m_field3 = 0;
};

class AlarmListDisplayRecord : public PartsRecord
{
public:
    // construction
    AlarmListDisplayRecord();
    AlarmListDisplayRecord(const AlarmListDisplayRecord& source) = default;
    AlarmListDisplayRecord& operator=(const AlarmListDisplayRecord& source) = default;
    ~AlarmListDisplayRecord() override;

    // operations
    virtual AlarmListDisplayRecord& CopyFrom(const AlarmListDisplayRecord& source);

    // attributes
    std::array<uint32_t, 13> m_field1 = {0, 1, 1};
    CDWordArray m_Values;
    uint8_t m_field3 = 1;
    uint16_t m_field4 = 1;
    std::array<uint32_t, 3> m_field5 = {};
    std::array<uint32_t, 2> m_field6 = {};
    CArray<FlagTable, const FlagTable&> m_FlagTables;
    uint32_t m_field8 = 0;
    uint16_t m_field9 = 16;
};

#pragma pack(pop)

static_assert(sizeof(FlagTable) == 36, "FlagTable layout");
