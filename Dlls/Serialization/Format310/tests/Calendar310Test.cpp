// The format-3.10 calendar against its layout: stored from the editor's record on every screen kind with
// the bytes its tables give (the head's 1, the level after the design), loaded back byte for byte and
// given back to the editor (but the parts colour); the option bits read back; the security group's
// width; the parts colour of a calendar of no design; the harness rows over the 3.10 profile; and the cases
// of every format of the record (CalendarRecordCases.h: the text pair, the packed alarm fields, the cross
// references, the rows of the 2.90 calendar, the damaged streams) over the 3.10 profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CalendarRecordCases.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Format310/Records/CCalendarFileRecord.h"
#include "FormatProfile.h"
#include "Goldens310.h"
#include "PartRecordFills.h"
#include "PartRecords270.h"
#include "RecordKindHarness.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "ServiceDoubles.h"

using namespace NumericEditorFields;

namespace Calendar310Test
{
using golden310::CalendarGolden;
using PartRecords270::Patched;
using PartRecords270::Store;

const FormatProfile& k310 = ser310::kTavo310Profile;
constexpr int kLibrary = 2;
constexpr int32_t kCalendarKind = 520;
constexpr int kYear = 0, kMonth = 1, kWeekday = 3, kSecond = 6;
constexpr size_t kBlockAt = 44;

std::unique_ptr<CFileRecord> Loaded(int screenKind, const std::string& bytes)
{
    return PartRecords270::Loaded(kCalendarKind, screenKind, bytes, k310);
}

std::string Saved(int screenKind, const CalendarRecord& editor)
{
    return PartRecords270::Saved(kCalendarKind, screenKind, editor, k310);
}

class Calendar310 : public ::testing::Test
{
protected:
    Calendar310()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}};
        partfills::Calendar(m_calendar, m_devices);
        m_calendar.SetItem(kSecond, 1, 30, 40);
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    CalendarRecord m_calendar;
};

TEST_F(Calendar310, StoresItsLayoutOnEveryScreenKindAndLoadsBackByteForByte)
{
    for (int screenKind : {0, 1, kLibrary})
    {
        const std::string golden = CalendarGolden(screenKind);
        EXPECT_EQ(24u + 71 + 3 - 2 + 4 * 3 + (screenKind == kLibrary ? 8 : 0), golden.size());
        EXPECT_EQ(golden, Saved(screenKind, m_calendar)) << screenKind;
        std::unique_ptr<CFileRecord> loaded = Loaded(screenKind, golden);
        ASSERT_NE(nullptr, dynamic_cast<ser310::CCalendarFileRecord*>(loaded.get()));
        EXPECT_EQ(golden, Store(*loaded)) << screenKind;
        EXPECT_EQ(golden.size(), loaded->GetRecordSize()) << screenKind;

        CalendarRecord back;
        back.SetItem(kSecond, 1, 30, 40);
        back.SecondsFlag() = 1;
        PlateColour(back) = 0x123456;
        loaded->ToEditorObject(back);
        EXPECT_EQ(520, back.m_TypeCode);
        EXPECT_EQ(m_calendar.m_EndPoint, back.m_EndPoint);
        EXPECT_EQ(2u, back.AddressMode()) << "alarm fields make calendar mode 2";
        EXPECT_EQ(3u, back.Content());
        EXPECT_EQ(2u, back.DateOrder());
        EXPECT_EQ(1u, back.FourDigitYearFlag());
        EXPECT_EQ(1u, back.MonthNameFlag());
        EXPECT_EQ(59u, back.FirstSetValue(kYear));
        EXPECT_EQ(12u, back.FirstSetValue(kMonth));
        EXPECT_EQ(1u, back.ItemUseFlag(kWeekday));
        EXPECT_EQ(0u, back.FirstSetValue(kWeekday));
        EXPECT_EQ(5u * 0x010101u, TextColour(back));
        EXPECT_EQ(3u * 0x010101u, PlateColour(back)) << "the stored plate colour is the part's";
        EXPECT_EQ(500u, m_devices.m_addresses.at(back.ClockAddress() - 1).m_AddressNumber);
        EXPECT_EQ(9, LevelB(back)) << screenKind;
        // what 3.10 does not store stays as the editor's record held it
        EXPECT_EQ(1u, back.SecondsFlag());
        EXPECT_EQ(30u, back.FirstSetValue(kSecond));
    }
}

// Style bits 6 and 7 together name no style: the editor's stays; display kind 2 is calendar mode 1
// with the format left as the editor held it.
TEST_F(Calendar310, TheOptionBitsAndTheDisplayKindReadBackAsTheTablesGive)
{
    CalendarRecord back;
    back.DateOrder() = 3;
    Loaded(0, Patched(CalendarGolden(), kBlockAt + 2, 0xC0))->ToEditorObject(back);
    EXPECT_EQ(3u, back.DateOrder());
    EXPECT_EQ(0u, back.MonthNameFlag());

    CalendarRecord noDesign;
    noDesign.Content() = 1;
    Loaded(0, Patched(CalendarGolden(), kBlockAt, 2))->ToEditorObject(noDesign);
    EXPECT_EQ(1u, noDesign.AddressMode());
    EXPECT_EQ(2, DesignType(noDesign));
}

// The parts colour of a calendar of no design is its colour number.
TEST_F(Calendar310, ThePartsColourOfACalendarOfNoDesignIsItsColourNumber)
{
    m_calendar.AddressMode() = 1;
    DesignType(m_calendar) = 2;
    EXPECT_EQ(3, Saved(0, m_calendar)[kBlockAt + 9]);
}

// A library screen keeps the group in 32 bits; elsewhere its high bits are lost.
TEST_F(Calendar310, TheSecurityGroupIsAByteButOnALibraryScreen)
{
    LevelB(m_calendar) = 0x1234;
    for (int screenKind : {0, kLibrary})
    {
        const std::string bytes = Saved(screenKind, m_calendar);
        CalendarRecord back;
        Loaded(screenKind, bytes)->ToEditorObject(back);
        EXPECT_EQ(screenKind == kLibrary ? 0x1234 : 0x34, LevelB(back)) << screenKind;
    }
}

// The harness rows: the calendar of the golden saved from the editor's record and numbered as the
// first part, on a base and a library screen.
RecordKindRow CalendarRow(int32_t screenKind)
{
    using Stored = ser310::CCalendarFileRecord;
    RecordKindRow row{std::string("Format310_Calendar_") +
                          (screenKind == kLibrary ? "LibraryScreen" : "BaseScreen"),
                      &k310,
                      kCalendarKind,
                      screenKind,
                      RecordKindHarness::IsRecordClass<Stored>,
                      RecordKindHarness::IsEditorClass<CalendarRecord>};
    row.setUp = [](RecordKindServices& services) {
        services.services.m_colourTexts = {{3, "003"}, {5, "005"}};
    };
    row.fillEditor = RecordKindHarness::FillEditor<CalendarRecord>(
        [](RecordKindServices& services, CalendarRecord& c) { partfills::Calendar(c, services.devices); });
    row.fillRecord = RecordKindHarness::FillRecord<Stored>(
        [](Stored& calendar)
        {
            calendar.m_PartHeader.m_Head.m_Number = 1;
            calendar.m_Head.m_Head.m_Number = 1;
        });
    row.expectedBytes = [screenKind] { return CalendarGolden(screenKind); };
    row.placeLoaded = RecordKindHarness::PlaceLoaded<Stored>(
        [](Stored& loaded) {
            loaded.m_Anchor = {10, 20};
        });
    row.checkBack = RecordKindHarness::CheckBack<CalendarRecord>(
        [](RecordKindServices&, const CalendarRecord& given, CalendarRecord& back)
        {
            EXPECT_EQ(given.m_EndPoint, back.m_EndPoint);
            EXPECT_EQ(59u, back.FirstSetValue(kYear));
            EXPECT_EQ(9, LevelB(back));
        });
    // the part's numbers come from a document, which a lone save from the editor's record does not give
    row.storesBackAlike = false;
    return row;
}

class CalendarRows310 : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
};

TEST_P(CalendarRows310, StoresItsLayoutLoadsItBackAndRefusesItCutShort)
{
    RecordKindHarness::Run(GetParam(), m_services);
}

INSTANTIATE_TEST_SUITE_P(Format310, CalendarRecordCases,
                         ::testing::Values(CalendarFormat{"Format310", &k310, [] { return CalendarGolden(); },
                                                          4}),
                         [](const ::testing::TestParamInfo<CalendarFormat>& info)
                         { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Format310, CalendarRows310, ::testing::Values(CalendarRow(0), CalendarRow(kLibrary)),
                         [](const ::testing::TestParamInfo<RecordKindRow>& info) { return info.param.name; });
} // namespace Calendar310Test
