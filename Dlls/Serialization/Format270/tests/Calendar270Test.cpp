// The format-2.70 calendar against its layout: stored from the editor's record on every screen kind with
// the bytes its tables give (no level, no seconds, no second setting), loaded back byte for byte and given
// back to the editor; the display kinds read back; and the cases of every format of the record
// (CalendarRecordCases.h) over the 2.70 profile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CalendarRecordCases.h"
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
constexpr size_t kDisplayAt = 24 + 20;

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


INSTANTIATE_TEST_SUITE_P(Format270, CalendarRecordCases,
                         ::testing::Values(CalendarFormat{"Format270", &ser270::kCimo270Profile,
                                                          [] { return CalendarGolden(); }, 0}),
                         [](const ::testing::TestParamInfo<CalendarFormat>& info) { return info.param.name; });
} // namespace
