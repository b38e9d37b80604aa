// The format-4.10 bar graph against bytes built from its layout tables: the command head and trigger
// block, the main block with the range from one source, the library block, the option bit address,
// the layout block and design lists, the bars, the two scale blocks and the scale text; loaded and
// stored back byte for byte and given back to the editor, and counts beyond their tables failing the
// load.
#include "Format410/Records/CBarGraphFileRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "PartRecordFills.h"
#include "ServiceDoubles.h"
#include "CsvRowRoundTrip410.h"

using namespace BarGraphEditorFields;

namespace CBarGraphFileRecord410Tests
{
using BarGraph = ser410::CBarGraphFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

class BarGraph410 : public ::testing::Test
{
protected:
    BarGraph410()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}};
        m_services.m_typeOfFont = {{4, 6}};
        m_services.m_fontOfType = {{6, 4}};
        partfills::BarGraph(m_bar, m_devices);
        ScaleOption(m_bar.m_LimitB) = 2;
    }

    BarGraph Loaded(const std::string& bytes, int32_t screenKind)
    {
        BarGraph loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        loaded.m_Anchor = {10, 20};
        return loaded;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    BarGraphRecord m_bar;
};

TEST_F(BarGraph410, StoresItsLayoutOnEachScreenKindAndLoadsBackByteForByte)
{
    for (int32_t screenKind : {0, 1, 2})
    {
        BarGraph record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_bar);
        const std::string expected = golden410::BarGraphGolden(screenKind == 2);
        EXPECT_EQ(expected, Store(record)) << screenKind;
        EXPECT_EQ(expected.size(), record.GetRecordSize()) << screenKind;
        EXPECT_EQ(0u, RangeFromAddresses(m_bar)); // the editor's range source is left as it was

        BarGraphRecord back;
        ScaleOption(back.m_LimitB) = 2;
        Loaded(expected, screenKind).ToEditorObject(back);
        EXPECT_EQ(516, back.m_TypeCode);
        EXPECT_EQ(m_bar.m_EndPoint, back.m_EndPoint);
        EXPECT_EQ(1u, Direction(back));
        EXPECT_EQ(3u, DataType(back));
        EXPECT_EQ(100.0, RangeConstant(back, kBase));
        EXPECT_EQ(0.0, RangeConstant(back, kMinimum));
        EXPECT_EQ(1000.0, RangeConstant(back, kMaximum));
        EXPECT_EQ(900.0, UpperLimit(back));
        ASSERT_EQ(2, back.m_Bars.GetSize());
        EXPECT_EQ(3u, BarPattern(back.m_Bars[1]));
        EXPECT_EQ(7 * 0x010101u, BarColour(back.m_Bars[1], 3));
        EXPECT_EQ(110u, m_devices.m_addresses.at(BarAddress(back.m_Bars[1]) - 1).m_AddressNumber);
        const DataLimitBlock& group = back.m_LimitB;
        EXPECT_EQ(CString("Level"), ScaleText(const_cast<DataLimitBlock&>(group)));
        EXPECT_EQ(4, ScaleFont(const_cast<DataLimitBlock&>(group)));
        EXPECT_EQ(2u, ScaleMode(const_cast<DataLimitBlock&>(group)));
        EXPECT_EQ(2u, ScaleCode(const_cast<DataLimitBlock&>(group)));
        EXPECT_EQ(12u, ScaleTextNumber(const_cast<DataLimitBlock&>(group)));
        EXPECT_EQ(2, ScaleOption(const_cast<DataLimitBlock&>(group))); // not stored, kept
        EXPECT_EQ(4u, SecurityNumber(back)) << screenKind;
    }
}

// The option bit address is a bit: one address in the second map, where each bar of a 32-bit value
// takes two words in the first.
TEST_F(BarGraph410, TheOptionBitAddressCountsAsOneAddressWhateverTheDataType)
{
    BarGraph loaded = Loaded(golden410::BarGraphGolden(false), 0);
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 320;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    ASSERT_TRUE(loaded.AddCrossReferences(0, registry));
    EXPECT_EQ(4u, registry.m_ScreenSummary.m_FirstAddresses.GetCount());
    EXPECT_EQ(1u, registry.m_ScreenSummary.m_SecondAddresses.GetCount());
    EXPECT_EQ(0u, registry.m_ScreenSummary.AddressProblemCount());
}

TEST_F(BarGraph410, TheRangeFromAddressesStoresThreeAddressesAndReadsThemBack)
{
    RangeFromAddresses(m_bar) = 1;
    RangeAddress(m_bar, kBase) = m_devices.Add(1, 0, 300, 255, "D300");
    RangeAddress(m_bar, kMinimum) = m_devices.Add(1, 0, 310, 255, "D310");
    RangeAddress(m_bar, kMaximum) = m_devices.Add(1, 0, 320, 255, "D320");
    BarGraph record;
    record.FromEditorObject(m_bar);
    EXPECT_TRUE(record.RangeFromAddresses());
    EXPECT_EQ(320u, FixedBlockExchange::AsAddress(record.m_Values.m_Maximum).m_AddressNumber);
    EXPECT_EQ(300u, FixedBlockExchange::AsAddress(record.m_Values.m_Base).m_AddressNumber);
    // the scale block keeps the constants
    int32_t scaleMaximum = 0;
    memcpy(&scaleMaximum, record.m_Scale.m_Maximum.data(), sizeof scaleMaximum);
    EXPECT_EQ(1000, scaleMaximum);

    BarGraphRecord back;
    Loaded(Store(record), 0).ToEditorObject(back);
    EXPECT_EQ(1u, RangeFromAddresses(back));
    for (RangeValue which : {kBase, kMinimum, kMaximum})
        EXPECT_EQ(m_devices.m_addresses.at(RangeAddress(m_bar, which) - 1).m_AddressNumber,
                  m_devices.m_addresses.at(RangeAddress(back, which) - 1).m_AddressNumber);
}

TEST_F(BarGraph410, ADisabledLimitKeepsTheBytesTheRecordHeld)
{
    BarGraph record;
    record.m_Values.m_LowerLimit = {1, 2, 3, 4, 5, 6, 7, 8};
    record.FromEditorObject(m_bar);
    EXPECT_EQ((std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}), record.m_Values.m_LowerLimit);
    UpperLimitEnabled(m_bar) = 0;
    record.FromEditorObject(m_bar);
    EXPECT_EQ((std::array<uint8_t, 8>{0x84, 3, 0, 0, 0, 0, 0, 0}), record.m_Values.m_UpperLimit); // 900
    EXPECT_EQ(0, record.m_Values.m_Options & 0x02);
}

TEST_F(BarGraph410, StoredConstantsReadAsTheirDataTypeGivesThem)
{
    const struct
    {
        uint32_t dataType;
        double readBack;
    } cases[] = {{2, 4294967295.0}, {3, -1.0}, {0, -1.0}};
    for (const auto& c : cases)
    {
        DataType(m_bar) = c.dataType;
        BarGraph record;
        record.FromEditorObject(m_bar);
        record.m_Values.m_Maximum = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
        BarGraphRecord back;
        Loaded(Store(record), 0).ToEditorObject(back);
        EXPECT_EQ(c.readBack, RangeConstant(back, kMaximum)) << c.dataType;
    }
}

TEST_F(BarGraph410, ScaleLengthsFollowTheDirectionAndTheScaleText)
{
    const struct
    {
        uint32_t direction;
        uint32_t textEnabled;
        uint16_t scaleLength;
        uint16_t secondLength;
        uint8_t directionByte;
    } cases[] = {{1, 1, 64, 36, 2}, {1, 0, 60, 32, 2}, {5, 1, 60, 0, 1}};
    for (const auto& c : cases)
    {
        Direction(m_bar) = c.direction;
        ScaleTextEnabled(m_bar.m_LimitB) = c.textEnabled;
        BarGraph record;
        record.FromEditorObject(m_bar);
        EXPECT_EQ(c.scaleLength, record.m_Scale.m_SectionLength) << c.direction << c.textEnabled;
        EXPECT_EQ(c.secondLength, record.m_CaptionBlock.m_Length) << c.direction << c.textEnabled;
        EXPECT_EQ(c.directionByte, record.m_Values.m_Direction) << c.direction;
        int32_t scaleMaximum = 0;
        memcpy(&scaleMaximum, record.m_Scale.m_Maximum.data(), sizeof scaleMaximum);
        EXPECT_EQ(1000, scaleMaximum) << c.direction;
        const std::string bytes = Store(record);
        EXPECT_EQ(bytes.size(), record.GetRecordSize());
        Loaded(bytes, 0);
    }
}

TEST_F(BarGraph410, CountsBeyondTheirTablesFailTheLoad)
{
    BarGraph record;
    record.FromEditorObject(m_bar);
    std::string bytes = Store(record);
    const size_t mainBlock = 12 + 12 + 12 + 4 + 4, barCount = mainBlock + 20,
                 firstDesignCount = mainBlock + 76 + 12 + 14;
    ASSERT_EQ(2, bytes[barCount]);
    ASSERT_EQ(2, bytes[firstDesignCount]);
    for (const auto& [offset, count] : {std::pair{barCount, 11}, std::pair{firstDesignCount, 21}})
    {
        std::string damaged = bytes;
        damaged[offset] = static_cast<char>(count);
        BarGraph loaded;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(damaged, [&](CArchive& ar) { loaded.Serialize(ar); }); }, -1))
            << offset;
    }
}

TEST_F(BarGraph410, TheFormatsTableMakesTheBarGraph)
{
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(516, 0));
    EXPECT_NE(nullptr, dynamic_cast<BarGraph*>(record.get()));
    std::unique_ptr<ScreenObjectRecord> editor(ser410::CRecordFactory::Format410().CreateEditorRecord(516));
    EXPECT_NE(nullptr, dynamic_cast<BarGraphRecord*>(editor.get()));
}

TEST_F(BarGraph410, ItsRowsReadBackUnchanged)
{
    m_services.m_screenSizes[m_bar.m_OwnerKey] = POINT{320, 240};
    m_services.m_colourTexts[0] = "000";
    BarGraph record;
    BarGraphRecord read(m_bar);
    for (int i = 0; i < read.m_Bars.GetSize(); ++i)
        BarAddress(read.m_Bars[i]) = 0;
    ScaleText(read.m_LimitB) = "";
    SetUpperLimit(read, 0);
    SetRangeConstant(read, kBase, 0);
    read.m_EndPoint = CPoint(0, 0);
    for (auto category :
         {CsvRowRoundTrip410::kGeneralRow, CsvRowRoundTrip410::kTextsRow, CsvRowRoundTrip410::kDesignRow})
        EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(record, m_bar, read, category)) << category;
    ASSERT_EQ(2, read.m_Bars.GetSize());
    EXPECT_EQ(110u, m_devices.m_addresses.at(BarAddress(read.m_Bars[1]) - 1).m_AddressNumber);
    EXPECT_EQ(UpperLimit(m_bar), UpperLimit(read));
    EXPECT_EQ(RangeConstant(m_bar, kBase), RangeConstant(read, kBase));
    EXPECT_EQ(CString("Level"), ScaleText(read.m_LimitB));
    EXPECT_EQ(m_bar.m_EndPoint, read.m_EndPoint);
}

TEST_F(BarGraph410, ADesignRowOutsideTheScreenStopsTheImport)
{
    m_services.m_colourTexts[0] = "000";
    const struct
    {
        POINT screen;
        UINT error;
    } cases[] = {{{320, 240}, 0}, {{100, 240}, 25024}, {{320, 60}, 25024}};
    for (const auto& c : cases)
    {
        m_services.m_screenSizes[m_bar.m_OwnerKey] = c.screen;
        BarGraph record;
        BarGraphRecord read(m_bar);
        EXPECT_EQ(c.error,
                  CsvRowRoundTrip410::WriteAndRead(record, m_bar, read, CsvRowRoundTrip410::kDesignRow))
            << c.screen.x << " " << c.screen.y;
    }
}

// The general row's edges: more bars than a bar graph holds leave an address where the limits' label
// belongs; a range whose upper end is below its lower one, or whose base lies outside it.
TEST_F(BarGraph410, GeneralRowsBeyondTheBarsOrWithAWrongRangeStopTheImportWithTheirErrors)
{
    m_services.m_colourTexts[0] = "000";
    const struct
    {
        const char* name;
        int bars;
        double lower;
        double upper;
        double base;
        UINT error;
    } cases[] = {
        {"as given", 2, -0.5, 1000, 100.9, 0},          {"ten bars", 10, -0.5, 1000, 100.9, 0},
        {"twelve bars", 12, -0.5, 1000, 100.9, 25012},  {"upper end below the lower", 2, 20, 10, 15, 5063},
        {"base above the range", 2, 0, 100, 200, 5111}, {"base below the range", 2, 0, 100, -1, 5111},
    };
    for (const auto& c : cases)
    {
        BarGraphRecord written(m_bar);
        for (int bar = written.m_Bars.GetSize(); bar < c.bars; ++bar)
        {
            BarGraphBarEntry block = written.m_Bars[0];
            BarAddress(block) = m_devices.Add(1, 0, 120 + bar, 255, "D" + std::to_string(120 + bar));
            written.m_Bars.Add(block);
        }
        SetRangeConstant(written, kMinimum, c.lower);
        SetRangeConstant(written, kMaximum, c.upper);
        SetRangeConstant(written, kBase, c.base);
        BarGraph record;
        BarGraphRecord read(m_bar);
        EXPECT_EQ(c.error,
                  CsvRowRoundTrip410::WriteAndRead(record, written, read, CsvRowRoundTrip410::kGeneralRow))
            << c.name;
        if (c.error == 0)
        {
            EXPECT_EQ(c.bars, read.m_Bars.GetSize()) << c.name;
        }
    }
}

// The scale text comes back with every line ending a carriage return and line feed: a lone line feed
// gains its carriage return, a lone carriage return is dropped.
TEST_F(BarGraph410, TheScaleTextReadsBackWithCarriageReturnAndLineFeedLineEnds)
{
    const struct
    {
        const char* written;
        const char* read;
    } cases[] = {{"Low\r\nHigh", "Low\r\nHigh"}, {"Low\nHigh", "Low\r\nHigh"}, {"Low\rHigh", "LowHigh"}};
    for (const auto& c : cases)
    {
        BarGraphRecord written(m_bar);
        ScaleText(written.m_LimitB) = c.written;
        BarGraph record;
        BarGraphRecord read(m_bar);
        ScaleText(read.m_LimitB) = "";
        EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(record, written, read, CsvRowRoundTrip410::kTextsRow))
            << c.written;
        EXPECT_EQ(CString(c.read), ScaleText(read.m_LimitB)) << c.written;
    }
}
} // namespace CBarGraphFileRecord410Tests
