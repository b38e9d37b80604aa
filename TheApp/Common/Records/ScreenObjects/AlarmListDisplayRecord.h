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
    uint32_t& SourceMode() { return m_AlarmSource; }
    uint32_t& Mode6805() { return m_ContentSelect; }
    uint32_t& Mode6809() { return m_ContentKind; }
    uint32_t& TriggerFlag() { return m_LinkAddressOn; }
    uint32_t& TriggerAddressHandle() { return m_LinkAddress; }
    uint32_t& OptionalColourFlag() { return m_ExtraColorOn; }
    uint32_t& OptionalColour() { return m_ExtraColor; }
    uint32_t& TextColourFlag() { return m_FormatColorOn; }
    uint32_t& TextColour() { return m_FormatColor; }
    uint32_t& ScreenType() { return m_ScreenMode; }
    uint32_t& ScreenNumber1() { return m_PopupX; }
    uint32_t& ScreenNumber2() { return m_PopupY; }
    uint8_t& ValueBlockCount() { return m_AlarmWordCount; }
    int32_t FirstMessageNumber() const { return static_cast<int16_t>(m_FirstMessageNumber); }
    uint32_t& LineMode() { return m_LineHeightMode; }
    int32_t ListHeight() const { return static_cast<int16_t>(m_RowHeight); }

    // attributes
    uint32_t m_AlarmSource = 0;
    uint32_t m_ContentSelect = 1;
    uint32_t m_ContentKind = 1;
    uint32_t m_LinkAddressOn = 0;
    uint32_t m_LinkAddress = 0;
    uint32_t m_ExtraColorOn = 0;
    uint32_t m_ExtraColor = 0;
    uint32_t m_FormatColorOn = 0;
    uint32_t m_FormatColor = 0;
    uint32_t m_ScreenMode = 0;
    uint32_t m_PopupX = 0;
    uint32_t m_PopupY = 0;
    uint32_t m_ScreenNoEntryMode = 0;
    CDWordArray m_Values;
    uint8_t m_AlarmWordCount = 1;
    uint16_t m_FirstMessageNumber = 1;
    uint32_t m_AddressEntryMode = 0;
    uint32_t m_OffAreaWidth = 0;
    uint32_t m_OffAreaHeight = 0;
    uint32_t m_OffAreaLeft = 0;
    uint32_t m_OffAreaTop = 0;
    CArray<FlagTable, const FlagTable&> m_FlagTables;
    uint32_t m_LineHeightMode = 0;
    uint16_t m_RowHeight = 16;
};

#pragma pack(pop)

static_assert(sizeof(FlagTable) == 36, "FlagTable layout");
