// The format-2.70 calendar against its layout: stored from the editor's record on every screen kind with
// the bytes its tables give (no level, no seconds, no second setting), loaded back byte for byte and given
// back to the editor; the two-text item's lengths; the packed components; the display kinds read back;
// counts beyond their tables and streams cut short failing the load; the cross references and the rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "CsvRowRoundTrip410.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayGoldens270Inputs.h"
#include "Format270/Records/CCalendarFileRecord.h"
#include "PartRecords270.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "PartRecordFills.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;

namespace
{
using golden270::CalendarGolden;
using PartRecords270::Patched;
using PartRecords270::Store;

constexpr int kLibrary = 2;
constexpr int32_t kCalendarKind = 520;
constexpr int kYear = 0, kMonth = 1, kDay = 2, kWeekday = 3, kMinute = 5, kSecond = 6;
constexpr size_t kItemAt = 24, kDisplayAt = kItemAt + 20, kSizeBlockAt = kDisplayAt + 28 + 8;

class Calendar270 : public ::testing::Test
{
protected:
    Calendar270()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}};
        partfills::Calendar(m_calendar, m_devices);
        m_calendar.SetItem(kSecond, 1, 30, 40);
    }

    static std::unique_ptr<CFileRecord> Loaded(int screenKind, const std::string& bytes)
    {
        return PartRecords270::Loaded(kCalendarKind, screenKind, bytes);
    }

    static std::string Saved(int screenKind, const CalendarRecord& editor)
    {
        return PartRecords270::Saved(kCalendarKind, screenKind, editor);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    CalendarRecord m_calendar;
};

TEST_F(Calendar270, StoresItsLayoutOnEveryScreenKindAndLoadsBackByteForByte)
{
    const std::string golden = CalendarGolden();
    ASSERT_EQ(24u + 58 + 6 + 4 + 4 * 3, golden.size());
    for (int screenKind : {0, 1, kLibrary})
    {
        EXPECT_EQ(golden, Saved(screenKind, m_calendar)) << screenKind;
        std::unique_ptr<CFileRecord> loaded = Loaded(screenKind, golden);
        ASSERT_NE(nullptr, dynamic_cast<ser270::CCalendarFileRecord*>(loaded.get()));
        EXPECT_EQ(golden, Store(*loaded)) << screenKind;
        EXPECT_EQ(golden.size(), loaded->GetRecordSize()) << screenKind;

        CalendarRecord back;
        back.SetItem(kSecond, 1, 30, 40);
        back.SetItem(kWeekday, 0, 4, 0);
        back.SecondsFlag() = 1;
        LevelB(back) = 6;
        loaded->ToEditorObject(back);
        EXPECT_EQ(520, back.m_TypeCode);
        EXPECT_EQ(m_calendar.m_EndPoint, back.m_EndPoint);
        EXPECT_EQ(2u, back.AddressMode()) << "a calendar with components reads back as kind 2";
        EXPECT_EQ(3u, back.Content());
        EXPECT_EQ(2u, back.DateOrder());
        EXPECT_EQ(1u, back.FourDigitYearFlag());
        EXPECT_EQ(1u, back.MonthNameFlag());
        EXPECT_EQ(59u, back.FirstSetValue(kYear));
        EXPECT_EQ(12u, back.FirstSetValue(kMonth));
        EXPECT_EQ(1u, back.ItemUseFlag(kWeekday));
        EXPECT_EQ(4u, back.FirstSetValue(kWeekday)) << "a stored weekday 7 leaves the editor's";
        EXPECT_EQ(0u, back.ItemUseFlag(kDay));
        EXPECT_EQ(500u, m_devices.m_addresses.at(back.ClockAddress() - 1).m_AddressNumber);
        // what 2.70 does not store stays as the editor's record held it
        EXPECT_EQ(1u, back.SecondsFlag());
        EXPECT_EQ(1u, back.ItemUseFlag(kSecond));
        EXPECT_EQ(30u, back.FirstSetValue(kSecond));
        EXPECT_EQ(6, LevelB(back)) << screenKind;
    }
}

// Both texts empty give an item of 2 bytes, 1 to 4 characters 6, 5 to 8 characters 10.
TEST_F(Calendar270, TheTwoTextItemEndsTheHeadOnAFourByteBoundary)
{
    const struct
    {
        const char* name;
        uint8_t itemLength;
    } cases[] = {{"", 16}, {"A", 20}, {"Cale", 20}, {"Calen", 24}, {"Calendar", 24}};
    for (const auto& c : cases)
    {
        m_calendar.NameText() = c.name;
        const std::string bytes = Saved(0, m_calendar);
        EXPECT_EQ(c.itemLength, static_cast<uint8_t>(bytes[kItemAt])) << c.name;
        EXPECT_EQ(c.itemLength + 58u - 10 + 24 + 12, bytes.size()) << c.name;
        EXPECT_EQ(CString(c.name), static_cast<CPartFileRecord&>(*Loaded(0, bytes)).m_ObjectName) << c.name;
    }
}

// Values 1 to 99 are stored as two-digit packed decimals, 0 and anything above 99 as 0.
TEST_F(Calendar270, ComponentsAreStoredAsTwoDigitPackedDecimals)
{
    const struct
    {
        uint32_t year;
        uint8_t stored;
        uint32_t readBack;
    } cases[] = {{9, 0x09, 9}, {45, 0x45, 45}, {99, 0x99, 99}, {100, 0, 0}, {2009, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases)
    {
        m_calendar.SetItem(kYear, 1, c.year, 0);
        const std::string bytes = Saved(0, m_calendar);
        EXPECT_EQ(c.stored, static_cast<uint8_t>(bytes[kDisplayAt + 22])) << c.year;
        CalendarRecord back;
        Loaded(0, bytes)->ToEditorObject(back);
        EXPECT_EQ(c.readBack, back.FirstSetValue(kYear)) << c.year;
    }
}

// No component and display code 0 read back as kind 0, the minute switched on as kind 2; display code 2
// reads back as kind 1 without a design and with the format the editor's record held.
TEST_F(Calendar270, TheDisplayKindComesFromTheCodeAndTheSwitches)
{
    for (int item = 0; item < 7; ++item)
        m_calendar.SetItem(item, 0, 0, 0);
    m_calendar.Content() = 0;
    std::string bytes = Saved(0, m_calendar);
    ASSERT_EQ(0, bytes[kDisplayAt]);
    CalendarRecord back;
    Loaded(0, bytes)->ToEditorObject(back);
    EXPECT_EQ(0u, back.AddressMode());

    m_calendar.SetItem(kMinute, 1, 30, 0);
    bytes = Saved(0, m_calendar);
    EXPECT_EQ(0x10, bytes[kDisplayAt + 20]);
    EXPECT_EQ(0x30, bytes[kDisplayAt + 26]);
    Loaded(0, bytes)->ToEditorObject(back);
    EXPECT_EQ(2u, back.AddressMode());
    EXPECT_EQ(30u, back.FirstSetValue(kMinute));

    m_calendar.AddressMode() = 1;
    bytes = Saved(0, m_calendar);
    EXPECT_EQ(2, bytes[kDisplayAt]);
    CalendarRecord noDesign;
    noDesign.Content() = 1;
    Loaded(0, bytes)->ToEditorObject(noDesign);
    EXPECT_EQ(1u, noDesign.AddressMode());
    EXPECT_EQ(2, DesignType(noDesign));
    EXPECT_EQ(1u, noDesign.Content());
}

TEST_F(Calendar270, CountsBeyondTheirTablesAndCutStreamsFailTheLoad)
{
    const std::string golden = CalendarGolden();
    PartRecords270::ExpectLoadsRefused(kCalendarKind, golden,
                                       {{"21 design items", Patched(golden, kSizeBlockAt + 10, 21)},
                                        {"3 design items of 2", Patched(golden, kSizeBlockAt + 10, 3)}});
}

// The address is an entry of the list in every case; it is used in the summary only by a calendar
// without a design, whose device 0 counts it as a part without an address.
TEST_F(Calendar270, TheAddressIsUsedOnlyWithoutADesign)
{
    const struct
    {
        uint8_t displayCode;
        uint8_t device;
        uint32_t used;
        uint32_t withoutAddress;
    } cases[] = {{1, 1, 0, 0}, {2, 1, 1, 0}, {2, 0, 0, 1}};
    for (const auto& c : cases)
    {
        std::string bytes = Patched(CalendarGolden(), kDisplayAt, c.displayCode);
        bytes[kDisplayAt + 28] = static_cast<char>(c.device);
        std::unique_ptr<CFileRecord> loaded = Loaded(0, bytes);
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        ASSERT_TRUE(loaded->AddCrossReferences(0, registry));
        EXPECT_EQ(c.used, registry.m_ScreenSummary.m_SecondAddresses.GetCount()) << int(c.displayCode);
        EXPECT_EQ(c.withoutAddress, registry.m_ScreenSummary.AddressProblemCount()) << int(c.displayCode);
        EXPECT_TRUE(registry.SecurityUses().empty());
    }
}

// The general row holds the address alone (none for kind 0); the design row an empty design title for a
// calendar without a design.
TEST_F(Calendar270, EveryRowReadsBackUnchanged)
{
    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    m_services.m_screenSizes[m_calendar.m_OwnerKey] = POINT{320, 240};
    std::unique_ptr<CFileRecord> record = PartRecords270::Make(kCalendarKind, 0);
    for (uint32_t kind : {0u, 1u, 2u})
    {
        m_calendar.AddressMode() = kind;
        const std::vector<std::string> rows =
            CsvRowRoundTrip410::RowsReadBackAsWritten(*record, m_calendar, m_calendar);
        EXPECT_EQ(kind != 0, rows[0].find("D500") != std::string::npos) << rows[0];
        EXPECT_EQ(std::string::npos, rows[0].find("T20073")) << rows[0];
    }
}
} // namespace
