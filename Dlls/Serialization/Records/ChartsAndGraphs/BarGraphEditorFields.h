// The editor's fields of the bar graph under the names the record gives them, read from the roles the
// screen-object library and the printed report give the members: the direction is the graph style,
// the range values the record's own three doubles with their address flags and handles, the limits
// with their switches, source and addresses, the extra address with its switch and the parts option
// the words the Data over page edits (its over address and option), and the extra value the bar gap;
// a bar is a six-word block of address, four colours and pattern; the scale groups are the two axis
// blocks (horizontal for directions 0 and 2, vertical for 1 and 3), their scale flags the shown,
// numbers and lines words, the mode the line mode, the scale code the line style, the second colour
// the line colour, the caption the title with its colour, font and message number, the option and
// third value the digit bytes, and the third colour the axis's number colour. The range option word
// and the graph option the record alone uses are the data level's free words.
#pragma once
#include <cstdint>
#include <cstring>

#include "Records/ScreenObjects/BarGraphRecord.h"

// clang-format off
namespace BarGraphEditorFields
{
inline uint32_t& Direction(BarGraphRecord& r) { return r.m_Direction; }
inline uint32_t& DataType(BarGraphRecord& r) { return r.DataKind(); }
inline uint32_t& Colour1(BarGraphRecord& r) { return r.PartColour(); }
inline uint32_t& CommentCheck(BarGraphRecord& r) { return r.m_CommentFlag; }
inline uint32_t& SecurityNumber(BarGraphRecord& r) { return r.m_FirstUserGroup; } // the display group
inline uint32_t& UseTextNumbers(BarGraphRecord& r) { return r.MessageTextFlag(); }

// the range: 0 the base value, 1 the minimum, 2 the maximum
enum RangeValue
{
    kBase = 0,
    kMinimum = 1,
    kMaximum = 2,
};
inline double RangeConstant(const BarGraphRecord& r, RangeValue which)
{
    return r.RangeValue(which);
}
inline void SetRangeConstant(BarGraphRecord& r, RangeValue which, double value)
{
    r.SetRangeValue(which, value);
}
inline uint32_t& FromAddress(BarGraphRecord& r, RangeValue which)
{
    return which == kMaximum ? r.m_MaximumSource : which == kMinimum ? r.m_MinimumSource : r.m_BaseSource;
}
inline uint32_t& RangeAddress(BarGraphRecord& r, RangeValue which)
{
    return which == kMaximum ? r.m_MaximumAddress : which == kMinimum ? r.m_MinimumAddress : r.m_BaseAddress;
}
inline uint32_t& RangeFromAddresses(BarGraphRecord& r) { return r.DataPartsRecord::m_field11[0]; }
inline uint32_t& PartsOption(BarGraphRecord& r) { return r.DataOverOption(); }
inline uint32_t& GraphOptionA(BarGraphRecord& r) { return r.AlternateMode(); }

// the limits
inline uint32_t& LimitsFromAddresses(BarGraphRecord& r) { return r.LimitSource(); }
inline uint32_t& LowerLimitEnabled(BarGraphRecord& r) { return r.LowerLimitOn(); }
inline uint32_t& UpperLimitEnabled(BarGraphRecord& r) { return r.UpperLimitOn(); }
inline uint32_t& LowerLimitAddress(BarGraphRecord& r) { return r.LowerLimitHandle(); }
inline uint32_t& UpperLimitAddress(BarGraphRecord& r) { return r.UpperLimitHandle(); }
inline double LowerLimit(const BarGraphRecord& r) { return r.LowerLimitConstant(); }
inline double UpperLimit(const BarGraphRecord& r) { return r.UpperLimitConstant(); }
inline void SetLowerLimit(BarGraphRecord& r, double value) { r.SetLowerLimitConstant(value); }
inline void SetUpperLimit(BarGraphRecord& r, double value) { r.SetUpperLimitConstant(value); }

// the extra address and value
inline uint32_t& ExtraAddressEnabled(BarGraphRecord& r) { return r.DataOverAddressOn(); }
inline uint32_t& ExtraAddress(BarGraphRecord& r) { return r.DataOverAddress(); }
inline uint16_t& ExtraValue(BarGraphRecord& r) { return r.Value3270(); }

// a bar
inline uint32_t& BarAddress(BarGraphBarEntry& b) { return b.m_Address; }
inline uint32_t& BarColour(BarGraphBarEntry& b, int colour) // 1 to 4
{
    return colour <= 1 ? b.m_Color1 : colour == 2 ? b.m_Color2 : colour == 3 ? b.m_Color3 : b.m_Color4;
}
inline uint32_t& BarPattern(BarGraphBarEntry& b) { return b.m_Pattern; }

// the scale group a direction selects: group A for 0 and 2, group B for 1 and 3, none for others
inline DataLimitBlock* ScaleGroup(BarGraphRecord& r, uint32_t direction)
{
    if (direction == 0 || direction == 2)
        return &r.m_LimitA;
    if (direction == 1 || direction == 3)
        return &r.m_LimitB;
    return nullptr;
}
inline uint32_t& ScaleColour3(BarGraphRecord& r, const DataLimitBlock& group)
{
    return &group == &r.m_LimitA ? r.m_Scale1LabelColor : r.m_Scale2LabelColor;
}
inline uint32_t& ScaleFlag1(DataLimitBlock& g) { return g.m_ScaleShown; }
inline uint32_t& ScaleFlag2(DataLimitBlock& g) { return g.m_NumbersShown; }
inline uint32_t& ScaleFlag3(DataLimitBlock& g) { return g.m_LinesShown; }
inline uint32_t& ScaleMode(DataLimitBlock& g) { return g.m_LineMode; }
inline uint32_t& ScaleTextEnabled(DataLimitBlock& g) { return g.m_TitleShown; }
inline uint16_t& ScaleValueA(DataLimitBlock& g) { return g.m_MajorDivisionCount; }
inline uint16_t& ScaleValueB(DataLimitBlock& g) { return g.m_MinorDivisionCount; }
inline uint32_t& ScaleColour(DataLimitBlock& g) { return g.m_ScaleColour; }
inline uint32_t& ScaleColour2(DataLimitBlock& g) { return g.m_LineColour; }
inline uint32_t& ScaleCode(DataLimitBlock& g) { return g.m_LineStyle; }
inline uint8_t& ScaleValueC(DataLimitBlock& g) { return g.m_TotalDigits; }
inline uint8_t& ScaleOption(DataLimitBlock& g) { return g.m_DecimalDigits; }
inline uint32_t& ScaleOptionOn(DataLimitBlock& g) { return g.m_FixedDecimalsFlag; }
inline uint32_t& ScaleTextColour(DataLimitBlock& g) { return g.LabelColour(); }
inline int32_t& ScaleFont(DataLimitBlock& g) { return reinterpret_cast<int32_t&>(g.LabelFontIndex()); }
inline CString& ScaleText(DataLimitBlock& g) { return g.LabelText(); }
inline uint32_t& ScaleTextNumber(DataLimitBlock& g) { return g.LabelMessageNumber(); }
// clang-format on

// The fields of both scale groups that format 4.70's closing scale block gives (the option switch, the
// option, the gauge byte, the third colour): a format without that block takes them before a load and
// puts them back after it.
struct ScaleTailFields
{
    uint32_t optionOn[2];
    uint8_t option[2];
    uint8_t gauge[2];
    uint32_t colour[2];
};
inline ScaleTailFields TakeScaleTailFields(BarGraphRecord& r)
{
    ScaleTailFields fields = {};
    DataLimitBlock* groups[] = {&r.m_LimitA, &r.m_LimitB};
    for (int i = 0; i < 2; ++i)
    {
        fields.optionOn[i] = ScaleOptionOn(*groups[i]);
        fields.option[i] = ScaleOption(*groups[i]);
        fields.gauge[i] = ScaleValueC(*groups[i]);
        fields.colour[i] = ScaleColour3(r, *groups[i]);
    }
    return fields;
}
inline void RestoreScaleTailFields(BarGraphRecord& r, const ScaleTailFields& fields)
{
    DataLimitBlock* groups[] = {&r.m_LimitA, &r.m_LimitB};
    for (int i = 0; i < 2; ++i)
    {
        ScaleOptionOn(*groups[i]) = fields.optionOn[i];
        ScaleOption(*groups[i]) = fields.option[i];
        ScaleValueC(*groups[i]) = fields.gauge[i];
        ScaleColour3(r, *groups[i]) = fields.colour[i];
    }
}
} // namespace BarGraphEditorFields
