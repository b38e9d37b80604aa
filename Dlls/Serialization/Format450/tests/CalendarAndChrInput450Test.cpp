// The calendar and the character input of the two 4.50 profiles against the 4.70 ones: magnified fonts
// only (the calendar's font byte written 1 and read as its font number, a character input of font 34
// read with its magnifications), fresh records with the magnifications 1 and 1, design kind 1 stored as
// the fixed design with its colour number unasked, and the design kind a load leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "LoadedEditorRecord.h"
#include "ProfileRecords.h"
#include "Records/InputsAndDisplays/CCalendarFileRecord.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceDoubles.h"

namespace CalendarAndChrInput450Test
{
using namespace NumericEditorFields;
using ProfileRecords::Made;

// Every test runs its checks for both of these profiles, and then sets most of the results against
// one 4.70 profile to show that the behaviour belongs to 4.50.
const FormatProfile* const kOlder[] = {&ser450::kRask450Profile, &ser450::kSeva450Profile};
// These are the editor record's design kinds. The stored bytes m_DesignKind1 and m_DesignKind2
// count differently: 4.70 stores editor kind 1 as 3 and reads a pair of 3s back as kind 1.
constexpr int32_t kFixedDesign = 1, kNoDesign = 2;
constexpr uint32_t kPlate = 9 * 0x010101u; // colour number 9 in the project database double

// Labels a failure with its series and version, since the same checks run in a loop over several
// profiles.
std::string Name(const FormatProfile& profile)
{
    return std::string(profile.series->name) + " " + profile.version;
}

// The fixed design's first list: each element's bytes 0, 1 and 2 in an entry's bytes 0, 1 and 3.
std::string FixedDesignEntries()
{
    // The sixteen bytes are 26 0 0 2, four zeros, 247 247 0 0 and four zeros, which at four bytes
    // an entry fits the count of 4 the tests expect in m_CountB.
    return ExpectedBytes().U8(26).U8(0).U8(0).U8(2).U32(0).U8(247).U8(247).U16(0).U32(0).Bytes();
}

std::string FirstListOf(const CPartFileRecord& record)
{
    // The explicit length is needed because the list contains zero bytes, which would end a C
    // string early. It must match the size of FixedDesignEntries.
    return std::string(reinterpret_cast<const char*>(record.m_DesignListB.data()), 16);
}

// Holds the service doubles and one prepared editor record of each kind. Tests copy those records
// and change the copy, so a value set for one profile or case does not reach the next.
class CalendarAndChrInput450 : public ::testing::Test
{
protected:
    CalendarAndChrInput450()
    {
        m_calendar.NameText() = "Cal";
        m_calendar.m_EndPoint = CPoint(99, 29);
        PlateColour(m_calendar) = kPlate;
        m_input.NameText() = "In";
        m_input.m_EndPoint = CPoint(99, 29);
        PlateColour(m_input) = kPlate;
    }

    // A running total for the whole test, never reset here, so callers take the difference around
    // a single save.
    int ColourRequests() const { return m_services.m_database.Count(WM_PDB_RGB_TO_COLOUR); }

    // Must stay declared before the two doubles below: members are built in declaration order, and
    // both are constructed from m_services.m_process.
    ServiceDoubles m_services;
    DesignDoubles m_designs{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    CalendarRecord m_calendar;
    ChrInputRecord m_input;
};

TEST_F(CalendarAndChrInput450, AFreshRecordHoldsTheMagnifications1And1)
{
    for (const FormatProfile* profile : kOlder)
    {
        auto calendar = Made<CCalendarFileRecord>(*profile, TYPE_CALENDAR);
        EXPECT_EQ(calendar->m_Display.m_VerticalScale, 1) << Name(*profile);
        EXPECT_EQ(calendar->m_Display.m_HorizontalScale, 1) << Name(*profile);
        auto input = Made<CChrInputFileRecord>(*profile, TYPE_CHR_INPUT);
        EXPECT_EQ(input->m_Setting.m_VerticalScale, 1) << Name(*profile);
        EXPECT_EQ(input->m_Setting.m_HorizontalScale, 1) << Name(*profile);
    }
    // The same fresh records under 4.70 hold 0, so the 1s above come from the 4.50 profiles and
    // not from the record classes as such.
    auto later = Made<CCalendarFileRecord>(kSeva470Profile, TYPE_CALENDAR);
    EXPECT_EQ(later->m_Display.m_VerticalScale, 0);
    auto laterInput = Made<CChrInputFileRecord>(kRask470Profile, TYPE_CHR_INPUT);
    EXPECT_EQ(laterInput->m_Setting.m_HorizontalScale, 0);
}

// The font byte is 1 and both magnification bytes codes of at most 8 whatever font type the editor
// names; a magnification 0 is 0.5, stored as 0 without a conversion.
TEST_F(CalendarAndChrInput450, TheCalendarsFontByteIs1AndItsMagnificationsAreAlwaysCodes)
{
    // Each row gives the two magnifications different values, so a swap of the axes would fail: 8
    // across and 3 down must arrive as horizontal 8 and vertical 3. The rows with 0 show that it
    // is stored as it is on either axis.
    const struct
    {
        uint8_t fontType;
        int32_t magnifyX, magnifyY;
        uint8_t horizontal, vertical;
    } cases[] = {{5, 8, 3, 8, 3}, {1, 0, 2, 0, 2}, {0, 4, 0, 4, 0}};
    for (const FormatProfile* profile : kOlder)
        for (const auto& c : cases)
        {
            CalendarRecord calendar(m_calendar);
            PartFontCode(calendar) = c.fontType;
            MagnifyX(calendar) = c.magnifyX;
            MagnifyY(calendar) = c.magnifyY;
            // A size in points is set as a trap: a save that chose the size over the
            // magnifications would put 40 in the horizontal byte, as 4.70 does for font type 5
            // below.
            OutlineFontSize(calendar) = 40;
            auto record = Made<CCalendarFileRecord>(*profile, TYPE_CALENDAR);
            record->FromEditorObject(calendar);
            const std::string label = Name(*profile) + " font type " + std::to_string(c.fontType);
            EXPECT_EQ(record->m_Display.m_FontCode, 1) << label;
            EXPECT_EQ(record->m_Display.m_HorizontalScale, c.horizontal) << label;
            EXPECT_EQ(record->m_Display.m_VerticalScale, c.vertical) << label;
        }
    // the later format stores a font sized in points by its size
    CalendarRecord calendar(m_calendar);
    PartFontCode(calendar) = 5;
    OutlineFontSize(calendar) = 40;
    auto later = Made<CCalendarFileRecord>(kSeva470Profile, TYPE_CALENDAR);
    later->FromEditorObject(calendar);
    EXPECT_EQ(later->m_Display.m_FontCode, 5);
    EXPECT_EQ(later->m_Display.m_VerticalScale, 0);
    EXPECT_EQ(later->m_Display.m_HorizontalScale, 40);
}

// The stored font byte goes to the font manager as the font number; the editor's font type stays; the
// magnifications are read whatever that byte says.
TEST_F(CalendarAndChrInput450, TheCalendarReadsItsFontByteAsTheFontNumber)
{
    for (const FormatProfile* profile : kOlder)
    {
        auto record = Made<CCalendarFileRecord>(*profile, TYPE_CALENDAR);
        // Font code and font number differ, so the last font type asked for shows which of the two
        // was used: 5 is the code byte, 23 would be the number field.
        record->m_Display.m_FontCode = 5;
        record->m_Display.m_FontNumber = 23;
        record->m_Display.m_HorizontalScale = 3;
        record->m_Display.m_VerticalScale = 2;
        CalendarRecord back(m_calendar);
        // The 9 and the size 40 are values the stored record does not contain. Finding them after
        // the load proves that neither the font code 5 nor the horizontal magnification 3 was
        // written over them.
        PartFontCode(back) = 9;
        OutlineFontSize(back) = 40;
        // The list also collects requests from earlier work, so it is emptied just before the
        // load. The ASSERT below then guards back(), which is undefined on an empty list.
        m_services.m_fontTypesAsked.clear();
        record->ToEditorObject(back);
        const std::string name = Name(*profile);
        ASSERT_FALSE(m_services.m_fontTypesAsked.empty()) << name;
        EXPECT_EQ(m_services.m_fontTypesAsked.back(), 5) << name;
        EXPECT_EQ(PartFontCode(back), 9) << name;
        EXPECT_EQ(MagnifyX(back), 3) << name;
        EXPECT_EQ(MagnifyY(back), 2) << name;
        EXPECT_EQ(OutlineFontSize(back), 40) << name;
    }
}

TEST_F(CalendarAndChrInput450, ACalendarOfDesignKind1IsStoredWithTheFixedDesignAndColour247)
{
    for (const FormatProfile* profile : kOlder)
    {
        CalendarRecord calendar(m_calendar);
        DesignType(calendar) = kFixedDesign;
        auto record = Made<CCalendarFileRecord>(*profile, TYPE_CALENDAR);
        // A save may ask for other colours as well, so the test compares the request counts of two
        // saves instead of expecting a fixed number.
        const int before = ColourRequests();
        record->FromEditorObject(calendar);
        const std::string name = Name(*profile);
        EXPECT_EQ(record->m_Design.m_DesignWord, 1105) << name;
        EXPECT_EQ(record->m_Design.m_DesignKind1, 1) << name;
        EXPECT_EQ(record->m_Design.m_DesignKind2, 1) << name;
        EXPECT_EQ(record->m_Design.m_CountB, 4) << name;
        EXPECT_EQ(record->m_Design.m_CountA, 0) << name;
        EXPECT_EQ(FirstListOf(*record), FixedDesignEntries()) << name;
        // The editor's plate colour would convert to 9, so 247 shows that it was passed over for
        // the fixed design.
        EXPECT_EQ(record->m_Display.m_PlateColour, 247) << name;
        const int fixedRequests = ColourRequests() - before;

        // another design kind, none among them, takes the representation manager's design and the
        // colour number the project database gives
        DesignType(calendar) = kNoDesign;
        // A new record keeps anything stored by the first save out of this one.
        auto reported = Made<CCalendarFileRecord>(*profile, TYPE_CALENDAR);
        const int reportedBefore = ColourRequests();
        reported->FromEditorObject(calendar);
        EXPECT_EQ(reported->m_Design.m_DesignWord, DesignDoubles::kDesignNumber) << name;
        EXPECT_EQ(reported->m_Display.m_PlateColour, 9) << name;
        // Apart from the design kind the two saves have the same input. If the fixed one makes n
        // requests, this one must make n + 1, the extra one being for the plate colour.
        EXPECT_EQ(ColourRequests() - reportedBefore, fixedRequests + 1) << name << ": 247 is not asked for";
    }
    CalendarRecord calendar(m_calendar);
    DesignType(calendar) = kFixedDesign;
    auto later = Made<CCalendarFileRecord>(kSeva470Profile, TYPE_CALENDAR);
    later->FromEditorObject(calendar);
    // For the same editor record 4.70 stores plate colour 248 and state byte 3, where 4.50 stores
    // 247 and 1.
    EXPECT_EQ(later->m_Display.m_PlateColour, 248);
    EXPECT_EQ(later->m_Design.m_DesignKind1, 3);
}

// The design kind after a load is the display mode's: 2 for a calendar without a design, else 0, even
// where the state bytes name a picture design.
TEST_F(CalendarAndChrInput450, ALoadedCalendarKeepsTheDesignKindOfItsDisplayMode)
{
    for (const FormatProfile* profile : kOlder)
        for (uint8_t mode : {0, 2})
        {
            auto record = Made<CCalendarFileRecord>(*profile, TYPE_CALENDAR);
            record->m_Display.m_DisplayMode = mode;
            record->m_Design.m_DesignKind1 = record->m_Design.m_DesignKind2 = 3;
            CalendarRecord back(m_calendar);
            // Starts from kind 1, which neither mode may leave, so the load itself must write the
            // 2 or the 0.
            DesignType(back) = kFixedDesign;
            record->ToEditorObject(back);
            EXPECT_EQ(DesignType(back), mode == 2 ? kNoDesign : 0) << Name(*profile) << " mode " << int(mode);
        }
    auto later = Made<CCalendarFileRecord>(kSeva470Profile, TYPE_CALENDAR);
    // The same state bytes do decide the kind in 4.70: 3 and 3 load as design kind 1.
    later->m_Design.m_DesignKind1 = later->m_Design.m_DesignKind2 = 3;
    CalendarRecord back(m_calendar);
    later->ToEditorObject(back);
    EXPECT_EQ(DesignType(back), kFixedDesign);
}

TEST_F(CalendarAndChrInput450, ACharacterInputOfFont34KeepsItsMagnificationsBothWays)
{
    for (const FormatProfile* profile : kOlder)
    {
        ChrInputRecord input(m_input);
        ChrInputFields::FontCode(input) = 34;
        MagnifyX(input) = 3;
        MagnifyY(input) = 2;
        OutlineFontSize(input) = 40;
        auto record = Made<CChrInputFileRecord>(*profile, TYPE_CHR_INPUT);
        record->FromEditorObject(input);
        const std::string name = Name(*profile);
        EXPECT_EQ(record->m_Setting.m_FontCode, 34) << name;
        EXPECT_EQ(record->m_Setting.m_HorizontalScale, 3) << name;
        EXPECT_EQ(record->m_Setting.m_VerticalScale, 2) << name;

        // The record is changed after the save so that the load has to deliver 5 and 4. With the
        // saved 3 and 2 left in place, the two directions could not be told apart.
        record->m_Setting.m_HorizontalScale = 5;
        record->m_Setting.m_VerticalScale = 4;
        ChrInputRecord back(m_input);
        OutlineFontSize(back) = 40;
        record->ToEditorObject(back);
        EXPECT_EQ(MagnifyX(back), 5) << name;
        EXPECT_EQ(MagnifyY(back), 4) << name;
        EXPECT_EQ(OutlineFontSize(back), 40) << name;
    }
    // In 4.70 font 34 is sized in points: the horizontal byte 24 becomes the outline size, where
    // 4.50 takes that byte as a magnification and leaves the size at 40.
    auto later = Made<CChrInputFileRecord>(kSeva470Profile, TYPE_CHR_INPUT);
    later->m_Setting.m_FontCode = 34;
    later->m_Setting.m_HorizontalScale = 24;
    ChrInputRecord back(m_input);
    later->ToEditorObject(back);
    EXPECT_EQ(OutlineFontSize(back), 24);
}

TEST_F(CalendarAndChrInput450, ACharacterInputOfDesignKind1IsStoredWithTheFixedDesignAndColour255)
{
    for (const FormatProfile* profile : kOlder)
    {
        ChrInputRecord input(m_input);
        DesignType(input) = kFixedDesign;
        auto record = Made<CChrInputFileRecord>(*profile, TYPE_CHR_INPUT);
        const int before = ColourRequests();
        record->FromEditorObject(input);
        const std::string name = Name(*profile);
        EXPECT_EQ(record->m_Field.m_DesignWord, 906) << name;
        EXPECT_EQ(record->m_Field.m_DesignKind1, 1) << name;
        EXPECT_EQ(record->m_Field.m_DesignKind2, 1) << name;
        EXPECT_EQ(record->m_Field.m_CountB, 4) << name;
        EXPECT_EQ(record->m_Field.m_CountA, 0) << name;
        EXPECT_EQ(FirstListOf(*record), FixedDesignEntries()) << name;
        EXPECT_EQ(record->m_Body.m_PlateColour, 255) << name;
        const int fixedRequests = ColourRequests() - before;

        // Kind 0 stands for the designs that are not fixed here, where the calendar test uses kind
        // 2. Its plate colour goes through the database and comes back as 9.
        DesignType(input) = 0;
        auto reported = Made<CChrInputFileRecord>(*profile, TYPE_CHR_INPUT);
        const int reportedBefore = ColourRequests();
        reported->FromEditorObject(input);
        EXPECT_EQ(reported->m_Body.m_PlateColour, 9) << name;
        EXPECT_EQ(ColourRequests() - reportedBefore, fixedRequests + 1) << name << ": 255 is not asked for";
    }
}

// Both state bytes 3 read the background as 255, others by the stored number; the design kind is 0.
TEST_F(CalendarAndChrInput450, ALoadedCharacterInputTakesBackground255ForStateBytes3AndDesignKind0)
{
    // The row 3 and 1 shows that a single state byte of 3 is not enough. The stored number is 9 in
    // each row, so the background is 0x090909 unless both bytes are 3.
    const struct
    {
        uint8_t kind1, kind2;
        uint32_t background;
    } cases[] = {{3, 3, 255}, {3, 1, kPlate}, {0, 0, kPlate}};
    for (const FormatProfile* profile : kOlder)
        for (const auto& c : cases)
        {
            auto record = Made<CChrInputFileRecord>(*profile, TYPE_CHR_INPUT);
            record->m_Body.m_PlateColour = 9;
            record->m_Field.m_DesignKind1 = c.kind1;
            record->m_Field.m_DesignKind2 = c.kind2;
            ChrInputRecord back(m_input);
            // Kind 2 and plate colour 0 are results no row expects, so a load that left either
            // field alone would fail.
            DesignType(back) = kNoDesign;
            PlateColour(back) = 0;
            record->ToEditorObject(back);
            const std::string label =
                Name(*profile) + " " + std::to_string(c.kind1) + std::to_string(c.kind2);
            EXPECT_EQ(PlateColour(back), c.background) << label;
            EXPECT_EQ(DesignType(back), 0) << label;
        }
    // With the same bytes 3 and 3, 4.70 still converts the stored number 9 to its colour and sets
    // design kind 1, so both special results above belong to 4.50.
    auto later = Made<CChrInputFileRecord>(kSeva470Profile, TYPE_CHR_INPUT);
    later->m_Body.m_PlateColour = 9;
    later->m_Field.m_DesignKind1 = later->m_Field.m_DesignKind2 = 3;
    ChrInputRecord back(m_input);
    later->ToEditorObject(back);
    EXPECT_EQ(PlateColour(back), kPlate);
    EXPECT_EQ(DesignType(back), kFixedDesign);
}
} // namespace CalendarAndChrInput450Test
