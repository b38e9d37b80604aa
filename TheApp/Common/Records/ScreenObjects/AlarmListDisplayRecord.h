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
    // The printed report's names: per bit a used flag and a second flag, and the word's address.
    std::array<uint8_t, 16>& UsedFlags() { return m_BitInUse; }
    std::array<uint8_t, 16>& SecondFlags() { return m_BitOptionB; }
    uint32_t& WordAddressHandle() { return m_WordAddress; }

    std::array<uint8_t, 16> m_BitInUse = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<uint8_t, 16> m_BitOptionB = {};
    uint32_t m_WordAddress = 0;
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

    // The printed report's names of the alarm list's fields. The frame block is the second-state fill
    // of the parts level, the design colour block its first-state fill; the address-value table holds
    // blocks of sixteen values; an alarm group is a flag table.
    uint32_t& SourceMode() { return m_field1[0]; }
    uint32_t& Mode6805() { return m_field1[1]; }
    uint32_t& Mode6809() { return m_field1[2]; }
    uint32_t& TriggerFlag() { return m_field1[3]; }
    uint32_t& TriggerAddressHandle() { return m_field1[4]; }
    uint32_t& OptionalColourFlag() { return m_field1[5]; }
    uint32_t& OptionalColour() { return m_field1[6]; }
    uint32_t& TextColourFlag() { return m_field1[7]; }
    uint32_t& TextColour() { return m_field1[8]; }
    uint32_t& ScreenType() { return m_field1[9]; }
    uint32_t& ScreenNumber1() { return m_field1[10]; }
    uint32_t& ScreenNumber2() { return m_field1[11]; }
    uint8_t& ValueBlockCount() { return m_AlarmWordCount; }
    int32_t FirstMessageNumber() const { return static_cast<int16_t>(m_FirstMessageNumber); }
    uint32_t& LineMode() { return m_LineHeightMode; }
    int32_t ListHeight() const { return static_cast<int16_t>(m_RowHeight); }

    // attributes
    std::array<uint32_t, 13> m_field1 = {0, 1, 1};
    CDWordArray m_Values;
    uint8_t m_AlarmWordCount = 1;
    uint16_t m_FirstMessageNumber = 1;
    std::array<uint32_t, 3> m_field5 = {};
    std::array<uint32_t, 2> m_field6 = {};
    CArray<FlagTable, const FlagTable&> m_FlagTables;
    uint32_t m_LineHeightMode = 0;
    uint16_t m_RowHeight = 16;
};

#pragma pack(pop)

static_assert(sizeof(FlagTable) == 36, "FlagTable layout");
