// The record of the alarm log part: option words, four colours and six columns whose titles come
// from the string-resource component when the record is made.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

struct AlarmLogColumn
{
    // The printed report's names of a column-text block.
    uint8_t& Size() { return m_Kind; }
    uint32_t& FirstStyle() { return m_Width; }
    uint32_t& SecondStyle() { return m_TimeFormatCode; }
    uint32_t& MessageNumber() { return m_TitleMessageNumber; }

    uint8_t m_Kind = 1;
    uint32_t m_Width = 5;
    uint32_t m_TimeFormatCode = 2;
    CString m_Title;
    uint32_t m_TitleMessageNumber = 0;
};

class AlarmLogRecord : public PartsRecord
{
public:
    // construction
    AlarmLogRecord();
    AlarmLogRecord(const AlarmLogRecord& source) = default;
    AlarmLogRecord& operator=(const AlarmLogRecord& source) = default;
    ~AlarmLogRecord() override;

    // operations
    virtual AlarmLogRecord& CopyFrom(const AlarmLogRecord& source);

    // The printed report's names of the alarm log's fields. Frame and design colour blocks as for the
    // alarm list; the labels-from-message flag is the parts level's message-text flag. Options count
    // 1 to 9, colours and their flags 0 (7027) to 4 (253), column blocks 0 (1505), 1 (7020), 2 (7023)
    // and 3 (7008).
    int32_t Value7003() const { return static_cast<int16_t>(m_LogValue); }
    uint32_t& Mode7004() { return m_LogMode; }
    uint32_t OptionFlag(int option) const;
    uint32_t& OptionalColourFlag() { return m_ExtraColorOn; }
    uint32_t& OptionalColour() { return m_ExtraColor; }
    uint32_t& ColumnFontFlag() { return m_ShowTitleRow; }
    uint32_t& Column7008OnFlag() { return m_ShowColumn1; }
    uint32_t& Column7020OnFlag() { return m_ShowColumn3; }
    uint32_t& Column7023OnFlag() { return m_ShowColumn4; }
    uint32_t Colour(int index) const { return index == 0 ? m_TitleColour : m_Colours[index - 1]; }
    uint32_t& Flag3127(int colour) { return m_ColorFlagsA[static_cast<size_t>(colour - 1)]; } // colours 1 to 4
    uint32_t& Flag3116(int colour) { return m_ColorFlagsB[static_cast<size_t>(colour - 1)]; }
    uint32_t& ScreenType() { return m_ScreenMode; }
    int32_t ScreenNumber1() const { return static_cast<int16_t>(m_PopupX); }
    int32_t ScreenNumber2() const { return static_cast<int16_t>(m_PopupY); }
    uint32_t& AlarmSetFlag() { return m_ChannelSelectionFlag; }
    uint32_t AlarmSetLow() const { return static_cast<uint32_t>(m_ChannelMask[0]); }
    uint32_t AlarmSetHigh() const { return static_cast<uint32_t>(m_ChannelMask[1]); }
    AlarmLogColumn& ColumnBlock(int index) { return m_Columns[index]; }
    uint32_t& LineMode() { return m_LineHeightMode; }
    int32_t ListHeight() const { return static_cast<int16_t>(m_RowHeight); }

    // attributes
    uint16_t m_LogValue = 1;
    uint32_t m_LogMode = 3;
    std::array<uint32_t, 9> m_DetailFlags = {0, 0, 1, 1, 1, 1, 0, 0, 0};
    uint32_t m_ExtraColorOn = 0;
    uint32_t m_ExtraColor = 0;
    uint32_t m_ShowTitleRow = 1;
    uint32_t m_ShowColumn1 = 1;
    uint32_t m_ShowColumn3 = 1;
    uint32_t m_ShowColumn4 = 1;
    uint32_t m_TitleColour = 0;
    std::array<uint32_t, 4> m_Colours = {0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF};
    std::array<uint32_t, 4> m_ColorFlagsA = {};
    std::array<uint32_t, 4> m_ColorFlagsB = {};
    std::array<uint32_t, 2> m_field9 = {};
    uint32_t m_ScreenMode = 0;
    uint16_t m_PopupX = 0;
    uint16_t m_PopupY = 0;
    uint32_t m_ChannelSelectionFlag = 0;
    std::array<int32_t, 2> m_ChannelMask = {-1, -1};
    std::array<AlarmLogColumn, 6> m_Columns;
    // The list area inside the design, in dots.
    uint32_t m_AreaWidth = 0;
    uint32_t m_AreaHeight = 0;
    uint32_t m_AreaX = 0;
    uint32_t m_AreaY = 0;
    uint32_t m_LineHeightMode = 0;
    uint16_t m_RowHeight = 16;
};

#pragma pack(pop)

static_assert(sizeof(AlarmLogRecord) == 1036, "AlarmLogRecord layout");
