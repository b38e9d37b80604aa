// The meter record: its bytes against the layout table on a base and a library screen, counts beyond
// its tables, the name's padding, the editor conversions of range and zones for real and integer
// data, a picture design, cross references and used tags, and its general and design rows.
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"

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
#include "LoadedEditorRecord.h"
#include "MessageBoxAnswerer.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

using namespace NumericEditorFields;

namespace MeterRecordTests
{
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The range fields are eight bytes wide, so the float fills the first four and the zeroed array
// supplies the other four. Comparing whole arrays therefore also checks that nothing is left in
// the upper half.
std::array<uint8_t, 8> Real(float value)
{
    std::array<uint8_t, 8> bytes = {};
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// Gives each test a new meter in the editor's form, at corners (10, 20) and (109, 79), with
// doubles standing in for the services, designs and devices. Saved and Loaded carry it to the file
// record and back, so a test changes m_meter, converts it and looks at either side.
class MeterTest : public ::testing::Test
{
protected:
    MeterTest()
    {
        // These four colours are the ones the CSV row test gives the meter.
        m_services.m_colourTexts = {{0, "000"}, {7, "007"}, {9, "009"}, {10, "010"}};
        m_meter.NameText() = "Mtr";
        m_meter.m_StartPoint = CPoint(10, 20);
        m_meter.m_EndPoint = CPoint(109, 79);
        m_meter.m_ReferenceHandle = m_devices.Add(1, 0, 300, 255, "D300");
    }

    // Sets the screen kind before converting and starts from a new record, so nothing from an
    // earlier conversion shows through. When the meter can't be stored, the archive error leaves
    // this method and the caller has to expect it.
    CMeterFileRecord Saved(int screenKind = 0)
    {
        CMeterFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_meter);
        return record;
    }

    MeterRecord Loaded(CMeterFileRecord& saved) { return LoadedEditorRecord<MeterRecord>(saved); }

    // The order of these members matters: m_designs and m_devices are built on
    // m_services.m_process, so m_services has to be constructed before them and destroyed after
    // them.
    ServiceDoubles m_services;
    DesignDoubles m_designs{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    MeterRecord m_meter;
    TempFolder m_folder;
};

// Fills a record field by field, without the editor conversion. FilledMeterBytes spells out the
// same values as bytes, so a change here needs the matching change there.
CMeterFileRecord FilledMeter(int screenKind)
{
    CMeterFileRecord meter;
    meter.SetScreenKind(screenKind);
    meter.m_PartHeader.m_Head.m_Number = 4;
    meter.m_ObjectName = "Mtr";
    // The leading 0 is not what gets stored: the layout expects 20 in that byte, the 9 bytes of
    // the head, 7 of padded name and 4 of empty text.
    meter.m_Head = {0, 21, 2, 1, 10, 10};
    // Counts from the start of the head to the scale on a base screen: 9 + 7 + 4 + 40 + 8 + 12 +
    // 16 + 4 = 100. Storing writes the field as it stands; the library layout expects 100 too,
    // although two more words come before the scale there.
    meter.m_Body.m_ScaleOffset = 100;
    meter.m_Body.m_MeterKind = 2;
    meter.m_Body.m_DataType = 13;
    meter.m_Body.m_PlateColour = 10;
    // A base screen keeps its level in this byte. A library screen leaves it 0 and stores
    // m_LibraryLevel as two extra words after the body.
    meter.m_Body.m_Level = screenKind == 2 ? 0 : 5;
    meter.m_Body.m_RangeMax = Real(100.5f);
    meter.m_Body.m_RangeMin = Real(-1.0f);
    meter.m_LibraryLevel.m_Level = 0x105;
    meter.m_ValueAddress = {1, 0, 255, 0, 300};
    meter.m_TextArea = {{4, 4, 36, 16}, 7, 1, 0};
    meter.m_Design = {20, {}, 40, 20, 77, 0, 1, 1, 1, 0};
    meter.m_DesignListB[0] = 0x04030201;
    meter.m_Scale.m_Flags = 3;
    meter.m_Scale.m_CountA = 2;
    meter.m_Scale.m_CountB = 3;
    meter.m_Scale.m_Colour = 9;
    meter.m_Scale.m_RangeMax = Real(100.5f);
    meter.m_Scale.m_RangeMin = Real(-1.0f);
    meter.m_Label.m_Bytes[0] = 32;
    meter.m_Gauge.m_Colour = 12;
    meter.m_Gauge.m_Option = 4;
    meter.m_ZoneHeader = {28, 1, 2};
    meter.m_Zones[0] = {0, {}, {}, {}};
    // A zone limit is four bytes, not eight, so just the half of Real that holds the float is
    // copied.
    std::memcpy(meter.m_Zones[0].m_UpperLimit.data(), Real(50.0f).data(), 4);
    meter.m_Zones[1] = {255, {}, {}, {}};
    std::memcpy(meter.m_Zones[1].m_UpperLimit.data(), Real(100.5f).data(), 4);
    return meter;
}

// Written out by hand rather than taken from the record's own sizes, so that a shifted or resized
// field shows up as a difference. The groups stand in stored order, and the library words are the
// one part that depends on the screen.
std::string FilledMeterBytes(bool library)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(4).U32(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0); // the family's reserved address and bytes
    bytes.U8(9 + 7 + 4).U8(21).U16(2).U16(1).U16(10).U8(10);
    // The explicit length 7 keeps the four zeros; without it the string would end after "Mtr".
    bytes.Raw(std::string("Mtr\0\0\0\0", 7)).PaddedText("");
    bytes.U32(0).U32(0).U32(100).U32(0).U32(0);
    bytes.U8(2).U8(13).U8(10).U8(library ? 0 : 5).F32(100.5f).U32(0).F32(-1.0f).U32(0);
    if (library)
        bytes.I32(0x105).I32(0);
    bytes.U8(1).U8(0).U8(255).U8(0).U32(300);
    bytes.I16(4).I16(4).I16(36).I16(16).U8(7).U8(1).U16(0);
    bytes.U8(20).U8(0).U8(0).U8(0).I16(40).I16(20).I16(77).U16(0).U8(1).U8(1).U8(1).U8(0);
    bytes.U32(0x04030201);
    // The 84 equals the bytes from its own word to the end of the gauge group: 28 for the scale,
    // 32 for the label with its empty text, and 24 for the gauge.
    bytes.U16(84).U8(3).U8(2).U8(3).U8(9).U8(3).U8(1).F32(100.5f).U32(0).F32(-1.0f).U32(0);
    bytes.U8(0).U8(0).U8(1).U8(0);
    // FilledMeter sets just the 32 in this group. The other values come from the record itself, so
    // this line also pins what a new record holds.
    bytes.U16(32).U8(0).U8(1).U32(0).U32(0).U8(0).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U8(1);
    bytes.U16(0).U32(0);
    bytes.U32(0); // the empty text
    bytes.U32(0).U8(12).U8(248).U8(0).U8(2).U8(1).U16(0).U8(1).U8(0).U8(17).U16(0).U8(4).U8(6).U16(0).U32(0);
    // The 28 equals this four-byte header plus two zones of 12 bytes each.
    bytes.U16(28).U8(1).U8(2);
    bytes.U8(0).U8(0).U16(0).F32(50.0f).U32(0);
    bytes.U8(255).U8(0).U16(0).F32(100.5f).U32(0);
    return bytes.Bytes();
}

TEST_F(MeterTest, StoredBytesFollowTheLayoutAndComeBackOnBaseAndLibraryScreens)
{
    for (const int screenKind : {0, 2})
    {
        CMeterFileRecord meter = FilledMeter(screenKind);
        const std::string expected = FilledMeterBytes(screenKind == 2);
        EXPECT_EQ(expected, Store(meter)) << screenKind;
        EXPECT_EQ(expected.size(), meter.GetRecordSize()) << screenKind;
        CMeterFileRecord loaded;
        // The screen kind decides whether the two library words are present, so the record must
        // know it before it reads.
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(expected, Store(loaded)) << screenKind;
        EXPECT_EQ("Mtr", std::string(loaded.m_ObjectName));
        // Store takes a non-const reference, which a temporary can't bind to; dereferencing the
        // unique_ptr gives an lvalue that lives until the end of the statement.
        EXPECT_EQ(expected, Store(*std::make_unique<CMeterFileRecord>(loaded))) << "a copy stores the same";
    }
}

// The size is the smallest one that holds the name with its terminating zero and makes the 9-byte
// head plus name a multiple of four. "ab" needs 3 bytes and 9 + 3 = 12; "abc" needs 4, so it grows
// to 7 and 9 + 7 = 16.
TEST_F(MeterTest, TheNameEndsOnAFourByteBoundaryAfterTheHead)
{
    const struct
    {
        const char* name;
        uint32_t size;
    } cases[] = {{"", 3}, {"a", 3}, {"ab", 3}, {"abc", 7}, {"abcd", 7}, {"abcdefg", 11}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.size, CMeterFileRecord::NameSize(c.name)) << c.name;
        EXPECT_EQ(0u, (9 + CMeterFileRecord::NameSize(c.name)) % 4) << c.name;
        CMeterFileRecord meter = FilledMeter(0);
        meter.m_ObjectName = c.name;
        const std::string bytes = Store(meter);
        EXPECT_EQ(bytes.size(), meter.GetRecordSize()) << c.name;
        CMeterFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(c.name, std::string(loaded.m_ObjectName));
        EXPECT_EQ(bytes, Store(loaded)) << c.name;
    }
}

TEST_F(MeterTest, CountsBeyondTheTablesFailTheLoadAndTheSave)
{
    const std::string bytes = Store(*std::make_unique<CMeterFileRecord>(FilledMeter(0)));
    // The count is the last byte of the zone header, directly before the two 12-byte zones that
    // end the record.
    const size_t zoneCount = bytes.size() - 2 * 12 - 1;
    // Adds up the part header, head, name, empty text, body, address and text area, then goes 14
    // bytes into the design, to the third of its 1 bytes: offset 118. This holds for a base
    // screen; the library words would move it by 8.
    const size_t countB = 24 + 9 + 7 + 4 + 40 + 8 + 12 + 14;
    for (const auto& [offset, value] : {std::pair{zoneCount, 6}, std::pair{countB, 21}})
    {
        std::string broken = bytes;
        broken[offset] = static_cast<char>(value);
        CMeterFileRecord loaded;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(broken, [&](CArchive& ar) { loaded.Serialize(ar); }); },
            CArchiveException::badIndex))
            << offset;
    }
    m_meter.BandCount() = 6;
    MessageBoxAnswerer boxes;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Saved(); }, -1)) << "six zones do not fit the table";
    EXPECT_EQ(1u, boxes.Count());
}

TEST_F(MeterTest, RangeAndZonesAreFloatsForRealDataAndWholeNumbersOtherwise)
{
    m_meter.ScaleMaximum() = 100.5;
    m_meter.SetScaleMinimum(-2.7);
    m_meter.BandUpperLimit(1) = 10.5;
    m_meter.BandUpperLimit(2) = 20.5;
    const struct
    {
        uint32_t dataType;
        uint32_t zones;
        uint8_t code;
    } cases[] = {{6, 3, 13}, {0, 3, 2}, {2, 1, 10}, {4, 5, 1}};
    for (const auto& c : cases)
    {
        m_meter.DataKind() = c.dataType;
        m_meter.BandCount() = c.zones;
        CMeterFileRecord record = Saved();
        EXPECT_EQ(c.code, record.m_Body.m_DataType & 0x0F) << c.dataType;
        const bool real = c.dataType == 6;
        std::array<uint8_t, 8> max = {};
        if (real)
            max = Real(100.5f);
        else
            max[0] = 100;
        EXPECT_EQ(max, record.m_Body.m_RangeMax) << c.dataType;
        EXPECT_EQ(max, record.m_Scale.m_RangeMax) << c.dataType;
        int32_t min = 0;
        std::memcpy(&min, record.m_Body.m_RangeMin.data(), 4);
        if (!real)
        {
            EXPECT_EQ(-2, min) << "truncated toward zero";
        }
        ASSERT_EQ(c.zones, record.m_ZoneHeader.m_Count);
        std::array<uint8_t, 4> last = {};
        std::memcpy(last.data(), max.data(), 4);
        EXPECT_EQ(last, record.m_Zones[c.zones - 1].m_UpperLimit) << "the last zone ends at the maximum";

        MeterRecord back = Loaded(record);
        EXPECT_EQ(c.dataType, back.DataKind());
        EXPECT_DOUBLE_EQ(real ? 100.5 : 100.0, back.ScaleMaximum());
        if (c.dataType != 2) // unsigned data reads its words back unsigned
        {
            // -2.7 has no exact float form, so the expected value makes the same trip through
            // float. 100.5, 10.5 and 20.5 are exact and need no cast.
            EXPECT_DOUBLE_EQ(real ? static_cast<float>(-2.7) : -2.0, back.ScaleMinimum()) << c.dataType;
        }
        // With a single zone the one stored limit is the maximum, so limits 1 and 2 have nothing
        // to come back from.
        if (c.zones >= 3)
        {
            EXPECT_DOUBLE_EQ(real ? 10.5 : 10.0, back.BandUpperLimit(1)) << c.dataType;
            EXPECT_DOUBLE_EQ(real ? 20.5 : 20.0, back.BandUpperLimit(2)) << c.dataType;
        }
    }
}

// A grey such as 6 * 0x010101 = 0x060606 is stored as the single byte 6 and expands again on
// loading. The meter kind is stored shifted, 2 becoming 3, and a level of 0x107 keeps just its low
// byte, 7, on a base screen.
TEST_F(MeterTest, TheEditorFieldsConvertBothWays)
{
    m_meter.m_Comment = "gauge";
    HeadFlag(m_meter) = 1;
    m_meter.MeterKind() = 2;
    m_meter.DataKind() = 3;
    LevelB(m_meter) = 0x107;
    PlateColour(m_meter) = 10 * 0x010101u;
    m_meter.SecondPartColour() = 7 * 0x010101u; // the needle colour, the text area's
    m_meter.BandFlag() = 1;
    m_meter.BandCount() = 2;
    m_meter.m_ZoneColour1 = 9 * 0x010101u;
    m_meter.m_ZoneColour2 = 7 * 0x010101u;
    m_meter.m_LimitA.ShownFlag() = 1;
    m_meter.m_LimitA.m_MajorDivisionCount = 4;
    m_meter.m_LimitA.m_MinorDivisionCount = 5;
    m_meter.m_LimitA.AxisColour() = 9 * 0x010101u;
    m_meter.m_Scale1LabelColor = 6 * 0x010101u; // the numbers' colour, the Scale page's label colour
    m_meter.m_LimitA.m_TotalDigits = 8;
    m_meter.m_LimitA.m_DecimalDigits = 2;
    m_meter.m_LimitA.m_FixedDecimalsFlag = 1;
    CMeterFileRecord record = Saved();
    EXPECT_EQ(3, record.m_Body.m_MeterKind);
    EXPECT_EQ(7, record.m_Body.m_Level);
    EXPECT_EQ(1, record.m_Scale.m_Flags) << "only the first scale flag";
    // The option carries the decimal digits, here 2, while the fixed decimals flag is set. With
    // the flag cleared further down, it becomes 0 and the digits are not kept.
    EXPECT_EQ(2, record.m_Gauge.m_Option);
    EXPECT_EQ(6, record.m_Gauge.m_Colour) << "the numbers' colour";
    EXPECT_EQ(100, record.m_Design.m_Width) << "right - left + 1";
    EXPECT_EQ(60, record.m_Design.m_Height);
    // The 85 is the fixed part before the scale: 9 head, 40 body, 8 address, 12 text area and 16
    // design. The name adds 7, the padded comment 8 and the design items 4 each, 112 in all.
    EXPECT_EQ(85u + 7 + 8 + 4 * 3, record.m_Body.m_ScaleOffset) << "the design double gives three items";
    EXPECT_EQ(Store(record).size(), record.GetRecordSize());

    MeterRecord back = Loaded(record);
    EXPECT_EQ("gauge", std::string(back.m_Comment));
    EXPECT_EQ(1u, HeadFlag(back));
    EXPECT_EQ(2u, back.MeterKind());
    EXPECT_EQ(3u, back.DataKind());
    EXPECT_EQ(7, LevelB(back));
    EXPECT_EQ(PlateColour(m_meter), PlateColour(back));
    EXPECT_EQ(m_meter.SecondPartColour(), back.SecondPartColour());
    EXPECT_EQ(m_meter.m_ReferenceHandle, back.m_ReferenceHandle);
    EXPECT_EQ(1u, back.BandFlag());
    EXPECT_EQ(2u, back.BandCount());
    EXPECT_EQ(m_meter.m_ZoneColour1, back.m_ZoneColour1);
    EXPECT_EQ(m_meter.m_ZoneColour2, back.m_ZoneColour2);
    EXPECT_EQ(1u, back.m_LimitA.ShownFlag());
    EXPECT_EQ(4, back.m_LimitA.m_MajorDivisionCount);
    EXPECT_EQ(5, back.m_LimitA.m_MinorDivisionCount);
    EXPECT_EQ(m_meter.m_LimitA.AxisColour(), back.m_LimitA.AxisColour());
    EXPECT_EQ(m_meter.m_Scale1LabelColor, back.m_Scale1LabelColor);
    EXPECT_EQ(8, back.m_LimitA.m_TotalDigits);
    EXPECT_EQ(2, back.m_LimitA.m_DecimalDigits);
    EXPECT_EQ(1u, back.m_LimitA.m_FixedDecimalsFlag);
    EXPECT_EQ(CPoint(109, 79), back.m_EndPoint) << "left + width - 1";

    m_meter.m_LimitA.m_FixedDecimalsFlag = 0;
    record = Saved();
    EXPECT_EQ(0, record.m_Gauge.m_Option);
    back = Loaded(record);
    EXPECT_EQ(3, back.m_LimitA.m_DecimalDigits) << "no gauge option reads as 3";
}

// Picture 3 is stored as design word 103, and both plate colours become 248, which loads as plain
// 248 and not as a grey. Design type 2 is saved with the design number from the doubles, so it
// loads as type 0.
TEST_F(MeterTest, APictureDesignStoresNoPlateColourAndAPlainOneTakesTheDesign)
{
    PlateColour(m_meter) = 10 * 0x010101u;
    DesignType(m_meter) = 1;
    DesignPicture1(m_meter) = 3;
    CMeterFileRecord record = Saved();
    EXPECT_EQ(248, record.m_Head.m_PlateColour);
    EXPECT_EQ(248, record.m_Body.m_PlateColour);
    EXPECT_EQ(103, record.m_Design.m_DesignWord);
    MeterRecord back = Loaded(record);
    EXPECT_EQ(1, DesignType(back));
    EXPECT_EQ(248u, PlateColour(back));

    DesignType(m_meter) = 2;
    record = Saved();
    EXPECT_EQ(DesignDoubles::kDesignNumber, record.m_Design.m_DesignWord) << "a meter has no plain design";
    EXPECT_EQ(1, record.m_Design.m_DesignKind1);
    MeterRecord designed = Loaded(record);
    EXPECT_EQ(0, DesignType(designed));
}

// Each word of the value counts as one tag, so codes 13 and 9 give two references and codes 2 and
// 1 give one. The registry and the tag set are new for each case, otherwise the counts would add
// up.
TEST_F(MeterTest, CrossReferencesAndUsedTagsCountTheValuesWords)
{
    const struct
    {
        uint8_t code;
        int words;
    } cases[] = {{13, 2}, {2, 1}, {9, 2}, {1, 1}};
    for (const auto& c : cases)
    {
        CMeterFileRecord meter = FilledMeter(0);
        meter.m_Body.m_DataType = c.code;
        CCrossRefRegistry registry;
        // Width 30 puts the text area's right edge outside, while height 240 leaves its bottom
        // edge, 16, inside, so exactly one problem is expected.
        registry.m_ScreenSummary.ScreenWidth() = 30;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        EXPECT_TRUE(meter.AddCrossReferences(0, registry));
        ASSERT_EQ(1u, registry.TagUses().size());
        EXPECT_EQ(c.words, registry.m_ScreenSummary.m_FirstAddresses.GetCount()) << int(c.code);
        EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount()) << "the text area's right 36 is past 30";
        EXPECT_EQ(1u, registry.SecurityUses().size()) << "the level";
        CUsedTagSet used;
        meter.CollectUsedTagRefs(used);
        EXPECT_EQ(static_cast<uint32_t>(c.words), used.GetCount()) << int(c.code);
    }
    CMeterFileRecord empty = FilledMeter(0);
    // A zeroed address is reported as an address problem under the object's name.
    empty.m_ValueAddress = {};
    CCrossRefRegistry missing;
    empty.AddCrossReferences(0, missing);
    EXPECT_EQ(1u, missing.m_ScreenSummary.AddressProblemCount());
    EXPECT_STREQ("Mtr", missing.m_ScreenSummary.FirstProblemName());
}

// Each kind of row is written from m_meter and read into a new meter, so a matching value must
// have come through the row. The general row is checked for the device reference, the design row
// for the end point and colours.
TEST_F(MeterTest, TheGeneralAndDesignRowsReadBackUnchanged)
{
    DesignType(m_meter) = 0;
    m_meter.PartAppearanceRecord::m_DesignNumbers = {0, 14};
    m_meter.m_Colour1 = 7 * 0x010101u;
    m_meter.PartAppearanceRecord::m_OnColour2 = 0;
    m_meter.PartAppearanceRecord::m_OnFillPattern = 2;
    m_meter.m_Colour2 = 0;
    m_meter.PartAppearanceRecord::m_OffColour2 = 7 * 0x010101u;
    m_meter.PartAppearanceRecord::m_OffFillPattern = 5;
    PlateColour(m_meter) = 10 * 0x010101u;
    m_meter.SecondPartColour() = 9 * 0x010101u;
    CMeterFileRecord record;
    for (const bool design : {false, true})
    {
        const std::string path = m_folder.File("row.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            ASSERT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(design ? record.ExportCsvDesign(&m_meter, 0, out, 5) : record.ExportCsvGeneral(&m_meter, 0, out, 5));
        }
        std::string written = TempFolder::Read(path);
        written = written.substr(0, written.size() - 2);
        MeterRecord read;
        // The name and design type are set by hand before the import, so this test doesn't show
        // that a row supplies them.
        read.NameText() = "Mtr";
        DesignType(read) = 0;
        CCsvFile in;
        CsvRows::Load(m_folder, written, in);
        EXPECT_TRUE(design ? record.ImportCsvDesign(&read, 0, in, 5) : record.ImportCsvGeneral(&read, 0, in, 5))
            << written;
        for (const CCsvFileError& error : in.GetErrors())
            ADD_FAILURE() << written << ": column " << error.m_Column << ", error " << error.m_MessageId;
        if (design)
        {
            EXPECT_EQ(m_meter.m_EndPoint, read.m_EndPoint);
            EXPECT_EQ(PlateColour(m_meter), PlateColour(read));
            EXPECT_EQ(9 * 0x010101u, read.SecondPartColour()) << written;
        }
        else
            EXPECT_EQ(m_meter.m_ReferenceHandle, read.m_ReferenceHandle) << written;
    }
}

TEST_F(MeterTest, ANameTooLongForTheHeadIsRefusedAndAStoredDataTypeGivesWayToTheEditors)
{
    // The head keeps its size in one byte. 240 letters pad to 243, and 9 + 243 + 4 = 256 is one
    // more than a byte can hold.
    m_meter.NameText() = CString(std::string(240, 'n').c_str());
    {
        MessageBoxAnswerer boxes;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { Saved(); }, -1));
        EXPECT_EQ(1u, boxes.Count()) << "the part is named to the user";
    }
    m_meter.NameText() = "Mtr";
    CMeterFileRecord record = FilledMeter(0);
    // Converting into a record that already has a data type keeps the high four bits and replaces
    // the low four: 0xAA becomes 0xA1. Merging the new code 1 into the old one would give 0xAB.
    record.m_Body.m_DataType = 0xA0 | 10; // unsigned two-word data, high bits of the panel's
    m_meter.DataKind() = 4;
    record.FromEditorObject(m_meter);
    EXPECT_EQ(0xA0 | 1, record.m_Body.m_DataType) << "the code is replaced, not merged with the old one";
}
} // namespace MeterRecordTests
