// The record of the bar graph part: option words, the direction, the three range values with their
// sources and addresses, and the bars.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "Records/ScreenObjects/DataPartsRecord.h"

#pragma pack(push, 1)

// One bar: the handle of its device word, four colour numbers and a fill pattern (1 to 11).
struct BarGraphBarEntry
{
    uint32_t m_Address = 0;
    uint32_t m_Color1 = 0;
    uint32_t m_Color2 = 0;
    uint32_t m_Color3 = 0;
    uint32_t m_Color4 = 0;
    uint32_t m_Pattern = 1;
};

class BarGraphRecord : public DataPartsRecord
{
public:
    // construction
    BarGraphRecord();
    BarGraphRecord(const BarGraphRecord& source) = default;
    BarGraphRecord& operator=(const BarGraphRecord& source) = default;
    ~BarGraphRecord() override;

    // operations
    virtual BarGraphRecord& CopyFrom(const BarGraphRecord& source);

    // The printed report's names of the bar graph's fields: the data kind is the data level's second
    // word; the limits, their switches and source, the alarm option and the alarm address with its
    // switch are the words the Data over page edits (the lower limit first); the range block holds the
    // origin (the reference value), the minimum and the maximum; the range-from-addresses flag is the
    // first of the three from-address flags (the maximum's); the limit blocks are the horizontal and
    // vertical scales; a bar is an address handle, four colours and a pattern.
    uint32_t& DataKind() { return DataPartsRecord::m_DataType; }
    uint32_t& FirstLimitEnabled() { return LowerLimitOn(); }
    uint32_t& SecondLimitEnabled() { return UpperLimitOn(); }
    uint32_t& AlarmOptionFlag() { return DataOverOption(); }
    uint32_t& AlarmAddressFlag() { return DataOverAddressOn(); }
    double FirstLimitValue() const { return LowerLimitConstant(); }
    double SecondLimitValue() const { return UpperLimitConstant(); }
    uint32_t& AlarmAddressHandle() { return DataOverAddress(); }
    uint32_t& LimitMode() { return LimitSource(); }
    uint32_t& FirstLimitAddress() { return LowerLimitHandle(); }
    uint32_t& SecondLimitAddress() { return UpperLimitHandle(); }
    DataLimitBlock& HorizontalScale() { return m_LimitA; }
    DataLimitBlock& VerticalScale() { return m_LimitB; }
    uint32_t& Direction() { return m_Direction; }
    // The alternate mode, 0 or 1 (bit 4 of the stored option flags): the Scale page then offers grid
    // lines alone and asks the General page for no integer digits.
    uint32_t& AlternateMode() { return DataPartsRecord::m_field11[2]; }
    double Origin() const { return RangeValue(0); }
    double Minimum() const { return RangeValue(1); }
    double Maximum() const { return RangeValue(2); }
    void SetRange(double minimum, double maximum, double origin);
    // The base value (0), the minimum (1) or the maximum (2); 0.0 for any other index.
    double RangeValue(int index) const;
    void SetRangeValue(int index, double value);
    uint32_t& RangeFromAddressesFlag() { return m_MaximumSource; }
    uint32_t& OriginAddress() { return m_BaseAddress; }
    uint32_t& MinimumAddress() { return m_MinimumAddress; }
    uint32_t& MaximumAddress() { return m_MaximumAddress; }
    uint32_t& BarCount() { return m_BarCount; }
    uint16_t& Value3270() { return m_ExtraValue; }
    // the value the view page shows the bar at, 0 to 100
    int16_t& BarValue() { return reinterpret_cast<int16_t&>(m_ExtraValue); }

    // attributes
    uint32_t m_Direction = 0; // horizontal or vertical bars or markers
    double m_BaseValue = 0.0;
    double m_MinimumValue = 0.0;
    double m_MaximumValue = 100.0;
    // 1: that value comes from the device word of its address below.
    uint32_t m_MaximumSource = 0;
    uint32_t m_MinimumSource = 0;
    uint32_t m_BaseSource = 0;
    uint32_t m_BaseAddress = 0;
    uint32_t m_MinimumAddress = 0;
    uint32_t m_MaximumAddress = 0;
    uint32_t m_BarCount = 0; // the bar items in use
    CArray<BarGraphBarEntry, const BarGraphBarEntry&> m_Bars;
    uint16_t m_ExtraValue = 0;
};

#pragma pack(pop)

static_assert(sizeof(BarGraphBarEntry) == 24, "BarGraphBarEntry layout");
static_assert(sizeof(BarGraphRecord) == 1120, "BarGraphRecord layout");
