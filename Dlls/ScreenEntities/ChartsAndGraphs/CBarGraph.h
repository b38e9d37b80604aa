// The bar graph (type code 516): one bar per bar item, each the value of a device word between the
// scale's ends, horizontal or vertical, as full bars or as 5-pixel markers. The editor draws sample
// bars of 1, 3, 5, 7 and 9 tenths of the band over the design's frame area, with the scale, the grid
// or limit lines and the title of the axis the style uses. The bar words, the scale ends, the
// reference and limit words read from device words and the write address are one address set.
#pragma once
#include <cstring>

#include "ChartsAndGraphs/CAxisTitledPart.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "ScreenEntitiesSeries.h"
#include "ChartsAndGraphs/SeriesValueScale.h"

namespace BarGraphFields
{
using namespace PartEditorFields;
enum GraphStyle : uint32_t
{
    kHorizontalBars = 0,
    kVerticalBars = 1,
    kHorizontalMarkers = 2,
    kVerticalMarkers = 3,
};
inline uint32_t& Style(BarGraphRecord& r)
{
    return r.m_Direction;
}
inline bool IsVertical(BarGraphRecord& r)
{
    return Style(r) == kVerticalBars || Style(r) == kVerticalMarkers;
}
// The own six-word block holds the reference value, the scale minimum and the scale maximum.
inline double RangeWord(const BarGraphRecord& r, int index)
{
    return r.RangeValue(index);
}
inline void SetRangeWord(BarGraphRecord& r, int index, double value)
{
    r.SetRangeValue(index, value);
}
inline double ReferenceValue(const BarGraphRecord& r)
{
    return RangeWord(r, 0);
}
inline double ScaleMinimum(const BarGraphRecord& r)
{
    return RangeWord(r, 1);
}
inline double ScaleMaximum(const BarGraphRecord& r)
{
    return RangeWord(r, 2);
}
inline uint32_t& MaximumFromAddress(BarGraphRecord& r)
{
    return r.m_MaximumSource;
}
inline uint32_t& MinimumFromAddress(BarGraphRecord& r)
{
    return r.m_MinimumSource;
}
inline uint32_t& ReferenceFromAddress(BarGraphRecord& r)
{
    return r.m_BaseSource;
}
inline uint32_t& ReferenceAddress(BarGraphRecord& r)
{
    return r.m_BaseAddress;
}
inline uint32_t& MinimumAddress(BarGraphRecord& r)
{
    return r.m_MinimumAddress;
}
inline uint32_t& MaximumAddress(BarGraphRecord& r)
{
    return r.m_MaximumAddress;
}
inline int32_t BarGap(const BarGraphRecord& r)
{
    return static_cast<int16_t>(r.m_ExtraValue);
}
// A bar item: its word's address, the bar colour, the pattern's background colour and the pattern.
inline uint32_t& BarAddress(BarGraphBarEntry& b)
{
    return b.m_Address;
}
inline uint32_t& BarColour(BarGraphBarEntry& b)
{
    return b.m_Color1;
}
inline uint32_t& PatternBackground(BarGraphBarEntry& b)
{
    return b.m_Color3;
}
inline int32_t& FillPattern(BarGraphBarEntry& b)
{
    return reinterpret_cast<int32_t&>(b.m_Pattern);
}
// The data-part level: data type, the Data over page's limits, their switches and source and the over
// address with its switch, the colour of the vertical scale's numbers, the two axis blocks (horizontal
// first) and their number colours.
inline uint32_t& DataType(DataPartsRecord& r)
{
    return r.DataPartsRecord::m_DataType;
}
inline double LowerLimit(const DataPartsRecord& r)
{
    return r.LowerLimitConstant();
}
inline double UpperLimit(const DataPartsRecord& r)
{
    return r.UpperLimitConstant();
}
inline uint32_t& LimitsFromAddresses(DataPartsRecord& r)
{
    return r.LimitSource();
}
inline uint32_t& LowerLimitUsed(DataPartsRecord& r)
{
    return r.LowerLimitOn();
}
inline uint32_t& LowerLimitAddress(DataPartsRecord& r)
{
    return r.LowerLimitHandle();
}
inline uint32_t& UpperLimitUsed(DataPartsRecord& r)
{
    return r.UpperLimitOn();
}
inline uint32_t& UpperLimitAddress(DataPartsRecord& r)
{
    return r.UpperLimitHandle();
}
inline uint32_t& WriteAddressFlag(DataPartsRecord& r)
{
    return r.DataOverAddressOn();
}
inline uint32_t& WriteAddress(DataPartsRecord& r)
{
    return r.DataOverAddress();
}
inline uint32_t& LabelColour(DataPartsRecord& r)
{
    return r.m_Scale2LabelColor;
}
inline DataLimitBlock& HorizontalAxis(DataPartsRecord& r)
{
    return r.m_LimitA;
}
inline DataLimitBlock& VerticalAxis(DataPartsRecord& r)
{
    return r.m_LimitB;
}
inline uint32_t& HorizontalNumberColour(DataPartsRecord& r)
{
    return r.m_Scale1LabelColor;
}
inline uint32_t& ExtendedSettings(PartsRecord& r)
{
    return r.m_CommentFlag;
}
// The words of an axis block.
inline uint32_t& ScaleShown(DataLimitBlock& a)
{
    return a.m_ScaleShown;
}
inline int32_t MajorDivisions(const DataLimitBlock& a)
{
    return a.Count1();
}
inline int32_t MinorDivisions(const DataLimitBlock& a)
{
    return a.Count2();
}
inline uint32_t& NumbersShown(DataLimitBlock& a)
{
    return a.m_NumbersShown;
}
inline uint32_t& ScaleColour(DataLimitBlock& a)
{
    return a.m_ScaleColour;
}
inline uint32_t& LinesShown(DataLimitBlock& a)
{
    return a.m_LinesShown;
}
inline uint32_t& LineMode(DataLimitBlock& a)
{
    return a.m_LineMode;
} // 1 grid lines, else limit lines
inline uint32_t& LineStyle(DataLimitBlock& a)
{
    return a.m_LineStyle;
}
inline uint32_t& LineColour(DataLimitBlock& a)
{
    return a.m_LineColour;
}
inline uint32_t& TitleShown(DataLimitBlock& a)
{
    return a.m_TitleShown;
}
inline uint8_t& TotalDigits(DataLimitBlock& a)
{
    return a.m_TotalDigits;
}
inline uint8_t& DecimalDigits(DataLimitBlock& a)
{
    return a.m_DecimalDigits;
}
inline uint32_t& FixedDecimals(DataLimitBlock& a)
{
    return a.m_FixedDecimalsFlag;
}
} // namespace BarGraphFields

class CBarGraph : public CAxisTitledPart<BarGraphRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159; any other mode keeps the defaults
    CBarGraph() = default;
    CBarGraph(int mode, const BarGraphRecord& record) { Build(mode, record); }

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;

    // The scale texts of the vertical axis from the top down and of the horizontal axis from the
    // left; none below one major division.
    static std::vector<CString> VerticalScaleLabels(BarGraphRecord& record);
    static std::vector<CString> HorizontalScaleLabels(BarGraphRecord& record);

protected:
    PartAddressSet AddressSet(BarGraphRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    bool TakesObjectSerial() const override { return false; }
    void TakeNamedKindDefaults(BarGraphRecord& record) override;

private:
    void DrawBars(CDC* dc, const EditorViewOptions& view);
    bool GetGraphArea(const EditorViewOptions& view, RECT& area);
    void DrawHorizontalBars(CDC* dc, const RECT& area);
    void DrawVerticalBars(CDC* dc, const RECT& area);
    void DrawBar(CDC* dc, const RECT& bar, int index);
    // The scales of the series whose scales have plain or placeholder labels read these settings.
    ValueScaleInput SeriesScaleInput(DataLimitBlock& axis, ScaleStyle style, COLORREF placeholderColour);
    RECT DrawVerticalScale(CDC* dc, const RECT& area);
    RECT DrawHorizontalScale(CDC* dc, const RECT& area);
    void DrawVerticalLines(CDC* dc, const RECT& area);
    void DrawHorizontalLines(CDC* dc, const RECT& area);
    void DrawVerticalTitle(CDC* dc, const RECT& area);
    void DrawHorizontalTitle(CDC* dc, const RECT& area);
    // whether the axis draws a scale: shown and with at least one major division
    static bool HasScale(DataLimitBlock& axis);
};
