// The format-4.10 calendar against bytes built from its layout table: the command head and trigger
// block, the padded text area, the packed-decimal components of both sets or their addresses, the
// design as the representation manager gives it and the security group by screen kind; loaded and
// stored back byte for byte and given back to the editor.
#include "Format410/Records/CCalendarFileRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ArchiveImage.h"
#include "CUsedTagSet.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "PartRecordFills.h"
#include "ServiceDoubles.h"
#include "CsvRowRoundTrip410.h"

using namespace NumericEditorFields;

namespace CCalendarFileRecord410Tests
{
using Calendar = ser410::CCalendarFileRecord;
// Item numbers as the editor counts them. An address in the second set sits at 7 plus the item
// number, so the second hour is FieldAddress(11). The stored record orders its components
// differently: the tests below find the year in slot 1, the hour in slot 2, the second in slot 4
// and the weekday in slot 6.
constexpr int kYear = 0, kMonth = 1, kDay = 2, kWeekday = 3, kHour = 4, kMinute = 5, kSecond = 6;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The address number of a component that holds an address.
uint32_t FixedAddress(const CalendarComponent& component)
{
    // The number starts at byte 4 of the component. Copying it out with memcpy avoids reading a
    // uint32_t through a byte pointer that may not be aligned for it.
    uint32_t number = 0;
    memcpy(&number, component.data() + 4, sizeof number);
    return number;
}

// Member order matters: the device and design doubles are built from m_services.m_process, so
// m_services must come first. The constructor body runs after all four members exist, which lets
// the fill register its addresses with m_devices.
class Calendar410 : public ::testing::Test
{
protected:
    Calendar410()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}};
        partfills::Calendar(m_calendar, m_devices);
    }

    // Loads the bytes into a fresh record, checks that storing it gives the same bytes and the
    // same size, then hands it to the editor. The caller may pass a prefilled editor record; a
    // field that still holds its prefilled value afterwards was not touched by ToEditorObject.
    CalendarRecord LoadedBack(const std::string& bytes, int32_t screenKind, CalendarRecord back = CalendarRecord())
    {
        Calendar loaded;
        // Must be set before the load, because the layout of the security group depends on the
        // screen kind and the bytes are read with it.
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        // Set after the byte comparison, so that the editor object is placed from a known position
        // whatever the load left here. The tests compare the resulting end point with the
        // fixture's.
        loaded.m_Anchor = {10, 20};
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    CalendarRecord m_calendar;
};

TEST_F(Calendar410, StoresItsLayoutOnEachScreenKindAndLoadsBackByteForByte)
{
    // Kinds 0 and 1 must give the same bytes, as both are compared with CalendarGolden(false);
    // only kind 2, the library screen, has a layout of its own.
    for (int32_t screenKind : {0, 1, 2})
    {
        Calendar record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_calendar);
        const std::string expected = golden410::CalendarGolden(screenKind == 2);
        EXPECT_EQ(expected, Store(record)) << screenKind;
        EXPECT_EQ(expected.size(), record.GetRecordSize()) << screenKind;

        CalendarRecord untouched;
        // A value the fixture does not use, so the plate colour check below passes only if
        // ToEditorObject really writes the colour.
        PlateColour(untouched) = 0x123456;
        CalendarRecord back = LoadedBack(expected, screenKind, untouched);
        EXPECT_EQ(520, back.m_TypeCode);
        EXPECT_EQ(m_calendar.m_EndPoint, back.m_EndPoint);
        EXPECT_EQ(2u, back.AddressMode()); // a calendar with components reads back in mode 2
        EXPECT_EQ(3u, back.Content());
        EXPECT_EQ(2u, back.DateOrder());
        EXPECT_EQ(59u, back.FirstSetValue(kYear));
        EXPECT_EQ(60u, back.SecondSetValue(kYear));
        EXPECT_EQ(12u, back.FirstSetValue(kMonth));
        EXPECT_EQ(2u, back.SecondSetValue(kWeekday));
        EXPECT_EQ(0u, back.ItemUseFlag(kDay));
        EXPECT_EQ(3, MagnifyY(back));
        EXPECT_EQ(1, MagnifyX(back));
        EXPECT_EQ(PlateColour(m_calendar), PlateColour(back)) << "the stored plate colour is the part's own";
        EXPECT_EQ(9, LevelB(back));
        EXPECT_EQ(0, DesignType(back));
        EXPECT_EQ(TextColour(m_calendar), TextColour(back));
    }
}

// The editor's address mode and the stored display mode are numbered differently: mode 1 is stored
// as 2 and comes back as 1. In this mode the content field is not given back, and the design type
// reads 2 instead of the 0 seen for a calendar with components.
TEST_F(Calendar410, ModeOneStoresDateByteTwoAndNoDesign)
{
    m_calendar.AddressMode() = 1;
    m_calendar.Content() = 0;
    Calendar record;
    record.FromEditorObject(m_calendar);
    EXPECT_EQ(2, record.m_Display.m_DisplayMode);
    CalendarRecord before;
    // Differs from the 0 that was saved, so writing the content back would turn it into 0 and fail
    // the check.
    before.Content() = 1;
    CalendarRecord back = LoadedBack(Store(record), 0, before);
    EXPECT_EQ(1u, back.AddressMode());
    EXPECT_EQ(1u, back.Content()); // left as it was
    EXPECT_EQ(2, DesignType(back));
}

// With the address flag set, the components hold device addresses instead of constants, and both
// sets are stored. Year and hour stay in use while weekday and month are switched off through the
// second argument of SetItem.
TEST_F(Calendar410, AddressComponentsStoreBothSetsAndCountAsBits)
{
    m_calendar.FieldAddressFlag() = 1;
    m_calendar.SetItem(kHour, 1, 0, 0);
    m_calendar.SetItem(kWeekday, 0, 0, 0);
    m_calendar.SetItem(kMonth, 0, 0, 0);
    // bit uses count on a device with a unit; the hour's word addresses do not
    m_devices.m_deviceFlags[130] = 1;
    // The fourth argument of Add is the bit: the clock uses bit 4 and the two year addresses bits
    // 3 and 5, while 255 marks the hour's two as word addresses. The handle returned is one-based,
    // so the registered address is found at handle minus one.
    m_calendar.ClockAddress() = m_devices.Add(130, 0, 500, 4, "D500");
    m_calendar.FieldAddress(kYear) = m_devices.Add(130, 0, 600, 3, "D600");
    m_calendar.FieldAddress(7 + kYear) = m_devices.Add(130, 0, 610, 5, "D610");
    m_calendar.FieldAddress(kHour) = m_devices.Add(130, 0, 620, 255, "D620");
    m_calendar.FieldAddress(7 + kHour) = m_devices.Add(130, 0, 630, 255, "D630");
    Calendar record;
    record.FromEditorObject(m_calendar);
    EXPECT_EQ(255, record.m_Display.m_FromAddresses);
    // 0x09 sets bits 0 and 3. Bit 3 is on although the editor's item 3, the weekday, is switched
    // off, so these bits do not follow the editor's item numbers.
    EXPECT_EQ(0x09, record.m_Display.m_UseBits);
    EXPECT_EQ(610u, FixedAddress(record.m_Display.m_Second[1]));
    EXPECT_EQ(620u, FixedAddress(record.m_Display.m_First[2]));

    CalendarRecord back = LoadedBack(Store(record), 0);
    // Compares the address numbers behind the handles and not the handles, since it is the address
    // that has to survive the trip.
    for (int index : {kYear, 7 + kYear, kHour, 7 + kHour})
        EXPECT_EQ(m_devices.m_addresses.at(m_calendar.FieldAddress(index) - 1).m_AddressNumber,
                  m_devices.m_addresses.at(back.FieldAddress(index) - 1).m_AddressNumber)
            << index;

    // With WordBitsOnly the collection takes 500 bit 4, 600 bit 3 and 610 bit 5. The hour's 620
    // and 630 are whole words and stay out, which leaves three.
    CUsedTagSet used(CUsedTagSet::BitRange::WordBitsOnly);
    record.CollectUsedTagRefs(used);
    EXPECT_EQ(3u, used.GetCount()); // the clock and the year's two bits
}

// A constant is stored in packed decimal, one decimal digit to each half byte, so 59 becomes 0x59
// and 30 becomes 0x30. A value outside the item's range is stored as 0: weekday 6 is the last one
// kept and 7 gives 0, the same word as a genuine zero.
TEST_F(Calendar410, ConstantsOutsideTheirRangesAreNotStored)
{
    const struct
    {
        int item;
        uint32_t value;
        int slot;
        uint32_t stored;
    } cases[] = {{kYear, 59, 1, 0x59}, {kYear, 0, 1, 0}, {kWeekday, 6, 6, 6}, {kWeekday, 7, 6, 0}, {kSecond, 30, 4, 0x30}};
    for (const auto& c : cases)
    {
        // Items set by earlier cases stay set in the shared calendar. That does no harm here, as
        // each case reads only the slot of its own item.
        m_calendar.SetItem(c.item, 1, c.value, 0);
        Calendar record;
        record.FromEditorObject(m_calendar);
        uint32_t word = 0;
        memcpy(&word, record.m_Display.m_First[c.slot].data(), sizeof word);
        EXPECT_EQ(c.stored, word) << c.item << " " << c.value;
    }
}

TEST_F(Calendar410, TheFormatsTableMakesTheCalendar)
{
    // The unique_ptr takes ownership of what the factory returns. If the table had no entry and
    // gave null, the dynamic_cast of null would be null too, and the check would fail without a
    // crash.
    std::unique_ptr<CFileRecord> record(ser410::CRecordFactory::Format410().CreateRecord(520, 0));
    EXPECT_NE(nullptr, dynamic_cast<Calendar*>(record.get()));
    std::unique_ptr<ScreenObjectRecord> editor(ser410::CRecordFactory::Format410().CreateEditorRecord(520));
    EXPECT_NE(nullptr, dynamic_cast<CalendarRecord*>(editor.get()));
}

TEST_F(Calendar410, ItsRowsReadBackUnchanged)
{
    m_services.m_screenSizes[m_calendar.m_OwnerKey] = POINT{320, 240};
    m_services.m_colourTexts[0] = "000";
    m_calendar.AddressMode() = 2;
    m_calendar.FieldAddressFlag() = 1;
    m_calendar.FieldAddress(kYear) = m_devices.Add(1, 0, 600, 255, "D600");
    m_calendar.FieldAddress(kMonth) = m_devices.Add(1, 0, 610, 255, "D610");
    m_calendar.FieldAddress(kWeekday) = m_devices.Add(1, 0, 620, 255, "D620");
    m_calendar.SecondSetFlag() = 0;
    Calendar record;
    // Starts as a copy of the source and then loses the clock address, the month address and the
    // end point. These can match again only if the rows carry them; fields the rows do not carry
    // are equal from the start.
    CalendarRecord read(m_calendar);
    read.ClockAddress() = 0;
    read.FieldAddress(kMonth) = 0;
    read.m_EndPoint = CPoint(0, 0);
    for (auto category : {CsvRowRoundTrip410::kGeneralRow, CsvRowRoundTrip410::kDesignRow})
        EXPECT_EQ(0u, CsvRowRoundTrip410::WriteAndRead(record, m_calendar, read, category)) << category;
    EXPECT_EQ(500u, m_devices.m_addresses.at(read.ClockAddress() - 1).m_AddressNumber);
    EXPECT_EQ(610u, m_devices.m_addresses.at(read.FieldAddress(kMonth) - 1).m_AddressNumber);
    EXPECT_EQ(m_calendar.m_EndPoint, read.m_EndPoint);
}

// The text area is one zero for the empty text, the name, its zero and then padding up to a length
// of the form 4n+2. "A" needs 1+1+1=3 bytes and is padded to 6, "ABCD" needs exactly 6 and gets no
// padding, and "ABCDE" needs 7 and is padded to 10.
TEST_F(Calendar410, TheNameIsPaddedSoThatTheSecondTextStartsTwoBytesPastAFourByteBoundary)
{
    const struct
    {
        const char* name;
        size_t textArea; // the empty text, the name, their zeros and the padding
    } cases[] = {{"", 2}, {"A", 6}, {"AB", 6}, {"ABCD", 6}, {"ABCDE", 10}};
    // Taking the fixture's own text area off the golden image leaves the size of everything else,
    // so each case can be checked by adding its text area alone.
    const size_t fixed = golden410::CalendarGolden(false).size() - 6; // the fixture's name "Cal" takes 6
    for (const auto& c : cases)
    {
        m_calendar.NameText() = c.name;
        Calendar record;
        record.FromEditorObject(m_calendar);
        const std::string bytes = Store(record);
        EXPECT_EQ(fixed + c.textArea, bytes.size()) << c.name;
        EXPECT_EQ(bytes.size(), record.GetRecordSize()) << c.name;
        Calendar loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        // The padding must not end up in the name: after the load it is exactly the text that was
        // given.
        EXPECT_EQ(CString(c.name), loaded.m_ObjectName);
        EXPECT_EQ(bytes, Store(loaded)) << c.name;
    }
}
} // namespace CCalendarFileRecord410Tests
