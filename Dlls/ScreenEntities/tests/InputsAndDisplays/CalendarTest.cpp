// The calendar: the sample text of a fixed local time by its settings and the width the panel gives
// it, the sample placed in the design's text area, the clock and field addresses registered as one
// set (moved back whole by a cancelled sheet) and checked only while the clock address is in use.
#include <gtest/gtest.h>

#include "InputsAndDisplays/CCalendar.h"
#include "CTime.h"
#include "Canvas.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "PartOwnersTest.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScreenObjectFactory.h"

namespace
{
using namespace CalendarFields;

struct Settings
{
    uint32_t content;
    uint32_t order;
    uint32_t fourDigitYear;
    uint32_t monthName;
    uint32_t seconds;
};

CalendarRecord Calendar(const Settings& s)
{
    CalendarRecord record;
    Content(record) = s.content;
    DateOrder(record) = s.order;
    FourDigitYearFlag(record) = s.fourDigitYear;
    MonthNameFlag(record) = s.monthName;
    SecondsFlag(record) = s.seconds;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    record.m_StartPoint = CPoint(0, 0);
    record.m_EndPoint = CPoint(120, 50);
    return record;
}

__time64_t July2031()
{
    return CTime(2031, 7, 4, 9, 5, 7).GetTime(); // a Friday
}

class CalendarTest : public PartOwnersTest
{
protected:
    // The design's text area, (10, 10) to (110, 40) of a part at the origin.
    SlotDouble m_designs{m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM, LPARAM l) {
                             if (m != WM_REP_LAYOUT_DESIGN)
                                 return LRESULT(0);
                             int32_t* offsets = reinterpret_cast<int32_t*>(l);
                             offsets[0] = offsets[1] = 10;
                             offsets[2] = 110;
                             offsets[3] = 40;
                             return LRESULT(1);
                         }};
};

TEST_F(CalendarTest, TheSampleTextAndItsCharacterCountFollowTheSettings)
{
    const CTime july(July2031());
    const CTime may(2031, 5, 6, 18, 30, 0); // a Tuesday; a three-letter month name stays whole
    struct Case
    {
        Settings settings;
        const CTime& time;
        const char* text;
        int count;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, july, "09:05", 5},
        {{0, 0, 0, 0, 2}, july, "", 5},
        {{0, 0, 0, 0, 1}, july, "09:05:07", 8},
        {{1, 0, 0, 0, 0}, july, "Fri. 09:05", 10},
        {{2, 0, 0, 0, 0}, july, "31/07/04 09:05", 14},
        {{2, 1, 1, 1, 1}, july, "Jul./04/2031 09:05:07", 21},
        {{2, 1, 1, 1, 1}, may, "May/06/2031 18:30:00", 21},
        {{2, 2, 0, 0, 0}, july, "04/07/31 09:05", 14},
        {{2, 3, 0, 0, 1}, july, "07/04 09:05:07", 17},
        {{2, 4, 1, 1, 0}, july, "04/Jul. 09:05", 15},
        {{2, 5, 0, 0, 0}, july, " 09:05", 14},
        {{2, 0, 2, 0, 0}, july, "2031/07/04 09:05", 0},
        {{3, 0, 0, 0, 0}, july, "31/07/04 Fri. 09:05", 19},
        {{3, 2, 0, 0, 0}, july, "Fri. 04/07/31 09:05", 19},
        {{3, 3, 1, 0, 0}, may, "05/06 Tue. 18:30", 18},
        {{3, 7, 0, 0, 0}, july, "", 19},
        {{4, 0, 0, 0, 0}, july, "", 0},
    };
    for (const Case& c : cases)
    {
        CCalendar part(CREATION_SERIALIZER_COPY, Calendar(c.settings));
        CString text;
        part.BuildDisplayText(c.time, text);
        const Settings& s = c.settings;
        const std::string input = std::to_string(s.content) + "," + std::to_string(s.order) + "," +
                                  std::to_string(s.fourDigitYear) + "," + std::to_string(s.monthName) + "," +
                                  std::to_string(s.seconds);
        EXPECT_STREQ(c.text, text) << input;
        EXPECT_EQ(c.count, part.GetCharacterCount()) << input;
    }
}

TEST_F(CalendarTest, ANewRecordTakesItsTwoValueSetsFromTheOneClock)
{
    CTime::SetClock(&July2031);
    CalendarRecord record;
    CTime::SetClock(nullptr);
    for (int item = 0; item < kFieldCount; ++item)
    {
        const uint32_t expected[] = {31, 7, 4, 5, 9, 5, 7};
        EXPECT_EQ(expected[item], record.FirstSetValue(item)) << item;
        EXPECT_EQ(expected[item], record.SecondSetValue(item)) << item;
    }
    EXPECT_EQ(2u, Alignment(record)) << "right-aligned";
}

TEST_F(CalendarTest, TheSampleLiesInTheTextAreaByItsAlignmentAndAddressModeOneDrawsNone)
{
    CTime::SetClock(&July2031);
    const COLORREF red = RGB(255, 0, 0);
    struct Case
    {
        uint32_t addressMode;
        uint32_t alignment;
        LONG minLeft;  // the ink's left edge lies within [minLeft, maxRight)
        LONG maxRight;
        bool drawn;
    };
    const Case cases[] = {
        {0, 0, 11, 110, true},
        {2, 2, 10, 109, true},
        {0, 3, 0, 10, true}, // placed at x = 0: starts left of the text area
        {1, 0, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        CalendarRecord record = Calendar({0, 0, 0, 0, 0});
        AddressMode(record) = c.addressMode;
        Alignment(record) = c.alignment;
        DisplayTextColour(record) = red;
        CCalendar part(CREATION_SERIALIZER_COPY, record);
        Canvas canvas(160, 80);
        EditorViewOptions view;
        view.m_ExtraFlag = 1; // no dotted outline: only the text is red
        ASSERT_EQ(1, part.Draw(&canvas.dc, &view));
        EXPECT_TRUE(canvas.Restored());
        EXPECT_EQ(c.drawn, canvas.Contains(red)) << c.alignment;
        if (!c.drawn)
            continue;
        CRect ink(canvas.extent.right, canvas.extent.bottom, -1, -1);
        for (int y = 0; y < canvas.extent.bottom; ++y)
            for (int x = 0; x < canvas.extent.right; ++x)
                if (canvas.At(x, y) == red)
                    ink = CRect(std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
                                std::max<LONG>(ink.right, x + 1), std::max<LONG>(ink.bottom, y + 1));
        EXPECT_GE(ink.left, c.minLeft) << c.alignment;
        if (c.alignment == 3)
            EXPECT_LT(ink.left, c.maxRight) << "starts before the area";
        else
            EXPECT_LE(ink.right, c.maxRight) << c.alignment;
    }
    CTime::SetClock(nullptr);
}

TEST_F(CalendarTest, TheTextAreaIsOutlinedInBlackOnlyForADesignWithoutShape)
{
    struct Case
    {
        int32_t design;
        bool black;
    };
    for (const Case c : {Case{DESIGN_PLAIN, true}, Case{DESIGN_FROM_LIBRARY, false}})
    {
        CalendarRecord record = Calendar({4, 0, 0, 0, 0}); // no text
        PartFields::DesignSource(record) = c.design;
        CCalendar part(CREATION_SERIALIZER_COPY, record);
        Canvas canvas(160, 80);
        EditorViewOptions view;
        part.Draw(&canvas.dc, &view);
        // Dots along the area's top and left edges (the plain design itself outlines the part).
        int onEdges = 0;
        for (int x = 10; x < 110; ++x)
            onEdges += canvas.At(x, 10) == RGB(0, 0, 0) ? 1 : 0;
        for (int y = 11; y < 40; ++y)
            onEdges += canvas.At(10, y) == RGB(0, 0, 0) ? 1 : 0;
        EXPECT_EQ(c.black, onEdges > 20) << c.design;
        EXPECT_EQ(RGB(255, 255, 255), canvas.At(50, 25)) << "inside the area";
    }
}

TEST_F(CalendarTest, EveryAddressIsRegisteredAndACancelledSheetMovesAChangedFieldAddressBack)
{
    CalendarRecord record = Calendar({0, 0, 0, 0, 0});
    ClockAddress(record) = 1;
    CommonAddress(record) = 2;
    FieldAddress(record, 0) = 3;
    FieldAddress(record, 13) = 4;
    CCalendar part(CREATION_LOADED, record);
    EXPECT_EQ(Holdings({1, 2, 3, 4}, {}), "a1=1 a2=1 a3=1 a4=1 ");

    // The sheet's page registers a new year address as the user picks it, then the sheet is cancelled
    // with the clock and the condition unchanged.
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [this](UINT m, WPARAM, LPARAM l) {
        if (m != WM_DLGLOADER_RUN_DIALOG)
            return LRESULT(0);
        auto& edited = *reinterpret_cast<CalendarRecord*>(l);
        FieldAddress(edited, 0) = 30;
        --m_addresses.uses[3];
        ++m_addresses.uses[30];
        return LRESULT(IDCANCEL);
    });
    EXPECT_EQ(0, part.EditProperties());
    EXPECT_EQ(Holdings({3, 30}, {}), "a3=1 a30=0 ");
    EXPECT_EQ(3u, FieldAddress(part.Record(), 0));

    AddressHandleMap handles;
    handles.SetAt(4, 40);
    EXPECT_EQ(1, part.CollectReferences(&handles)) << "the last field address was replaced";
    EXPECT_EQ(40u, FieldAddress(part.Record(), 13));
    EXPECT_EQ(0, part.CollectReferences(&handles)) << "nothing left to replace";
}

TEST_F(CalendarTest, TheCheckLooksAtTheAddressesOnlyWhileTheClockAddressIsUsed)
{
    struct Case
    {
        const char* what;
        uint32_t addressMode;
        uint32_t clock;
        uint32_t fieldFlag;
        uint32_t yearFlag;
        uint32_t secondSetFlag;
        uint32_t firstYearAddress;
        uint32_t addressProblems;
        uint32_t conditionProblems;
    };
    const Case cases[] = {
        {"mode 0 looks at nothing", 0, 0, 1, 1, 1, 0, 0, 0},
        {"mode 1 needs the clock", 1, 0, 0, 0, 0, 0, 1, 1},
        {"mode 2 with a clock", 2, 5, 0, 0, 0, 0, 0, 1},
        {"unused fields need no address", 2, 5, 1, 0, 0, 0, 0, 1},
        {"a used field needs its address in both sets", 2, 5, 1, 1, 1, 0, 2, 1},
        {"the second set only while it is used", 2, 5, 1, 1, 0, 0, 1, 1},
        {"a foreign field address", 2, 5, 1, 1, 0, 9, 1, 1},
    };
    m_foreign[9] = true;
    for (const Case& c : cases)
    {
        CalendarRecord record = Calendar({0, 0, 0, 0, 0});
        AddressMode(record) = c.addressMode;
        ClockAddress(record) = c.clock;
        FieldAddressFlag(record) = c.fieldFlag;
        record.SetItem(0, c.yearFlag, 31, 31);
        SecondSetFlag(record) = c.secondSetFlag;
        FieldAddress(record, 0) = c.firstYearAddress;
        FieldAddress(record, kFieldCount) = 0;
        PartFields::TriggerKind(record, 1) = 1; // a condition without a number
        CCalendar part(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        ASSERT_EQ(1, part.Notify(NOTIFY_CHECK_OBJECT, &check));
        EXPECT_EQ(c.addressProblems, check.AddressProblemCount()) << c.what;
        EXPECT_EQ(c.conditionProblems, check.ConditionProblemCount()) << c.what;
        EXPECT_EQ(c.addressProblems + c.conditionProblems != 0, part.HasProblem()) << c.what;
    }
}

TEST_F(CalendarTest, TheLibraryMakesCalendarsAndTheStartPagesFollowTheItem)
{
    CScreenEntity* placed = ScreenObjectFactory::Library().Create(TYPE_CALENDAR);
    auto* calendar = dynamic_cast<CCalendar*>(placed);
    ASSERT_NE(nullptr, calendar);
    const struct
    {
        int item;
        uint32_t extended;
        int32_t page;
    } cases[] = {{8, 0, 4}, {9, 0, 0}, {9, 1, 5}, {10, 0, 6}, {2, 1, 0}};
    for (const auto& c : cases)
    {
        ExtendedSettings(calendar->Record()) = c.extended;
        calendar->SelectStartPage(c.item);
        EXPECT_EQ(c.page, StartPage(calendar->Record())) << c.item;
    }
    delete placed;
}
} // namespace
