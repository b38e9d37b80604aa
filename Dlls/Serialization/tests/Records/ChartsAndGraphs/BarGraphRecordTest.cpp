// The bar graph record: its bytes against the layout table on a base, a popup and a library screen,
// bar and design counts beyond their tables, the data-type and pattern codes, the editor conversions
// of range, limits, bars and scale groups, cross references and used tags, and its rows with the range
// checks.
#include "Records/ChartsAndGraphs/CBarGraphFileRecord.h"
#include "Records/ChartsAndGraphs/ChartDataCodes.h"

#include <gtest/gtest.h>

#include <string>

#include "ArchiveImage.h"
#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "CUsedTagSet.h"
#include "CsvRows.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

using namespace BarGraphEditorFields;

namespace BarGraphRecordTests
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::array<uint8_t, 8> Real(float value)
{
    std::array<uint8_t, 8> bytes = {};
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

std::array<uint8_t, 8> Whole(int32_t value)
{
    std::array<uint8_t, 8> bytes = {};
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

std::array<uint8_t, 8> Address(uint8_t device, uint32_t number)
{
    const UsedTagEntry address = {device, 0, 255, 0, number};
    std::array<uint8_t, 8> bytes = {};
    std::memcpy(bytes.data(), &address, sizeof address);
    return bytes;
}

CBarGraphFileRecord FilledBar(int screenKind)
{
    CBarGraphFileRecord bar;
    bar.SetScreenKind(screenKind);
    bar.m_PartHeader.m_Head.m_Number = 6;
    bar.m_DisplayCondition = {{1, 0, 3, 0, 77}, 4, 0, 0};
    bar.m_ObjectName = "BarGraph";
    bar.m_ObjectComment = "c";
    bar.m_Class = {{28, 14, 2}, 1, 10, 0};
    BarGraphValueBlock& v = bar.m_Values;
    v.m_BarListOffset = 28 + 104 + 12;
    v.m_ScaleOffset = 28 + 104 + 12 + 64;
    v.m_RangeSources = 0x04;
    v.m_BarCount = 2;
    v.m_Direction = 2;
    v.m_DataType = 13;
    v.m_Colour = 9;
    v.m_Maximum = Real(100.5f);
    v.m_Minimum = Real(-1.5f);
    v.m_Base = Address(1, 50);
    v.m_Layout = {4, 5, 96, 45};
    v.m_Options = 0x2B;
    v.m_Security = static_cast<uint8_t>(screenKind == 2 ? 0 : 3);
    v.m_UpperLimit = Real(90.0f);
    v.m_LowerLimit = Real(10.0f);
    bar.m_LibrarySecurity = {0x333, 0};
    bar.m_Extra = {{1, 0, 4, 0, 60}, -2, 0};
    bar.m_Design = {28, {}, 100, 50, 77, {}, 2, 1};
    bar.m_DesignListB[0] = 0x03000201;
    bar.m_DesignListB[1] = 0x06000504;
    bar.m_DesignListA[0] = 0x09000807;
    bar.m_Bars[0] = {32, {}, {1, 0, 255, 0, 100}, 0, 1, 2, 0, 7, 0, 3, 4, 0, 7, 0};
    bar.m_Bars[1] = {32, {}, {1, 0, 255, 0, 101}, 0, 5, 6, 0, 2, 0, 7, 8, 0, 2, 0};
    bar.m_Scale = {88, 0x19, 5, 2, 9, 3, 1, Real(100.5f), Real(-1.5f), 3, 4, 1, 0};
    bar.m_CaptionBlock.m_Length = 36;
    bar.m_CaptionBlock.m_Flags = 1;
    bar.m_CaptionBlock.m_Colour = 2;
    bar.m_CaptionBlock.m_FontCode = 4;
    bar.m_CaptionBlock.m_Orientation = 1;
    bar.m_CaptionBlock.m_TextNumber = 12;
    bar.m_Caption = "Level";
    bar.m_ScaleTail.m_Colour = 5;
    bar.m_ScaleTail.m_Option = 2;
    return bar;
}

std::string FilledBarBytes(int screenKind)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(6).U32(0).U32(0);
    bytes.U8(1).U8(0).U8(3).U8(0).U32(77).U8(4).U8(0).U16(0); // the display condition
    bytes.U8(28).U8(14).U16(2).I16(1).I16(10).U32(0).PaddedText("BarGraph").PaddedText("c");
    // the value block, offset by offset
    bytes.U32(28 + 104 + 12).U32(0).U32(28 + 104 + 12 + 64).U32(0).U8(0).U8(0).U8(0);
    bytes.U8(0x04).U8(2).U8(2).U8(13).U8(9).F32(100.5f).U32(0).F32(-1.5f).U32(0);
    bytes.U8(1).U8(0).U8(255).U8(0).U32(50).I16(4).I16(5).I16(96).I16(45);
    bytes.U8(0x2B).U8(screenKind == 2 ? 0 : 3).U16(0).F32(90.0f).U32(0).F32(10.0f).U32(0);
    if (screenKind == 2)
        bytes.I32(0x333).I32(0);
    bytes.U8(1).U8(0).U8(4).U8(0).U32(60).I16(-2).U16(0);
    bytes.U8(28).U8(0).U8(0).U8(0).I16(100).I16(50).I16(77).U32(0).U8(2).U8(1);
    bytes.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(0).U8(9);
    bytes.U8(32).U8(0).U8(0).U8(0).U8(1).U8(0).U8(255).U8(0).U32(100);
    bytes.U16(0).U16(0).U8(1).U8(2).U8(0).U8(7).U32(0).U8(3).U8(4).U8(0).U8(7).U32(0);
    bytes.U8(32).U8(0).U8(0).U8(0).U8(1).U8(0).U8(255).U8(0).U32(101);
    bytes.U16(0).U16(0).U8(5).U8(6).U8(0).U8(2).U32(0).U8(7).U8(8).U8(0).U8(2).U32(0);
    bytes.U16(88).U8(0x19).U8(5).U8(2).U8(9).U8(3).U8(1).F32(100.5f).U32(0).F32(-1.5f).U32(0);
    bytes.U8(3).U8(4).U8(1).U8(0);
    bytes.U16(36).U8(1).U8(1).U32(0).U16(0).U16(0).U8(2).U8(248).U8(0).U8(1).U8(4);
    bytes.U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).I16(12);
    bytes.PaddedText("Level");
    bytes.U16(0).U16(0).U8(5).U8(248).U8(0).U8(2).U8(1).U8(0).U8(0).U8(1).U8(0).U8(17).U8(0).U8(0);
    bytes.U8(2).U8(6).U8(0).U8(0).U32(0);
    return bytes.Bytes();
}

class BarGraphTest : public ::testing::Test
{
protected:
    BarGraphTest()
    {
        m_services.m_colourTexts = {{0, "000"}, {1, "001"}, {7, "007"}, {255, "255"}};
        m_bar.NameText() = "Bars";
        m_bar.m_StartPoint = CPoint(10, 20);
        m_bar.m_EndPoint = CPoint(109, 69);
        m_first = m_devices.Add(1, 0, 100, 255, "D100");
        m_second = m_devices.Add(1, 0, 101, 255, "D101");
        m_range = m_devices.Add(1, 0, 200, 255, "D200");
    }

    CBarGraphFileRecord Saved(int screenKind = 0)
    {
        CBarGraphFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_bar);
        return record;
    }

    BarGraphRecord Loaded(CBarGraphFileRecord& saved)
    {
        const std::string bytes = Store(saved);
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CBarGraphFileRecord loaded;
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        loaded.m_Anchor = saved.m_Anchor; // the anchor travels in the object index
        BarGraphRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    void AddBar(uint32_t handle, uint32_t pattern)
    {
        BarGraphBarEntry block;
        BarAddress(block) = handle;
        for (int colour = 1; colour <= 4; ++colour)
            BarColour(block, colour) = static_cast<uint32_t>(colour) * 0x010101u;
        BarPattern(block) = pattern;
        m_bar.m_Bars.Add(block);
    }

    ServiceDoubles m_services;
    DesignDoubles m_designs{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    BarGraphRecord m_bar;
    uint32_t m_first = 0, m_second = 0, m_range = 0;
    TempFolder m_folder;
};

std::vector<std::pair<int, UINT>> Errors(const CCsvFile& csv)
{
    std::vector<std::pair<int, UINT>> errors;
    for (const CCsvFileError& error : csv.GetErrors())
        errors.emplace_back(error.m_Column, error.m_MessageId);
    return errors;
}

TEST_F(BarGraphTest, StoredBytesFollowTheLayoutAndComeBackOnEveryScreenKind)
{
    for (const int screenKind : {0, 1, 2})
    {
        CBarGraphFileRecord bar = FilledBar(screenKind);
        const std::string expected = FilledBarBytes(screenKind);
        EXPECT_EQ(expected, Store(bar)) << screenKind;
        EXPECT_EQ(expected.size(), bar.GetRecordSize()) << screenKind;
        CBarGraphFileRecord loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(expected, Store(loaded)) << screenKind;
        EXPECT_EQ("Level", std::string(loaded.m_Caption));
        EXPECT_EQ(expected, Store(*std::make_unique<CBarGraphFileRecord>(loaded)))
            << "a copy stores the same";
        ObjectIndexEntry entry;
        loaded.FillIndexEntry(entry, 500);
        EXPECT_EQ(14, entry.m_Class.m_Category);
        EXPECT_EQ(500u + 12 + 12, entry.m_Class.m_Position) << "after the part header and the condition";
    }
}

// More than ten bars, or a design count past a list's 20 entries, would index past the tables: the
// load fails instead, and a save refuses more bars than the record holds.
TEST_F(BarGraphTest, CountsBeyondTheTablesFailTheLoadAndTheSave)
{
    const std::string bytes = FilledBarBytes(0);
    const size_t barCount = 12 + 12 + 28 + 20;
    const size_t count1 = 12 + 12 + 28 + 76 + 12 + 14;
    ASSERT_EQ(2, bytes[barCount]);
    ASSERT_EQ(2, bytes[count1]);
    for (const auto& [offset, value] : {std::pair{barCount, 11}, std::pair{barCount, 200},
                                        std::pair{count1, 21}, std::pair{count1 + 1, 99}})
    {
        std::string broken = bytes;
        broken[offset] = static_cast<char>(value);
        CBarGraphFileRecord loaded;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(broken, [&](CArchive& ar) { loaded.Serialize(ar); }); },
            CArchiveException::badIndex))
            << offset << "=" << value;
    }
    for (int i = 0; i < 11; ++i)
        AddBar(m_first, 1);
    MessageBoxAnswerer boxes;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Saved(); }, -1)) << "eleven bars do not fit the table";
    EXPECT_EQ(1u, boxes.Count());
}

TEST(BarGraphCodes, DataTypesAndPatternsMapBothWays)
{
    const uint8_t dataCodes[] = {2, 3, 10, 11, 1, 9, 13};
    for (uint32_t type = 0; type < 7; ++type)
    {
        EXPECT_EQ(dataCodes[type], ChartDataCodes::CodeOf(type, 0xF0) & 0x0F) << type;
        EXPECT_EQ(0xF0, ChartDataCodes::CodeOf(type, 0xF0) & 0xF0) << "the upper bits stay";
        EXPECT_EQ(type, ChartDataCodes::TypeOf(dataCodes[type], 99));
    }
    EXPECT_EQ(0x35, ChartDataCodes::CodeOf(7, 0x35)) << "an unknown type leaves the byte";
    EXPECT_EQ(99u, ChartDataCodes::TypeOf(5, 99)) << "an unknown code leaves the type";
    const struct
    {
        uint32_t pattern;
        uint8_t code;
        uint32_t back;
    } patterns[] = {{1, 0, 1}, {2, 7, 2},    {3, 2, 3}, {5, 4, 5},
                    {6, 8, 6}, {11, 13, 11}, {0, 1, 1}, {12, 1, 1}};
    for (const auto& p : patterns)
    {
        EXPECT_EQ(p.code, CBarGraphFileRecord::PatternCode(p.pattern)) << p.pattern;
        EXPECT_EQ(p.back, CBarGraphFileRecord::PatternOf(p.code)) << p.pattern;
    }
    EXPECT_EQ(1u, CBarGraphFileRecord::PatternOf(5)) << "a code no pattern stores reads as 1";
}

TEST_F(BarGraphTest, RangeValuesAreFloatsForRealDataWholeNumbersOtherwiseOrAddresses)
{
    SetRangeConstant(m_bar, kMinimum, 1.5);
    SetRangeConstant(m_bar, kMaximum, 200.0);
    SetRangeConstant(m_bar, kBase, -7.9);
    RangeAddress(m_bar, kMaximum) = m_range;
    for (const uint32_t dataType : {6u, 1u})
    {
        DataType(m_bar) = dataType;
        FromAddress(m_bar, kMaximum) = 0;
        CBarGraphFileRecord record = Saved();
        EXPECT_EQ(dataType == 6 ? Real(1.5f) : Whole(1), record.m_Values.m_Minimum) << dataType;
        EXPECT_EQ(dataType == 6 ? Real(-7.9f) : Whole(-7), record.m_Values.m_Base) << "truncated toward zero";
        EXPECT_EQ(record.m_Values.m_Maximum, record.m_Scale.m_Maximum)
            << "the scale copies a constant maximum";
        FromAddress(m_bar, kMaximum) = 1;
        record = CBarGraphFileRecord();
        record.FromEditorObject(m_bar);
        EXPECT_EQ(Address(1, 200), record.m_Values.m_Maximum);
        const std::array<uint8_t, 8> empty = {};
        EXPECT_EQ(empty, record.m_Scale.m_Maximum) << "an address maximum leaves the copy empty";
        EXPECT_EQ(0x02, record.m_Values.m_RangeSources);
        BarGraphRecord back = Loaded(record);
        EXPECT_EQ(1u, FromAddress(back, kMaximum));
        EXPECT_EQ(m_range, RangeAddress(back, kMaximum));
        EXPECT_EQ(0u, FromAddress(back, kMinimum));
        EXPECT_DOUBLE_EQ(dataType == 6 ? 1.5 : 1.0, RangeConstant(back, kMinimum));
        EXPECT_DOUBLE_EQ(dataType == 6 ? static_cast<float>(-7.9) : -7.0, RangeConstant(back, kBase));
        EXPECT_EQ(dataType, DataType(back));
    }
}

// A range from addresses takes all three from addresses on the listed models or with the project's
// range address mode, and the editor's flag is cleared once it is stored.
TEST_F(BarGraphTest, ARangeFromAddressesIsStoredAndClearedInTheEditorRecord)
{
    const struct
    {
        int32_t model;
        uint32_t mode;
        uint8_t sources;
    } cases[] = {{13, 0, 0x07}, {23, 0, 0x07}, {18, 0, 0x00}, {18, 1, 0x07}};
    for (const auto& c : cases)
    {
        m_services.m_modelCode = c.model;
        m_services.m_rangeAddressMode = c.mode;
        BarGraphRecord bar = m_bar;
        RangeFromAddresses(bar) = 1;
        CBarGraphFileRecord record;
        record.FromEditorObject(bar);
        EXPECT_EQ(c.sources, record.m_Values.m_RangeSources) << c.model;
        EXPECT_EQ(0x20, record.m_Values.m_Options & 0x20) << c.model;
        EXPECT_EQ(0u, RangeFromAddresses(bar)) << "the editor's flag reads 0 after the save";
        BarGraphRecord back = Loaded(record);
        EXPECT_EQ(1u, RangeFromAddresses(back));
    }
}

TEST_F(BarGraphTest, LimitsBarsAndOptionsConvertBothWays)
{
    m_bar.m_Comment = "levels";
    CommentCheck(m_bar) = 1;
    Direction(m_bar) = 3;
    DataType(m_bar) = 0;
    Colour1(m_bar) = 7 * 0x010101u;
    AddBar(m_first, 2);
    AddBar(m_second, 11);
    UpperLimitEnabled(m_bar) = 1;
    LowerLimitEnabled(m_bar) = 1;
    LimitsFromAddresses(m_bar) = 0;
    SetUpperLimit(m_bar, 80);
    SetLowerLimit(m_bar, 20);
    ExtraAddressEnabled(m_bar) = 1;
    ExtraAddress(m_bar) = m_range;
    ExtraValue(m_bar) = 0xFFFE;
    GraphOptionA(m_bar) = 1;
    PartsOption(m_bar) = 1;
    SecurityNumber(m_bar) = 0x207;
    CBarGraphFileRecord record = Saved();
    EXPECT_EQ(2, record.m_Values.m_BarCount);
    EXPECT_EQ(4, record.m_Values.m_Direction);
    EXPECT_EQ(2, record.m_Values.m_DataType);
    EXPECT_EQ(0x5B, record.m_Values.m_Options) << "lower, upper, extra, option A and parts option";
    EXPECT_EQ(Whole(80), record.m_Values.m_UpperLimit);
    EXPECT_EQ(7, record.m_Values.m_Security);
    EXPECT_EQ(7, record.m_Bars[0].m_Pattern1);
    EXPECT_EQ(13, record.m_Bars[1].m_Pattern2);
    EXPECT_EQ(3, record.m_Bars[0].m_Colour3);
    EXPECT_EQ(101u, record.m_Bars[1].m_Address.m_AddressNumber);
    EXPECT_EQ(100, record.m_Design.m_Width) << "right - left + 1";
    EXPECT_EQ(16 + 4 * 3, record.m_Design.m_Length);
    const uint32_t length = 12 + 8 + 8; // the header, "Bars" and "levels"
    EXPECT_EQ(length, record.m_Class.m_Head.m_Length);
    EXPECT_EQ(length + 104 + 12, record.m_Values.m_BarListOffset);
    EXPECT_EQ(length + 104 + 12 + 64, record.m_Values.m_ScaleOffset);
    const std::array<int16_t, 4> layout = {4, 4, 95, 45};
    EXPECT_EQ(layout, record.m_Values.m_Layout) << "the design's text area";

    BarGraphRecord back = Loaded(record);
    EXPECT_EQ("levels", std::string(back.m_Comment));
    EXPECT_EQ(1u, CommentCheck(back));
    EXPECT_EQ(3u, Direction(back));
    EXPECT_EQ(0u, DataType(back));
    EXPECT_EQ(Colour1(m_bar), Colour1(back));
    ASSERT_EQ(2, back.m_Bars.GetSize());
    EXPECT_EQ(2u, back.BarCount());
    EXPECT_EQ(m_second, BarAddress(back.m_Bars[1]));
    EXPECT_EQ(11u, BarPattern(back.m_Bars[1]));
    for (int colour = 1; colour <= 4; ++colour)
        EXPECT_EQ(BarColour(m_bar.m_Bars[0], colour), BarColour(back.m_Bars[0], colour)) << colour;
    EXPECT_EQ(1u, UpperLimitEnabled(back));
    EXPECT_DOUBLE_EQ(80.0, UpperLimit(back));
    EXPECT_DOUBLE_EQ(20.0, LowerLimit(back));
    EXPECT_EQ(1u, ExtraAddressEnabled(back));
    EXPECT_EQ(m_range, ExtraAddress(back));
    EXPECT_EQ(0xFFFE, ExtraValue(back));
    EXPECT_EQ(1u, GraphOptionA(back));
    EXPECT_EQ(1u, PartsOption(back));
    EXPECT_EQ(7u, SecurityNumber(back));
    EXPECT_EQ(CPoint(109, 69), back.m_EndPoint);
    EXPECT_EQ(2, m_designs.m_applied.m_FirstCount);

    CBarGraphFileRecord library = Saved(2);
    EXPECT_EQ(0x207, library.m_LibrarySecurity.m_Level);
    BarGraphRecord fromLibrary = Loaded(library);
    EXPECT_EQ(0x207u, SecurityNumber(fromLibrary));

    UpperLimitEnabled(m_bar) = 0;
    LimitsFromAddresses(m_bar) = 1;
    LowerLimitAddress(m_bar) = m_range;
    CBarGraphFileRecord addresses = Saved();
    const std::array<uint8_t, 8> cleared = {};
    EXPECT_EQ(cleared, addresses.m_Values.m_UpperLimit) << "a limit not in use is cleared";
    EXPECT_EQ(Address(1, 200), addresses.m_Values.m_LowerLimit);
    BarGraphRecord fromAddresses = Loaded(addresses);
    EXPECT_EQ(m_range, LowerLimitAddress(fromAddresses));
}

// The direction picks the scale group: the horizontal axis for 0 and 2, the vertical for 1 and 3.
TEST_F(BarGraphTest, TheScaleSectionComesFromTheGroupTheDirectionSelects)
{
    for (const uint32_t direction : {0u, 1u})
    {
        BarGraphRecord bar = m_bar;
        Direction(bar) = direction;
        DataLimitBlock& group = *ScaleGroup(bar, direction);
        ScaleFlag1(group) = 1;
        ScaleFlag3(group) = 1;
        ScaleMode(group) = 2;
        ScaleTextEnabled(group) = 1;
        ScaleValueA(group) = 4;
        ScaleCode(group) = 5;
        ScaleColour(group) = 7 * 0x010101u;
        ScaleColour3(bar, group) = 0x010101u;
        ScaleOptionOn(group) = 0;
        ScaleValueC(group) = 9;
        ScaleText(group) = "Flow m3";
        ScaleTextNumber(group) = 44;
        CBarGraphFileRecord record;
        record.FromEditorObject(bar);
        EXPECT_EQ(0x1D, record.m_Scale.m_Flags) << direction;
        EXPECT_EQ(6, record.m_Scale.m_ScaleCode);
        EXPECT_EQ(4, record.m_Scale.m_ValueA);
        EXPECT_EQ(7, record.m_Scale.m_Colour);
        EXPECT_EQ(1, record.m_ScaleTail.m_Colour);
        EXPECT_EQ(0, record.m_ScaleTail.m_Option) << "no option stores 0";
        EXPECT_EQ(9, record.m_ScaleTail.m_GaugeByte);
        EXPECT_EQ(84 + 4, record.m_Scale.m_SectionLength) << "84 + c - c mod 4 for seven characters";
        EXPECT_EQ(32 + 4, record.m_CaptionBlock.m_Length);
        EXPECT_EQ(direction, record.m_CaptionBlock.m_Flags);
        EXPECT_EQ(direction, record.m_CaptionBlock.m_Orientation);
        EXPECT_EQ("Flow m3", std::string(record.m_Caption));
        const std::string bytes = Store(record);
        EXPECT_EQ(bytes.size(), record.GetRecordSize());
        CBarGraphFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        BarGraphRecord back;
        loaded.ToEditorObject(back);
        DataLimitBlock& read = *ScaleGroup(back, direction);
        EXPECT_EQ(1u, ScaleFlag1(read));
        EXPECT_EQ(1u, ScaleFlag3(read));
        EXPECT_EQ(2u, ScaleMode(read));
        EXPECT_EQ(5u, ScaleCode(read));
        EXPECT_EQ(0u, ScaleOptionOn(read));
        EXPECT_EQ(3, ScaleOption(read)) << "no option reads as 3";
        EXPECT_EQ(ScaleColour3(bar, group), ScaleColour3(back, read));
        EXPECT_EQ("Flow m3", std::string(ScaleText(read)));
        EXPECT_EQ(44u, ScaleTextNumber(read));
        EXPECT_EQ(0u, ScaleFlag1(*ScaleGroup(back, 1 - direction))) << "the other group is left";
    }
    Direction(m_bar) = 1;
    UseTextNumbers(m_bar) = 1;
    ScaleTextEnabled(m_bar.m_LimitB) = 1;
    ScaleText(m_bar.m_LimitB) = "Flow";
    CBarGraphFileRecord record = Saved();
    EXPECT_TRUE(record.m_Caption.IsEmpty()) << "text numbers store an empty caption";
    EXPECT_EQ(84, record.m_Scale.m_SectionLength);
    EXPECT_EQ(1, record.m_CaptionBlock.m_TextNumbers);
}

TEST_F(BarGraphTest, CrossReferencesAndUsedTagsCountTheWordsOfTheDataType)
{
    const struct
    {
        uint8_t code;
        int words;
    } cases[] = {{13, 2}, {2, 1}, {1, 1}, {9, 2}};
    for (const auto& c : cases)
    {
        CBarGraphFileRecord bar = FilledBar(0);
        bar.m_Values.m_DataType = c.code;
        bar.m_Anchor = {250, 10};
        bar.m_Bars[1].m_Address.m_AddressNumber = 200;
        bar.m_Extra.m_Address = {1, 0, 255, 0, 300};
        bar.m_DisplayCondition = ConditionBlock();
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        EXPECT_TRUE(bar.AddCrossReferences(0, registry));
        EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount()) << "250 + 100 - 1 is past 320";
        EXPECT_EQ(1u, registry.SecurityUses().size());
        // the two bars in the first map, the extra address (bit 3) in the second; the limits are constants
        EXPECT_EQ(2 * c.words, registry.m_ScreenSummary.m_FirstAddresses.GetCount()) << int(c.code);
        EXPECT_EQ(c.words, registry.m_ScreenSummary.m_SecondAddresses.GetCount()) << int(c.code);
        EXPECT_EQ(3u, registry.TagUses().size()) << "the extra address and the two bars";
        CUsedTagSet used;
        bar.CollectUsedTagRefs(used);
        // the bars and the base value from an address; the extra word is collected as a bit only
        EXPECT_EQ(static_cast<uint32_t>(3 * c.words), used.GetCount()) << int(c.code);
        bar.m_Values.m_RangeSources = 0;
        CUsedTagSet withoutRange;
        bar.CollectUsedTagRefs(withoutRange);
        EXPECT_EQ(static_cast<uint32_t>(2 * c.words), withoutRange.GetCount())
            << "a constant base is no address";
    }
    CBarGraphFileRecord missing = FilledBar(0);
    missing.m_Values.m_Options = 0x06; // the upper limit from an address
    missing.m_Values.m_UpperLimit = {};
    CCrossRefRegistry registry;
    missing.AddCrossReferences(0, registry);
    EXPECT_EQ(1u, registry.m_ScreenSummary.AddressProblemCount());
    EXPECT_STREQ("BarGraph", registry.m_ScreenSummary.FirstProblemName());
}

TEST_F(BarGraphTest, TheGeneralRowReadsBackAndChecksTheRange)
{
    m_bar.m_AppearanceMode = 0;
    AddBar(m_first, 1);
    AddBar(m_second, 1);
    ExtraAddressEnabled(m_bar) = 1;
    ExtraAddress(m_bar) = m_range;
    SetRangeConstant(m_bar, kMinimum, 0);
    SetRangeConstant(m_bar, kMaximum, 100);
    SetRangeConstant(m_bar, kBase, 50);
    CBarGraphFileRecord record;
    const std::string path = m_folder.File("row.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        ASSERT_TRUE(record.ExportCsvGeneral(&m_bar, 0, out, 5));
    }
    std::string written = TempFolder::Read(path);
    written = written.substr(0, written.size() - 2);
    const size_t bars = written.find("D100,D101");
    ASSERT_NE(std::string::npos, bars) << written;
    const std::string head = written.substr(0, bars);
    const std::string extra = ",T20090,D200";
    struct Case
    {
        std::string tail;
        int bars;
        std::vector<std::pair<int, UINT>> errors;
    };
    const int barColumn = static_cast<int>(std::count(head.begin(), head.end(), ','));
    const Case cases[] = {
        {"D100,D101" + extra + ",T20364,50,T20365,0,T20366,100", 2, {}},
        {"D101" + extra + ",T20364,5,T20365,0,T20366,10", 1, {}},
        // an eleventh address is no bar: it stands where the extra address's label is expected
        {"D1,D2,D3,D4,D5,D6,D7,D8,D9,D10,D11" + extra, 10, {{barColumn + 10, 0}}},
        {"D100" + extra + ",T20364,7,T20365,10,T20366,5", 1, {{barColumn + 8, TXT_MSG_SER_LIMITS_REVERSED}}},
        {"D100" + extra + ",T20364,150,T20365,0,T20366,100",
         1,
         {{barColumn + 8, TXT_MSG_SER_BASE_OUTSIDE_RANGE}}},
        {"D100" + extra + ",T20364,5,T20365,-1,T20366,100",
         1,
         {{barColumn + 6, TXT_MSG_SER_FIRST_LIMIT_RANGE}}},
        {"D100" + extra + ",T20364,5,T20365,0,T20366,70000",
         1,
         {{barColumn + 8, TXT_MSG_SER_SECOND_LIMIT_RANGE}}},
        {"D100,X9" + extra, 1, {{barColumn + 1, 0}}},
    };
    for (const Case& c : cases)
    {
        BarGraphRecord read;
        read.NameText() = "Bars";
        read.m_AppearanceMode = 0;
        ExtraAddressEnabled(read) = 1;
        DataType(read) = 0;
        SetRangeConstant(read, kBase, 1);
        CCsvFile in;
        CsvRows::Load(m_folder, head + c.tail, in);
        const BOOL taken = record.ImportCsvGeneral(&read, 0, in, 5);
        if (c.errors.empty())
        {
            EXPECT_TRUE(taken) << c.tail;
            EXPECT_TRUE(Errors(in).empty())
                << c.tail << ": " << (Errors(in).empty() ? 0 : Errors(in)[0].second);
            ASSERT_EQ(c.bars, read.m_Bars.GetSize()) << c.tail;
            EXPECT_EQ(m_second, BarAddress(read.m_Bars[c.bars - 1]));
            EXPECT_EQ(3u, BarPattern(read.m_Bars[0])) << "a new bar takes pattern 3";
            EXPECT_EQ(0xFFFFFFu, BarColour(read.m_Bars[0], 2));
            EXPECT_EQ(m_range, ExtraAddress(read));
            EXPECT_NE(1.0, RangeConstant(read, kBase));
        }
        else
        {
            EXPECT_FALSE(taken) << c.tail;
            ASSERT_FALSE(Errors(in).empty()) << c.tail;
            EXPECT_EQ(c.errors[0].first, Errors(in)[0].first) << c.tail;
            if (c.errors[0].second != 0)
            {
                EXPECT_EQ(c.errors[0].second, Errors(in)[0].second) << c.tail;
            }
            EXPECT_EQ(0, read.m_Bars.GetSize()) << "a refused row changes nothing";
            EXPECT_DOUBLE_EQ(1.0, RangeConstant(read, kBase)) << c.tail;
        }
    }
}

TEST_F(BarGraphTest, TheTextAndDesignRowsReadBackUnchanged)
{
    m_bar.m_AppearanceMode = 0;
    m_bar.FirstDesignNumber() = 4;
    Colour1(m_bar) = 7 * 0x010101u;
    Direction(m_bar) = 2;
    ScaleTextEnabled(m_bar.m_LimitA) = 1;
    ScaleText(m_bar.m_LimitA) = "Level, %";
    ScaleTextNumber(m_bar.m_LimitA) = 17;
    ScaleTextColour(m_bar.m_LimitA) = 0x010101u;
    ScaleFont(m_bar.m_LimitA) = 1;
    m_services.m_typeOfFont = {{1, 2}};
    m_services.m_fontOfType = {{2, 1}};
    CBarGraphFileRecord record;
    for (const uint32_t byNumbers : {0u, 1u})
        for (const bool design : {false, true})
        {
            UseTextNumbers(m_bar) = byNumbers;
            const std::string path = m_folder.File("row.csv");
            {
                CCsvFile out;
                out.SetSeparator(",");
                ASSERT_TRUE(out.OpenForWrite(path.c_str()));
                EXPECT_TRUE(design ? record.ExportCsvDesign(&m_bar, 0, out, 5)
                                   : record.ExportCsvTexts(&m_bar, 0, out, 5));
            }
            std::string written = TempFolder::Read(path);
            written = written.substr(0, written.size() - 2);
            BarGraphRecord read;
            read.NameText() = "Bars";
            read.m_AppearanceMode = 0;
            Direction(read) = 2;
            ScaleTextEnabled(read.m_LimitA) = 1;
            CCsvFile in;
            CsvRows::Load(m_folder, written, in);
            EXPECT_TRUE(design ? record.ImportCsvDesign(&read, 0, in, 5)
                               : record.ImportCsvTexts(&read, 0, in, 5))
                << written;
            EXPECT_TRUE(Errors(in).empty())
                << written << ": " << (Errors(in).empty() ? 0 : Errors(in)[0].second);
            if (design)
            {
                EXPECT_EQ(m_bar.m_EndPoint, read.m_EndPoint) << written;
                EXPECT_EQ(Colour1(m_bar), Colour1(read)) << written;
                continue;
            }
            EXPECT_EQ(byNumbers, UseTextNumbers(read)) << written;
            EXPECT_EQ(ScaleTextColour(m_bar.m_LimitA), ScaleTextColour(read.m_LimitA)) << written;
            if (byNumbers == 1)
                EXPECT_EQ(17u, ScaleTextNumber(read.m_LimitA)) << written;
            else
                EXPECT_EQ("Level, %", std::string(ScaleText(read.m_LimitA))) << written;
        }
}
} // namespace BarGraphRecordTests
