// The cases every format of the 2.70 calendar record shares (2.70, and 3.10 with its level blocks), run
// over the format's profile and golden of the calendar "Cal" of partfills::Calendar: the text pair's
// padding, the packed components, the cross references, the rows and the damaged streams. A test
// program instantiates the suite with its formats:
//   INSTANTIATE_TEST_SUITE_P(Format270, CalendarRecordCases, ::testing::Values(CalendarFormat{...}));
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "CsvRowRoundTrip410.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "PartRecordFills.h"
#include "PartRecords270.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "ServiceDoubles.h"

struct CalendarFormat
{
    const char* name;
    const FormatProfile* profile;
    std::function<std::string()> golden; // of a base screen, security group 9 where it is stored
    uint32_t levelBytes;                 // the level block after the design lists; 0 for none
};

inline void PrintTo(const CalendarFormat& format, std::ostream* out)
{
    *out << format.name;
}

class CalendarRecordCases : public ::testing::TestWithParam<CalendarFormat>
{
protected:
    static constexpr int32_t kCalendarKind = 520;
    static constexpr int kYear = 0, kWeekday = 3, kMinute = 5, kSecond = 6;
    // the head, the display block, the address and the size block of the golden's calendar
    static constexpr size_t kHeadAt = 24, kDisplayAt = 44, kAddressAt = kDisplayAt + 28, kSizeBlockAt = kAddressAt + 8;

    CalendarRecordCases()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}};
        partfills::Calendar(m_calendar, m_devices);
        m_calendar.SetItem(kSecond, 1, 30, 40);
    }

    const FormatProfile& Profile() const { return *GetParam().profile; }

    std::unique_ptr<CFileRecord> Loaded(const std::string& bytes) const
    {
        return PartRecords270::Loaded(kCalendarKind, 0, bytes, Profile());
    }

    std::string Saved(const CalendarRecord& editor) const
    {
        return PartRecords270::Saved(kCalendarKind, 0, editor, Profile());
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    CalendarRecord m_calendar;
};

// Both texts empty give an item of 2 bytes, 1 to 4 characters 6, 5 to 8 characters 10, so that the head
// and the item end on a 4-byte boundary.
TEST_P(CalendarRecordCases, TheTwoTextItemEndsTheHeadOnAFourByteBoundary)
{
    const struct
    {
        const char* name;
        uint8_t itemLength;
    } cases[] = {{"", 16}, {"A", 20}, {"Cale", 20}, {"Calen", 24}, {"Calendar", 24}};
    for (const auto& c : cases)
    {
        m_calendar.NameText() = c.name;
        const std::string bytes = Saved(m_calendar);
        EXPECT_EQ(c.itemLength, static_cast<uint8_t>(bytes[kHeadAt])) << c.name;
        EXPECT_EQ(kHeadAt + c.itemLength + 28 + 8 + 12 + 4 * 3 + GetParam().levelBytes, bytes.size()) << c.name;
        EXPECT_EQ(CString(c.name), static_cast<CPartFileRecord&>(*Loaded(bytes)).m_ObjectName) << c.name;
    }
}

// Values 1 to 99 are stored as two-digit packed decimals, 0 and anything above 99 as 0; the weekday as
// its number.
TEST_P(CalendarRecordCases, ComponentsAreStoredAsTwoDigitPackedDecimals)
{
    const struct
    {
        uint32_t year;
        uint8_t stored;
        uint32_t readBack;
    } cases[] = {{0, 0, 0}, {7, 0x07, 7}, {9, 0x09, 9}, {45, 0x45, 45}, {99, 0x99, 99}, {100, 0, 0}, {123, 0, 0}, {2009, 0, 0}};
    for (const auto& c : cases)
    {
        m_calendar.SetItem(kYear, 1, c.year, 0);
        const std::string bytes = Saved(m_calendar);
        EXPECT_EQ(c.stored, static_cast<uint8_t>(bytes[kDisplayAt + 22])) << c.year;
        CalendarRecord back;
        Loaded(bytes)->ToEditorObject(back);
        EXPECT_EQ(c.readBack, back.FirstSetValue(kYear)) << c.year;
    }
    m_calendar.SetItem(kWeekday, 1, 5, 0);
    m_calendar.SetItem(kMinute, 1, 30, 0);
    const std::string bytes = Saved(m_calendar);
    EXPECT_EQ(0x53, bytes[kDisplayAt + 20]);
    EXPECT_EQ(0x30, bytes[kDisplayAt + 26]);
    EXPECT_EQ(5, bytes[kDisplayAt + 27]);
}

// The address is an entry of the list in every case; it is used in the summary only by a calendar
// without a design, whose device 0 counts it as a part without an address. A format that stores the
// security group has it used by the calendar.
TEST_P(CalendarRecordCases, TheAddressIsUsedOnlyWithoutADesign)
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
        std::string bytes = PartRecords270::Patched(GetParam().golden(), kDisplayAt, c.displayCode);
        bytes[kAddressAt] = static_cast<char>(c.device);
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        ASSERT_TRUE(Loaded(bytes)->AddCrossReferences(0, registry));
        EXPECT_EQ(c.used, registry.m_ScreenSummary.m_SecondAddresses.GetCount()) << int(c.displayCode);
        EXPECT_EQ(c.withoutAddress, registry.m_ScreenSummary.AddressProblemCount()) << int(c.displayCode);
        ASSERT_EQ(GetParam().levelBytes != 0 ? 1u : 0u, registry.SecurityUses().size());
        if (GetParam().levelBytes != 0)
        {
            EXPECT_EQ(9, registry.SecurityUses().front()->m_GroupNumber);
        }
    }
}

// The general row holds the address alone (none for kind 0); the design row an empty design title for a
// calendar without a design; the text row nothing.
TEST_P(CalendarRecordCases, EveryRowReadsBackUnchanged)
{
    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    m_services.m_screenSizes[m_calendar.m_OwnerKey] = POINT{320, 240};
    std::unique_ptr<CFileRecord> record = PartRecords270::Make(kCalendarKind, 0, Profile());
    for (uint32_t kind : {0u, 1u, 2u})
    {
        m_calendar.AddressMode() = kind;
        const std::vector<std::string> rows =
            CsvRowRoundTrip410::RowsReadBackAsWritten(*record, m_calendar, m_calendar);
        EXPECT_EQ(kind != 0, rows[0].find("D500") != std::string::npos) << rows[0];
        EXPECT_EQ(std::string::npos, rows[0].find("T20073")) << rows[0];
        EXPECT_TRUE(rows[1].empty()) << rows[1];
    }
}

TEST_P(CalendarRecordCases, CountsBeyondTheirTablesAndCutStreamsFailTheLoad)
{
    const std::string golden = GetParam().golden();
    std::vector<std::pair<std::string, std::string>> streams = {
        {"21 design items", PartRecords270::Patched(golden, kSizeBlockAt + 10, 21)},
        {"3 design items of 2", PartRecords270::Patched(golden, kSizeBlockAt + 10, 3)}};
    if (GetParam().levelBytes != 0)
        streams.push_back({"no level block", golden.substr(0, golden.size() - GetParam().levelBytes)});
    PartRecords270::ExpectLoadsRefused(kCalendarKind, golden, streams, Profile());
}
