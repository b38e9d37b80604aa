// The format-2.70 bar graph against its layout: stored from the editor's record on every screen kind with
// the bytes its tables give (no level, no library block, the range as constants, no parts option), loaded
// back byte for byte and given back to the editor; a graph without bars; a limit switched off storing
// zeros; the range from addresses stored as its constants; bar and design counts beyond their tables and
// streams cut short failing the load; the cross references; the rows without a condition or range cells,
// the scale text's row reading back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "CsvRowRoundTrip410.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayGoldens270Inputs.h"
#include "Format270/Records/CBarGraphFileRecord.h"
#include "FormatProfile.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "PartRecordFills.h"
#include "PartRecords270.h"
#include "ServiceDoubles.h"

using namespace BarGraphEditorFields;

namespace
{
using golden270::BarGraphGolden;

constexpr int kLibrary = 2;
constexpr int32_t kBarKind = 516;
constexpr size_t kGraphAt = 24 + 20, kBarCountAt = kGraphAt + 20, kOptionsAt = kGraphAt + 56,
                 kDesignAt = kGraphAt + 76 + 12, kBarsAt = kDesignAt + 16 + 12;

using PartRecords270::Patched;
using PartRecords270::Store;

int32_t I32At(const std::string& bytes, size_t offset)
{
    return PartRecords270::ValueAt<int32_t>(bytes, offset);
}

class BarGraph270 : public ::testing::Test
{
protected:
    BarGraph270()
    {
        for (int colour = 0; colour < 256; ++colour)
            m_services.m_colourTexts[colour].Format("%03d", colour);
        m_services.m_typeOfFont = {{4, 6}};
        m_services.m_fontOfType = {{6, 4}};
        partfills::BarGraph(m_bar, m_devices);
    }

    static std::unique_ptr<CFileRecord> Loaded(int screenKind, const std::string& bytes)
    {
        return PartRecords270::Loaded(kBarKind, screenKind, bytes);
    }

    static std::string Saved(int screenKind, const BarGraphRecord& editor)
    {
        return PartRecords270::Saved(kBarKind, screenKind, editor);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    BarGraphRecord m_bar;
};

TEST_F(BarGraph270, StoresItsLayoutOnEveryScreenKindAndLoadsBackByteForByte)
{
    const std::string golden = BarGraphGolden();
    ASSERT_EQ(24u + 172 + 4 + 4 + 8 + 4 * 3 + 32 * 2, golden.size());
    for (int screenKind : {0, 1, kLibrary})
    {
        EXPECT_EQ(golden, Saved(screenKind, m_bar)) << screenKind;
        std::unique_ptr<CFileRecord> loaded = Loaded(screenKind, golden);
        ASSERT_NE(nullptr, dynamic_cast<ser270::CBarGraphFileRecord*>(loaded.get()));
        EXPECT_EQ(golden, Store(*loaded)) << screenKind;
        EXPECT_EQ(golden.size(), loaded->GetRecordSize()) << screenKind;

        BarGraphRecord back;
        PartsOption(back) = 1;
        SecurityNumber(back) = 6;
        ExtraValue(back) = 9;
        loaded->ToEditorObject(back);
        EXPECT_EQ(516, back.m_TypeCode);
        EXPECT_EQ(m_bar.m_EndPoint, back.m_EndPoint);
        EXPECT_EQ(1u, Direction(back));
        EXPECT_EQ(3u, DataType(back));
        EXPECT_EQ(100.0, RangeConstant(back, kBase));
        EXPECT_EQ(0.0, RangeConstant(back, kMinimum));
        EXPECT_EQ(1000.0, RangeConstant(back, kMaximum));
        EXPECT_EQ(900.0, UpperLimit(back));
        EXPECT_EQ(1u, ExtraAddressEnabled(back));
        ASSERT_EQ(2, back.m_Bars.GetSize());
        EXPECT_EQ(3u, BarPattern(back.m_Bars[1]));
        EXPECT_EQ(110u, m_devices.m_addresses.at(BarAddress(back.m_Bars[1]) - 1).m_AddressNumber);
        EXPECT_EQ(CString("Level"), ScaleText(back.m_LimitB));
        EXPECT_EQ(4, ScaleFont(back.m_LimitB));
        EXPECT_EQ(12u, ScaleTextNumber(back.m_LimitB));
        // what 2.70 does not store stays as the editor's record held it
        EXPECT_EQ(1u, PartsOption(back)) << screenKind;
        EXPECT_EQ(6u, SecurityNumber(back)) << screenKind;
        EXPECT_EQ(9u, ExtraValue(back)) << screenKind;
    }
}

// A graph without bars stores the first scale block's offset at item length + 104 + 4 x the design items.
TEST_F(BarGraph270, AGraphWithoutBarsStoresNoBarBlocks)
{
    m_bar.m_Bars.SetSize(0);
    const std::string bytes = Saved(0, m_bar);
    EXPECT_EQ(BarGraphGolden().size() - 64, bytes.size());
    EXPECT_EQ(0, bytes[kBarCountAt]);
    EXPECT_EQ(20 + 104 + 4 * 3, I32At(bytes, kGraphAt + 8));
    EXPECT_EQ(0, Loaded(0, bytes)->GetRecordSize() - bytes.size());
}

// A limit that is off stores 8 zero bytes, whatever the record held; the range from addresses, which
// 2.70 has no room for, is stored as its three constants.
TEST_F(BarGraph270, ALimitOffStoresZerosAndTheRangeIsAlwaysItsConstants)
{
    std::unique_ptr<CFileRecord> record = Loaded(0, BarGraphGolden());
    UpperLimitEnabled(m_bar) = 0;
    RangeFromAddresses(m_bar) = 1;
    RangeAddress(m_bar, kBase) = m_devices.Add(1, 0, 300, 255, "D300");
    RangeAddress(m_bar, kMinimum) = m_devices.Add(1, 0, 310, 255, "D310");
    RangeAddress(m_bar, kMaximum) = m_devices.Add(1, 0, 320, 255, "D320");
    record->FromEditorObject(m_bar);
    const std::string bytes = Store(*record);
    EXPECT_EQ(0x08, bytes[kOptionsAt]) << "the third address alone";
    EXPECT_EQ(std::string(8, '\0'), bytes.substr(kOptionsAt + 4, 8));
    EXPECT_EQ(1000, I32At(bytes, kGraphAt + 24));
    EXPECT_EQ(0, I32At(bytes, kGraphAt + 32));
    EXPECT_EQ(100, I32At(bytes, kGraphAt + 40));
    EXPECT_EQ(1u, RangeFromAddresses(m_bar)) << "the editor's range source is left as it was";
}

TEST_F(BarGraph270, StoredConstantsReadAsTheirDataTypeGivesThem)
{
    const struct
    {
        uint32_t dataType;
        double readBack;
    } cases[] = {{2, 4294967295.0}, {3, -1.0}, {0, -1.0}, {4, -1.0}};
    for (const auto& c : cases)
    {
        DataType(m_bar) = c.dataType;
        std::string bytes = Saved(0, m_bar);
        for (size_t i = 0; i < 4; ++i)
            bytes[kGraphAt + 24 + i] = static_cast<char>(0xFF);
        BarGraphRecord back;
        Loaded(0, bytes)->ToEditorObject(back);
        EXPECT_EQ(c.readBack, RangeConstant(back, kMaximum)) << c.dataType;
    }
}

TEST_F(BarGraph270, CountsBeyondTheirTablesAndCutStreamsFailTheLoad)
{
    const std::string golden = BarGraphGolden();
    PartRecords270::ExpectLoadsRefused(kBarKind, golden,
                                       {{"11 bars", Patched(golden, kBarCountAt, 11)},
                                        {"3 bars of 2", Patched(golden, kBarCountAt, 3)},
                                        {"21 design items", Patched(golden, kDesignAt + 14, 21)}});
}

// The bars take two words each of their 32-bit values, the third address one; no level is referred to,
// whatever the byte a level would take holds.
TEST_F(BarGraph270, TheCrossReferencesTakeTheBarsAndTheThirdAddressAndNoLevel)
{
    std::unique_ptr<CFileRecord> loaded = Loaded(0, Patched(BarGraphGolden(), kOptionsAt + 1, 4));
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 320;
    registry.m_ScreenSummary.ScreenHeight() = 240;
    ASSERT_TRUE(loaded->AddCrossReferences(0, registry));
    EXPECT_EQ(4u, registry.m_ScreenSummary.m_FirstAddresses.GetCount());
    EXPECT_EQ(1u, registry.m_ScreenSummary.m_SecondAddresses.GetCount());
    EXPECT_EQ(0u, registry.m_ScreenSummary.AddressProblemCount());
    EXPECT_TRUE(registry.SecurityUses().empty());
}

// The general row holds the bar addresses, the limits and the third address, with neither a condition
// nor the range cells; the scale text is written and read under one caption.
TEST_F(BarGraph270, EveryRowReadsBackUnchangedWithoutConditionOrRangeCells)
{
    m_services.m_screenSizes[m_bar.m_OwnerKey] = POINT{320, 240};
    std::unique_ptr<CFileRecord> record = PartRecords270::Make(kBarKind, 0);
    const std::vector<std::string> rows = CsvRowRoundTrip410::RowsReadBackAsWritten(*record, m_bar, m_bar);
    EXPECT_EQ(std::string::npos, rows[0].find("T20073")) << rows[0];
    EXPECT_EQ(std::string::npos, rows[0].find("1000")) << rows[0];
    EXPECT_NE(std::string::npos, rows[0].find("D100,D110")) << rows[0];
    EXPECT_NE(std::string::npos, rows[1].find("T20133,Level")) << rows[1];
    for (UseTextNumbers(m_bar) = 0; UseTextNumbers(m_bar) <= 1; ++UseTextNumbers(m_bar))
    {
        BarGraphRecord read(m_bar);
        ScaleText(read.m_LimitB) = "";
        ScaleTextNumber(read.m_LimitB) = 0;
        EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(*record, m_bar, read, CsvRowRoundTrip410::kTextsRow));
        EXPECT_EQ(UseTextNumbers(m_bar) == 1 ? CString() : CString("Level"), ScaleText(read.m_LimitB));
        EXPECT_EQ(UseTextNumbers(m_bar) == 1 ? 12u : 0u, ScaleTextNumber(read.m_LimitB));
    }
}
} // namespace
