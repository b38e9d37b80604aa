// The field values the part records' tests of every format share: a numeric display and input, a meter, a bar
// graph, a calendar and a character input in the editor's record, and a stored message switch of two
// entries. A format's test sets what its layout adds.
#pragma once
#include <string>

#include "DeviceManagerDouble.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace partfills
{
// The numeric display "N1" of a library design with both lists, three addresses (D300, D310, D400),
// limits and an extra block.
inline void NumDisplay(NumDisplayRecord& d, DeviceManagerDouble& devices)
{
    using namespace NumericEditorFields;
    d.NameText() = "N1";
    d.m_Comment = "tank level";
    d.m_StartPoint = CPoint(10, 20);
    d.m_EndPoint = CPoint(60, 40);
    HeadFlag(d) = 1;
    ValueAddressHandle(d) = devices.Add(1, 2, 300, 255, "D300");
    TypeFlag(d) = 1;
    DataType(d) = 4;
    FormatOptionB(d) = 0;
    DecimalPointChar(d) = 3;
    UseSecondAddress(d) = 1;
    SecondAddressHandle(d) = devices.Add(1, 2, 310, 255, "D310");
    UseDecimalPoint(d) = 1;
    DecimalPlaces(d) = 2;
    DisplayMode(d) = 1;
    FormatOptionC(d) = 1;
    DigitCount(d) = 6;
    Font1(d) = 3;
    Font2(d) = 4;
    PartFontCode(d) = 1;
    StyleCode(d) = 3;
    MagnifyX(d) = 2;
    MagnifyY(d) = 0;
    ValueAlign(d) = 1;
    VerticalAlign(d) = 3;
    TextColour(d) = 5 * 0x010101u;
    PlateColour(d) = 3 * 0x010101u;
    DesignType(d) = 0;
    UseLowerLimit(d) = 1;
    UseUpperLimit(d) = 1;
    SetLowerLimit(d, -2.0);
    SetUpperLimit(d, 4000.0);
    UseThirdAddress(d) = 1;
    ThirdAddressHandle(d) = devices.Add(1, 0, 400, 255, "D400");
    LimitOption4(d) = 1;
    LevelB(d) = 6;
    ExtraFlag(d) = 1;
    ExtraByte(d) = 3;
    ExtraNumber(d) = -5;
}

// The numeric input "I1" of no design of its own (the first colour is stored all the same) with two
// addresses (D300, D310), limits, a third address (D400), options, an extra block and no input order.
inline void NumInput(NumInputRecord& in, DeviceManagerDouble& devices)
{
    using namespace NumericEditorFields;
    using namespace NumInputFields;
    in.NameText() = "I1";
    in.m_Comment = "set point";
    in.m_StartPoint = CPoint(10, 20);
    in.m_EndPoint = CPoint(60, 40);
    HeadFlag(in) = 1;
    InputOrder(in) = -1;
    DataType(in) = 1;
    TypeFlag(in) = 1;
    NumInputFields::DigitCount(in) = 6;
    NumInputFields::UseDecimalPoint(in) = 1;
    NumInputFields::DecimalPlaces(in) = 2;
    NumInputFields::DecimalPointChar(in) = 1;
    NumInputFields::FormatOptionB(in) = 0;
    NumInputFields::FormatOptionC(in) = 1;
    FormatOptionD(in) = 1;
    ValueTextColour(in) = 5 * 0x010101u;
    SecondColour(in) = 7 * 0x010101u;
    PlateColour(in) = 3 * 0x010101u;
    DesignType(in) = 2;
    LevelA(in) = 2;
    LevelB(in) = 5;
    ModeA(in) = 0;
    KeypadMode(in) = 1;
    KeypadScreen(in) = 3005;
    KeypadPositionX(in) = 30;
    KeypadPositionY(in) = 40;
    Font1(in) = 2;
    Font2(in) = 1;
    FontCode(in) = 1;
    StyleCode(in) = 2;
    MagnifyX(in) = 3;
    MagnifyY(in) = 7;
    ValueAlign(in) = 0;
    VerticalAlign(in) = 4;
    InputAddressHandle(in) = devices.Add(1, 0, 300, 255, "D300");
    NumInputFields::UseSecondAddress(in) = 1;
    NumInputFields::SecondAddressHandle(in) = devices.Add(1, 0, 310, 255, "D310");
    OptionA(in) = 1;
    OptionB(in) = 0;
    OptionD(in) = 1;
    OptionE(in) = 1;
    OptionF(in) = 1;
    UseLowerLimit(in) = 1;
    UseUpperLimit(in) = 1;
    NumInputFields::SetLowerLimit(in, -20.0);
    NumInputFields::SetUpperLimit(in, 300.0);
    NumInputFields::UseThirdAddress(in) = 1;
    NumInputFields::ThirdAddressHandle(in) = devices.Add(1, 0, 400, 255, "D400");
    NumInputFields::ExtraFlag(in) = 1;
    ExtraByte(in) = 4;
    NumInputFields::ExtraNumber(in) = -7;
}

// The bar graph "BG" at (10, 20), 100 x 50: two bars at D100 and D110 (colours 3, 5, 7 and 3 as grey
// levels, pattern 3), upward, signed 32 bits, colour 5, the range 100.9, -0.5 and 1000, the upper limit
// 900.7, the option bit D200.3 with its word 7, the parts option, group 4, and the scale of group 1 with
// its text "Level" (number 12) in font 4.
inline void BarGraph(BarGraphRecord& b, DeviceManagerDouble& devices)
{
    using namespace BarGraphEditorFields;
    b.NameText() = "BG";
    b.m_StartPoint = CPoint(10, 20);
    b.m_EndPoint = CPoint(109, 69);
    for (uint32_t number : {100u, 110u})
    {
        BarGraphBarEntry block;
        BarAddress(block) = devices.Add(1, 0, number, 255, "D" + std::to_string(number));
        BarColour(block, 1) = 3 * 0x010101u;
        BarColour(block, 2) = 5 * 0x010101u;
        BarColour(block, 3) = 7 * 0x010101u;
        BarColour(block, 4) = 3 * 0x010101u;
        BarPattern(block) = 3;
        b.m_Bars.Add(block);
    }
    Direction(b) = 1;
    DataType(b) = 3;
    Colour1(b) = 5 * 0x010101u;
    RangeFromAddresses(b) = 0;
    SetRangeConstant(b, kBase, 100.9);
    SetRangeConstant(b, kMinimum, -0.5);
    SetRangeConstant(b, kMaximum, 1000);
    UpperLimitEnabled(b) = 1;
    LowerLimitEnabled(b) = 0;
    LimitsFromAddresses(b) = 0;
    SetUpperLimit(b, 900.7);
    ExtraAddressEnabled(b) = 1;
    ExtraAddress(b) = devices.Add(1, 0, 200, 3, "D200");
    ExtraValue(b) = 7;
    GraphOptionA(b) = 0;
    PartsOption(b) = 1;
    SecurityNumber(b) = 4;
    UseTextNumbers(b) = 0;
    DataLimitBlock& group = b.m_LimitB;
    ScaleFlag1(group) = 1;
    ScaleFlag2(group) = 0;
    ScaleFlag3(group) = 1;
    ScaleMode(group) = 2;
    ScaleTextEnabled(group) = 1;
    ScaleValueA(group) = 10;
    ScaleValueB(group) = 5;
    ScaleColour(group) = 3 * 0x010101u;
    ScaleColour2(group) = 5 * 0x010101u;
    ScaleCode(group) = 2;
    ScaleTextColour(group) = 7 * 0x010101u;
    ScaleFont(group) = 4;
    ScaleText(group) = "Level";
    ScaleTextNumber(group) = 12;
}

// The calendar "Cal" at (10, 20), 100 x 30: a date of format 3, date order 2, four-digit year, month
// name and seconds, both settings, the year 59 (60), the month 12 (1) and the weekday 7 (2), text colour 5
// and plate colour 3 as grey levels, fonts 1 and 2, style 2, magnifications 3 and 7, centred, top, the
// clock address D500, level 9.
inline void Calendar(CalendarRecord& c, DeviceManagerDouble& devices)
{
    using namespace NumericEditorFields;
    constexpr int kYear = 0, kMonth = 1, kWeekday = 3;
    c.NameText() = "Cal";
    c.m_StartPoint = CPoint(10, 20);
    c.m_EndPoint = CPoint(109, 49);
    c.AddressMode() = 0;
    c.Content() = 3;
    c.DateOrder() = 2;
    c.FourDigitYearFlag() = 1;
    c.MonthNameFlag() = 1;
    c.SecondsFlag() = 1;
    c.FieldAddressFlag() = 0;
    c.SecondSetFlag() = 1;
    for (int item = 0; item < 7; ++item)
        c.SetItem(item, 0, 0, 0);
    c.SetItem(kYear, 1, 59, 60);
    c.SetItem(kMonth, 1, 12, 1);
    c.SetItem(kWeekday, 1, 7, 2);
    TextColour(c) = 5 * 0x010101u;
    PlateColour(c) = 3 * 0x010101u;
    Font1(c) = 1;
    Font2(c) = 2;
    StyleCode(c) = 2;
    MagnifyY(c) = 3;
    MagnifyX(c) = 7;
    ValueAlign(c) = 1;
    VerticalAlign(c) = 3;
    c.ClockAddress() = devices.Add(1, 0, 500, 255, "D500");
    LevelB(c) = 9;
}

// The character input "C1" ("batch name", comment flag set) at (10, 20), 100 x 20: 16 characters of
// D300 shown as 12, text colour 5, plate colour 3 and second colour 7 as grey levels (the second
// switched on), flag A 0, mode 1, the words 1200, 15 and 25, fonts 1 and 2 with attribute 1, style 3,
// magnifications 2 (width) and 5 (height), right aligned, vertically centred, input order -1, groups
// 1 and 7, options 1, 4 and 5 and the option byte set, the second address D310 and the third D400.
inline void ChrInput(ChrInputRecord& in, DeviceManagerDouble& devices)
{
    using namespace NumericEditorFields;
    in.NameText() = "C1";
    in.m_Comment = "batch name";
    in.m_StartPoint = CPoint(10, 20);
    in.m_EndPoint = CPoint(110, 40);
    HeadFlag(in) = 1;
    ChrInputFields::InputOrder(in) = -1;
    ChrInputFields::DataCharacters(in) = 16;
    ChrInputFields::DisplayCharacters(in) = 12;
    ChrInputFields::TextColour(in) = 5 * 0x010101u;
    PlateColour(in) = 3 * 0x010101u;
    ChrInputFields::SecondColour(in) = 7 * 0x010101u;
    ChrInputFields::FlagA(in) = 0;
    ChrInputFields::Mode(in) = 1;
    ChrInputFields::ValueWord1(in) = 1200;
    ChrInputFields::PointX(in) = 15;
    ChrInputFields::PointY(in) = 25;
    Font1(in) = 1;
    Font2(in) = 2;
    ChrInputFields::FontCode(in) = 1;
    StyleCode(in) = 3;
    MagnifyX(in) = 2;
    MagnifyY(in) = 5;
    ValueAlign(in) = 2;
    VerticalAlign(in) = 1;
    ChrInputFields::InputAddressHandle(in) = devices.Add(1, 0, 300, 255, "D300");
    ChrInputFields::FlagB(in) = 1;
    LevelA(in) = 1;
    LevelB(in) = 7;
    ChrInputFields::Option1(in) = 1;
    ChrInputFields::Option2(in) = 0;
    ChrInputFields::Option4(in) = 1;
    ChrInputFields::Option5(in) = 1;
    ChrInputFields::UseThirdAddress(in) = 1;
    ChrInputFields::ThirdAddressHandle(in) = devices.Add(1, 0, 400, 255, "D400");
    ChrInputFields::FlagC(in) = 1;
    ChrInputFields::UseSecondAddress(in) = 1;
    ChrInputFields::SecondAddressHandle(in) = devices.Add(1, 0, 310, 255, "D310");
}

// The stored switch "Sw" of two entries ("ab", "cde") at D300, its group the given one on a base or
// popup screen and 0 on a library screen, whose level block holds 0x105.
inline void MessageSwitch(CMessageSwitchFileRecord& record, uint8_t group)
{
    record.m_PartHeader.m_Head.m_Number = 4;
    record.m_ObjectName = "Sw";
    record.m_Head.m_Head.m_Number = 2;
    record.m_Count.m_Count = 2;
    record.m_Count.m_Source = 1;
    record.m_SwitchAddress = {1, 0, 255, 0, 300};
    MessageSwitchBody& body = record.m_Body;
    body.m_TextArea = {4, 4, 36, 16};
    body.m_AnchorX = 5;
    body.m_AnchorY = 10;
    body.m_TextColour = 9;
    body.m_PlateColour = 10;
    body.m_Level = record.GetScreenKind() == 2 ? 0 : group;
    body.m_Width = 40;
    body.m_Height = 20;
    body.m_DesignWord = 77;
    body.m_CountB = 1;
    record.m_LibraryLevel.m_Level = 0x105;
    record.m_DesignListB[0] = 0x04030201;
    record.m_Entries = {{0, 11, 12, 1, 0, 7}, {4, 13, 14, 0, 0, -1}};
    record.m_Texts = {"ab", "cde"};
}

// The meter "M1" of 100 x 60 at (10, 20): the 180-degree meter of D300 of data kind 6 from -2.7 to 100.7,
// comment flag set, base colour 7, second colour 9, level 5, both scales of 4 and 2 divisions in colour
// 10 with the scale text "abcde", three zones of colours 7, 9 and 10 up to 10.9 and -20.5.
inline void Meter(MeterRecord& m, DeviceManagerDouble& devices)
{
    using namespace NumericEditorFields;
    const auto colour = [](uint32_t number) { return number * 0x010101u; };
    m.NameText() = "M1";
    m.m_StartPoint = CPoint(10, 20);
    m.m_EndPoint = CPoint(109, 79);
    m.m_ReferenceHandle = devices.Add(1, 0, 300, 255, "D300");
    HeadFlag(m) = 1;
    m.MeterKind() = 1;
    m.DataKind() = 6;
    PlateColour(m) = colour(7);
    LevelB(m) = 5;
    m.ScaleMaximum() = 100.7;
    m.SetScaleMinimum(-2.7);
    m.SecondPartColour() = colour(9); // the needle
    m.ScaleBlockFlag() = 1;
    m.ScaleBlockOptionFlag() = 1;
    m.m_LimitA.m_MajorDivisionCount = 4;
    m.m_LimitA.m_MinorDivisionCount = 2;
    m.ScaleBlockColour() = colour(10);
    m.m_LimitA.LabelFlag() = 1;
    m.m_LimitA.LabelText() = "abcde";
    m.BandFlag() = 1;
    m.BandCount() = 3;
    m.m_ZoneColour1 = colour(7);
    m.m_ZoneColour2 = colour(9);
    m.m_ZoneColour3 = colour(10);
    m.BandUpperLimit(1) = 10.9;
    m.BandUpperLimit(2) = -20.5;
}
} // namespace partfills
