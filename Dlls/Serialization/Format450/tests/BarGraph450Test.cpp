// The format-4.50 bar graph against bytes built from its layout table: the 4.70 blocks up to the scale
// text and no closing block, on a base and a library screen of both series, loaded and stored back byte
// for byte and refused cut short; the range from the one range source, whole numbers by the data type,
// and what a save leaves in the editor record.
#include "Format450/Records/CBarGraphFileRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "RecordKindHarness.h"
#include "ServiceDoubles.h"

using namespace BarGraphEditorFields;

namespace BarGraph450Tests
{
using BarGraph = ser450::CBarGraphFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::array<uint8_t, 8> Whole(uint32_t bits)
{
    std::array<uint8_t, 8> bytes = {};
    std::memcpy(bytes.data(), &bits, sizeof bits);
    return bytes;
}

std::array<uint8_t, 8> Address(uint8_t device, uint32_t number)
{
    const UsedTagEntry address = {device, 0, 255, 0, number};
    std::array<uint8_t, 8> bytes = {};
    std::memcpy(bytes.data(), &address, sizeof address);
    return bytes;
}

// The profile's bar graph of the screen kind, as the documents make it.
std::unique_ptr<BarGraph> Made(const FormatProfile& profile, int screenKind)
{
    std::unique_ptr<CFileRecord> record(profile.records.makeRecord(TYPE_BAR_GRAPH, screenKind));
    auto* bar = dynamic_cast<BarGraph*>(record.get());
    EXPECT_NE(nullptr, bar) << profile.version;
    if (bar != nullptr)
        record.release();
    return std::unique_ptr<BarGraph>(bar);
}

// Two bars, two elements in the first design list and one in the second, the range from addresses
// (option bit 5) and both limits as numbers.
void Fill(BarGraph& bar, int screenKind)
{
    bar.m_PartHeader.m_Head.m_Number = 6;
    bar.m_DisplayCondition = {{1, 0, 3, 0, 77}, 4, 0, 0};
    bar.m_ObjectName = "BarGraph";
    bar.m_ObjectComment = "c";
    bar.m_Class = {{28, 14, 2}, 1, 10, 0};
    BarGraphValueBlock& v = bar.m_Values;
    v.m_ScaleOffset = 116 + 12 + 4 + 4 * 3 + 32 * 2;
    v.m_BarCount = 2;
    v.m_Direction = 2;
    v.m_DataType = 10;
    v.m_Colour = 9;
    v.m_Maximum = Address(1, 50);
    v.m_Minimum = Address(1, 51);
    v.m_Base = Address(1, 52);
    v.m_Layout = {4, 5, 96, 45};
    v.m_Options = 0x2B;
    v.m_Security = static_cast<uint8_t>(screenKind == 2 ? 0 : 3);
    v.m_UpperLimit = Whole(90);
    v.m_LowerLimit = Whole(10);
    bar.m_LibrarySecurity = {0x333, 0};
    bar.m_Extra = {{1, 0, 4, 0, 60}, -2, 0};
    bar.m_Design = {28, {}, 100, 50, 77, {}, 2, 1};
    bar.m_DesignListB[0] = 0x03000201; // the first list, of the first count
    bar.m_DesignListB[1] = 0x06000504;
    bar.m_DesignListA[0] = 0x09000807;
    bar.m_Bars[0] = {32, {}, {1, 0, 255, 0, 100}, 0, 1, 2, 0, 7, 0, 3, 4, 0, 7, 0};
    bar.m_Bars[1] = {32, {}, {1, 0, 255, 0, 101}, 0, 5, 6, 0, 2, 0, 7, 8, 0, 2, 0};
    bar.m_Scale = {64, 0x19, 5, 2, 9, 3, 0, Whole(100), Whole(static_cast<uint32_t>(-1)), 3, 4, 1, 0};
    bar.m_CaptionBlock.m_Length = 36;
    bar.m_CaptionBlock.m_Flags = 1;
    bar.m_CaptionBlock.m_Colour = 2;
    bar.m_CaptionBlock.m_FontCode = 4;
    bar.m_CaptionBlock.m_Orientation = 1;
    bar.m_CaptionBlock.m_TextNumber = 12;
    bar.m_Caption = "Level";
}

ExpectedBytes& NoConditionHead(ExpectedBytes& bytes)
{
    bytes.U8(12).U8(2).U16(6).U32(0).U32(0);
    return bytes.U8(1).U8(0).U8(3).U8(0).U32(77).U8(4).U8(0).U16(0); // the display condition
}

// The rows of the layout table in turn: the header block and both texts, the 76-byte bar graph block,
// the model block of a library screen, the own address with its value, the size block and its two
// lists, the channels, the scale block, the second 28-byte block and the scale text, and nothing after.
std::string FilledBytes(int screenKind)
{
    ExpectedBytes bytes;
    NoConditionHead(bytes);
    bytes.U8(28).U8(14).U16(2).I16(1).I16(10).U32(0).PaddedText("BarGraph").PaddedText("c");
    bytes.U32(0).U32(0).U32(208).U32(0).U8(0).U8(0).U8(0).U8(0); // offset 0 unset, byte 19 unused
    bytes.U8(2).U8(2).U8(10).U8(9);
    bytes.U8(1).U8(0).U8(255).U8(0).U32(50).U8(1).U8(0).U8(255).U8(0).U32(51);
    bytes.U8(1).U8(0).U8(255).U8(0).U32(52).I16(4).I16(5).I16(96).I16(45);
    bytes.U8(0x2B).U8(screenKind == 2 ? 0 : 3).U16(0).U32(90).U32(0).U32(10).U32(0);
    if (screenKind == 2)
        bytes.I32(0x333).I32(0);
    bytes.U8(1).U8(0).U8(4).U8(0).U32(60).I16(-2).U16(0);
    bytes.U8(28).U8(0).U8(0).U8(0).I16(100).I16(50).I16(77).U32(0).U8(2).U8(1);
    bytes.U32(0x03000201).U32(0x06000504).U32(0x09000807);
    bytes.U8(32).U8(0).U8(0).U8(0).U8(1).U8(0).U8(255).U8(0).U32(100);
    bytes.U16(0).U16(0).U8(1).U8(2).U8(0).U8(7).U32(0).U8(3).U8(4).U8(0).U8(7).U32(0);
    bytes.U8(32).U8(0).U8(0).U8(0).U8(1).U8(0).U8(255).U8(0).U32(101);
    bytes.U16(0).U16(0).U8(5).U8(6).U8(0).U8(2).U32(0).U8(7).U8(8).U8(0).U8(2).U32(0);
    bytes.U16(56 + 8).U8(0x19).U8(5).U8(2).U8(9).U8(3).U8(0).I32(100).U32(0).I32(-1).U32(0);
    bytes.U8(3).U8(4).U8(1).U8(0);
    bytes.U16(36).U8(1).U8(1).U32(0).U16(0).U16(0).U8(2).U8(248).U8(0).U8(1).U8(4);
    bytes.U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).I16(12);
    return bytes.PaddedText("Level").Bytes();
}

class BarGraph450 : public ::testing::Test
{
protected:
    BarGraph450()
    {
        m_services.m_colourTexts = {{0, "000"}, {1, "001"}, {7, "007"}, {255, "255"}};
        m_bar.NameText() = "Bars";
        m_bar.m_StartPoint = CPoint(10, 20);
        m_bar.m_EndPoint = CPoint(109, 69);
        m_maximum = m_devices.Add(1, 0, 50, 255, "D50");
        m_minimum = m_devices.Add(1, 0, 51, 255, "D51");
        m_base = m_devices.Add(1, 0, 52, 255, "D52");
        Direction(m_bar) = 0;
        DataType(m_bar) = 1;
        SetRangeConstant(m_bar, kMaximum, 1000.9);
        SetRangeConstant(m_bar, kMinimum, -0.5);
        SetRangeConstant(m_bar, kBase, 100.2);
        RangeAddress(m_bar, kMaximum) = m_maximum;
        RangeAddress(m_bar, kMinimum) = m_minimum;
        RangeAddress(m_bar, kBase) = m_base;
        UpperLimitEnabled(m_bar) = 1;
        SetUpperLimit(m_bar, 900.7);
    }

    std::unique_ptr<BarGraph> Saved(const BarGraphRecord& bar)
    {
        std::unique_ptr<BarGraph> record = Made(ser450::kRask450Profile, 0);
        record->FromEditorObject(bar);
        return record;
    }

    BarGraphRecord Loaded(const std::string& bytes, const BarGraphRecord& before)
    {
        std::unique_ptr<BarGraph> loaded = Made(ser450::kRask450Profile, 0);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        BarGraphRecord back = before;
        loaded->ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DesignDoubles m_designs{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    BarGraphRecord m_bar;
    uint32_t m_maximum = 0, m_minimum = 0, m_base = 0;
};

// Byte 7 of the first scale block holds no editor value: a saved bar graph stores the series' own, 1 in
// the Seva build as in the later formats, 0 in the Rask build; a loaded one keeps what it read.
TEST_F(BarGraph450, TheScaleBlocksByte7IsTheSeriesOwnOnASave)
{
    const struct
    {
        const FormatProfile* profile;
        uint8_t byte7;
    } cases[] = {{&ser450::kSeva450Profile, 1}, {&ser450::kRask450Profile, 0}};
    for (const auto& c : cases)
    {
        std::unique_ptr<BarGraph> record = Made(*c.profile, 0);
        ASSERT_NE(nullptr, record);
        record->FromEditorObject(m_bar);
        EXPECT_EQ(c.byte7, record->m_Scale.m_Constant2) << c.profile->series->name;

        std::unique_ptr<BarGraph> stored = Made(*c.profile, 0);
        Fill(*stored, 0);
        stored->m_Scale.m_Constant2 = 5;
        std::unique_ptr<BarGraph> loaded = Made(*c.profile, 0);
        ArchiveImage::Load(Store(*stored), [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(5, loaded->m_Scale.m_Constant2) << c.profile->series->name;
    }
}

TEST_F(BarGraph450, StoresItsLayoutWithoutTheClosingBlockAndLoadsItBackOnBothSeries)
{
    for (const FormatProfile* profile : {&ser450::kRask450Profile, &ser450::kSeva450Profile})
        for (const int screenKind : {0, 2})
        {
            std::unique_ptr<BarGraph> bar = Made(*profile, screenKind);
            ASSERT_NE(nullptr, bar);
            Fill(*bar, screenKind);
            const std::string expected = FilledBytes(screenKind);
            EXPECT_EQ(expected, Store(*bar)) << screenKind;
            EXPECT_EQ(expected.size(), bar->GetRecordSize()) << screenKind;
            const ::CBarGraphFileRecord later(*bar);
            EXPECT_EQ(later.GetRecordSize(), bar->GetRecordSize() + 24)
                << "format 4.70 adds its closing block";

            std::unique_ptr<BarGraph> loaded = Made(*profile, screenKind);
            ArchiveImage::Load(expected, [&](CArchive& ar) { loaded->Serialize(ar); });
            EXPECT_EQ(expected, Store(*loaded)) << screenKind;
            EXPECT_EQ(expected, Store(*std::make_unique<BarGraph>(*loaded))) << "a copy stores the same";
            for (const size_t cut : RecordKindHarness::CutsOf(expected.size()))
            {
                std::unique_ptr<BarGraph> shortOne = Made(*profile, screenKind);
                EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
                    [&] {
                        ArchiveImage::Load(expected.substr(0, cut),
                                           [&](CArchive& ar) { shortOne->Serialize(ar); });
                    },
                    -1))
                    << "cut at " << cut;
            }
        }
}

// Option bit 5 takes all three range values from addresses, whatever byte 19 holds; otherwise they are
// whole numbers, unsigned for the data type of code 10 and signed for every other. The editor's three
// per-value switches stay as they were, and the float code of format 4.70 leaves the data type.
TEST_F(BarGraph450, TheRangeComesFromTheOneSourceAsWholeNumbersByTheDataType)
{
    const struct
    {
        const char* name;
        uint8_t dataCode;
        uint8_t options;
        uint8_t byte19;
        uint32_t typeBefore;
        uint32_t type;
        bool fromAddresses;
        double number; // the three numbers when the range is not from addresses
    } cases[] = {
        {"UnsignedType2", 10, 0x00, 0x07, 0, 2, false, 4294967295.0},
        {"SignedType0", 2, 0x00, 0x07, 0, 0, false, -1.0},
        {"FloatCodeKeepsTheType", 13, 0x00, 0x00, 3, 3, false, -1.0},
        {"FromAddresses", 3, 0x20, 0x00, 0, 1, true, 0},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<BarGraph> record = Made(ser450::kRask450Profile, 0);
        record->m_ObjectName = "B";
        record->m_Values.m_DataType = c.dataCode;
        record->m_Values.m_Options = c.options;
        record->m_Values.m_RangeSources = c.byte19;
        const auto pattern = c.fromAddresses ? Address(1, 50) : Whole(0xFFFFFFFF);
        record->m_Values.m_Maximum = c.fromAddresses ? Address(1, 50) : pattern;
        record->m_Values.m_Minimum = c.fromAddresses ? Address(1, 51) : pattern;
        record->m_Values.m_Base = c.fromAddresses ? Address(1, 52) : pattern;
        BarGraphRecord before;
        DataType(before) = c.typeBefore;
        FromAddress(before, kMaximum) = 1;
        FromAddress(before, kMinimum) = 0;
        FromAddress(before, kBase) = 1;
        SetRangeConstant(before, kMaximum, 5);
        BarGraphRecord b = Loaded(Store(*record), before);
        EXPECT_EQ(c.type, DataType(b)) << c.name;
        EXPECT_EQ(c.fromAddresses ? 1u : 0u, RangeFromAddresses(b)) << c.name;
        EXPECT_EQ(1u, FromAddress(b, kMaximum)) << c.name << ": the per-value switches stay";
        EXPECT_EQ(0u, FromAddress(b, kMinimum)) << c.name;
        EXPECT_EQ(1u, FromAddress(b, kBase)) << c.name;
        if (c.fromAddresses)
        {
            EXPECT_EQ(m_maximum, RangeAddress(b, kMaximum)) << c.name;
            EXPECT_EQ(m_minimum, RangeAddress(b, kMinimum)) << c.name;
            EXPECT_EQ(m_base, RangeAddress(b, kBase)) << c.name;
            EXPECT_DOUBLE_EQ(5.0, RangeConstant(b, kMaximum)) << c.name << ": the constant stays";
            continue;
        }
        for (const RangeValue which : {kMaximum, kMinimum, kBase})
            EXPECT_DOUBLE_EQ(c.number, RangeConstant(b, which)) << c.name << " " << which;
    }
}

// A save stores the three range values by the one source and clears byte 19, stores whole numbers and
// no data-type code for the floating-point type, keeps both range numbers in the scale block whatever
// their source, leaves the bar list offset unset, and leaves the editor's range switches as they were.
TEST_F(BarGraph450, ASaveStoresWholeNumbersByTheOneSourceAndLeavesTheEditorRecord)
{
    for (const uint32_t source : {0u, 1u})
    {
        m_services.m_modelCode = 13; // a model on which format 4.70 takes every range value from addresses
        BarGraphRecord bar = m_bar;
        DataType(bar) = 6;
        RangeFromAddresses(bar) = source;
        FromAddress(bar, kMaximum) = 0;
        FromAddress(bar, kMinimum) = 1;
        FromAddress(bar, kBase) = 0;
        std::unique_ptr<BarGraph> record = Saved(bar);
        const BarGraphValueBlock& v = record->m_Values;
        EXPECT_EQ(0, v.m_DataType & 0x0F) << "no code for floating point";
        EXPECT_EQ(0, v.m_RangeSources);
        EXPECT_EQ(0u, v.m_BarListOffset);
        EXPECT_EQ(source == 1 ? 0x20 : 0x00, v.m_Options & 0x20);
        EXPECT_EQ(source == 1 ? Address(1, 50) : Whole(1000), v.m_Maximum) << source;
        EXPECT_EQ(source == 1 ? Address(1, 51) : Whole(0), v.m_Minimum)
            << source << ": truncated toward zero";
        EXPECT_EQ(source == 1 ? Address(1, 52) : Whole(100), v.m_Base) << source;
        EXPECT_EQ(Whole(900), v.m_UpperLimit) << "a whole number, not a float";
        EXPECT_EQ(Whole(1000), record->m_Scale.m_Maximum) << source;
        EXPECT_EQ(Whole(0), record->m_Scale.m_Minimum) << source;
        EXPECT_EQ(60, record->m_Scale.m_SectionLength) << "56 and the empty scale text";
        EXPECT_EQ(0, record->m_Scale.m_Constant2);
        EXPECT_EQ(source, RangeFromAddresses(bar)) << "the editor's range source stays";
        EXPECT_EQ(0u, FromAddress(bar, kMaximum));
        EXPECT_EQ(1u, FromAddress(bar, kMinimum));
        EXPECT_EQ(0u, FromAddress(bar, kBase));
        const std::string bytes = Store(*record);
        EXPECT_EQ(record->GetRecordSize(), bytes.size());

        BarGraphRecord before;
        DataType(before) = 6;
        BarGraphRecord back = Loaded(bytes, before);
        EXPECT_EQ(6u, DataType(back)) << "no code read leaves the type";
        EXPECT_DOUBLE_EQ(900.0, UpperLimit(back)) << "read as a whole number";
        EXPECT_DOUBLE_EQ(source == 1 ? RangeConstant(before, kMaximum) : 1000.0,
                         RangeConstant(back, kMaximum))
            << "a range from addresses leaves the constant";
        EXPECT_EQ(source == 1 ? m_maximum : 0u, RangeAddress(back, kMaximum));
    }
}

// A stored data type of the table goes back to the editor's type and whole limits of its sign.
TEST_F(BarGraph450, AnEditorRecordComesBackThroughTheStoredBytes)
{
    DataType(m_bar) = 2;
    SetUpperLimit(m_bar, 4000000000.0);
    std::unique_ptr<BarGraph> record = Saved(m_bar);
    EXPECT_EQ(10, record->m_Values.m_DataType & 0x0F);
    BarGraphRecord back = Loaded(Store(*record), BarGraphRecord());
    EXPECT_EQ(2u, DataType(back));
    EXPECT_DOUBLE_EQ(4000000000.0, UpperLimit(back));
    EXPECT_DOUBLE_EQ(1000.0, RangeConstant(back, kMaximum));
    EXPECT_DOUBLE_EQ(0.0, RangeConstant(back, kMinimum));
    EXPECT_DOUBLE_EQ(100.0, RangeConstant(back, kBase));
}
} // namespace BarGraph450Tests
