// The calendar record: its bytes against the layout table on a base and a library screen, the text
// area's padding, counts beyond the design lists, the editor conversions of the display mode, format
// flags, options, text size and colours, both date-time settings as packed decimals and as addresses,
// cross references and used tags, and its general and design rows.
#include "Records/InputsAndDisplays/CCalendarFileRecord.h"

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
#include "RecordKindRows470.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

using namespace NumericEditorFields;

namespace CalendarRecordTests
{
// These are the editor's item indices, and adding 7 to one reaches the same item of the second
// setting. The stored record uses another order: the tests below find the month at stored index 0,
// the year at 1, the day at 3, the minute at 5 and the weekday at 6. Never index m_First or
// m_Second with these constants.
constexpr int kYear = 0, kMonth = 1, kDay = 2, kWeekday = 3, kHour = 4, kMinute = 5, kSecond = 6;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

CalendarComponent Packed(uint32_t bcd)
{
    // The component is zeroed before the four packed bytes go in, so a comparison with it also
    // demands zeros in the bytes behind them.
    CalendarComponent component = {};
    std::memcpy(component.data(), &bcd, sizeof bcd);
    return component;
}

// The first colour set of the design, as the design row writes it.
void SetDesignColours(PartsRecord& part)
{
    // A colour is written here as its number repeated in three bytes, so 7 becomes 0x070707. The
    // fixture's colour texts need an entry for each number used, or the design row has no text for
    // it.
    part.m_Colour1 = 7 * 0x010101u;
    part.PartAppearanceRecord::m_OnColour2 = 0;
    part.PartAppearanceRecord::m_OnFillPattern = 2;
    part.m_Colour2 = 0;
    part.PartAppearanceRecord::m_OffColour2 = 7 * 0x010101u;
    part.PartAppearanceRecord::m_OffFillPattern = 5;
}

// Holds one editor calendar with a name, a frame and a clock address, which each test changes
// before it calls Saved to get the file record and Loaded to get a second editor record from that.
// Comparing the second with the first shows what survives the conversion in both directions.
class CalendarTest : public ::testing::Test
{
protected:
    CalendarTest()
    {
        m_services.m_colourTexts = {{0, "000"}, {7, "007"}, {9, "009"}, {10, "010"}};
        m_calendar.NameText() = "Cal";
        m_calendar.m_StartPoint = CPoint(10, 20);
        m_calendar.m_EndPoint = CPoint(109, 49);
        m_calendar.ClockAddress() = m_devices.Add(1, 0, 500, 255, "D500");
    }

    CCalendarFileRecord Saved(int screenKind = 0)
    {
        CCalendarFileRecord record;
        // The screen kind is set before the conversion, so that FromEditorObject already runs on a
        // record that knows whether it belongs to a base screen (0) or a library screen (2).
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_calendar);
        return record;
    }

    CalendarRecord Loaded(CCalendarFileRecord& saved) { return LoadedEditorRecord<CalendarRecord>(saved); }

    // This member has to stay first: members are built in the order of their declaration, and the
    // design and device doubles below take its m_process in their initialisers.
    ServiceDoubles m_services;
    DesignDoubles m_designs{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    CalendarRecord m_calendar;
    TempFolder m_folder;
};

CCalendarFileRecord FilledCalendar(int screenKind)
{
    CCalendarFileRecord calendar;
    calendar.SetScreenKind(screenKind);
    // The filled fields and the expected bytes in rows470::CalendarBytes belong together. A value
    // changed in one of them has to be changed in the other, for both screen kinds, or the layout
    // test fails.
    rows470::FillCalendar(calendar, screenKind == 2);
    return calendar;
}

std::string FilledCalendarBytes(bool library)
{
    return rows470::CalendarBytes(library);
}

TEST_F(CalendarTest, StoredBytesFollowTheLayoutAndComeBackOnBaseAndLibraryScreens)
{
    for (const int screenKind : {0, 2})
    {
        CCalendarFileRecord calendar = FilledCalendar(screenKind);
        const std::string expected = FilledCalendarBytes(screenKind == 2);
        EXPECT_EQ(expected, Store(calendar)) << screenKind;
        EXPECT_EQ(expected.size(), calendar.GetRecordSize()) << screenKind;
        CCalendarFileRecord loaded;
        // A loading record does not get its screen kind from these bytes, so it is set before
        // Serialize, just as it was on the record that stored them.
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(expected, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(expected, Store(loaded)) << screenKind;
        EXPECT_EQ("Cal", std::string(loaded.m_ObjectName));
        // Store takes a reference that can be changed, so the copy needs an object of its own. The
        // temporary pointer keeps it alive until the whole comparison is done.
        EXPECT_EQ(expected, Store(*std::make_unique<CCalendarFileRecord>(loaded))) << "a copy stores the same";
    }
}

TEST_F(CalendarTest, TheHeadAndItsTextsEndOnAFourByteBoundary)
{
    // The size is 2 plus the name's length rounded up to a multiple of four, so that with the 10
    // bytes before it the sum divides by four. "abcd" takes 2 + 4 = 6 and ends at 16, "abcde"
    // takes 2 + 8 = 10 and ends at 20, and an empty name takes 2 and ends at 12.
    const struct
    {
        const char* name;
        uint32_t size;
    } cases[] = {{"", 2}, {"a", 6}, {"ab", 6}, {"abc", 6}, {"abcd", 6}, {"abcde", 10}, {"Calendar", 10}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.size, CCalendarFileRecord::TextAreaSize(c.name)) << c.name;
        CCalendarFileRecord calendar = FilledCalendar(0);
        calendar.m_ObjectName = c.name;
        const std::string bytes = Store(calendar);
        EXPECT_EQ(bytes.size(), calendar.GetRecordSize()) << c.name;
        EXPECT_EQ(20u, (10 + CCalendarFileRecord::TextAreaSize("Calendar"))) << "the head and texts of the kind name";
        CCalendarFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(c.name, std::string(loaded.m_ObjectName));
        EXPECT_EQ(bytes, Store(loaded)) << c.name;
    }
}

TEST_F(CalendarTest, DesignCountsBeyondTheListsFailTheLoad)
{
    const std::string bytes = Store(*std::make_unique<CCalendarFileRecord>(FilledCalendar(0)));
    // The sum is 198, and the two design counts are the bytes at 198 and 199. The offsets hold
    // only for this filled record, so a change to the blocks before the counts or to the filled
    // name moves them.
    const size_t countB = 12 + 12 + 20 + 136 + 8 + 10;
    for (const size_t offset : {countB, countB + 1})
    {
        std::string broken = bytes;
        // Each pass spoils one count in a fresh copy of the bytes, so the error can come from that
        // count alone. The load has to stop at the count, before it fills a list past its end.
        broken[offset] = 21;
        CCalendarFileRecord loaded;
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
            [&] { ArchiveImage::Load(broken, [&](CArchive& ar) { loaded.Serialize(ar); }); },
            CArchiveException::badIndex))
            << offset;
    }
    // The first 100 bytes end well before the counts at 198, so this load runs out of data and
    // must report the end of the file, not a bad index.
    CCalendarFileRecord truncated;
    EXPECT_TRUE(ArchiveImage::RaisesArchiveError(
        [&] { ArchiveImage::Load(bytes.substr(0, 100), [&](CArchive& ar) { truncated.Serialize(ar); }); },
        CArchiveException::endOfFile));
}

TEST_F(CalendarTest, DisplayModeFormatAndOptionsConvertBothWays)
{
    // Address modes 0, 2 and 1 are stored as display modes 0, 1 and 2. In these rows the flag byte
    // is the date order times 0x20, plus 0x10 for an odd content: content 3 with order 3 gives
    // 0x60 + 0x10 = 0x70, and content 3 with order 4 gives 0x80 + 0x10 = 0x90.
    const struct
    {
        uint32_t addressMode, content, dateOrder;
        uint8_t mode, flags;
        uint32_t contentBack;
    } cases[] = {
        {0, 0, 0, 0, 0x00, 0}, {0, 1, 1, 0, 0x30, 1}, {2, 2, 2, 1, 0x40, 2},
        {2, 3, 3, 1, 0x70, 3}, {1, 3, 4, 2, 0x90, 3},
    };
    for (const auto& c : cases)
    {
        m_calendar.AddressMode() = c.addressMode;
        m_calendar.Content() = c.content;
        m_calendar.DateOrder() = c.dateOrder;
        // The hour is in use only in the rows with address mode 2, because that mode is recognised
        // on loading by a used component. The calendar is shared by all rows, so the other rows
        // have to switch the hour off again.
        m_calendar.SetItem(kHour, c.addressMode == 2 ? 1 : 0, 7, 8);
        CCalendarFileRecord record = Saved();
        EXPECT_EQ(c.mode, record.m_Display.m_DisplayMode) << c.content;
        EXPECT_EQ(c.flags, record.m_Display.m_FormatFlags) << c.content;
        CalendarRecord back = Loaded(record);
        EXPECT_EQ(c.addressMode, back.AddressMode()) << "mode 2 comes back from the used components";
        EXPECT_EQ(c.contentBack, back.Content()) << c.content;
        EXPECT_EQ(c.dateOrder, back.DateOrder());
        // Address mode 1, stored as display mode 2, comes back with design type 2, while the other
        // modes come back with type 0.
        EXPECT_EQ(c.addressMode == 1 ? 2 : 0, DesignType(back)) << c.content;
    }
    m_calendar.AddressMode() = 0;
    m_calendar.FourDigitYearFlag() = 1;
    m_calendar.MonthNameFlag() = 1;
    m_calendar.SecondsFlag() = 1;
    ValueAlign(m_calendar) = 1;
    VerticalAlign(m_calendar) = 3;
    m_calendar.PartsRecord::m_HorizontalAlignment = 2; // the parts option
    CCalendarFileRecord record = Saved();
    EXPECT_EQ(1, record.m_Display.m_Option1);
    // The mask is needed because content 3 and date order 4 are still set from the last row of the
    // table and fill the upper bits of the same byte.
    EXPECT_EQ(0x09, record.m_Display.m_FormatFlags & 0x09);
    EXPECT_EQ(17, record.m_Display.m_AlignmentByte);
    // The part is 100 dots wide and its text area leaves 4 free on each side, so it runs from 4 to
    // 95 counted from the part's own left edge. Half of 99 is cut to 49, by the same rule as
    // AlignTextX with code 1.
    EXPECT_EQ((4 + 95) / 2, record.m_Display.m_TextX) << "centred in the design's text area";
    EXPECT_EQ(4 + 1, record.m_Display.m_TextY) << "top";
    EXPECT_EQ(2, record.m_Display.m_PartsOption);
    CalendarRecord back = Loaded(record);
    EXPECT_EQ(1u, back.FourDigitYearFlag());
    EXPECT_EQ(1u, back.MonthNameFlag());
    EXPECT_EQ(1u, back.SecondsFlag());
    EXPECT_EQ(1u, ValueAlign(back));
    EXPECT_EQ(2u, back.PartsRecord::m_HorizontalAlignment);
}

TEST_F(CalendarTest, ConstantsArePackedDecimalsAndAWeekdayOutsideTheWeekKeepsItsEntry)
{
    // Each item gets its use flag, its first value and its second value. The weekday's first value
    // of 9 is out of range while its second value of 6 is valid, and the day has values but is not
    // in use, so the record must tell these cases apart.
    m_calendar.SetItem(kYear, 1, 24, 25);
    m_calendar.SetItem(kMinute, 1, 59, 30);
    m_calendar.SetItem(kWeekday, 1, 9, 6);
    m_calendar.SetItem(kDay, 0, 17, 18);
    m_calendar.SecondSetFlag() = 1;
    CCalendarFileRecord record = Saved();
    // Year, minute and weekday are in use. The weekday bit 0x40 stays set although its first value
    // is dropped, so the item comes back as used.
    EXPECT_EQ(0x01 | 0x10 | 0x40, record.m_Display.m_UseBits);
    EXPECT_EQ(Packed(0x24), record.m_Display.m_First[1]) << "the year 24 as 0x24";
    EXPECT_EQ(Packed(0x59), record.m_Display.m_First[5]);
    EXPECT_EQ(Packed(0x30), record.m_Display.m_Second[5]);
    EXPECT_EQ(Packed(0), record.m_Display.m_First[6]) << "weekday 9 is not stored";
    EXPECT_EQ(Packed(0x06), record.m_Display.m_Second[6]);
    EXPECT_EQ(Packed(0), record.m_Display.m_First[3]) << "an unused day";

    CalendarRecord back = Loaded(record);
    EXPECT_EQ(1u, back.ItemUseFlag(kYear));
    EXPECT_EQ(24u, back.FirstSetValue(kYear));
    EXPECT_EQ(25u, back.SecondSetValue(kYear));
    EXPECT_EQ(59u, back.FirstSetValue(kMinute));
    EXPECT_EQ(30u, back.SecondSetValue(kMinute));
    EXPECT_EQ(0u, back.ItemUseFlag(kDay));
    EXPECT_EQ(1u, back.SecondSetFlag());
    EXPECT_EQ(6u, back.SecondSetValue(kWeekday));

    m_calendar.SecondSetFlag() = 0;
    record = Saved();
    // The editor still holds 25 for the year here; with the flag off the stored component must be
    // zero all the same, not keep the old value.
    EXPECT_EQ(Packed(0), record.m_Display.m_Second[1]) << "the second setting is stored only when used";
    EXPECT_EQ(0, record.m_Display.m_SecondSet);
}

TEST_F(CalendarTest, AddressSettingsStoreTheUsedComponentsAddresses)
{
    m_calendar.FieldAddressFlag() = 1;
    m_calendar.SecondSetFlag() = 1;
    // The values 1 have no part in this test. With the address flag set, the use flag selects the
    // component and the handles set below supply its content.
    m_calendar.SetItem(kMonth, 1, 1, 1);
    m_calendar.SetItem(kSecond, 1, 1, 1);
    m_calendar.FieldAddress(kMonth) = m_devices.Add(1, 0, 601, 255, "D601");
    m_calendar.FieldAddress(7 + kMonth) = m_devices.Add(1, 0, 602, 255, "D602");
    m_calendar.FieldAddress(kSecond) = m_devices.Add(1, 0, 603, 255, "D603");
    m_calendar.FieldAddress(7 + kSecond) = m_devices.Add(1, 0, 604, 255, "D604");
    CCalendarFileRecord record = Saved();
    EXPECT_EQ(255, record.m_Display.m_FromAddresses);
    EXPECT_EQ(0x02 | 0x20, record.m_Display.m_UseBits);
    UsedTagEntry month;
    // A component is a plain byte array that holds either a packed decimal or a tag entry. Copying
    // the bytes out reads the entry without treating the array as an object of another type.
    std::memcpy(&month, record.m_Display.m_First[0].data(), sizeof month);
    EXPECT_EQ(601u, month.m_AddressNumber);
    CalendarRecord back = Loaded(record);
    EXPECT_EQ(1u, back.FieldAddressFlag());
    // The handles themselves are compared, so this relies on the device double giving the same
    // handle again for an address it has already been given.
    EXPECT_EQ(m_calendar.FieldAddress(kMonth), back.FieldAddress(kMonth));
    EXPECT_EQ(m_calendar.FieldAddress(7 + kSecond), back.FieldAddress(7 + kSecond));
    EXPECT_EQ(1u, back.ItemUseFlag(kSecond));
    EXPECT_EQ(m_calendar.ClockAddress(), back.ClockAddress());

    CUsedTagSet used;
    record.CollectUsedTagRefs(used);
    EXPECT_EQ(4u, used.GetCount()) << "the four component addresses; the clock word counts only as a flagged bit";

    // Set to addresses but with nothing used: the flag and no addresses.
    CalendarRecord none;
    none.FieldAddressFlag() = 1;
    CCalendarFileRecord empty;
    empty.FromEditorObject(none);
    EXPECT_EQ(255, empty.m_Display.m_FromAddresses);
    EXPECT_EQ(0, empty.m_Display.m_UseBits);
}

TEST_F(CalendarTest, TextSizeFontColoursAndDesignConvertBothWays)
{
    PartFontCode(m_calendar) = 0; // sized in dots
    // A size in dots is limited to the range 8 to 128 and kept in the horizontal scale, with 0 in
    // the vertical scale: 200 becomes 128, 4 becomes 8, and 16 stays.
    for (const auto& [size, stored] : {std::pair{200, 128}, std::pair{4, 8}, std::pair{16, 16}})
    {
        OutlineFontSize(m_calendar) = static_cast<uint8_t>(size);
        CCalendarFileRecord record = Saved();
        EXPECT_EQ(0, record.m_Display.m_VerticalScale);
        EXPECT_EQ(stored, record.m_Display.m_HorizontalScale) << size;
    }
    PartFontCode(m_calendar) = 1;
    MagnifyX(m_calendar) = 3;
    MagnifyY(m_calendar) = 9; // out of range: 1
    Font1(m_calendar) = 1;
    Font2(m_calendar) = 2;
    StyleCode(m_calendar) = 3;
    TextColour(m_calendar) = 7 * 0x010101u;
    PlateColour(m_calendar) = 9 * 0x010101u;
    CCalendarFileRecord record = Saved();
    EXPECT_EQ(3, record.m_Display.m_HorizontalScale);
    EXPECT_EQ(1, record.m_Display.m_VerticalScale);
    EXPECT_EQ(12, record.m_Display.m_FontNumber) << "the font manager's number";
    // Style 3 is stored as 2 and has to read back as 3 below, so the two conversions must be
    // changed together.
    EXPECT_EQ(2, record.m_Display.m_StyleCode);
    EXPECT_EQ(7, record.m_Display.m_TextColour);
    EXPECT_EQ(9, record.m_Display.m_PlateColour);
    EXPECT_EQ(DesignDoubles::kDesignNumber, record.m_Design.m_DesignWord);
    EXPECT_EQ(100, record.m_Design.m_Width) << "right - left + 1";
    EXPECT_EQ(30, record.m_Design.m_Height);
    CalendarRecord back = Loaded(record);
    EXPECT_EQ(3, MagnifyX(back));
    EXPECT_EQ(1, MagnifyY(back));
    EXPECT_EQ(1, Font1(back));
    EXPECT_EQ(2, Font2(back));
    EXPECT_EQ(3, StyleCode(back));
    EXPECT_EQ(TextColour(m_calendar), TextColour(back));
    EXPECT_EQ(PlateColour(m_calendar), PlateColour(back)) << "the plate colour comes back from its number";
    // The stored size counts both edge dots, so the way back subtracts one: 10 + 100 - 1 = 109 and
    // 20 + 30 - 1 = 49.
    EXPECT_EQ(CPoint(109, 49), back.m_EndPoint);

    DesignType(m_calendar) = 1;
    DesignPicture1(m_calendar) = 3;
    DesignPicture2(m_calendar) = 4;
    record = Saved();
    // With a picture design the plate colour's place takes 248 instead of the colour number 9 that
    // the calendar still holds.
    EXPECT_EQ(248, record.m_Display.m_PlateColour);
    EXPECT_EQ(104, record.m_Design.m_DesignWord) << "the second picture's file number is asked last";
    EXPECT_EQ(3, record.m_Design.m_DesignKind1);
    back = Loaded(record);
    EXPECT_EQ(1, DesignType(back));
    EXPECT_EQ(4u, DesignPicture2(back));
}

TEST_F(CalendarTest, CrossReferencesFollowTheDisplayModeAndTheAddressSettings)
{
    CCalendarFileRecord calendar = FilledCalendar(0);
    CCrossRefRegistry plain;
    EXPECT_TRUE(calendar.AddCrossReferences(0, plain));
    EXPECT_EQ(1u, plain.TagUses().size()) << "only the clock address";
    EXPECT_EQ(0, plain.m_ScreenSummary.m_SecondAddresses.GetCount()) << "outside mode 2, no written words";
    EXPECT_EQ(1u, plain.SecurityUses().size());

    // Mode 2 makes the clock and the component addresses count as written words, on top of the tag
    // uses that are listed in either mode.
    calendar.m_Display.m_DisplayMode = 2;
    calendar.m_Display.m_FromAddresses = 255;
    calendar.m_Display.m_First[0] = {1, 0, 255, 0, 0x58, 0x02, 0, 0}; // D600
    // The address number lies in the fifth and sixth bytes, low byte first, so these entries are
    // the numbers 601, 602 and 603 after the 600 above.
    calendar.m_Display.m_Second[0] = {1, 0, 255, 0, 0x59, 0x02, 0, 0};
    calendar.m_Display.m_First[1] = {1, 0, 255, 0, 0x5A, 0x02, 0, 0};
    calendar.m_Display.m_Second[1] = {1, 0, 255, 0, 0x5B, 0x02, 0, 0};
    // A width of 500 is more than the 320 dots of the screen set below, so the calendar counts
    // once as lying outside.
    calendar.m_Design.m_Width = 500;
    CCrossRefRegistry addressed;
    addressed.m_ScreenSummary.ScreenWidth() = 320;
    addressed.m_ScreenSummary.ScreenHeight() = 240;
    calendar.AddCrossReferences(0, addressed);
    EXPECT_EQ(5u, addressed.TagUses().size()) << "the clock and both settings' month and year";
    EXPECT_EQ(5, addressed.m_ScreenSummary.m_SecondAddresses.GetCount()) << "written words";
    EXPECT_EQ(1u, addressed.m_ScreenSummary.OutsideCount());

    CCalendarFileRecord missing = FilledCalendar(0);
    missing.m_Display.m_DisplayMode = 2;
    // An empty clock address in mode 2 is reported as one address problem.
    missing.m_ClockAddress = {};
    CCrossRefRegistry problems;
    missing.AddCrossReferences(0, problems);
    EXPECT_EQ(1u, problems.m_ScreenSummary.AddressProblemCount());
}

TEST_F(CalendarTest, TheGeneralAndDesignRowsReadBackUnchanged)
{
    m_calendar.AddressMode() = 2;
    m_calendar.FieldAddressFlag() = 1;
    m_calendar.SecondSetFlag() = 1;
    m_calendar.SetItem(kDay, 1, 1, 1);
    m_calendar.FieldAddress(kDay) = m_devices.Add(1, 0, 701, 255, "D701");
    m_calendar.FieldAddress(7 + kDay) = m_devices.Add(1, 0, 702, 255, "D702");
    m_calendar.PartAppearanceRecord::m_DesignNumbers = {0, 14};
    SetDesignColours(m_calendar);
    PlateColour(m_calendar) = 10 * 0x010101u;
    CCalendarFileRecord record;
    for (const bool design : {false, true})
    {
        const std::string path = m_folder.File("row.csv");
        {
            CCsvFile out;
            out.SetSeparator(",");
            ASSERT_TRUE(out.OpenForWrite(path.c_str()));
            EXPECT_TRUE(design ? record.ExportCsvDesign(&m_calendar, 0, out, 5)
                               : record.ExportCsvGeneral(&m_calendar, 0, out, 5));
        }
        std::string written = TempFolder::Read(path);
        // The last two characters are the row's line end, which is cut off before the row is
        // handed to the reader.
        written = written.substr(0, written.size() - 2);
        if (!design)
        {
            EXPECT_NE(written.find("D500"), std::string::npos) << written;
            EXPECT_NE(written.find("D702"), std::string::npos) << written;
        }
        // The record that reads the row is given the same mode, flags and used day as the source,
        // but none of its addresses, design numbers or colours. What is compared at the end can
        // therefore only have come from the row.
        CalendarRecord read;
        read.NameText() = "Cal";
        read.AddressMode() = 2;
        read.FieldAddressFlag() = 1;
        read.SecondSetFlag() = 1;
        read.SetItem(kDay, 1, 1, 1);
        CCsvFile in;
        CsvRows::Load(m_folder, written, in);
        EXPECT_TRUE(design ? record.ImportCsvDesign(&read, 0, in, 5) : record.ImportCsvGeneral(&read, 0, in, 5))
            << written;
        for (const CCsvFileError& error : in.GetErrors())
            ADD_FAILURE() << written << ": column " << error.m_Column << ", error " << error.m_MessageId;
        if (design)
        {
            EXPECT_EQ(m_calendar.m_EndPoint, read.m_EndPoint);
            EXPECT_EQ(14u, read.PartAppearanceRecord::m_DesignNumbers[1]);
            EXPECT_EQ(PlateColour(m_calendar), PlateColour(read));
        }
        else
        {
            EXPECT_EQ(m_calendar.ClockAddress(), read.ClockAddress());
            EXPECT_EQ(m_calendar.FieldAddress(kDay), read.FieldAddress(kDay));
            EXPECT_EQ(m_calendar.FieldAddress(7 + kDay), read.FieldAddress(7 + kDay));
        }
    }
}

TEST_F(CalendarTest, ACalendarWithoutADesignNamesNoneAndRefusesAName)
{
    // Address mode 1 is the case without a design, so the exported row must not contain a design
    // name even though the colours are set.
    m_calendar.AddressMode() = 1;
    SetDesignColours(m_calendar);
    CCalendarFileRecord record;
    const std::string path = m_folder.File("design.csv");
    {
        CCsvFile out;
        out.SetSeparator(",");
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        EXPECT_TRUE(record.ExportCsvDesign(&m_calendar, 0, out, 1));
    }
    std::string written = TempFolder::Read(path);
    written = written.substr(0, written.size() - 2);
    EXPECT_EQ(written.find("Design"), std::string::npos) << written;
    // The first pass imports the row as written and proves it valid, so the failure in the second
    // pass is due to the inserted name alone.
    for (const bool named : {false, true})
    {
        std::string row = written;
        if (named)
        {
            const std::string label = std::string(ServiceDoubles::UiText(20106)) + ",";
            // The name goes directly behind the label and its comma, into the field that the
            // export left blank. The import has to refuse the row with a single error, 25017.
            row.insert(row.find(label) + label.size(), "Design5");
        }
        CalendarRecord read;
        read.NameText() = "Cal";
        read.AddressMode() = 1;
        CCsvFile in;
        CsvRows::Load(m_folder, row, in);
        EXPECT_EQ(named ? FALSE : TRUE, record.ImportCsvDesign(&read, 0, in, 1)) << row;
        if (named)
        {
            ASSERT_EQ(1u, in.GetErrors().size());
            EXPECT_EQ(25017, in.GetErrors()[0].m_MessageId);
        }
    }
}
} // namespace CalendarRecordTests
