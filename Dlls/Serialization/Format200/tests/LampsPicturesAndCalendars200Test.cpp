// The format-2.00 lamp, picture display and calendar read from their layout tables' bytes and
// converted: every field of each golden, the lamp and display modes, pictures from the picture manager
// or from a library screen's own list, the picture display's size from its first picture, the
// calendar's display modes, layouts and fixed values, the texts the calendar pads together, the cross
// references, and the records the read refuses.
#include <gtest/gtest.h>

#include "CCrossRefRegistry.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format200/Records/CCalendarFileRecord.h"
#include "Format200/Records/IRenumberedPictures.h"
#include "Format200/Records/PictureRenumbering200.h"
#include "LampPictureCalendarGoldens200.h"
#include "PartRecords200Fixture.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"

namespace LampsPicturesAndCalendars200Test
{
using namespace LampPictureCalendarGoldens200;
using ser200::PictureRenumbering;

constexpr int32_t kLamp = 509, kPictureDisplay = 510, kCalendar = 520;
// The colour these tests expect for a colour number: the number repeated in all three colour
// bytes, so 2 gives 0x020202. Numbers above 255 would carry into the next byte.
constexpr uint32_t Rgb(uint32_t colourNumber) { return colourNumber * 0x010101u; }

class LampsPicturesAndCalendars200 : public PartRecords200Fixture
{
protected:
    // The record read at (10, 50) with a library screen's list of picture numbers, then converted.
    template <class Editor> Editor ConvertWithList(int32_t typeCode, const std::string& bytes, PictureRenumbering& list)
    {
        // The anchor is the start point the tests expect, and the end points are counted from it.
        auto record = Load(typeCode, bytes, 10, 50);
        Editor editor;
        // After a failed read the editor goes back as constructed, so the null record is not
        // dereferenced and the caller's expectations report the failure.
        if (!record)
            return editor;
        // The list has to be set before the conversion, which takes its picture numbers from it.
        // Casting to a reference throws std::bad_cast for a record kind that does not take
        // renumbered pictures. The list belongs to the caller and can serve several records in
        // turn.
        dynamic_cast<ser200::IRenumberedPictures&>(*record).UsePictureRenumbering(&list);
        record->ToEditorObject(editor);
        return editor;
    }
    // The count runs on through the whole test, so callers take it before and after a conversion
    // and compare the difference.
    int Registrations() const { return m_devices.m_window.Count(WM_DM_REGISTER_ADDRESS); }
};

TEST_F(LampsPicturesAndCalendars200, ALampConvertsEveryField)
{
    // The three numbers are those of the golden lamp's address. Making it known first gives the
    // handle that the converted lamp must end up with.
    const uint32_t address = KnownAddress(4, 255, 90, "M90");
    // Taken after KnownAddress, so that only what the conversion itself registers is counted.
    const int before = Registrations();
    auto lamp = Convert<LampRecord>(kLamp, LampBytes(Lamp()));
    EXPECT_EQ(Registrations() - before, 1) << "the lamp's address is registered once";
    EXPECT_EQ(lamp.m_TypeCode, kLamp);
    EXPECT_EQ(lamp.m_Comment, "Lamp");
    EXPECT_EQ(lamp.m_OperationKind, -1);
    EXPECT_EQ(lamp.m_StartPoint, CPoint(10, 50));
    EXPECT_EQ(lamp.m_EndPoint, CPoint(39, 69)); // one dot inside its width and height
    EXPECT_EQ(lamp.LampKind(), 2u);
    EXPECT_EQ(lamp.LabelOptionFlag(), 1u);
    EXPECT_EQ(lamp.DesignKind(), 0);
    EXPECT_EQ(ButtonEditorFields::DesignA(lamp), 7);
    EXPECT_EQ(lamp.FirstDesignNumber(), 7u) << "the design's number, which a save keeps, not the picture's 8";
    EXPECT_EQ(lamp.FirstStateColour(), Rgb(2));
    EXPECT_EQ(lamp.SecondStateColour(), Rgb(3));
    EXPECT_EQ(ButtonEditorFields::MagnificationX(lamp), 2);
    EXPECT_EQ(ButtonEditorFields::MagnificationY(lamp), 4);
    EXPECT_EQ(lamp.WeightChoice(), 2u) << "text style 1";
    EXPECT_EQ(ButtonEditorFields::HorizontalAlignment(lamp), 8u);
    EXPECT_EQ(ButtonEditorFields::VerticalAlignment(lamp), 5u);
    EXPECT_EQ(lamp.FirstStateLabel(), "Off");
    EXPECT_EQ(lamp.SecondStateLabel(), "Running");
    EXPECT_EQ(lamp.MainAddressHandle(), address);
    EXPECT_EQ(lamp.ConditionKind(), 1u) << "every lamp's command mode once the command step ran";
    ASSERT_EQ(m_designRequests.size(), 1u);
    EXPECT_EQ(m_designRequests[0].message, WM_REP_APPLY_DESIGN);
    // The design sent to the representation manager carries both lists with their own counts, one
    // item in the first and two in the second, so swapped lists would show here.
    const CByteTripleArrays& design = m_designRequests[0].design;
    EXPECT_EQ(design.m_FirstValue, 7u);
    EXPECT_EQ(design.m_FirstCount, 1u);
    EXPECT_EQ(design.m_SecondCount, 2u);
    ASSERT_EQ(design.m_SecondItems.GetSize(), 2);
}

// Lamp mode 1 and 3 give 0 and 2, another keeps the editor's; display mode 1 takes the design's number
// for both and sends the design, 3 converts both pictures and sends none, another leaves the numbers and
// sends it.
TEST_F(LampsPicturesAndCalendars200, TheLampAndDisplayModesChooseTheLampsFields)
{
    // The first two members are stored in the record; the rest are what the editor object and the
    // count of design requests must show.
    struct Row
    {
        uint8_t lampMode;
        uint8_t displayMode;
        uint32_t lampKind;
        int32_t designKind;
        int32_t first;
        int32_t second;
        size_t designs;
    };
    // The golden's numbers are 7 and 8, and the picture manager of the fixture answers with 1000
    // added. The third row has two modes without a meaning of their own, so the preset 9, 4 and -1
    // come through unchanged, yet its design is still sent.
    const Row rows[] = {{1, 1, 0, 0, 7, 7, 1},
                        {3, 3, 2, 1, 1007, 1008, 0},
                        {5, 2, 9, 4, -1, -1, 1},
                        {1, 3, 0, 1, 1007, 1008, 0}};
    for (const Row& row : rows)
    {
        // The requests add up over the loop, so they are emptied for the count to be that of one
        // row.
        m_designRequests.clear();
        Lamp stored;
        stored.lampMode = row.lampMode;
        stored.displayMode = row.displayMode;
        LampRecord preset;
        // The preset values 9, 4 and -1 are ones no known mode writes, so finding them afterwards
        // proves that the conversion left the field alone.
        preset.LampKind() = 9;
        preset.DesignKind() = 4;
        ButtonEditorFields::DesignA(preset) = ButtonEditorFields::DesignB(preset) = -1;
        const int before = Registrations();
        auto lamp = Convert<LampRecord>(kLamp, LampBytes(stored), preset);
        const std::string label = "lamp mode " + std::to_string(row.lampMode) + ", display mode " +
                                  std::to_string(row.displayMode);
        EXPECT_EQ(lamp.LampKind(), row.lampKind) << label;
        EXPECT_EQ(lamp.DesignKind(), row.designKind) << label;
        EXPECT_EQ(ButtonEditorFields::DesignA(lamp), row.first) << label;
        EXPECT_EQ(ButtonEditorFields::DesignB(lamp), row.second) << label;
        EXPECT_EQ(m_designRequests.size(), row.designs) << label;
        EXPECT_EQ(Registrations() - before, 1) << label << ": the address once, whatever the lamp mode";
    }
}

// The lamp's flag byte and the calendar's 32-bit flag value turn the editor's flag on only when 1.
TEST_F(LampsPicturesAndCalendars200, OnlyAStoredOneSetsTheFlags)
{
    // The values 2 and 255 are there because a plain test for non-zero would take them as set.
    for (const uint8_t flagByte : {1, 0, 2, 255})
    {
        Lamp lamp;
        lamp.flagByte = flagByte;
        EXPECT_EQ(Convert<LampRecord>(kLamp, LampBytes(lamp)).LabelOptionFlag(), flagByte == 1 ? 1u : 0u)
            << int(flagByte);
    }
    // 0x101 has 1 in its lowest byte, so it would pass for 1 if only that byte were compared.
    for (const uint32_t flagValue : {1u, 0u, 2u, 0x101u})
    {
        Calendar calendar;
        calendar.flagValue = flagValue;
        auto converted = Convert<CalendarRecord>(kCalendar, CalendarBytes(calendar));
        EXPECT_EQ(NumericEditorFields::HeadFlag(converted), flagValue == 1 ? 1u : 0u) << flagValue;
    }
}

TEST_F(LampsPicturesAndCalendars200, ALampAndAPictureDisplayTakeALibraryScreensPictures)
{
    Lamp pictures;
    pictures.displayMode = 3;
    // Four numbers for five pictures: the lamp takes 41 and 42, the display 43 and 44, and the
    // display's third picture finds the list used up. The order of the two conversions therefore
    // decides which numbers each one gets.
    PictureRenumbering list({41, 42, 43, 44});
    auto lamp = ConvertWithList<LampRecord>(kLamp, LampBytes(pictures), list);
    EXPECT_EQ(ButtonEditorFields::DesignA(lamp), 41);
    EXPECT_EQ(ButtonEditorFields::DesignB(lamp), 42);
    auto display = ConvertWithList<PictureDisplayRecord>(kPictureDisplay, PictureDisplayBytes({}), list);
    ASSERT_EQ(display.m_PictureNumbers.GetSize(), 3);
    EXPECT_EQ(display.m_PictureNumbers[0], 43u);
    EXPECT_EQ(display.m_PictureNumbers[1], 44u);
    EXPECT_EQ(display.m_PictureNumbers[2], 0u) << "a list used up gives 0";
    // With a list in use the picture manager is not asked to translate numbers, but it is still
    // asked for the size, and with the new number 43 instead of the stored 3.
    EXPECT_EQ(m_pictures.Count(WM_PIC_GET_PICTURE_OF_FILE_NUMBER), 0);
    EXPECT_EQ(m_pictures.WParamsOf(WM_PIC_GET_SIZE), std::vector<WPARAM>({43}));
}

TEST_F(LampsPicturesAndCalendars200, APictureDisplayConvertsEveryField)
{
    // The address must match the golden display's, as its handle is compared below.
    const uint32_t selection = KnownAddress(5, 255, 120, "D120");
    auto display = Convert<PictureDisplayRecord>(kPictureDisplay, PictureDisplayBytes({}));
    EXPECT_EQ(display.m_TypeCode, kPictureDisplay);
    EXPECT_EQ(display.m_Comment, "Pictures");
    EXPECT_EQ(display.DesignKind(), 1);
    ASSERT_EQ(display.m_PictureNumbers.GetSize(), 3);
    EXPECT_EQ(display.m_PictureNumbers[0], 1003u);
    // Stored as -2, so 1000 added gives 998. This holds the picture number to a signed 16-bit
    // value; read as unsigned it would be 65534 and give 66534.
    EXPECT_EQ(display.m_PictureNumbers[1], 998u);
    EXPECT_EQ(display.m_PictureNumbers[2], 1009u);
    EXPECT_EQ(m_pictures.WParamsOf(WM_PIC_GET_SIZE), std::vector<WPARAM>({1003})) << "the first picture's size";
    EXPECT_EQ(display.m_StartPoint, CPoint(10, 50));
    // The right and bottom edges are inclusive, hence the 1 taken off the width and the height.
    EXPECT_EQ(display.m_EndPoint, CPoint(10 + kPictureWidth - 1, 50 + kPictureHeight - 1));
    EXPECT_EQ(display.MainAddressHandle(), selection);
    EXPECT_EQ(display.DisplayFlag(), 1u);
}

// A display without pictures asks no size and is an empty rectangle at its anchor, as is one whose first
// picture the picture manager gives no size for; only the flags 48 set the flag.
TEST_F(LampsPicturesAndCalendars200, APictureDisplayWithoutASizeStandsAtItsAnchorAndOnly48SetsTheFlag)
{
    PictureDisplay empty;
    empty.pictures = {};
    auto display = Convert<PictureDisplayRecord>(kPictureDisplay, PictureDisplayBytes(empty));
    EXPECT_EQ(display.m_PictureNumbers.GetSize(), 0);
    EXPECT_EQ(display.m_StartPoint, CPoint(10, 50));
    EXPECT_EQ(display.m_EndPoint, CPoint(10, 50));
    EXPECT_EQ(m_pictures.Count(WM_PIC_GET_SIZE), 0);
    RecordingWindow unknowing([](UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, unknowing.Handle());
    EXPECT_EQ(Convert<PictureDisplayRecord>(kPictureDisplay, PictureDisplayBytes({})).m_EndPoint,
              CPoint(10, 50))
        << "a picture of no size";
    // The fixture's own window goes back into the slot, because the loop below converts displays
    // with pictures again and expects the usual answers.
    m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    // 16 is one of the two bits that make up 48, and 49 is 48 with one bit more, so the whole byte
    // has to match and not just some of its bits.
    for (const uint8_t flags : {16, 49, 0})
    {
        PictureDisplay stored;
        stored.displayFlags = flags;
        PictureDisplayRecord preset;
        // Starting from 1 shows that the conversion writes a 0 and does not merely leave the flag
        // as it was.
        preset.DisplayFlag() = 1;
        EXPECT_EQ(Convert<PictureDisplayRecord>(kPictureDisplay, PictureDisplayBytes(stored), preset).DisplayFlag(), 0u)
            << int(flags);
    }
}

TEST_F(LampsPicturesAndCalendars200, ACalendarConvertsEveryField)
{
    const uint32_t clock = KnownAddress(6, 255, 130, "D130");
    auto calendar = Convert<CalendarRecord>(kCalendar, CalendarBytes(Calendar()));
    EXPECT_EQ(calendar.m_TypeCode, kCalendar);
    EXPECT_EQ(calendar.m_StartPoint, CPoint(10, 50));
    EXPECT_EQ(calendar.m_EndPoint, CPoint(49, 65)); // a width of 40 at x 10 gives right 49
    EXPECT_EQ(calendar.m_Comment, "");
    EXPECT_EQ(NumericEditorFields::HeadFlag(calendar), 1u);
    EXPECT_EQ(NumericEditorFields::ValueAlign(calendar), 2u);
    EXPECT_EQ(NumericEditorFields::TextColour(calendar), Rgb(5));
    EXPECT_EQ(NumericEditorFields::PlateColour(calendar), Rgb(6));
    EXPECT_EQ(calendar.Content(), 3u) << "display kind 1 with style bit 4";
    EXPECT_EQ(calendar.DateOrder(), 1u);
    EXPECT_EQ(calendar.FourDigitYearFlag(), 1u);
    EXPECT_EQ(calendar.MonthNameFlag(), 1u);
    EXPECT_EQ(NumericEditorFields::Font1(calendar), 0); // the font manager's values of font type 2
    EXPECT_EQ(NumericEditorFields::Font2(calendar), 2);
    EXPECT_EQ(NumericEditorFields::MagnifyX(calendar), 2);
    EXPECT_EQ(NumericEditorFields::MagnifyY(calendar), 3);
    EXPECT_EQ(NumericEditorFields::StyleCode(calendar), 3) << "text style 2";
    EXPECT_EQ(calendar.ClockAddress(), clock);
    EXPECT_EQ(NumericEditorFields::DesignType(calendar), 0);
    ASSERT_EQ(m_designRequests.size(), 1u);
    EXPECT_EQ(m_designRequests[0].design.m_FirstValue, 11u);
    EXPECT_EQ(m_designRequests[0].design.m_FirstCount, 1u);
    // The first text has no field checked in the editor object, so the record is read a second
    // time and asked directly.
    auto record = Load(kCalendar, CalendarBytes(Calendar()));
    ASSERT_TRUE(record);
    EXPECT_EQ(As<ser200::CCalendarFileRecord>(record).m_LeadText, "abc") << "the first text stays in the record";
    EXPECT_EQ(As<ser200::CCalendarFileRecord>(record).GetCount(), 4u) << "the kind block's count";
}

// Display kind 2 means no design, whatever the fixed values; else fixed values choose mode 2, and the
// display kind with style bit 4 gives the style code.
TEST_F(LampsPicturesAndCalendars200, TheDisplayKindAndFixedFlagsChooseTheCalendarsMode)
{
    // The first three members are stored in the record; mode, style and designType are the
    // editor's values after conversion.
    struct Row
    {
        uint8_t displayKind;
        uint8_t styleFlags;
        uint8_t fixedFlags;
        uint32_t mode;
        uint32_t style;
        int32_t designType;
    };
    // 7 is neither a mode nor a style code the conversion gives in these rows, so it marks a field
    // left untouched.
    constexpr uint32_t kPreset = 7;
    // Kind 0 gives style 0 and any other kind but 2 gives 2, with 1 added for style bit 4: kind 1
    // with 0x10 gives 3, kind 5 without it gives 2. The first row sets all fixed flags but bit 5
    // and still gets mode 1, with its style left at 7. Without fixed flags the mode stays as
    // preset.
    const Row rows[] = {{2, 0x10, 0x5F, 1, kPreset, 2}, {0, 0x10, 0, kPreset, 1, 0}, {0, 0, 0x01, 2, 0, 0},
                        {1, 0x10, 0x01, 2, 3, 0},     {5, 0, 0, kPreset, 2, 0}};
    for (const Row& row : rows)
    {
        Calendar stored;
        stored.displayKind = row.displayKind;
        stored.styleFlags = row.styleFlags;
        stored.fixedFlags = row.fixedFlags;
        CalendarRecord preset;
        preset.AddressMode() = preset.Content() = kPreset;
        auto calendar = Convert<CalendarRecord>(kCalendar, CalendarBytes(stored), preset);
        const std::string label = "display kind " + std::to_string(row.displayKind) + ", fixed flags " +
                                  std::to_string(row.fixedFlags);
        EXPECT_EQ(calendar.AddressMode(), row.mode) << label;
        EXPECT_EQ(calendar.Content(), row.style) << label;
        EXPECT_EQ(NumericEditorFields::DesignType(calendar), row.designType) << label;
    }
}

TEST_F(LampsPicturesAndCalendars200, TheStyleFlagsGiveTheLayoutAndTheSwitchOnlyItsTwoValues)
{
    // One style byte carries both the layout and the option, while the switch has a byte of its
    // own, so a row can vary them independently.
    struct Row
    {
        uint8_t styleFlags;
        uint8_t switchByte;
        uint32_t layout;
        uint32_t switchValue;
        uint32_t option;
    };
    constexpr uint32_t kPreset = 9;
    // The layout is the top three bits of the style byte and the option its lowest bit: 0x81 gives
    // layout 4 and option 1. Layouts 5 and 7, from 0xA0 and 0xE1, keep the preset 9, as does a
    // switch byte of 2, but the option is written in every row.
    const Row rows[] = {{0x00, 0, 0, 0, 0},       {0x21, 1, 1, 1, 1},       {0x40, 2, 2, kPreset, 0},
                        {0x60, 0, 3, 0, 0},       {0x81, 0, 4, 0, 1},       {0xA0, 0, kPreset, 0, 0},
                        {0xE1, 0, kPreset, 0, 1}};
    for (const Row& row : rows)
    {
        Calendar stored;
        stored.styleFlags = row.styleFlags;
        stored.switchByte = row.switchByte;
        CalendarRecord preset;
        preset.DateOrder() = preset.FourDigitYearFlag() = kPreset;
        auto calendar = Convert<CalendarRecord>(kCalendar, CalendarBytes(stored), preset);
        EXPECT_EQ(calendar.DateOrder(), row.layout) << int(row.styleFlags);
        EXPECT_EQ(calendar.FourDigitYearFlag(), row.switchValue) << int(row.switchByte);
        EXPECT_EQ(calendar.MonthNameFlag(), row.option) << int(row.styleFlags);
    }
}

// Stored in the slots month, year, hour, day, (second), minute, weekday; the editor's items are year 0,
// month 1, day 2, weekday 3, hour 4, minute 5, second 6.
TEST_F(LampsPicturesAndCalendars200, EachSetFixedFlagTakesItsPackedDecimalValue)
{
    Calendar all;
    all.fixedFlags = 0x7F; // bit 5 (a second) is not stored in 2.00
    // Each byte is ten times its high digit plus its low one, so 0x12 is 12. The low digit is not
    // held to 9: 0x1A gives 10 + 10 = 20 for the hour. The fifth byte, 0x45, lies in the seconds
    // slot and must not turn up anywhere.
    all.fixedBytes = {0x12, 0x98, 0x1A, 0x25, 0x45, 0x30, 3};
    // An unconverted record supplies the defaults, so the test need not know their values.
    const CalendarRecord fresh;
    auto calendar = Convert<CalendarRecord>(kCalendar, CalendarBytes(all));
    // In the editor's item order, which differs from the stored one: year from the second byte,
    // month from the first, day from the fourth, weekday from the seventh, hour from the third and
    // minute from the sixth.
    const uint32_t expected[] = {98, 12, 25, 3, 20, 30};
    for (int item = 0; item < 6; ++item)
    {
        EXPECT_EQ(calendar.ItemUseFlag(item), 1u) << item;
        EXPECT_EQ(calendar.FirstSetValue(item), expected[item]) << item;
    }
    // Although bit 5 is set in the flags, the second keeps both its default use flag and its
    // default value.
    EXPECT_EQ(calendar.ItemUseFlag(6), fresh.ItemUseFlag(6));
    EXPECT_EQ(calendar.FirstSetValue(6), fresh.FirstSetValue(6));

    Calendar someOfThem;
    // Bits 0 and 6 stand for year and weekday. The flags follow another order than the bytes,
    // where the month comes first, so the month's 0x11 is present here but its flag is clear.
    someOfThem.fixedFlags = 0x41;
    someOfThem.fixedBytes = {0x11, 0x23, 0, 0, 0, 0, 7};
    calendar = Convert<CalendarRecord>(kCalendar, CalendarBytes(someOfThem));
    EXPECT_EQ(calendar.ItemUseFlag(0), 1u);
    EXPECT_EQ(calendar.FirstSetValue(0), 23u);
    EXPECT_EQ(calendar.ItemUseFlag(1), 0u) << "a clear flag leaves its item";
    EXPECT_EQ(calendar.FirstSetValue(1), fresh.FirstSetValue(1));
    // The weekday 7 is out of range, so only its value is dropped; the item still counts as used.
    EXPECT_EQ(calendar.ItemUseFlag(3), 1u);
    EXPECT_EQ(calendar.FirstSetValue(3), fresh.FirstSetValue(3)) << "a weekday above 6 keeps the editor's";
}

// The first text and the comment take L1 + L2 + 2 bytes and the filler to a multiple of four.
TEST_F(LampsPicturesAndCalendars200, TheCalendarPadsItsTwoTextsTogether)
{
    struct Row
    {
        const char* first;
        const char* comment;
        size_t textBytes;
    };
    // These parts add up to 86, which is 2 above a multiple of four. The text sizes below are
    // therefore 2, 6 or 10, so that the whole record ends on a multiple of four.
    constexpr size_t kFixedBytes = 24 + 10 + 28 + 8 + 12 + 4; // with its one design item
    // The 2 bytes on top of the letters are the two closing zeros. "ab" and "cde" need 5 + 2 = 7
    // bytes and are filled to 10; "" and "wxyz" need exactly 6 and get no filler.
    for (const Row& row : {Row{"abc", "", 6}, Row{"ab", "cde", 10}, Row{"", "", 2}, Row{"", "wxyz", 6},
                           Row{"abcd", "efgh", 10}, Row{"a", "", 6}})
    {
        Calendar stored;
        stored.firstText = row.first;
        stored.comment = row.comment;
        const std::string bytes = CalendarBytes(stored);
        EXPECT_EQ(bytes.size(), kFixedBytes + row.textBytes) << row.first << "|" << row.comment;
        auto record = Load(kCalendar, bytes);
        ASSERT_TRUE(record) << row.first << "|" << row.comment;
        // Reading both texts back shows that the filler ends up in neither of them.
        EXPECT_EQ(As<ser200::CCalendarFileRecord>(record).m_ObjectComment, row.comment);
        EXPECT_EQ(As<ser200::CCalendarFileRecord>(record).m_LeadText, row.first);
    }
}

TEST_F(LampsPicturesAndCalendars200, EachKindNamesItsAddressesAndPicturesInTheCrossReferences)
{
    // The numbers expected are the address numbers, the last of the three parts given to
    // KnownAddress in the conversion tests.
    EXPECT_EQ(CrossReferenceNumbers(kLamp, LampBytes(Lamp())), std::vector<uint32_t>({90}));
    EXPECT_EQ(CrossReferenceNumbers(kPictureDisplay, PictureDisplayBytes({})), std::vector<uint32_t>({120}));
    EXPECT_EQ(CrossReferenceNumbers(kCalendar, CalendarBytes({})), std::vector<uint32_t>({130}));

    struct Row
    {
        int32_t typeCode;
        std::string bytes;
        std::vector<int16_t> pictures; // the stored numbers, unconverted
    };
    Lamp inPictures;
    inPictures.displayMode = 3;
    // The same lamp names no pictures when it shows a design, since 7 is then a design number, but
    // names 7 and 8 in display mode 3. The display's -2 stays negative, as nothing is translated
    // for the cross references.
    const Row rows[] = {{kLamp, LampBytes(Lamp()), {}},
                        {kLamp, LampBytes(inPictures), {7, 8}},
                        {kPictureDisplay, PictureDisplayBytes({}), {3, -2, 9}},
                        {kCalendar, CalendarBytes({}), {}}};
    for (const Row& row : rows)
    {
        auto record = Load(row.typeCode, row.bytes);
        ASSERT_TRUE(record);
        // A new registry for each row, because entries would otherwise add up from one record to
        // the next.
        CCrossRefRegistry registry;
        EXPECT_TRUE(record->AddCrossReferences(0, registry));
        std::vector<int16_t> pictures;
        for (const auto& entry : registry.PictureUses())
            pictures.push_back(entry->m_Number);
        EXPECT_EQ(pictures, row.pictures) << row.typeCode;
    }
}

TEST_F(LampsPicturesAndCalendars200, TwoRecordsNamingOneAddressShareItsEntry)
{
    Lamp lamp;
    // This is the golden calendar's address, so the two records differ in kind and comment but
    // name the same address.
    lamp.address = {6, 255, 130};
    CCrossRefRegistry registry;
    for (auto [typeCode, bytes] : {std::pair<int32_t, std::string>{kLamp, LampBytes(lamp)},
                                   std::pair<int32_t, std::string>{kCalendar, CalendarBytes({"", "Clock"})}})
    {
        auto record = Load(typeCode, bytes);
        ASSERT_TRUE(record);
        record->AddCrossReferences(0, registry);
    }
    // One entry for the address, with a use for each record in the order they were added, and each
    // use carrying its own record's comment.
    ASSERT_EQ(registry.TagUses().size(), 1u);
    ASSERT_EQ(registry.TagUses()[0]->m_Uses.size(), 2u);
    EXPECT_EQ(registry.TagUses()[0]->m_Uses[0]->m_Text, "Lamp");
    EXPECT_EQ(registry.TagUses()[0]->m_Uses[1]->m_Text, "Clock");
}

// More pictures than a display shows, more design items than a list holds, or a text cut before its
// zero: the read fails.
TEST_F(LampsPicturesAndCalendars200, TheReadRefusesCountsAboveTheirArraysAndTextsWithoutTheirEnd)
{
    // Seventeen and sixteen pictures stand on either side of the limit, so the test fails if the
    // limit moves in either direction.
    PictureDisplay seventeen;
    seventeen.pictures.assign(17, 1);
    PictureDisplay sixteen;
    sixteen.pictures.assign(16, 1);
    // The lamp is overfilled in its first list and the calendar in its second, so the check on
    // each of the two lists is reached.
    Lamp longList;
    longList.firstList.assign(21, 0x01000203u);
    Calendar longCalendarList;
    longCalendarList.secondList.assign(21, 0x01000203u);
    const std::string lamp = LampBytes(Lamp());
    const std::string calendar = CalendarBytes({"abcdefgh", "comment"});
    EXPECT_TRUE(LoadFails(kPictureDisplay, PictureDisplayBytes(seventeen)));
    EXPECT_FALSE(LoadFails(kPictureDisplay, PictureDisplayBytes(sixteen)));
    EXPECT_TRUE(LoadFails(kLamp, LampBytes(longList)));
    EXPECT_TRUE(LoadFails(kCalendar, CalendarBytes(longCalendarList)));
    EXPECT_TRUE(LoadFails(kLamp, lamp.substr(0, lamp.size() - 2))) << "the second text without its zero";
    // 24 + 10 bytes come before the first text and its eight letters follow, so the data ends at
    // byte 42, just where the closing zero would be.
    EXPECT_TRUE(LoadFails(kCalendar, calendar.substr(0, 24 + 10 + 8))) << "the first text without its zero";
}
} // namespace LampsPicturesAndCalendars200Test
