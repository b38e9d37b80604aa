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
    // The pen's words: its channel (1 to 20, 0 none), colour number, line style (0 to 5), line width in
    // pixels (1, 2, 3 or 5) and item of the channel (1 to 128, 0 none).
    uint32_t& ChannelNumber() { return m_field1[0]; }
    uint32_t& Color() { return m_field1[1]; }
    uint32_t& LineStyle() { return m_field1[2]; }
    uint32_t& LineWidth() { return m_field1[3]; }
    uint32_t& ItemNumber() { return m_field1[4]; }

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

    // The printed report's names of the trend chart's fields: the chart kind (0 and 1 logged data, 2
    // the device word of the main address), the scale maximum and minimum, the two counts, the chart
    // block's two flags and three control addresses; the range block is the data level's limit block
    // and the two scale groups its two limit blocks; a pen is its channel number, colour, line style,
    // line width and item number. The range block is what the Data over page edits.
    uint32_t& ChartKind() { return m_ChartKind; }
    uint32_t& DataKind() { return DataPartsRecord::m_DataType; }
    double ScaleMaximum() const { return m_ScaleMaximum; }
    double ScaleMinimum() const;
    int32_t PrimaryCount() const { return static_cast<int16_t>(m_CountValues[0]); }
    int32_t SecondaryCount() const { return static_cast<int16_t>(m_CountValues[1]); }
    uint32_t& ControlAddressFlag() { return m_field5[0]; }
    uint32_t& ControlAddressesShownFlag() { return m_field5[1]; }
    uint32_t& ControlAddress(int index) { return m_field5[2 + index]; }
    uint32_t& RangeSource() { return LimitSource(); }
    uint32_t& UpperLimitFlag() { return UpperLimitOn(); }
    uint32_t& LowerLimitFlag() { return LowerLimitOn(); }
    double UpperLimit() const { return UpperLimitConstant(); }
    double LowerLimit() const { return LowerLimitConstant(); }
    uint32_t& UpperLimitAddress() { return UpperLimitHandle(); }
    uint32_t& LowerLimitAddress() { return LowerLimitHandle(); }
    DataLimitBlock& FirstScale() { return m_LimitA; }
    DataLimitBlock& SecondScale() { return m_LimitB; }

    // The date and time cursor page's words inside the chart's arrays: the date and time text shown, the
    // chosen item of the font list, its style (1 or 2) and two scales; what the text shows (0 time, 1
    // date, 2 both), the date format 0 to 4, its two options and the time format (0, 1 or 3); the data
    // layout and kind (1, 2, 3 or 5; not the data level's DataKind); the cursor's address, the two pen
    // blocks' first words and the text's colour number; the second block's switch.
    uint32_t& DateTimeDisplay() { return m_field6[1]; }
    uint32_t& FontIndex() { return m_field8[0]; }
    uint32_t& FontStyle() { return m_field8[2]; }
    uint32_t& FontScaleA() { return m_field8[3]; }
    uint32_t& FontScaleB() { return m_field8[4]; }
    uint32_t& DisplayType() { return m_field10[0]; }
    uint32_t& DateFormat() { return m_field10[1]; }
    uint32_t& DateOptionA() { return m_field10[2]; }
    uint32_t& DateOptionB() { return m_field10[3]; }
    uint32_t& TimeFormat() { return m_field10[4]; }
    uint32_t& DataLayout() { return m_field11[0]; }
    uint32_t& CursorDataKind() { return m_field11[1]; }
    uint32_t& CursorAddress() { return m_field12[0]; }
    uint32_t& PenBlockAddress1() { return m_field12[1]; }
    uint32_t& PenBlockAddress2() { return m_field12[2]; }
    uint32_t& DateTimeColor() { return m_field12[3]; }
    uint32_t& PenBlockAddress2Used() { return m_RangeWords[0]; }

    // The General page's names: the data source (0 and 1 logged data, 2 device data), whether the three
    // control addresses are used, the log source flag and whether the date and time cursor page belongs
    // to the sheet (the cursor is drawn and its address used; a click on its check box also sets the
    // cursor page's DateTimeDisplay); each of the minimum, the maximum and the two counts is a constant
    // or (source 1) read from the address after its source word.
    uint32_t& DataSource() { return m_ChartKind; }
    void SetScaleMinimum(double minimum);
    uint32_t& ControlAddressesEnabled() { return m_field5[0]; }
    uint32_t& LogSourceFlag() { return m_field5[1]; }
    uint32_t& DateTimeCursorPageShown() { return m_field6[0]; }
    uint32_t& MinimumSource() { return m_RangeWords[2]; }
    uint32_t& MinimumAddress() { return m_RangeWords[3]; }
    uint32_t& MaximumSource() { return m_RangeWords[4]; }
    uint32_t& MaximumAddress() { return m_RangeWords[5]; }
    uint32_t& PrimaryCountSource() { return m_RangeWords[6]; }
    uint32_t& PrimaryCountAddress() { return m_RangeWords[7]; }
    uint32_t& SecondaryCountSource() { return m_RangeWords[8]; }
    uint32_t& SecondaryCountAddress() { return m_RangeWords[9]; }

    // attributes
    uint32_t m_ChartKind = 0;
    double m_ScaleMaximum = 100.0;
    std::array<uint32_t, 2> m_ScaleMinimum = {};
    std::array<uint16_t, 2> m_CountValues = {100, 40};
    std::array<uint32_t, 5> m_field5 = {};
    std::array<uint32_t, 2> m_field6 = {};
    uint8_t m_FontKind = 0;
    std::array<uint32_t, 5> m_field8 = {0, 0, 1, 1, 1};
    uint8_t m_FontSize = 8;
    std::array<uint32_t, 5> m_field10 = {};
    std::array<uint32_t, 2> m_field11 = {1, 1};
    std::array<uint32_t, 4> m_field12 = {};
    uint32_t m_CursorColor = 0xFF00FF;
    uint32_t m_PenBlockAddress1Used = 0;
    std::array<uint32_t, 10> m_RangeWords = {};
    CArray<TrendPenEntry, const TrendPenEntry&> m_Pens;
    // 1 when the Scale page's second-scale label font is sized in points: the screen file's font block
    // then keeps its point size (the data level's m_ScaleFontPointSize).
    uint32_t m_ScaleFontSizedInPoints = 0;
};

#pragma pack(pop)

static_assert(sizeof(TrendPenEntry) == 20, "a pen entry is stored as 20 raw bytes");
static_assert(sizeof(TrendChartRecord) == 1232, "TrendChartRecord layout");
