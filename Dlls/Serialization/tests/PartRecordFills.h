// The field values the part records' tests of every format share: a numeric display and a meter in the
// editor's record, and a stored message switch of two entries. A format's test sets what its layout adds.
#pragma once
#include "DeviceManagerDouble.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"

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
    m.DataPartsRecord::m_SecondColour = colour(9);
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
