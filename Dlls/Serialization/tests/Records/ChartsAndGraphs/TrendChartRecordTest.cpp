// The trend chart record: its blocks against the layout table, the range items as numbers by data type
// or as addresses, the data types in the shared codes, a channel bit of the second word restored on
// load, the one-word chart's single channel, counts beyond the tables refused on save and on load,
// the library form, the used addresses, the alarms, scale groups and frame through the editor record,
// and the texts row.
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"

#include <gtest/gtest.h>

#include <cstring>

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
#include "Records/PartBases/RecordCodes.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ChartsAndGraphs/TrendValueItems.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace TrendChartRecordTests
{
// Returns the stored image as a string, so that tests can cut out a block, damage one byte or
// shorten it before loading it again.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The editor record's words as the screen-object library reads them.
double Minimum(const TrendChartRecord& chart)
{
    // The minimum is held as raw words rather than as a double. Copying the bytes avoids reading
    // those words through a pointer of another type; SetMinimum is the same copy the other way.
    double value = 0.0;
    std::memcpy(&value, chart.m_ScaleMinimum.data(), sizeof value);
    return value;
}
void SetMinimum(TrendChartRecord& chart, double value) { std::memcpy(chart.m_ScaleMinimum.data(), &value, sizeof value); }
// The base is named outright, so the lookup goes to this m_DataType whatever other bases of the
// chart declare. The reference lets tests both read and set it.
uint32_t& DataType(TrendChartRecord& chart) { return chart.DataPartsRecord::m_DataType; }

// The colour is given as a small number and spread over three bytes, so 9 becomes 0x090909 and is
// stored as the byte 9. The last word ends up as a 16-bit number in the channel's entry.
TrendPenEntry Pen(uint32_t number, uint32_t colour, uint32_t style, uint32_t width, uint32_t word)
{
    TrendPenEntry pen;
    pen.m_field1 = {number, colour * 0x010101u, style, width, word};
    return pen;
}

// Gives the cause of the archive exception a load ends with, or -1 when it succeeds, so a test can
// tell a count beyond its table from a file that is too short.
int LoadFailure(const std::string& bytes, int screenKind = 0)
{
    CTrendChartFileRecord loaded;
    loaded.SetScreenKind(screenKind);
    try
    {
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    }
    catch (CArchiveException* error)
    {
        // The cause is copied first, because Delete may free the exception, which MFC throws as a
        // pointer and leaves to the catcher to release.
        const int cause = error->m_cause;
        error->Delete();
        return cause;
    }
    return -1;
}

class TrendChartTest : public ::testing::Test
{
protected:
    // A new fixture is built for each test, so tests may change this chart freely. It starts as a
    // valid chart of real data with three pens, a range of -2.0 to 100.5 and security group 2.
    TrendChartTest()
    {
        m_chart.NameText() = "Tr01";
        // With both corners counted, 10 to 109 and 20 to 59 make a chart of 100 by 40.
        m_chart.m_StartPoint = CPoint(10, 20);
        m_chart.m_EndPoint = CPoint(109, 59);
        m_chart.m_ChartKind = 1; // the chart mode
        DataType(m_chart) = 6;
        m_chart.PartColour() = 7 * 0x010101u; // the frame colour
        m_chart.m_ScaleMaximum = 100.5;
        SetMinimum(m_chart, -2.0);
        m_chart.m_FirstUserGroup = 2;
        // The pens differ in number, colour and word (5, 9, 700, then 6, 10, 701 and so on), so
        // entries stored in the wrong order would show.
        for (uint32_t n = 0; n < 3; ++n)
            m_chart.m_Pens.Add(Pen(5 + n, 9 + n, 2, 3, 700 + n));
    }

    // Throws when the chart has more than the tables hold, so tests of a refusal call this inside
    // a try block.
    CTrendChartFileRecord Saved(int screenKind = 0)
    {
        CTrendChartFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_chart);
        return record;
    }

    // Besides returning the chart read back, this checks two rules for each record passed in: the
    // announced size equals the stored length, and a loaded record stores identical bytes. The
    // screen kind is handed over by the test and set before loading.
    TrendChartRecord Reloaded(CTrendChartFileRecord& saved)
    {
        const std::string bytes = Store(saved);
        EXPECT_EQ(saved.GetRecordSize(), bytes.size());
        CTrendChartFileRecord loaded;
        loaded.SetScreenKind(saved.GetScreenKind());
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        TrendChartRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    // Where the kind block starts: after the part header and the display condition.
    static size_t KindBlockAt(const CTrendChartFileRecord& record, const std::string& stored)
    {
        // The position is counted back from the end, so the blocks in front of the kind block need
        // no size here. The parts that vary are the two padded names, eight bytes for each
        // channel, four for each design item and the eight library bytes.
        const size_t fromKind = 364 + CPartFileRecord::PaddedSize(record.m_ObjectName) +
                                CPartFileRecord::PaddedSize(record.m_ObjectComment) + 4 + 4 +
                                8 * record.m_Settings.m_ChannelCount +
                                4 * (record.m_Design.m_FirstCount + record.m_Design.m_SecondCount) +
                                (record.KeepsLibraryGroupNumbers() ? 8 : 0);
        return stored.size() - fromKind;
    }

    // The device and design doubles below take m_process from this member in their constructors,
    // so it must be declared before them.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    TrendChartRecord m_chart;
    TempFolder m_folder;
};

TEST_F(TrendChartTest, AThreeChannelChartStoresItsBlocksInTheTablesOrder)
{
    // The first two words are switches and the addresses start at the third: ControlAddress(0) is
    // m_field5[2].
    m_chart.m_field5 = {1, 1, m_devices.Add(1, 0, 100, 255), m_devices.Add(1, 0, 101, 255), m_devices.Add(1, 0, 102, 255)};
    CTrendChartFileRecord record = Saved();
    const std::string stored = Store(record);
    const size_t kindAt = KindBlockAt(record, stored);
    ExpectedBytes expected;
    // The length 20 is made of eight fixed bytes, "Tr01" with its terminator padded to eight, and
    // the empty text padded to four.
    expected.U8(8 + 8 + 4).U8(26).U16(0).U16(0).U16(10).PaddedText("Tr01").PaddedText("");
    // Offsets count from the start of the kind block. The parts before the design size block make
    // 144 bytes, 24 of them for the three channels. The alarm range block comes 24 later, after
    // twelve bytes of sizes and counts and three design items of four bytes.
    expected.U32(144).U32(0).U32(168).U32(0); // to the design size block and to the alarm range block
    // The last four bytes are the chart mode 1, the channel count 3, the shared code 0x0D for data
    // type 6 and the frame colour 7.
    expected.U8(0).U8(0).U8(0).U8(0).U8(1).U8(3).U8(0x0D).U8(7);
    expected.U8(0).U8(0).U8(255).U8(0).U32(0);                         // no one-word source in mode 1
    expected.U16(40).U16(0).U32(0).U16(100).U16(0).U32(0);              // count B, count A
    // Real limits are written as 32-bit floats in the first half of their eight-byte items; the
    // second half is zero.
    expected.F32(100.5f).U32(0).F32(-2.0f).U32(0);                      // maximum, minimum
    // The graph area lies four pixels inside the chart on each side: in a chart of 100 by 40 the
    // last pixels are 99 and 39, which gives 95 and 35.
    expected.I16(4).I16(4).I16(95).I16(35).U16(0).U8(1).U8(2);          // graph area, flags, group
    for (uint32_t number = 100; number <= 102; ++number)
        expected.U8(1).U8(0).U8(255).U8(0).U32(number);
    // A channel entry is eight bytes: number, zero, the 16-bit word, zero, colour, line style and
    // line width, the last two in the record's own codes.
    for (uint8_t n = 0; n < 3; ++n)
        expected.U8(static_cast<uint8_t>(5 + n)).U8(0).U16(static_cast<uint16_t>(700 + n)).U8(0).U8(static_cast<uint8_t>(9 + n)).U8(LineStyleToRecord(2)).U8(LineWidthToRecord(3));
    expected.U16(100).U16(40).U16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1);
    expected.U32(0x15000B01).U32(0x16000C02).U32(0); // the first list's items; the second list stays empty
    // This stops the test before substr if the image is too short to hold the expected blocks.
    ASSERT_GE(stored.size(), kindAt + expected.Bytes().size());
    EXPECT_EQ(expected.Bytes(), stored.substr(kindAt, expected.Bytes().size()));
    EXPECT_EQ(stored.size(), record.GetRecordSize());

    // The eight library bytes lie before the design size block, so they move its offset as well as
    // enlarging the record.
    CTrendChartFileRecord library = Saved(2);
    EXPECT_EQ(record.GetRecordSize() + 8, library.GetRecordSize());
    EXPECT_EQ(record.m_Offsets.m_DesignSize + 8, library.m_Offsets.m_DesignSize) << "the library group counts";
    EXPECT_EQ(2u, library.m_LibraryGroup[0]);
    EXPECT_EQ(2u, Reloaded(library).m_FirstUserGroup);
}

// The file keeps only the design's number: a loaded chart is drawn from the design libraries, never left
// with the fresh record's source, which names none and draws nothing.
TEST_F(TrendChartTest, ALoadedChartIsDrawnFromItsLibraryDesign)
{
    CTrendChartFileRecord record = Saved();
    EXPECT_EQ(Reloaded(record).DesignKind(), 0);
}

TEST_F(TrendChartTest, RangeItemsAreNumbersByDataTypeOrAddressesAndComeBack)
{
    const uint32_t address = m_devices.Add(1, 0, 300, 255);
    // The value 2.0 can be held by signed, unsigned and real types alike, so the minimum must come
    // back unchanged in each case while the maximum varies.
    SetMinimum(m_chart, 2.0);
    // Stored items are little endian. As signed data, 100.9 loses its fraction and -3 becomes FD
    // FF FF FF; 4000000000 is 0xEE6B2800, so its first byte is 00. The address number 300 shows as
    // 44, 1, because 1 * 256 + 44 = 300.
    const struct
    {
        const char* name;
        uint32_t dataType;
        double maximum;
        uint32_t fromAddress;
        TrendValueItem stored;
        double back;
    } cases[] = {
        {"real keeps its fraction", 6, 100.5, 0, TrendValueItems::FromValue(100.5, 6), 100.5},
        {"a signed word is truncated", 1, 100.9, 0, {100, 0, 0, 0, 0, 0, 0, 0}, 100.0},
        {"negative signed", 0, -3.0, 0, {0xFD, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, -3.0},
        {"unsigned double word", 2, 4000000000.0, 0, {0x00, 0x28, 0x6B, 0xEE, 0, 0, 0, 0}, 4000000000.0},
        {"from an address", 1, 0.0, 1, {1, 0, 255, 0, 44, 1, 0, 0}, 0.0},
    };
    for (const auto& c : cases)
    {
        DataType(m_chart) = c.dataType;
        m_chart.m_ScaleMaximum = c.maximum;
        // The range words go in pairs, a source switch and then an address handle. Words 4 and 5
        // belong to the maximum, 2 and 3 to the minimum, 8 and 9 to count B.
        m_chart.m_RangeWords[4] = c.fromAddress;
        m_chart.m_RangeWords[5] = address;
        CTrendChartFileRecord record = Saved();
        EXPECT_EQ(c.stored, record.m_Range.m_Maximum) << c.name;
        TrendChartRecord back = Reloaded(record);
        EXPECT_EQ(c.fromAddress, back.m_RangeWords[4]) << c.name;
        // A maximum taken from an address has no number in the file, so just the handle is
        // compared; otherwise the number is.
        if (c.fromAddress == 1)
            EXPECT_EQ(address, back.m_RangeWords[5]) << c.name;
        else
            EXPECT_DOUBLE_EQ(c.back, back.m_ScaleMaximum) << c.name;
        EXPECT_DOUBLE_EQ(2.0, Minimum(back)) << c.name;
    }
}

TEST_F(TrendChartTest, CountsAreSixteenBitNumbersOrAddressesByTheirSourceFlags)
{
    const uint32_t address = m_devices.Add(1, 0, 50, 255);
    // Count A is the first value. 300 does not fit in one byte, so it shows that the count is
    // stored in sixteen bits.
    m_chart.m_CountValues = {300, 12};
    m_chart.m_RangeWords[8] = 1; // count B from an address
    m_chart.m_RangeWords[9] = address;
    CTrendChartFileRecord record = Saved();
    // Count B alone comes from an address, so its bit 0x10 is the one source flag set.
    EXPECT_EQ(0x10, record.m_Settings.m_SourceFlags);
    EXPECT_EQ(TrendValueItems::FromCount(300), record.m_Range.m_CountA);
    TrendChartRecord back = Reloaded(record);
    EXPECT_EQ(300, back.m_CountValues[0]);
    EXPECT_EQ(1u, back.m_RangeWords[8]);
    EXPECT_EQ(address, back.m_RangeWords[9]);
}

TEST_F(TrendChartTest, EveryDataTypeIsStoredInTheSharedCodeAndAnUnknownCodeLeavesTheType)
{
    const struct
    {
        uint32_t dataType;
        uint8_t bits;
    } cases[] = {{0, 0x02}, {1, 0x03}, {2, 0x0A}, {3, 0x0B}, {4, 0x01}, {5, 0x09}, {6, 0x0D}};
    for (const auto& c : cases)
    {
        DataType(m_chart) = c.dataType;
        CTrendChartFileRecord record = Saved();
        EXPECT_EQ(c.bits, record.m_Settings.m_DataTypeBits) << c.dataType;
        TrendChartRecord back = Reloaded(record);
        EXPECT_EQ(c.dataType, DataType(back)) << c.dataType;
    }
    CTrendChartFileRecord record = Saved();
    // 0x04 is none of the codes listed above. The target starts with type 5, so a load that reset
    // the type instead of leaving it would be noticed.
    record.m_Settings.m_DataTypeBits = 0x04;
    TrendChartRecord back;
    DataType(back) = 5;
    record.ToEditorObject(back);
    EXPECT_EQ(5u, DataType(back));
}

TEST_F(TrendChartTest, AChannelBitOfTheSecondWordIsStoredLowAndRestoredOnLoad)
{
    // Bit 20 counts over two words and is bit 4 of the second, since 20 - 16 = 4. Both addresses
    // therefore store the bit number 4, and the load must still give 20 for 0x21 and 4 for 0x20.
    const uint32_t secondWordBit = m_devices.Add(3, 0, 0x21, 20);
    const uint32_t firstWordBit = m_devices.Add(3, 0, 0x20, 4);
    m_chart.m_field5 = {1, 0, secondWordBit, firstWordBit, m_devices.Add(1, 0, 7, 255)};
    CTrendChartFileRecord record = Saved();
    EXPECT_EQ(4, record.m_ChannelAddresses[0].m_BitNumber);
    EXPECT_EQ(4, record.m_ChannelAddresses[1].m_BitNumber);
    TrendChartRecord back = Reloaded(record);
    EXPECT_EQ(secondWordBit, back.ControlAddress(0));
    EXPECT_EQ(firstWordBit, back.ControlAddress(1));
    // Handles start at one, so the handle less one is the index into the double's address list.
    EXPECT_EQ(20, m_devices.m_addresses[back.ControlAddress(0) - 1].m_BitNumber);
}

TEST_F(TrendChartTest, AOneWordChartStoresOneChannelAndItsSourceWordOverTwoWords)
{
    m_chart.m_ChartKind = 2;
    m_chart.m_ReferenceHandle = m_devices.Add(1, 0, 900, 255);
    m_chart.m_field5 = {1, 0, m_devices.Add(1, 0, 1, 255), 0, 0};
    // This makes 25 pens, more than the channel table takes. The save still succeeds, because a
    // chart of mode 2 stores just the first pen.
    for (int n = 0; n < 22; ++n)
        m_chart.m_Pens.Add(Pen(1, 1, 1, 1, 0));
    CTrendChartFileRecord record = Saved();
    EXPECT_EQ(1, record.m_Settings.m_ChannelCount);
    EXPECT_EQ(5, record.m_Channels[0].m_Number);
    EXPECT_EQ(0u, record.m_ChannelAddresses[0].m_AddressNumber) << "a one-word chart stores no channel address";
    TrendChartRecord back = Reloaded(record);
    EXPECT_EQ(1, back.m_Pens.GetSize());
    EXPECT_EQ(m_chart.m_ReferenceHandle, back.m_ReferenceHandle);
    CUsedTagSet used;
    record.CollectUsedTagRefs(used);
    // The chart's data type is real, which takes 32 bits, so the source address counts for two
    // 16-bit words.
    EXPECT_EQ(2u, used.GetCount()) << "the source word and the one after it";
}

TEST_F(TrendChartTest, MoreChannelsOrDesignItemsThanTheTablesHoldFailTheSaveAndTheLoad)
{
    // With the three pens of the fixture this makes 21 channels, one more than the table holds.
    for (int n = 0; n < 18; ++n)
        m_chart.m_Pens.Add(Pen(1, 1, 1, 1, 0));
    {
        MessageBoxAnswerer boxes;
        bool refused = false;
        try
        {
            Saved();
        }
        catch (CArchiveException* error)
        {
            refused = true;
            error->Delete();
        }
        EXPECT_TRUE(refused) << "twenty-one channels";
        EXPECT_EQ(1u, boxes.Count());
    }
    // Twenty is the largest count accepted, so this record saves, and raising its count byte by
    // one crosses the limit.
    m_chart.m_Pens.SetSize(20);
    CTrendChartFileRecord record = Saved();
    const std::string stored = Store(record);
    const size_t kindAt = KindBlockAt(record, stored);
    // The way to the channel count is 20 bytes of part block, 16 bytes of offsets and five bytes
    // into the settings.
    const size_t countAt = kindAt + 8 + 8 + 4 + 16 + 5;
    ASSERT_EQ(20, stored[countAt]);
    // The extra zeros leave enough to read for one more channel of eight bytes, so the load is
    // refused for the count and not for the end of the file.
    std::string damaged = stored + std::string(64, '\0');
    damaged[countAt] = 21;
    EXPECT_EQ(CArchiveException::badIndex, LoadFailure(damaged));
    // The design size block lies at 144 with three channels; taking off their 24 bytes and adding
    // 160 for twenty channels gives 280. The first item count stands ten bytes into it, after
    // three 16-bit words and a 32-bit one.
    const size_t designCountAt = kindAt + 144 - 24 + 8 * 20 + 10;
    ASSERT_EQ(2, stored[designCountAt]);
    // Raising the count from 2 to 21 asks for 19 more items of four bytes, 76 in all, which the
    // 128 added zeros cover.
    damaged = stored + std::string(128, '\0');
    damaged[designCountAt] = 21;
    EXPECT_EQ(CArchiveException::badIndex, LoadFailure(damaged));
    // The undamaged image less its last byte gives the other cause, which shows that the load
    // needs the whole record.
    EXPECT_EQ(CArchiveException::endOfFile, LoadFailure(stored.substr(0, stored.size() - 1)));
}

TEST_F(TrendChartTest, UsedAddressesAreTheChannelsTheFrameAndTheRangeWordsFromDevices)
{
    m_chart.m_field5 = {1, 0, m_devices.Add(1, 0, 10, 255), m_devices.Add(1, 0, 11, 255), m_devices.Add(1, 0, 12, 255)};
    m_chart.m_field12[0] = m_devices.Add(1, 0, 20, 255);
    m_chart.m_RangeWords[2] = 1; // the minimum from a device word
    m_chart.m_RangeWords[3] = m_devices.Add(1, 0, 30, 255);
    m_chart.m_RangeWords[4] = 1; // the maximum from an address outside the devices counted
    // The first argument is 120 where the other addresses have 1, and that puts this address
    // outside the devices counted.
    m_chart.m_RangeWords[5] = m_devices.Add(120, 0, 40, 255);
    CTrendChartFileRecord record = Saved();
    CUsedTagSet used;
    record.CollectUsedTagRefs(used);
    // three channels, one frame address and the minimum's two words (real data); the unused frame
    // addresses and the maximum's device are not counted
    EXPECT_EQ(6u, used.GetCount());
}

TEST_F(TrendChartTest, TheDesignRowComesBackUnchanged)
{
    m_services.m_screenSizes[m_chart.m_OwnerKey] = POINT{800, 600};
    // Each of the 256 colour numbers gets its own three-digit text, such as "007" for 7, so a
    // colour written to the row can be found again by its text.
    for (int number = 0; number <= 255; ++number)
        m_services.m_colourTexts[number].Format("%03d", number);
    CTrendChartFileRecord record;
    CCsvFile csv;
    CsvRows::Write(m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvDesign(&m_chart, 0, out, 4)); }, csv);
    TrendChartRecord back;
    back.NameText() = m_chart.NameText();
    EXPECT_TRUE(record.ImportCsvDesign(&back, 0, csv, 4));
    // Errors are listed with their column and message number, because the result of the import
    // alone would not tell which field was refused.
    for (const CCsvFileError& error : csv.GetErrors())
        ADD_FAILURE() << "column " << error.m_Column << ": " << error.m_MessageId;
    EXPECT_EQ(m_chart.m_StartPoint, back.m_StartPoint);
    EXPECT_EQ(m_chart.m_EndPoint, back.m_EndPoint);
    EXPECT_EQ(m_chart.PartColour(), back.PartColour());
}

TEST_F(TrendChartTest, CrossReferencesCountTheOneWordChartMissingChannelsTheScreenAndTheGroup)
{
    // The chart sampling one word has no missing channels, as its channel addresses are not used.
    // The chart wider than its screen has every channel set, so it adds to the outside count
    // alone.
    const struct
    {
        const char* name;
        uint32_t mode;
        bool thirdChannel;
        uint32_t screenWidth;
        uint32_t oneWordCharts, missing, outside;
    } cases[] = {
        {"channels read, one unset", 1, false, 800, 0, 1, 0},
        {"every channel set", 1, true, 800, 0, 0, 0},
        {"one sampled word", 2, false, 800, 1, 0, 0},
        {"wider than its screen", 1, true, 100, 0, 0, 1},
    };
    for (const auto& c : cases)
    {
        m_chart.m_ChartKind = c.mode;
        m_chart.m_ReferenceHandle = m_devices.Add(1, 0, 900, 255);
        // A handle of zero means that no address is set, which is what the check counts as missing
        // when the channels are read.
        m_chart.m_field5 = {1, 0, m_devices.Add(1, 0, 10, 255), m_devices.Add(1, 0, 11, 255),
                            c.thirdChannel ? m_devices.Add(1, 0, 12, 255) : 0};
        CTrendChartFileRecord record = Saved();
        // The chart is 100 wide and starts at 10, so it reaches to 110. That fits a screen 800
        // wide and passes the edge of one 100 wide.
        record.m_Anchor = {10, 20};
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = c.screenWidth;
        registry.m_ScreenSummary.ScreenHeight() = 600;
        EXPECT_TRUE(record.AddCrossReferences(0, registry)) << c.name;
        EXPECT_EQ(c.oneWordCharts, registry.m_ScreenSummary.TrendChartCount()) << c.name;
        EXPECT_EQ(c.missing, registry.m_ScreenSummary.AddressProblemCount()) << c.name;
        EXPECT_EQ(c.outside, registry.m_ScreenSummary.OutsideCount()) << c.name;
        if (c.missing != 0)
        {
            EXPECT_EQ(CString("Tr01"), registry.m_ScreenSummary.FirstProblemName()) << c.name;
        }
        EXPECT_EQ(1u, registry.SecurityUses().size()) << c.name << ": the chart's group 2";
    }
}

// The cursor's three addresses and their switches: the range block's bit 1 is the cursor's (its page
// belongs to the sheet) and gates its address, bits 0 and 1 of the frame's address flags are the two pen
// blocks' and gate theirs; the check counts each gated address that names no device as missing.
TEST_F(TrendChartTest, TheCursorAndEachPenBlockHaveTheirOwnSwitchInTheFileAndTheCheck)
{
    // In the first case both blocks are switched on and stored as 0x03, yet nothing is missing,
    // because without the cursor their addresses are not checked. Each later case counts one for
    // the cursor and one for each block that is on.
    const struct
    {
        const char* name;
        uint32_t cursor, block1, block2;
        uint8_t rangeBit, frameFlags;
        uint32_t missing;
    } cases[] = {
        {"no cursor, both blocks switched on", 0, 1, 1, 0x00, 0x03, 0},
        {"the cursor alone", 1, 0, 0, 0x02, 0x00, 1},
        {"the cursor and the first block", 1, 1, 0, 0x02, 0x01, 2},
        {"the cursor and the second block", 1, 0, 1, 0x02, 0x02, 2},
        {"the cursor and both blocks", 1, 1, 1, 0x02, 0x03, 3},
    };
    for (const auto& c : cases)
    {
        // With the channel switch at zero the empty channel addresses are not checked, so the
        // missing count comes from the cursor and the pen blocks alone.
        m_chart.m_field5 = {};
        m_chart.DateTimeCursorPageShown() = c.cursor;
        m_chart.m_PenBlockAddress1Used = c.block1;
        m_chart.PenBlockAddress2Used() = c.block2;
        m_chart.m_field12 = {}; // no cursor address names a device
        CTrendChartFileRecord record = Saved();
        // The flag bytes hold other bits too, so these checks mask out the ones that belong to the
        // cursor and the two blocks.
        EXPECT_EQ(c.rangeBit, record.m_Range.m_Flags & 0x02) << c.name;
        EXPECT_EQ(c.frameFlags, record.m_Frame.m_Bytes[25] & 0x03) << c.name;
        // The cursor switch is stored twice, in the range block's flags and in the alarm block,
        // and the two must agree.
        EXPECT_EQ(c.cursor, record.m_Alarm.m_SecondSwitch) << c.name;
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 800;
        registry.m_ScreenSummary.ScreenHeight() = 600;
        EXPECT_TRUE(record.AddCrossReferences(0, registry)) << c.name;
        EXPECT_EQ(c.missing, registry.m_ScreenSummary.AddressProblemCount()) << c.name;

        TrendChartRecord back = Reloaded(record);
        EXPECT_EQ(c.cursor, back.DateTimeCursorPageShown()) << c.name;
        EXPECT_EQ(c.block1, back.m_PenBlockAddress1Used) << c.name;
        EXPECT_EQ(c.block2, back.PenBlockAddress2Used()) << c.name;
    }
}

// The general row by the chart's mode and channel-address switch, which the row itself does not hold.
TEST_F(TrendChartTest, TheGeneralRowCarriesTheSourceOrTheChannelAddressesAndRefusesAnUnknownOne)
{
    // An empty "present" text is found in any row, so the case with unread channels tests just
    // that T20085 is absent.
    const struct
    {
        const char* name;
        uint32_t mode;
        uint32_t channelSwitch;
        const char* present;
        const char* absent;
    } cases[] = {
        {"channels read", 1, 1, "T20092,D12", "D900"},
        {"channels unread", 1, 0, "", "T20085"},
        {"one sampled word", 2, 1, "D900", "T20085"},
    };
    m_chart.m_ReferenceHandle = m_devices.Add(1, 0, 900, 255, "D900");
    m_chart.m_field5 = {0, 1, m_devices.Add(1, 0, 10, 255, "D10"), m_devices.Add(1, 0, 11, 255, "D11"),
                        m_devices.Add(1, 0, 12, 255, "D12")};
    for (const auto& c : cases)
    {
        m_chart.m_ChartKind = c.mode;
        m_chart.m_field5[0] = c.channelSwitch;
        CTrendChartFileRecord record;
        CCsvFile csv;
        CsvRows::Write(m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvGeneral(&m_chart, 0, out, 5)); }, csv);
        // The row's text is read from the file itself, so the fields are checked as written and
        // not as the import understands them.
        const std::string row = TempFolder::Read(m_folder.File("row.csv"));
        EXPECT_NE(std::string::npos, row.find(c.present)) << c.name << ": " << row;
        EXPECT_EQ(std::string::npos, row.find(c.absent)) << c.name << ": " << row;
        TrendChartRecord back;
        back.NameText() = m_chart.NameText();
        back.m_ChartKind = c.mode;
        back.m_field5[0] = c.channelSwitch;
        back.LogSourceFlag() = m_chart.LogSourceFlag(); // the row has no log source flag: it stays
        EXPECT_TRUE(record.ImportCsvGeneral(&back, 0, csv, 5)) << c.name;
        for (const CCsvFileError& error : csv.GetErrors())
            ADD_FAILURE() << c.name << ": column " << error.m_Column << ": " << error.m_MessageId;
        if (c.mode == 2)
        {
            EXPECT_EQ(m_chart.m_ReferenceHandle, back.m_ReferenceHandle) << c.name;
        }
        else if (c.channelSwitch == 1)
        {
            // The whole array is compared, with its two switch words, so the target needed its
            // switch and log source flag set before the import.
            EXPECT_EQ(m_chart.m_field5, back.m_field5) << c.name;
        }
    }

    // The loop ends in mode 2, which writes the source word, so the chart is put back to mode 1 to
    // give a row with channel addresses.
    m_chart.m_ChartKind = 1;
    m_chart.m_field5[0] = 1;
    CTrendChartFileRecord record;
    CCsvFile csv;
    CsvRows::Write(m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvGeneral(&m_chart, 0, out, 5)); }, csv);
    std::string row = TempFolder::Read(m_folder.File("row.csv"));
    // The device double has no address with the text "X11", so the second channel is refused after
    // a valid first one.
    row.replace(row.find("D11"), 3, "X11");
    while (!row.empty() && (row.back() == '\r' || row.back() == '\n'))
        row.pop_back();
    CCsvFile damaged;
    CsvRows::Load(m_folder, row, damaged);
    TrendChartRecord back;
    back.NameText() = m_chart.NameText();
    back.m_ChartKind = 1;
    back.m_field5 = {1, 0, 0, 0};
    EXPECT_FALSE(record.ImportCsvGeneral(&back, 0, damaged, 5));
    EXPECT_FALSE(damaged.GetErrors().empty());
    // The valid D10 ahead of the refused field must not have been taken over either. The extra
    // parentheses keep the commas between the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array<uint32_t, 5>{1, 0, 0, 0, 0}), back.m_field5) << "a refused row changes nothing";
}

// The editor's alarm, scale and frame words as the record converts them.
struct AlarmWords
{
    // The first two switches are the lower and the upper limit, the third selects addresses
    // instead of constants for both, and the next two belong to the data over settings.
    uint32_t switch1, switch2, fromAddresses, further1, further2, option;
};

void SetAlarms(TrendChartRecord& chart, const AlarmWords& words)
{
    // the Data over page's words
    chart.LowerLimitOn() = words.switch1;
    chart.UpperLimitOn() = words.switch2;
    chart.LimitSource() = words.fromAddresses;
    chart.DataOverOption() = words.further1;
    chart.DataOverAddressOn() = words.further2;
    // This word is set by its index in the base record; the alarm block stores it as its own
    // option byte, apart from the flags.
    chart.DataPartsRecord::m_field2[10] = words.option;
}

TEST_F(TrendChartTest, TheAlarmsAreStoredSecondFirstAsNumbersOrAddressesAndComeBack)
{
    const uint32_t low = m_devices.Add(1, 0, 400, 255);
    const uint32_t high = m_devices.Add(1, 0, 401, 255);
    const uint32_t source = m_devices.Add(1, 0, 402, 255);
    // The flag bits are 0x01 for the lower limit, 0x02 for the upper, 0x04 for addresses, 0x08 for
    // the data over option and 0x10 for its address switch. Both limits with the option give 1 + 2
    // + 8 = 0x0B, and the upper limit with the address switch gives 2 + 16 = 0x12.
    const struct
    {
        const char* name;
        AlarmWords words;
        uint8_t flags;
        TrendValueItem alarm2, alarm1;
    } cases[] = {
        {"both constant", {1, 1, 0, 1, 0, 1}, 0x0B, TrendValueItems::FromValue(80.5, 6), TrendValueItems::FromValue(-1.5, 6)},
        {"second only", {0, 1, 0, 0, 1, 0}, 0x12, TrendValueItems::FromValue(80.5, 6), TrendValueItem{}},
        {"from addresses", {1, 1, 1, 0, 0, 0}, 0x07, TrendValueItems::FromAddress({1, 0, 255, 0, 401}),
         TrendValueItems::FromAddress({1, 0, 255, 0, 400})},
    };
    for (const auto& c : cases)
    {
        SetAlarms(m_chart, c.words);
        // Constants and handles are both set in each case, so the stored items show which of them
        // the source switch picked.
        m_chart.SetLowerLimitConstant(-1.5);
        m_chart.SetUpperLimitConstant(80.5);
        m_chart.LowerLimitHandle() = low;
        m_chart.UpperLimitHandle() = high;
        m_chart.DataOverAddress() = source;
        m_chart.DateTimeCursorPageShown() = 1; // the cursor's switch, kept beside the alarms too
        CTrendChartFileRecord record = Saved();
        EXPECT_EQ(c.flags, record.m_Alarm.m_Flags) << c.name;
        EXPECT_EQ(c.words.option, record.m_Alarm.m_Option) << c.name;
        EXPECT_EQ(1, record.m_Alarm.m_SecondSwitch) << c.name;
        EXPECT_EQ(0x02, record.m_Range.m_Flags & 0x02) << c.name;
        EXPECT_EQ(c.alarm2, record.m_Alarm.m_Alarm2) << c.name;
        EXPECT_EQ(c.alarm1, record.m_Alarm.m_Alarm1) << c.name;
        // The data over address is stored in all cases, also when its own switch is off.
        EXPECT_EQ(402u, record.m_AlarmAddress.m_AddressNumber) << c.name;

        TrendChartRecord back = Reloaded(record);
        EXPECT_EQ(c.words.switch1, back.LowerLimitOn()) << c.name;
        EXPECT_EQ(c.words.switch2, back.UpperLimitOn()) << c.name;
        EXPECT_EQ(c.words.fromAddresses, back.LimitSource()) << c.name;
        EXPECT_EQ(c.words.further1, back.DataOverOption()) << c.name;
        EXPECT_EQ(c.words.further2, back.DataOverAddressOn()) << c.name;
        EXPECT_EQ(c.words.option, back.DataPartsRecord::m_field2[10]) << c.name;
        EXPECT_EQ(1u, back.DateTimeCursorPageShown()) << c.name;
        EXPECT_EQ(source, back.DataOverAddress()) << c.name;
        if (c.words.fromAddresses == 1)
        {
            EXPECT_EQ(low, back.LowerLimitHandle()) << c.name;
            EXPECT_EQ(high, back.UpperLimitHandle()) << c.name;
        }
        else
        {
            EXPECT_EQ(80.5, back.UpperLimitConstant()) << c.name;
            // A lower limit that is switched off is stored as an empty item, so its constant comes
            // back as 0.0 and not as -1.5.
            EXPECT_EQ(c.words.switch1 == 1 ? -1.5 : 0.0, back.LowerLimitConstant()) << c.name;
        }
    }
}

TEST_F(TrendChartTest, TheScaleGroupsStoreTheirSwitchesRangeTextsAndLabelsAndComeBack)
{
    // The font number is stored as a type and turned back on load, so the two maps must be
    // inverse: font 3 to type 1 and back, font 4 to type 2 and back.
    m_services.m_typeOfFont = {{3, 1}, {4, 2}};
    m_services.m_fontOfType = {{1, 3}, {2, 4}};
    for (int group = 0; group < 2; ++group)
    {
        // The two groups differ in axis flag, tick kind, division count, font, text and message
        // number, so a record that mixed them up would not match.
        DataLimitBlock& scale = group == 0 ? m_chart.m_LimitA : m_chart.m_LimitB;
        scale.ShownFlag() = 1;
        scale.AxisFlag() = static_cast<uint32_t>(group);
        scale.TickFlag() = 1;
        scale.TickKind() = group == 0 ? 1 : 2; // the second group draws its alarm lines
        scale.m_MajorDivisionCount = static_cast<uint16_t>(5 + group);
        scale.m_MinorDivisionCount = 2;
        scale.AxisColour() = 3 * 0x010101u;
        scale.TickSize() = 4;
        scale.TickColour() = 6 * 0x010101u;
        scale.LabelFlag() = 1;
        scale.LabelFontIndex() = static_cast<uint32_t>(3 + group);
        scale.LabelText() = group == 0 ? "Level" : "Time axis";
        scale.LabelColour() = 8 * 0x010101u;
        scale.LabelMessageNumber() = static_cast<uint32_t>(40 + group);
    }
    CTrendChartFileRecord record = Saved();
    const auto& first = record.m_ScaleGroups[0];
    const auto& second = record.m_ScaleGroups[1];
    // The text is counted with its terminator and padded to a multiple of four: "Level" takes 8
    // bytes and "Time axis" 12, each on top of 80.
    EXPECT_EQ(80 + 8, first.m_Scale.m_GroupLength);
    EXPECT_EQ(80 + 12, second.m_Scale.m_GroupLength);
    // 0x15 is 0x01 + 0x04 + 0x10. The second group adds 0x02 and 0x08, and the axis flag and the
    // tick kind are the two settings in which its switches differ.
    EXPECT_EQ(0x15, first.m_Scale.m_Flags);
    EXPECT_EQ(0x1F, second.m_Scale.m_Flags) << "the fourth switch is stored inverted";
    EXPECT_EQ(5, first.m_Scale.m_Setting1);
    EXPECT_EQ(3, first.m_Scale.m_Colour);
    EXPECT_EQ(5, first.m_Scale.m_Code) << "grid code 4 is stored as 5";
    EXPECT_EQ(6, first.m_Scale.m_SecondColour);
    EXPECT_EQ(TrendValueItems::FromValue(100.5, 6), first.m_Scale.m_Maximum) << "the chart's range, by data type";
    EXPECT_EQ(TrendValueItems::FromValue(-2.0, 6), second.m_Scale.m_Minimum);
    ExpectedBytes label;
    // The label block opens with its length as a 16-bit number, 28 fixed bytes and the padded text
    // of 12, followed by a switch byte.
    label.U16(28 + 12).U8(1);
    EXPECT_EQ(label.Bytes(), std::string(reinterpret_cast<const char*>(second.m_Label.m_Bytes.data()), 3));
    EXPECT_EQ(8, second.m_Label.m_Bytes[12]);
    EXPECT_EQ(2, second.m_Label.m_Bytes[16]) << "the font manager's type of font 4";
    EXPECT_EQ(1, second.m_Label.m_Bytes[22]);
    EXPECT_EQ(41, second.m_Label.m_Bytes[26]);
    EXPECT_EQ("Time axis", std::string(second.m_Text));

    TrendChartRecord back = Reloaded(record);
    for (int group = 0; group < 2; ++group)
    {
        DataLimitBlock& expected = group == 0 ? m_chart.m_LimitA : m_chart.m_LimitB;
        DataLimitBlock& read = group == 0 ? back.m_LimitA : back.m_LimitB;
        EXPECT_EQ(expected.ShownFlag(), read.ShownFlag()) << group;
        EXPECT_EQ(expected.AxisFlag(), read.AxisFlag()) << group;
        EXPECT_EQ(expected.TickKind(), read.TickKind()) << group;
        EXPECT_EQ(expected.m_MajorDivisionCount, read.m_MajorDivisionCount) << group;
        EXPECT_EQ(expected.m_MinorDivisionCount, read.m_MinorDivisionCount) << group;
        EXPECT_EQ(expected.AxisColour(), read.AxisColour()) << group;
        EXPECT_EQ(expected.TickSize(), read.TickSize()) << group;
        EXPECT_EQ(expected.TickColour(), read.TickColour()) << group;
        EXPECT_EQ(expected.LabelFontIndex(), read.LabelFontIndex()) << group;
        EXPECT_EQ(std::string(expected.LabelText()), std::string(read.LabelText())) << group;
        EXPECT_EQ(expected.LabelColour(), read.LabelColour()) << group;
        EXPECT_EQ(expected.LabelMessageNumber(), read.LabelMessageNumber()) << group;
    }

    // The text source belongs to the whole chart. With it set, the first group shrinks from 88
    // bytes to 80, its text is empty and label byte 24 becomes 1.
    m_chart.PartsRecord::m_TextSource = 1; // registered texts: no text is stored
    CTrendChartFileRecord registered = Saved();
    EXPECT_EQ(80, registered.m_ScaleGroups[0].m_Scale.m_GroupLength);
    EXPECT_EQ("", std::string(registered.m_ScaleGroups[0].m_Text));
    EXPECT_EQ(1, registered.m_ScaleGroups[0].m_Label.m_Bytes[24]);
    EXPECT_EQ(1u, Reloaded(registered).PartsRecord::m_TextSource);
}

TEST_F(TrendChartTest, TheFrameAndItsFontTakeTheFontRuleCodesAndPatternBits)
{
    // A panel font is stored by width and height, a scalable one by its size in the second byte
    // with the first left at 0. While converting, the stored values are adjusted: width 0 becomes
    // 1, height 5 becomes 8 and size 100 becomes 128.
    const struct
    {
        const char* name;
        uint8_t fontKind;
        uint32_t scaleMode;
        uint32_t width, height;
        uint8_t size;
        std::array<uint8_t, 2> stored; // width and height bytes
        uint32_t style, pattern, code;
        uint8_t switches, codeByte;
    } cases[] = {
        {"panel font", 1, 1, 2, 3, 8, {2, 3}, 1, 0, 1, 0x04, 0},
        {"panel font while converting", 1, 2, 0, 5, 8, {1, 8}, 2, 2, 0, 0x0C, 2},
        {"scalable font", 34, 1, 2, 3, 24, {0, 24}, 2, 4, 3, 0x14, 3},
        {"scalable font while converting", 66, 2, 2, 3, 100, {0, 128}, 0, 3, 1, 0x00, 1},
    };
    for (const auto& c : cases)
    {
        m_services.m_conversionScaleMode = c.scaleMode;
        m_chart.m_FontKind = c.fontKind;
        m_chart.m_field8 = {0, 0, 2, c.width, c.height};
        m_chart.m_FontSize = c.size;
        m_chart.m_field10 = {c.style, c.pattern, 1, 0, c.code};
        m_chart.m_field11 = {5, 3};
        m_chart.m_field6 = {1, 0};
        m_chart.m_PenBlockAddress1Used = 0;
        m_chart.PenBlockAddress2Used() = 1;
        CTrendChartFileRecord record = Saved();
        // The mode matters for the save above. It goes back to 1 here, so the reload below does
        // not run as a conversion.
        m_services.m_conversionScaleMode = 1;
        const auto& frame = record.m_Frame.m_Bytes;
        EXPECT_EQ(56, record.m_Frame.m_Length);
        // Bit 0x01 is set in all cases. A style other than 0 adds 0x04 and the pattern's bits:
        // pattern 2 gives 0x04 + 0x08 = 0x0C and pattern 4 gives 0x04 + 0x10 = 0x14. Style 0 adds
        // nothing, even with pattern 3.
        EXPECT_EQ(0x01 | c.switches, frame[1]) << c.name;
        EXPECT_EQ(c.codeByte, frame[2]) << c.name;
        EXPECT_EQ(1, frame[3]) << c.name;
        EXPECT_EQ(c.fontKind, frame[14]) << c.name;
        EXPECT_EQ(1, frame[15]) << "font option 2";
        EXPECT_EQ(c.stored[0], frame[16]) << c.name;
        EXPECT_EQ(c.stored[1], frame[17]) << c.name;
        EXPECT_EQ(6, frame[22]) << "display code 5 is stored as 6";
        EXPECT_EQ(3, frame[23]);
        EXPECT_EQ(0x02, frame[25]);
        // The frame and the scales share one font, so their font blocks must be the same byte for
        // byte.
        EXPECT_EQ(record.m_FrameFont.m_Bytes, record.m_ScaleFont.m_Bytes) << c.name;
        EXPECT_EQ(c.fontKind, record.m_FrameFont.m_Bytes[8]) << c.name;
        EXPECT_EQ(c.stored[1], record.m_FrameFont.m_Bytes[11]) << c.name;

        TrendChartRecord back = Reloaded(record);
        EXPECT_EQ(c.fontKind, back.m_FontKind) << c.name;
        EXPECT_EQ(2u, back.m_field8[2]) << c.name;
        // The comparison is with the stored bytes, not with the chart's first values, since a
        // converted font comes back in its adjusted size.
        if (c.fontKind == 1)
        {
            EXPECT_EQ(c.stored[0], back.m_field8[3]) << c.name;
            EXPECT_EQ(c.stored[1], back.m_field8[4]) << c.name;
        }
        else
        {
            EXPECT_EQ(c.stored[1], back.m_FontSize) << c.name;
        }
        EXPECT_EQ(c.style, back.m_field10[0]) << c.name;
        // Style 0 stores no pattern bits, so its pattern cannot come back; the code is compared
        // for style 2 alone.
        if (c.style != 0)
        {
            EXPECT_EQ(c.pattern, back.m_field10[1]) << c.name;
        }
        if (c.style == 2)
        {
            EXPECT_EQ(c.code, back.m_field10[4]) << c.name;
        }
        EXPECT_EQ(1u, back.m_field10[2]) << c.name;
        EXPECT_EQ((std::array<uint32_t, 2>{5, 3}), back.m_field11) << c.name;
        EXPECT_EQ((std::array<uint32_t, 2>{1, 0}), back.m_field6) << c.name;
        EXPECT_EQ(1u, back.PenBlockAddress2Used()) << c.name;
    }
}

TEST_F(TrendChartTest, AStoredDisplayCodeOutsideTheTableComesBackAsTheLast)
{
    CTrendChartFileRecord record = Saved();
    // The byte is set in the record itself, so the conversion meets a code that a save from the
    // editor record did not produce.
    record.m_Frame.m_Bytes[22] = 9;
    TrendChartRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(5u, back.m_field11[0]);
    // The conversion also corrects the record's own byte to 6, the stored form of display code 5,
    // so storing this record again would not write the 9.
    EXPECT_EQ(6, record.m_Frame.m_Bytes[22]);
}

TEST_F(TrendChartTest, TheTextsRowCarriesEachShownScaleTextAndRefusesWhatItCannotTake)
{
    for (int number = 1; number <= 9; ++number)
        m_services.m_colourTexts[number] = CString("00") + CString(static_cast<char>('0' + number));
    // The label's font 2 and type 1 map to each other in both directions, because the export and
    // the import each need one of them.
    m_services.m_typeOfFont[2] = 1;
    m_services.m_fontOfType[1] = 2;
    m_chart.m_LimitA.LabelFlag() = 1;
    m_chart.m_LimitA.LabelFontIndex() = 2;
    m_chart.m_LimitA.LabelText() = "Level";
    m_chart.m_LimitA.LabelColour() = 4 * 0x010101u;
    m_chart.m_LimitA.LabelMessageNumber() = 12;
    m_chart.m_LimitB.LabelFlag() = 0; // shows no text: the row holds nothing of it
    CTrendChartFileRecord record;
    // Both text sources go through the same row: own texts carry the text and its font, registered
    // ones the message number.
    for (uint32_t registered : {0u, 1u})
    {
        m_chart.PartsRecord::m_TextSource = registered;
        CCsvFile csv;
        CsvRows::Write(m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvTexts(&m_chart, 0, out, 3)); }, csv);
        const std::string row = TempFolder::Read(m_folder.File("row.csv"));
        EXPECT_EQ(registered == 0, row.find("Level") != std::string::npos) << row;
        EXPECT_EQ(std::string::npos, row.find("T20232")) << row;
        TrendChartRecord back;
        back.NameText() = m_chart.NameText();
        // The target's label switch is set beforehand, since the row carries a text just for a
        // scale that shows one.
        back.m_LimitA.LabelFlag() = 1;
        EXPECT_TRUE(record.ImportCsvTexts(&back, 0, csv, 3)) << row;
        for (const CCsvFileError& error : csv.GetErrors())
            ADD_FAILURE() << row << ": column " << error.m_Column << ": " << error.m_MessageId;
        EXPECT_EQ(registered, back.PartsRecord::m_TextSource);
        EXPECT_EQ(m_chart.m_LimitA.LabelColour(), back.m_LimitA.LabelColour()) << row;
        if (registered == 1)
        {
            EXPECT_EQ(12u, back.m_LimitA.LabelMessageNumber()) << row;
        }
        else
        {
            EXPECT_EQ("Level", std::string(back.m_LimitA.LabelText())) << row;
            EXPECT_EQ(2u, back.m_LimitA.LabelFontIndex()) << row;
        }
    }

    // The loop ends with registered texts, so the source goes back to own texts to give a row that
    // has a font and a text to damage.
    m_chart.PartsRecord::m_TextSource = 0;
    const std::string good = [&]
    {
        CCsvFile csv;
        CsvRows::Write(m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvTexts(&m_chart, 0, out, 3)); }, csv);
        const std::string row = TempFolder::Read(m_folder.File("row.csv"));
        // The last two characters are the line ending, which is cut so that changed rows are
        // passed on as bare fields.
        return row.substr(0, row.size() - 2);
    }();
    // The font is the field right after T20231. It runs from behind the next comma to the comma
    // that follows, so just this field is replaced.
    const size_t font = good.find(",", good.find("T20231")) + 1;
    std::string unknownFont = good;
    unknownFont.replace(font, good.find(",", font) - font, "nofont");
    // This row claims registered texts but still has the fields of an own text, and that
    // contradiction is refused with a message of its own.
    std::string registeredWithFont = good;
    registeredWithFont.replace(registeredWithFont.find(std::string(GetTwoStateText(0))),
                               std::string(GetTwoStateText(0)).size(), std::string(GetTwoStateText(1)));
    const struct
    {
        std::string row;
        int32_t error;
    } refused[] = {{unknownFont, 25022}, {registeredWithFont, 25017}};
    for (const auto& c : refused)
    {
        TrendChartRecord back;
        back.NameText() = m_chart.NameText();
        back.m_LimitA.LabelFlag() = 1;
        back.m_LimitA.LabelText() = "kept";
        CCsvFile csv;
        CsvRows::Load(m_folder, c.row, csv);
        EXPECT_FALSE(record.ImportCsvTexts(&back, 0, csv, 3)) << c.row;
        ASSERT_EQ(1u, csv.GetErrors().size()) << c.row;
        EXPECT_EQ(c.error, csv.GetErrors()[0].m_MessageId) << c.row;
        // The text set before the import must still be there, so a refused row leaves the label as
        // it was.
        EXPECT_EQ("kept", std::string(back.m_LimitA.LabelText())) << c.row;
    }
}

// The three control addresses follow the switch and the log source flag; the flag is no address and
// the file does not hold it, so a load over the chart keeps it.
TEST_F(TrendChartTest, TheControlAddressesComeBackInTheirOwnWordsAndTheLogSourceFlagStays)
{
    m_chart.ControlAddressesEnabled() = 1;
    m_chart.LogSourceFlag() = 1;
    const uint32_t addresses[3] = {m_devices.Add(1, 0, 30, 255), m_devices.Add(1, 0, 31, 255), m_devices.Add(1, 0, 32, 255)};
    for (int n = 0; n < 3; ++n)
        m_chart.ControlAddress(n) = addresses[n];
    CTrendChartFileRecord record = Saved();
    for (size_t n = 0; n < 3; ++n)
        EXPECT_EQ(30u + n, record.m_ChannelAddresses[n].m_AddressNumber) << n;
    TrendChartRecord back = Reloaded(record);
    EXPECT_EQ(1u, back.ControlAddressesEnabled());
    // The new chart starts with the flag at 0 and the load leaves it so, although the saved chart
    // had it at 1.
    EXPECT_EQ(0u, back.LogSourceFlag());
    // The address numbers are compared through the double's list, so the check does not depend on
    // which handles the load hands out.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(30u + static_cast<uint32_t>(n), m_devices.m_addresses[back.ControlAddress(n) - 1].m_AddressNumber) << n;
    // The copy keeps the log source flag at 1 while its addresses are cleared. Any address found
    // afterwards was therefore written by the conversion, and the flag shows what the conversion
    // left alone.
    TrendChartRecord over(m_chart);
    for (int n = 0; n < 3; ++n)
        over.ControlAddress(n) = 0;
    record.ToEditorObject(over);
    EXPECT_EQ(1u, over.LogSourceFlag());
    for (int n = 0; n < 3; ++n)
        EXPECT_NE(0u, over.ControlAddress(n)) << n;
}
} // namespace TrendChartRecordTests
