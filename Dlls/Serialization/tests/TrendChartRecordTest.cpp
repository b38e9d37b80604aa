// The trend chart record: its blocks against the layout table, the range items as numbers by data type
// or as addresses, the data types in the shared codes, a channel bit of the second word restored on
// load, the one-word chart's single channel, counts beyond the tables refused on save and on load,
// the library form and the used addresses.
#include "Records/CTrendChartFileRecord.h"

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
#include "Records/RecordCodes.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/TrendValueItems.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace
{
// Takes a chart from the editor's record through the file record to bytes or a CSV row and back,
// comparing at each stage. The fixture holds one prepared chart that the tests alter, the service
// doubles that resolve addresses and designs, and helpers for saving and reloading. Handles from
// the device double stand for addresses, with 0 meaning none. Layout tests find their place in the
// bytes by counting back from the end of the record.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The editor record's words as the screen-object library reads them.
double Minimum(const TrendChartRecord& chart)
{
    // The editor record keeps this double spread over integer words; memcpy reads it without
    // breaking the aliasing rules.
    double value = 0.0;
    std::memcpy(&value, chart.m_field3.data(), sizeof value);
    return value;
}
void SetMinimum(TrendChartRecord& chart, double value) { std::memcpy(chart.m_field3.data(), &value, sizeof value); }
// Returns a reference so that tests can read and assign it. The qualification is needed because
// the chart's own m_field1, the mode, hides the base's field of the same name.
uint32_t& DataType(TrendChartRecord& chart) { return chart.DataPartsRecord::m_field1[1]; }

// The colour number is repeated in the three colour bytes, so 9 becomes 0x090909 and is expected
// as the single byte 9 in the file. It must stay within 0 to 255.
TrendPenEntry Pen(uint32_t number, uint32_t colour, uint32_t style, uint32_t width, uint32_t word)
{
    TrendPenEntry pen;
    pen.m_field1 = {number, colour * 0x010101u, style, width, word};
    return pen;
}

// Returns the cause of the archive exception, or -1 when the load succeeds. The screen kind has to
// be set before loading because the library form holds eight bytes more.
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
        const int cause = error->m_cause;
        error->Delete();
        return cause;
    }
    return -1;
}

class TrendChartTest : public ::testing::Test
{
protected:
    // The end point is inclusive: 10 to 109 is 100 wide and 20 to 59 is 40 high. The three pens
    // get different numbers, colours and words, so a mix-up of channels shows. Channel addresses
    // are left to the tests that need them.
    TrendChartTest()
    {
        m_chart.m_ObjectName = "Tr01";
        m_chart.m_StartPoint = CPoint(10, 20);
        m_chart.m_EndPoint = CPoint(109, 59);
        m_chart.m_field1 = 1; // the chart mode
        DataType(m_chart) = 6;
        m_chart.PartColour() = 7 * 0x010101u; // the frame colour
        m_chart.m_field2 = 100.5;
        SetMinimum(m_chart, -2.0);
        m_chart.FirstSecurityNumber() = 2;
        for (uint32_t n = 0; n < 3; ++n)
            m_chart.m_Pens.Add(Pen(5 + n, 9 + n, 2, 3, 700 + n));
    }

    // The screen kind goes in first, since the conversion already works out offsets that depend on
    // it. A chart with too many channels throws from here, before any bytes are written.
    CTrendChartFileRecord Saved(int screenKind = 0)
    {
        CTrendChartFileRecord record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_chart);
        return record;
    }

    // Checks on the way that the announced size equals the bytes written and that storing the
    // loaded record gives the same bytes again. The result is a new editor record, so nothing in
    // it can be left over from the original chart.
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
        // Counts back from the end, because the parts before the kind block are not measured here.
        // The fixed part is 364 bytes; three channels add 24, and a library record adds 8. A
        // change to the stored layout after the kind block must be carried over to this sum.
        const size_t fromKind = 364 + CPartFileRecord::PaddedSize(record.m_ObjectName) +
                                CPartFileRecord::PaddedSize(record.m_ObjectComment) + 4 + 4 +
                                8 * record.m_Settings.m_ChannelCount +
                                4 * (record.m_Design.m_FirstCount + record.m_Design.m_SecondCount) +
                                (record.IsLibraryRecord() ? 8 : 0);
        return stored.size() - fromKind;
    }

    // Must stay ahead of the other doubles, which are built with its process.
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    TrendChartRecord m_chart;
    TempFolder m_folder;
};
} // namespace

TEST_F(TrendChartTest, AThreeChannelChartStoresItsBlocksInTheTablesOrder)
{
    // The first element switches the channel addresses on; the handles follow from index 1.
    m_chart.m_field5 = {1, m_devices.Add(1, 0, 100, 255), m_devices.Add(1, 0, 101, 255), m_devices.Add(1, 0, 102, 255)};
    CTrendChartFileRecord record = Saved();
    const std::string stored = Store(record);
    const size_t kindAt = KindBlockAt(record, stored);
    ExpectedBytes expected;
    // The length covers the block's 8 bytes, the padded name's 8 and the empty comment's 4,
    // together 20.
    expected.U8(8 + 8 + 4).U8(26).U16(0).U16(0).U16(10).PaddedText("Tr01").PaddedText("");
    // Both offsets count from the start of the kind block. The bytes expected before the design
    // size block add up to 144; that block takes 12 and its three items another 12, which gives
    // 168.
    expected.U32(144).U32(0).U32(168).U32(0); // to the design size block and to the alarm range block
    expected.U8(0).U8(0).U8(0).U8(0).U8(1).U8(3).U8(0x0D).U8(7);
    expected.U8(0).U8(0).U8(255).U8(0).U32(0);                         // no one-word source in mode 1
    expected.U16(40).U16(0).U32(0).U16(100).U16(0).U32(0);              // count B, count A
    expected.F32(100.5f).U32(0).F32(-2.0f).U32(0);                      // maximum, minimum
    // The graph area is relative to the chart and lies 4 inside its edges: right is 109 - 10 - 4 =
    // 95, bottom is 59 - 20 - 4 = 35.
    expected.I16(4).I16(4).I16(95).I16(35).U16(0).U8(1).U8(2);          // graph area, flags, group
    for (uint32_t number = 100; number <= 102; ++number)
        expected.U8(1).U8(0).U8(255).U8(0).U32(number);
    // Eight bytes per channel. Style and width go through the record's converters, so the
    // expectation follows the shared codes instead of repeating them.
    for (uint8_t n = 0; n < 3; ++n)
        expected.U8(static_cast<uint8_t>(5 + n)).U8(0).U16(static_cast<uint16_t>(700 + n)).U8(0).U8(static_cast<uint8_t>(9 + n)).U8(LineStyleToRecord(2)).U8(LineWidthToRecord(3));
    expected.U16(100).U16(40).U16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1);
    expected.U32(0x15000B01).U32(0x16000C02).U32(0); // the first list's items; the second list stays empty
    // Stops the test before a stored record that is too short is cut and compared.
    ASSERT_GE(stored.size(), kindAt + expected.Bytes().size());
    EXPECT_EQ(expected.Bytes(), stored.substr(kindAt, expected.Bytes().size()));
    EXPECT_EQ(stored.size(), record.GetRecordSize());

    // Screen kind 2 is the library form. Its eight extra bytes lie before the design size block,
    // which is why that offset moves by 8 as well.
    CTrendChartFileRecord library = Saved(2);
    EXPECT_EQ(record.GetRecordSize() + 8, library.GetRecordSize());
    EXPECT_EQ(record.m_Offsets.m_DesignSize + 8, library.m_Offsets.m_DesignSize) << "the library group counts";
    EXPECT_EQ(2u, library.m_LibraryGroup[0]);
    EXPECT_EQ(2u, Reloaded(library).FirstSecurityNumber());
}

TEST_F(TrendChartTest, RangeItemsAreNumbersByDataTypeOrAddressesAndComeBack)
{
    const uint32_t address = m_devices.Add(1, 0, 300, 255);
    // A small positive whole number survives in each data type of the table, so the minimum can be
    // checked in all the cases; the fixture's -2.0 would not fit the unsigned type.
    SetMinimum(m_chart, 2.0);
    // The integer items are little-endian: 100.9 loses its fraction and becomes 100, -3 becomes FD
    // FF FF FF, and 4000000000, which is 0xEE6B2800 and beyond a signed 32-bit number, becomes 00
    // 28 6B EE. The address item ends in 44, 1 because 300 is 1 * 256 + 44.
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
        m_chart.m_field2 = c.maximum;
        // m_field15 holds pairs of a source flag and an address handle; elements 4 and 5 belong to
        // the maximum.
        m_chart.m_field15[4] = c.fromAddress;
        m_chart.m_field15[5] = address;
        CTrendChartFileRecord record = Saved();
        EXPECT_EQ(c.stored, record.m_Range.m_Maximum) << c.name;
        TrendChartRecord back = Reloaded(record);
        EXPECT_EQ(c.fromAddress, back.m_field15[4]) << c.name;
        // With an address as its source the maximum has no number to bring back, so the handle is
        // compared instead.
        if (c.fromAddress == 1)
            EXPECT_EQ(address, back.m_field15[5]) << c.name;
        else
            EXPECT_DOUBLE_EQ(c.back, back.m_field2) << c.name;
        EXPECT_DOUBLE_EQ(2.0, Minimum(back)) << c.name;
    }
}

TEST_F(TrendChartTest, CountsAreSixteenBitNumbersOrAddressesByTheirSourceFlags)
{
    const uint32_t address = m_devices.Add(1, 0, 50, 255);
    // Count A stays the number 300. The 12 for count B is given up for the address, so it is not
    // expected back.
    m_chart.m_field4 = {300, 12};
    m_chart.m_field15[8] = 1; // count B from an address
    m_chart.m_field15[9] = address;
    CTrendChartFileRecord record = Saved();
    // The flag for count B stands alone, as the other sources are still numbers.
    EXPECT_EQ(0x10, record.m_Settings.m_SourceFlags);
    EXPECT_EQ(TrendValueItems::FromCount(300), record.m_Range.m_CountA);
    TrendChartRecord back = Reloaded(record);
    EXPECT_EQ(300, back.m_field4[0]);
    EXPECT_EQ(1u, back.m_field15[8]);
    EXPECT_EQ(address, back.m_field15[9]);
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
    // A code that is not in the table above. The target starts with type 5, so an import that fell
    // back to some default would be noticed.
    record.m_Settings.m_DataTypeBits = 0x04;
    TrendChartRecord back;
    DataType(back) = 5;
    record.ToEditorObject(back);
    EXPECT_EQ(5u, DataType(back));
}

TEST_F(TrendChartTest, AChannelBitOfTheSecondWordIsStoredLowAndRestoredOnLoad)
{
    // Bit 20 of the address pair lies in the second word and is stored as 20 - 16 = 4, the same
    // number as the first word's bit 4. The stored bit number alone cannot tell the two apart, so
    // the load has to use something else from the record to get 20 back.
    const uint32_t secondWordBit = m_devices.Add(3, 0, 0x21, 20);
    const uint32_t firstWordBit = m_devices.Add(3, 0, 0x20, 4);
    m_chart.m_field5 = {1, secondWordBit, firstWordBit, m_devices.Add(1, 0, 7, 255)};
    CTrendChartFileRecord record = Saved();
    EXPECT_EQ(4, record.m_ChannelAddresses[0].m_BitNumber);
    EXPECT_EQ(4, record.m_ChannelAddresses[1].m_BitNumber);
    TrendChartRecord back = Reloaded(record);
    EXPECT_EQ(secondWordBit, back.m_field5[1]);
    EXPECT_EQ(firstWordBit, back.m_field5[2]);
    // Handles start at 1, so a handle's entry in the double lies one index lower.
    EXPECT_EQ(20, m_devices.m_addresses[back.m_field5[1] - 1].m_BitNumber);
}

TEST_F(TrendChartTest, AOneWordChartStoresOneChannelAndItsSourceWordOverTwoWords)
{
    m_chart.m_field1 = 2;
    m_chart.m_ReferenceHandle = m_devices.Add(1, 0, 900, 255);
    m_chart.m_field5 = {1, m_devices.Add(1, 0, 1, 255), 0, 0};
    // With the fixture's three this makes 25 pens, more than the table holds. The save must still
    // succeed, because a one-word chart stores its first pen alone, the one numbered 5.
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
    EXPECT_EQ(2u, used.GetCount()) << "the source word and the one after it";
}

TEST_F(TrendChartTest, MoreChannelsOrDesignItemsThanTheTablesHoldFailTheSaveAndTheLoad)
{
    // Three pens and 18 more make 21, one above the limit of 20.
    for (int n = 0; n < 18; ++n)
        m_chart.m_Pens.Add(Pen(1, 1, 1, 1, 0));
    {
        // Has to exist before the save, which reports the refusal in a message box that would
        // otherwise wait for an answer.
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
    // Exactly 20 is still accepted and gives a good record to damage.
    m_chart.m_Pens.SetSize(20);
    CTrendChartFileRecord record = Saved();
    const std::string stored = Store(record);
    const size_t kindAt = KindBlockAt(record, stored);
    // Skips the kind block (8), the name (8), the comment (4), the offsets (16) and five bytes of
    // settings, which leads to byte 41. The ASSERT below proves the position before it is
    // overwritten.
    const size_t countAt = kindAt + 8 + 8 + 4 + 16 + 5;
    ASSERT_EQ(20, stored[countAt]);
    // The padding gives the extra channel bytes to read, so the load must fail on the count and
    // not on the end of the data.
    std::string damaged = stored + std::string(64, '\0');
    damaged[countAt] = 21;
    EXPECT_EQ(CArchiveException::badIndex, LoadFailure(damaged));
    // In the three-channel layout the design size block starts at 144. Taking out those channels'
    // 24 bytes and putting in 20 * 8 gives 280, and the count lies 10 further, at 290. The channel
    // addresses do not grow with the number of pens.
    const size_t designCountAt = kindAt + 144 - 24 + 8 * 20 + 10;
    ASSERT_EQ(2, stored[designCountAt]);
    // Starts again from the intact bytes, so the channel count is good once more. Nineteen further
    // items of 4 bytes need 76, more than the 64 added before.
    damaged = stored + std::string(128, '\0');
    damaged[designCountAt] = 21;
    EXPECT_EQ(CArchiveException::badIndex, LoadFailure(damaged));
    EXPECT_EQ(CArchiveException::endOfFile, LoadFailure(stored.substr(0, stored.size() - 1)));
}

TEST_F(TrendChartTest, UsedAddressesAreTheChannelsTheFrameAndTheRangeWordsFromDevices)
{
    // The addresses differ throughout the test, so the total does not depend on how repeated ones
    // are counted.
    m_chart.m_field5 = {1, m_devices.Add(1, 0, 10, 255), m_devices.Add(1, 0, 11, 255), m_devices.Add(1, 0, 12, 255)};
    m_chart.m_field12[0] = m_devices.Add(1, 0, 20, 255);
    m_chart.m_field15[2] = 1; // the minimum from a device word
    m_chart.m_field15[3] = m_devices.Add(1, 0, 30, 255);
    m_chart.m_field15[4] = 1; // the maximum from an address outside the devices counted
    m_chart.m_field15[5] = m_devices.Add(120, 0, 40, 255);
    CTrendChartFileRecord record = Saved();
    CUsedTagSet used;
    record.CollectUsedTagRefs(used);
    // three channels, one frame address and the minimum's two words (real data); the unused frame
    // addresses and the maximum's device are not counted
    EXPECT_EQ(6u, used.GetCount());
}

TEST_F(TrendChartTest, TheDesignRowComesBackUnchanged)
{
    // The chart's owner screen gets a size that the chart fits into.
    m_services.m_screenSizes[m_chart.m_OwnerKey] = POINT{800, 600};
    // Gives the 256 colour numbers different texts, so that a colour text in the row leads back to
    // one number.
    for (int number = 0; number <= 255; ++number)
        m_services.m_colourTexts[number].Format("%03d", number);
    CTrendChartFileRecord record;
    CCsvFile csv;
    CsvRows::Write(m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvDesign(&m_chart, 0, out, 4)); }, csv);
    // Receives the name alone; position, size and colour can come from nowhere but the row.
    TrendChartRecord back;
    back.m_ObjectName = m_chart.m_ObjectName;
    EXPECT_TRUE(record.ImportCsvDesign(&back, 0, csv, 4));
    // Names the column of each error, which the plain false of the import would not tell.
    for (const CCsvFileError& error : csv.GetErrors())
        ADD_FAILURE() << "column " << error.m_Column << ": " << error.m_MessageId;
    EXPECT_EQ(m_chart.m_StartPoint, back.m_StartPoint);
    EXPECT_EQ(m_chart.m_EndPoint, back.m_EndPoint);
    EXPECT_EQ(m_chart.PartColour(), back.PartColour());
}

TEST_F(TrendChartTest, CrossReferencesCountTheOneWordChartMissingChannelsTheScreenAndTheGroup)
{
    // An unset third channel counts as missing in mode 1 but not in mode 2, which reads no channel
    // addresses. In the last case the chart's right edge at 109 lies beyond a screen 100 wide.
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
        m_chart.m_field1 = c.mode;
        m_chart.m_ReferenceHandle = m_devices.Add(1, 0, 900, 255);
        m_chart.m_field5 = {1, m_devices.Add(1, 0, 10, 255), m_devices.Add(1, 0, 11, 255),
                            c.thirdChannel ? m_devices.Add(1, 0, 12, 255) : 0};
        CTrendChartFileRecord record = Saved();
        record.m_Anchor = {10, 20};
        // A new registry for each case, so the counts do not add up across the table.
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

// The general row by the chart's mode and channel-address switch, which the row itself does not hold.
TEST_F(TrendChartTest, TheGeneralRowCarriesTheSourceOrTheChannelAddressesAndRefusesAnUnknownOne)
{
    // The texts are looked for in the raw row. An empty text is found in any string, so the middle
    // case really tests what must be absent.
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
    // The last argument is the text that stands for the address in the row.
    m_chart.m_ReferenceHandle = m_devices.Add(1, 0, 900, 255, "D900");
    m_chart.m_field5 = {0, m_devices.Add(1, 0, 10, 255, "D10"), m_devices.Add(1, 0, 11, 255, "D11"),
                        m_devices.Add(1, 0, 12, 255, "D12")};
    for (const auto& c : cases)
    {
        m_chart.m_field1 = c.mode;
        m_chart.m_field5[0] = c.channelSwitch;
        CTrendChartFileRecord record;
        CCsvFile csv;
        CsvRows::Write(m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvGeneral(&m_chart, 0, out, 5)); }, csv);
        const std::string row = TempFolder::Read(m_folder.File("row.csv"));
        EXPECT_NE(std::string::npos, row.find(c.present)) << c.name << ": " << row;
        EXPECT_EQ(std::string::npos, row.find(c.absent)) << c.name << ": " << row;
        TrendChartRecord back;
        back.m_ObjectName = m_chart.m_ObjectName;
        // The import needs the mode and the switch to know which columns to expect, so the target
        // gets them beforehand.
        back.m_field1 = c.mode;
        back.m_field5[0] = c.channelSwitch;
        EXPECT_TRUE(record.ImportCsvGeneral(&back, 0, csv, 5)) << c.name;
        for (const CCsvFileError& error : csv.GetErrors())
            ADD_FAILURE() << c.name << ": column " << error.m_Column << ": " << error.m_MessageId;
        // Compares what the row carried; with the channels unread there is no address to compare.
        if (c.mode == 2)
        {
            EXPECT_EQ(m_chart.m_ReferenceHandle, back.m_ReferenceHandle) << c.name;
        }
        else if (c.channelSwitch == 1)
        {
            EXPECT_EQ(m_chart.m_field5, back.m_field5) << c.name;
        }
    }

    // The loop ended in mode 2, whose row holds no channel addresses to damage.
    m_chart.m_field1 = 1;
    m_chart.m_field5[0] = 1;
    CTrendChartFileRecord record;
    CCsvFile csv;
    CsvRows::Write(m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvGeneral(&m_chart, 0, out, 5)); }, csv);
    std::string row = TempFolder::Read(m_folder.File("row.csv"));
    // No address was added under the text X11, so the import cannot resolve it. The replacement
    // relies on D11 being in the row, as replace throws when the search finds nothing.
    row.replace(row.find("D11"), 3, "X11");
    // Drops the line end, so that the row's text alone is handed on.
    while (!row.empty() && (row.back() == '\r' || row.back() == '\n'))
        row.pop_back();
    CCsvFile damaged;
    CsvRows::Load(m_folder, row, damaged);
    TrendChartRecord back;
    back.m_ObjectName = m_chart.m_ObjectName;
    back.m_field1 = 1;
    back.m_field5 = {1, 0, 0, 0};
    EXPECT_FALSE(record.ImportCsvGeneral(&back, 0, damaged, 5));
    EXPECT_FALSE(damaged.GetErrors().empty());
    // D10 stands before the damaged text and is valid, yet its place must stay 0 too: the
    // addresses may be taken over only once the whole row has been accepted.
    EXPECT_EQ((std::array<uint32_t, 5>{1, 0, 0, 0, 0}), back.m_field5) << "a refused row changes nothing";
}
