// The lamp, multi-state lamp, picture display, pie chart and potentiometer writers.
#include <gtest/gtest.h>

#include "CCalendarReportWriter.h"
#include "CLampReportWriter.h"
#include "CMeterReportWriter.h"
#include "CMultiLampReportWriter.h"
#include "CPictureDisplayReportWriter.h"
#include "CPieChartReportWriter.h"
#include "CPotentioMeterReportWriter.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "PartWriterFixture.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"

namespace
{
// Shares the recording device of PartWriterFixture with the tests below and also serves as the
// base of the calendar fixture. Most checks cut a slice out of the recorded calls with From and
// Before, so rows outside the slice may change without failing them.
class DisplayWritersTest : public PartWriterFixture
{
};

// Lamp kind 0 prints no row 5802 even though address 4 is set; kind 2 prints it as A4. With
// m_PartsOption2 at 1 heading 3014 is followed at once by heading 3018, so the rows 3015 to 3017
// appear for the second design alone.
TEST_F(DisplayWritersTest, LampKindAddsTheAddressAndThe3248FlagShowsOnlyTheSecondDesign)
{
    LampRecord lamp;
    lamp.NameText() = "Ready";
    lamp.LampKind() = 0;
    lamp.MainAddressHandle() = 4;
    CLampReportWriter().Write(&lamp);
    EXPECT_TRUE(CallsAre(Before(Calls(), Heading(3009)),
                         Joined({Frame(5801), {Row(1005, "Ready", 0), TextRow(3125, 29133, 0)}})));

    lamp.LampKind() = 2;
    lamp.DesignKind() = 0;
    lamp.m_PartsOption2 = 1;
    Device().Clear();
    CLampReportWriter().Write(&lamp);
    const CallList expected =
        Joined({Frame(5801),
                {Row(1005, "Ready", 0), TextRow(3125, 29132, 0), Row(5802, "A4", 0), Heading(3009),
                 TextRow(3010, 3011, 0), Row(3248, "", 0), Heading(3014), Heading(3018), Row(3015, "", 1),
                 Row(3016, "", 1), TextRow(3017, 25, 1), TextRow(3247, 101, 0)}});
    // The mark is the beginning of a call without its value, so the slice ends at row 3195
    // whatever that row shows. The two lines below then check how the report closes.
    EXPECT_TRUE(CallsAre(Before(Calls(), "PrintTextIdValue(3195"), expected));
    EXPECT_EQ(Calls().back(), "EndTable()");
    EXPECT_EQ(Calls()[Calls().size() - 2], Row(3243, "", 0));
}

TEST_F(DisplayWritersTest, MultiLampPrintsTheStatesItHolds)
{
    MultiLampRecord lamp;
    lamp.m_Selector = 2;
    lamp.DesignKind() = 0;
    // Drops whatever a new record starts with, so the list holds exactly the states added below.
    lamp.m_StateTexts.RemoveAll();
    lamp.m_StateCount = 3; // one more than the record holds
    // Each state's text and the name of the design its state dialog chose.
    LampStateRecord state;
    state.m_Text = "Off";
    state.m_Name = "Frame";
    lamp.m_StateTexts.Add(state);
    state.m_Text = "On";
    state.m_Name = "Round";
    // The flag switches row 29131 from text 6607 to 6606. The first state was added before this
    // line and still prints 6607, since Add stored its own copy.
    state.Flag3127() = 1;
    lamp.m_StateTexts.Add(state);
    CMultiLampReportWriter().Write(&lamp);
    // Row 20002 repeats the stored count, 3, but the list has two states and two blocks follow,
    // numbered from 0. The count must therefore not be used to index the list.
    EXPECT_TRUE(CallsAre(Before(From(Calls(), Row(20002, "3", 0)), Heading(3133)),
                         {Row(20002, "3", 0), "PrintTextLine(\"T6814 0\",0)", Row(3069, "Frame", 1),
                          Row(3210, "Off", 1), Row(3015, "", 1), Row(3016, "", 1), TextRow(3017, 3032, 1),
                          Row(3130, "", 1), TextRow(29131, 6607, 1), "PrintTextLine(\"T6814 1\",0)",
                          Row(3069, "Round", 1), Row(3210, "On", 1), Row(3015, "", 1), Row(3016, "", 1),
                          TextRow(3017, 3032, 1), Row(3130, "", 1), TextRow(29131, 6606, 1)}));
    // Row 20010 stands ahead of the slice compared above, so it is looked up by its position.
    EXPECT_EQ(Calls()[4], TextRow(20010, 3190, 0));

    lamp.SystemFontFlag() = 1;
    // Stored as 65535 and printed as -1. With this count no state block follows, although the list
    // still holds two states.
    lamp.m_StateCount = static_cast<uint16_t>(-1);
    Device().SetFontHeight(21);
    Device().Clear();
    CMultiLampReportWriter().Write(&lamp);
    EXPECT_EQ(Before(From(Calls(), "PrintTextIdValue(20002"), Heading(3133)),
              CallList({Row(20002, "-1", 0)}));
}

TEST_F(DisplayWritersTest, MultiLampStatePictureIsNamedByTheStatesFirstWord)
{
    // Stands in for the picture manager: it reads the number that wParam points to and writes a
    // name such as P7 into the CString behind lParam. Other messages get 0.
    RecordingWindow pictures([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_PIC_GET_NAME)
            return 0;
        reinterpret_cast<CString*>(lParam)->Format("P%d", *reinterpret_cast<int32_t*>(wParam));
        return 1;
    });
    // Puts the window in the picture manager's slot, where the writer's name request is sent. This
    // has to happen before Write.
    PutDouble(SLOT_PICTURE_MANAGER, pictures);
    MultiLampRecord lamp;
    // With design 1 row 3069 gets its name from the picture manager; with design 0 in the test
    // before it showed the state's own m_Name.
    lamp.DesignKind() = 1;
    lamp.m_StateTexts.RemoveAll();
    lamp.m_StateCount = 1;
    LampStateRecord state;
    state.m_DesignNumber = 7;
    // A value that differs from the design number: a name built from this field would read P255
    // instead of P7.
    state.m_Colour3 = 0x0000FF; // the text colour
    lamp.m_StateTexts.Add(state);
    CMultiLampReportWriter().Write(&lamp);
    EXPECT_EQ(Before(From(Calls(), "PrintTextIdValue(3069"), "PrintTextIdValue(3210"), CallList({Row(3069, "P7", 1)}));
}

TEST_F(DisplayWritersTest, MultiLampStateTextsUseTheStateFontWithTheSystemFontFlag)
{
    MultiLampRecord lamp;
    lamp.SystemFontFlag() = 1;
    lamp.m_StateTexts.RemoveAll();
    LampStateRecord state;
    state.m_Text = "Run";
    const char face[] = "Gothic";
    // The state keeps its font as raw bytes laid out like a LOGFONTA, so the face goes in at the
    // offset of lfFaceName. The end of the array includes the terminating zero, which is copied
    // too.
    std::copy(std::begin(face), std::end(face), state.m_Font.begin() + offsetof(LOGFONTA, lfFaceName));
    lamp.m_StateTexts.Add(state);
    // The height in the expected call, 21, is the device's. The state's font supplies the face,
    // and its own height is left unset here.
    Device().SetFontHeight(21);
    CMultiLampReportWriter().Write(&lamp);
    EXPECT_EQ(Before(From(Calls(), "PrintTextIdValueInFont"), "PrintTextIdValue(3015"),
              CallList({"PrintTextIdValueInFont(3210,\"Run\",\"Gothic\",21,0)"}));
}

TEST_F(DisplayWritersTest, PictureDisplayRowsFollowItsModesAndPictures)
{
    PictureDisplayRecord display;
    display.NameText() = "Tank";
    // With 2 the report has no row 3173 at all; the second half of the test sets 0 and finds the
    // row with text 101.
    display.Flag3173() = 2;
    display.Mode6204() = 3;
    display.Mode6207() = 1;
    display.Address6209() = 9;
    display.Address6208() = 8;
    // Three numbers give three lines under heading 3009, counted from 0. Their names stay blank.
    for (uint32_t picture : {11u, 12u, 13u})
        display.m_PictureNumbers.Add(picture);
    CPictureDisplayReportWriter().Write(&display);
    const CallList expected =
        Joined({Frame(6201),
                {Row(1005, "Tank", 0), TextRow(6203, 6604, 0), TextRow(3128, 3167, 0), TextRow(6207, 151, 0),
                 Row(6209, "A9", 0), Row(6208, "A8", 0), Heading(3009), "PrintLabelValue(\"T3019 0\",\"\",0)",
                 "PrintLabelValue(\"T3019 1\",\"\",0)", "PrintLabelValue(\"T3019 2\",\"\",0)"}});
    EXPECT_TRUE(CallsAre(Before(Calls(), "PrintTextIdValue(3195"), expected));

    display.Flag3173() = 0;
    Device().Clear();
    CPictureDisplayReportWriter().Write(&display);
    EXPECT_EQ(Calls()[5], TextRow(3173, 101, 0));
}

TEST_F(DisplayWritersTest, PieChartSegmentsCountFromOneAndTheTitleDefaultsToItsLabel)
{
    // Segments are numbered from 1, unlike the states of a multi-state lamp, which start at 0.
    PieChartRecord chart;
    chart.PieKind() = 2;
    PieSectorEntry segment;
    // The first value is the address handle printed as A5 in row 3180, and the fourth picks the
    // text of row 3017: 4 gives 3034, and 3 in the next segment gives 3032.
    segment.m_Values = {5, 0, 0, 4};
    chart.m_Sectors.Add(segment);
    segment.m_Values = {6, 0, 0, 3};
    chart.m_Sectors.Add(segment);
    CPieChartReportWriter().Write(&chart);
    // Ends at heading 3101, and row 3010 shows its own label text, 3010, as the value because the
    // chart has no title.
    const CallList expected = {TextRow(7603, 7604, 0),
                               TextRow(3051, 3056, 0),
                               "PrintTextLine(\"T3129 1\",0)",
                               Row(3180, "A5", 1),
                               Row(3015, "", 1),
                               Row(3016, "", 1),
                               TextRow(3017, 3034, 1),
                               "PrintTextLine(\"T3129 2\",0)",
                               Row(3180, "A6", 1),
                               Row(3015, "", 1),
                               Row(3016, "", 1),
                               TextRow(3017, 3032, 1),
                               Heading(3009),
                               TextRow(3010, 3010, 0),
                               Heading(3101)};
    // The text 3015 first occurs inside segment 1, so this slice is just the first four entries.
    // The second check takes the list whole and adds the three rows under heading 3101.
    EXPECT_TRUE(CallsAre(Before(From(Calls(), "PrintTextIdValue(7603"), "PrintTextIdValue(3015,\"\",1)"),
                         CallList(expected.begin(), expected.begin() + 4)));
    EXPECT_TRUE(CallsAre(Before(From(Calls(), "PrintTextIdValue(7603"), "PrintTextIdValue(3195"),
                         Joined({expected, {Row(3015, "", 1), Row(3016, "", 1), TextRow(3017, 25, 1)}})));
}

TEST_F(DisplayWritersTest, PotentioMeterValuesPrintWithoutDecimals)
{
    PotentioMeterRecord meter;
    // Values are rounded to a whole number, not cut: 12.7 prints 13, and -0.4 prints -0 because
    // the sign survives the rounding.
    meter.SetValue3168(12.7);
    meter.Value3169() = -0.4;
    meter.Address3004() = 3;
    CPotentioMeterReportWriter().Write(&meter);
    EXPECT_TRUE(CallsAre(Before(From(Calls(), "PrintTextIdValue(3168"), Heading(3009)),
                         {Row(3168, "13", 0), Row(3169, "-0", 0), Row(3004, "A3", 0)}));
    EXPECT_TRUE(CallsAre(From(Calls(), Heading(3133)),
                         {Heading(3133), TextRow(3255, 101, 1), Row(3243, "", 0), "EndTable()"}));
}
TEST_F(DisplayWritersTest, MeterBandsCutTheirLimitsAndTheLastReachesTheScaleMaximum)
{
    MeterRecord meter;
    // A maximum that tells rounding from cutting: row 3169 rounds it to 100, while the last band
    // cuts the same value to 99.
    meter.ScaleMaximum() = 99.6;
    // The scale block is the meter's scale: shown, major and minor divisions, numbers shown, colour.
    meter.m_LimitA.m_ScaleShown = 1;
    // Stored as 65531 and printed as -5, so the division counts are read as signed 16-bit numbers.
    meter.m_LimitA.m_MajorDivisionCount = static_cast<uint16_t>(-5);
    meter.m_LimitA.m_MinorDivisionCount = 10;
    meter.m_LimitA.m_NumbersShown = 2;
    // The minimum and maximum address flags and handles are no part of the report.
    meter.m_MinimumAddress = 7;
    meter.m_MaximumFromAddressFlag = 1;
    meter.m_MaximumAddress = 9;
    // None of these handles reaches the report: row 7811 stays blank in all five bands.
    meter.m_BoundaryAddresses = {4, 4, 4, 4};
    meter.BandFlag() = 1;
    meter.BandCount() = 5;
    // Cut toward zero, so the row shows -2 and not -3.
    meter.BandUpperLimit(1) = -2.5;
    // Too large for a 32-bit integer, so the row shows the highest one, 2147483647. Bands 3 and 4
    // are not set here and print 100, the limit a new record gives them, while band 5 takes the
    // scale maximum.
    meter.BandUpperLimit(2) = 1e12;
    CMeterReportWriter().Write(&meter);
    EXPECT_EQ(Row(3169, "100", 0), Calls()[7]);
    const std::string off = TextOf(150);
    EXPECT_TRUE(CallsAre(Before(From(Calls(), Heading(3198)), Heading(3133)), {Heading(3198),
                                                                               TextRow(3200, 151, 1),
                                                                               Row(3201, "-5", 2),
                                                                               Row(3202, "10", 2),
                                                                               Row(168, "", 2),
                                                                               Heading(7808),
                                                                               TextRow(7809, 151, 1),
                                                                               Row(7810, "5", 1),
                                                                               "PrintTextLine(\"T7808 1\",1)",
                                                                               Row(7811, "", 2),
                                                                               Row(7812, "-2", 2),
                                                                               "PrintTextLine(\"T7808 2\",1)",
                                                                               Row(7811, "", 2),
                                                                               Row(7812, "2147483647", 2),
                                                                               "PrintTextLine(\"T7808 3\",1)",
                                                                               Row(7811, "", 2),
                                                                               Row(7812, "100", 2),
                                                                               "PrintTextLine(\"T7808 4\",1)",
                                                                               Row(7811, "", 2),
                                                                               Row(7812, "100", 2),
                                                                               "PrintTextLine(\"T7808 5\",1)",
                                                                               Row(7811, "", 2),
                                                                               Row(7812, "99", 2)}));

    // Counts 0 and 6 are printed as they are in row 7810 but bring no band rows; neither may be
    // used to step through the bands. Hiding the scale also removes rows 3201, 3202 and 168 and
    // leaves row 3200 alone under its heading.
    for (uint32_t count : {0u, 6u})
    {
        meter.BandCount() = count;
        meter.m_LimitA.m_ScaleShown = 0;
        Device().Clear();
        CMeterReportWriter().Write(&meter);
        EXPECT_TRUE(CallsAre(Before(From(Calls(), Heading(3198)), Heading(3133)),
                             {Heading(3198), Row(3200, off, 1), Heading(7808), TextRow(7809, 151, 1),
                              Row(7810, std::to_string(count), 1)}))
            << count;
    }
}
// A calendar with every item unused, the date settings 0 and no design.
class CalendarWriterTest : public DisplayWritersTest
{
protected:
    // Starts from seven unused items, numbered 0 to 6, so that a test sets just what it wants to
    // see. The rows depend on these states, and the values of a new record would mix into them.
    CalendarWriterTest()
    {
        for (int item = 0; item < 7; ++item)
            m_calendar.SetItem(item, 0, 0, 0);
        m_calendar.NameText() = "Clock";
    }
    // Prints the calendar afresh and returns the rows from 8803 up to the condition heading. The
    // device still holds the full report afterwards, so a test can look in Calls() for rows
    // outside this slice.
    CallList Printed()
    {
        Device().Clear();
        CCalendarReportWriter().Write(&m_calendar);
        return Before(From(Calls(), "PrintTextIdValue(8803"), Heading(3149));
    }
    CalendarRecord m_calendar;
};

// Kind 3 and kind 0 print the same text in row 8803, but only kind 0 goes on with the block under
// heading 8804. Kind 1, in the next test, prints the block under 8805.
TEST_F(CalendarWriterTest, TheDisplayKindChoosesTheBlocks)
{
    m_calendar.DisplayKind() = 3;
    EXPECT_TRUE(CallsAre(Printed(), {TextRow(8803, 8804, 0)}));
    EXPECT_EQ(Calls()[3], Row(3001, "Clock", 0));
    EXPECT_EQ(From(Calls(), Heading(3009))[1], Row(3105, "", 0)) << "no design title without a design";

    m_calendar.DisplayKind() = 0;
    m_calendar.DateSetting(0) = 2;
    m_calendar.DateSetting(1) = 3;
    EXPECT_TRUE(
        CallsAre(Printed(), {TextRow(8803, 8804, 0), Heading(8804), TextRow(8806, 8807, 1),
                             TextRow(8812, 7019, 1), TextRow(8816, 8817, 1), TextRow(8834, 8835, 1)}));
}

// Item n has row 8841 + 2n, so items 0 to 6 use 8841 to 8853. The row after it, such as 8850 for
// item 4, holds the address from the second set.
TEST_F(CalendarWriterTest, ItemsPrintTheirValuesOrAddresses)
{
    m_calendar.DisplayKind() = 1;
    m_calendar.SetItem(0, 1, 26, 27);
    m_calendar.SetItem(3, 1, 2, 3); // hidden by the year
    m_calendar.SetItem(4, 1, 7, 8);
    // State 2 leaves the item out: there is no row 8851 in either run. State 0 differs, since it
    // prints the row with text 3043.
    m_calendar.SetItem(5, 2, 0, 0);
    const std::string notSet = TextOf(3043);
    EXPECT_TRUE(CallsAre(Printed(), {TextRow(8803, 8805, 0), Heading(8805), TextRow(8837, 8838, 0),
                                     TextRow(8840, 3043, 1), Row(8841, "26", 1), Row(8843, notSet, 1),
                                     Row(8845, notSet, 1), Row(8849, "7", 1), Row(8853, notSet, 1),
                                     TextRow(8825, 3167, 1)}));

    // Item 0 goes back to unused, and in this run item 3 has its row 8847 again.
    m_calendar.SetItem(0, 0, 0, 0);
    // From here items in state 1 print their address instead of their stored value: item 4 shows
    // A41 where it showed 7.
    m_calendar.ValueSource() = 1;
    m_calendar.SecondSetFlag() = 1;
    m_calendar.FirstSetAddressHandle(3) = 31;
    m_calendar.SecondSetAddressHandle(3) = 99; // unknown: no second row
    m_calendar.FirstSetAddressHandle(4) = 41;
    m_calendar.SecondSetAddressHandle(4) = 42;
    // An unknown handle drops row 8825 altogether, whereas the unset one in the first run printed
    // text 3167.
    m_calendar.StatusAddressHandle() = 99; // unknown: no status row
    EXPECT_TRUE(CallsAre(Printed(), {TextRow(8803, 8805, 0), Heading(8805), TextRow(8837, 8839, 0),
                                     TextRow(8840, 3044, 1), Row(8841, notSet, 1), Row(8843, notSet, 1),
                                     Row(8845, notSet, 1), Row(8847, "A31", 1), Row(8849, "A41", 1),
                                     Row(8850, "A42", 1), Row(8853, notSet, 1)}));
}
} // namespace
