// The trend chart: one address set (with the range ends read from device words) for every
// reference routine, the title messages, the channel flags of a loaded chart, the check, the value
// scale's texts, the sample rows, the time labels and the preview drawn without a division by zero.
#include <gtest/gtest.h>

#include <algorithm>

#include "CTime.h"
#include "Window/CScreenEntitiesWnd.h"
#include "ChartsAndGraphs/CTrendChart.h"
#include "ScreenEntitiesSeries.h"
#include "Canvas.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "PartOwnersTest.h"

namespace
{
using namespace TrendChartFields;

// Red is the default so that the drawing tests can look for the sample lines by that colour. A
// number of 0 stands for a channel without a number in the flag test below.
TrendPenEntry Channel(uint32_t number, int32_t width = 1, COLORREF colour = RGB(255, 0, 0))
{
    TrendPenEntry channel;
    ChannelNumber(channel) = number;
    PenWidth(channel) = width;
    PenColour(channel) = colour;
    return channel;
}

// A chart of 200 by 150 at the origin. Its design comes from the library, which lets the drawing
// tests set the text area through a double in the representation slot.
TrendChartRecord Chart(uint32_t kind)
{
    TrendChartRecord record;
    ChartKind(record) = kind;
    PartFields::DesignSource(record) = DESIGN_FROM_LIBRARY;
    record.m_StartPoint = CPoint(0, 0);
    record.m_EndPoint = CPoint(200, 150);
    return record;
}

// The block keeps unsigned counts, so a negative argument would become a very large one. The tests
// pass 0 to 4.
void SetDivisions(DataLimitBlock& axis, int16_t main, int16_t sub)
{
    axis.m_MajorDivisionCount = static_cast<uint16_t>(main);
    axis.m_MinorDivisionCount = static_cast<uint16_t>(sub);
}

// A blank follows every text, the last one too, so expected strings end in a blank and an empty
// list gives an empty string.
std::string Joined(const std::vector<CString>& texts)
{
    std::string all;
    for (const CString& text : texts)
        all += std::string(static_cast<LPCSTR>(text)) + " ";
    return all;
}

class TrendChartTest : public PartOwnersTest
{
protected:
    // Declared before the double whose handler counts into it. Members are destroyed in reverse
    // order, so the handler is gone before its counter.
    UseCounts m_messages;
    // Message n reads "Title n".
    SlotDouble m_messageManager{m_process.Table(), SLOT_MESSAGE_MANAGER, [this](UINT m, WPARAM w, LPARAM l) {
                                    // The message number arrives in the first parameter and the
                                    // text goes back through the record in the second, so message
                                    // 11 reads "Title 11".
                                    if (m == WM_MSGM_GET_MESSAGE)
                                    {
                                        reinterpret_cast<TextFontRecord*>(l)->m_Text.Format("Title %d",
                                                                                          static_cast<int>(w));
                                        return LRESULT(1);
                                    }
                                    // Whatever is not a request for a text goes to the counter,
                                    // which is told the two message codes for adding and removing
                                    // a reference.
                                    return m_messages.Count(m, w, WM_MSGM_ADD_OBJECT_REFERENCE,
                                                            WM_MSGM_REMOVE_OBJECT_REFERENCE);
                                }};
};

TEST_F(TrendChartTest, RangeAddressesTakePartInEveryReferenceRoutineWhileTheirFlagsAreSet)
{
    TrendChartRecord record = Chart(0);
    ControlAddress(record, 1) = 1;
    CommonAddress(record) = 2;
    FurtherAddress(record, 6) = 6;
    MinimumAddress(record) = 30;
    MaximumAddress(record) = 40;
    RangeAddress(record, 1) = 50;
    // Only the minimum's flag is set. That is why 30 is counted below while 40, stored in the
    // record just the same, is not.
    MinimumFromAddress(record) = 1;
    CTrendChart part(CREATION_LOADED, record);
    EXPECT_EQ(Holdings({1, 2, 6, 30, 40, 50}, {}), "a1=1 a2=1 a6=1 a30=1 a40=0 a50=1 ");

    // The change starts from the part's own record, so the minimum address is the only difference:
    // 30 must be released, 31 registered, and the rest kept.
    TrendChartRecord moved(part.Record());
    MinimumAddress(moved) = 31;
    ASSERT_EQ(1, part.SetRecord(&moved));
    EXPECT_EQ(Holdings({30, 31}, {}), "a30=0 a31=1 ");

    part.ReleaseReferences();
    EXPECT_EQ(Holdings({1, 2, 6, 31, 50}, {}), "a1=0 a2=0 a6=0 a31=0 a50=0 ");

    // The map gives old address to new address. After the release the part still has its record,
    // and collecting rewrites the 31 in it to 32.
    AddressHandleMap handles;
    handles[31] = 32;
    EXPECT_EQ(1, part.CollectReferences(&handles));
    EXPECT_EQ(32u, MinimumAddress(part.Record())) << "remapped like the other addresses";
}

// The Cimo chart has four device words and takes its channels as they come; the Rask one has the four
// words and flags its channels as the Seva one does.
TEST_F(TrendChartTest, TheSeriesTablesDecideTheFurtherWordsAndTheChannelFlags)
{
    // Addresses 1 and 2 are held under each series. The sixth further word and the channel flag
    // vary separately, so each row shows both answers of its table.
    const struct
    {
        const ScreenEntitiesSeries& series;
        const char* holdings;
        uint32_t flag;
    } cases[] = {{SevaScreenEntitiesSeries(), "a1=1 a2=1 a6=1 ", 1},
                 {CimoScreenEntitiesSeries(), "a1=1 a2=1 a6=0 ", 0},
                 {RaskScreenEntitiesSeries(), "a1=1 a2=1 a6=0 ", 1}};
    for (const auto& c : cases)
    {
        CScreenEntitiesWnd window(c.series);
        window.Initialize();
        // The window of the series under test has to stand in the slot before the part is built,
        // as the part's holdings and flags are to follow that series.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
        TrendChartRecord record = Chart(0);
        ControlAddress(record, 1) = 1;
        CommonAddress(record) = 2;
        FurtherAddress(record, 6) = 6;
        record.m_Pens.Add(Channel(3));
        {
            // The inner block ends the part while the window is still registered. Its references
            // are released first, so the counts are back at zero for the next series.
            CTrendChart part(CREATION_LOADED, record);
            EXPECT_EQ(Holdings({1, 2, 6}, {}), c.holdings) << c.series.name;
            EXPECT_EQ(c.flag, ChannelFlag(part.Record().m_Pens[0])) << c.series.name;
            part.ReleaseReferences();
        }
        // The slot is cleared before the window object ends with this pass; otherwise the table
        // would keep the handle of a destroyed window.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
    }
}

TEST_F(TrendChartTest, TitleMessagesAreRegisteredWhileTheTextsComeFromMessages)
{
    TrendChartRecord record = Chart(0);
    PartFields::TextSource(record) = 1;
    TitleMessage(TimeAxis(record)) = 11;
    TitleMessage(ValueAxis(record)) = 12;
    CTrendChart part(CREATION_LOADED, record);
    EXPECT_EQ(1, m_messages.Of(11));
    EXPECT_EQ(1, m_messages.Of(12));

    // The copy keeps the message numbers 11 and 12 and changes only the text source. A title
    // message is therefore counted by the source setting, not by being present in the record.
    TrendChartRecord ownTexts(part.Record());
    PartFields::TextSource(ownTexts) = 0;
    ASSERT_EQ(1, part.SetRecord(&ownTexts));
    EXPECT_EQ(0, m_messages.Of(11));
    EXPECT_EQ(0, m_messages.Of(12));
    // This brings back the record from before SetRecord, with its text source of 1, and its two
    // messages have to be counted again.
    ASSERT_EQ(1, part.RestoreState());
    EXPECT_EQ(1, m_messages.Of(11)) << "undo registers them again";

    // The message refresh of the service window goes through the object's table.
    CScreenEntity& object = part;
    EXPECT_EQ(1, object.Validate(0, 0));
    // The count must be exactly one: a release without a new registration would leave 0, a
    // registration without a release 2.
    EXPECT_EQ(1, m_messages.Of(11)) << "released, then registered again";
    EXPECT_EQ(1, m_messages.Of(12));
}

TEST_F(TrendChartTest, ALoadedChartFlagsItsNumberedChannelsUnlessItSamplesOneWord)
{
    // Kind 0 sets the flag of a numbered channel on loading; kind 2, which samples a single word,
    // leaves it at 0.
    for (uint32_t kind : {0u, 2u})
    {
        TrendChartRecord record = Chart(kind);
        record.m_Pens.Add(Channel(3));
        // The channel numbered 0 must stay without a flag for both kinds.
        record.m_Pens.Add(Channel(0));
        CTrendChart part(CREATION_LOADED, record);
        EXPECT_EQ(kind == 0 ? 1u : 0u, ChannelFlag(part.Record().m_Pens[0])) << kind;
        EXPECT_EQ(0u, ChannelFlag(part.Record().m_Pens[1])) << kind;
    }
}

TEST_F(TrendChartTest, TheCheckTestsControlAddressesByTheirFlagAndTheCommonAddressOfAOneWordChart)
{
    struct Case
    {
        const char* what;
        uint32_t kind;
        uint32_t controlFlag;
        uint32_t problems;
        uint32_t oneWordCharts;
    };
    // The helper sets no addresses, so each tested address is a problem. Kind 2 reports its common
    // address and is counted as a one-word chart. With the control flag set, the three control
    // addresses are counted one by one; with it clear they are ignored although they are unset.
    const Case cases[] = {{"kind 0, control addresses unchecked", 0, 0, 0, 0},
                          {"kind 2 with an unset common address", 2, 0, 1, 1},
                          {"three unset control addresses", 0, 1, 3, 0}};
    for (const Case& c : cases)
    {
        TrendChartRecord record = Chart(c.kind);
        PartFields::Name(record) = "TrendChart_1";
        ControlAddressFlag(record) = c.controlFlag;
        CTrendChart part(CREATION_SERIALIZER_COPY, record);
        // A new record for each case, as both the problem count and the number of one-word charts
        // are collected in it.
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        ASSERT_EQ(1, part.Notify(NOTIFY_CHECK_OBJECT, &check));
        EXPECT_EQ(c.problems, check.AddressProblemCount()) << c.what;
        EXPECT_EQ(c.oneWordCharts, check.TrendChartCount()) << c.what;
        EXPECT_EQ(c.problems != 0, part.HasProblem()) << c.what;
    }
}

TEST(TrendChartScaleTest, ValueLabelsRunFromTheMaximumDown)
{
    struct Case
    {
        double maximum;
        double minimum;
        int16_t divisions;
        uint32_t dataType;
        uint8_t digits;
        uint8_t decimals;
        uint32_t minimumFromAddress;
        uint32_t maximumFromAddress;
        const char* labels;
    };
    // 100 down to 0 in four divisions steps by 25, and three divisions from 100 to -50 step by 50.
    // Data type 6 prints fixed decimals where type 0 prints whole numbers. A limit read from an
    // address turns its own label and those between into stars, while a fixed minimum still shows
    // its number. No divisions give no labels at all.
    const Case cases[] = {
        {100, 0, 4, 0, 6, 3, 0, 0, "100 75 50 25 0 "},
        {100, -50, 3, 0, 6, 3, 0, 0, "100 50 0 -50 "},
        {10.5, -0.5, 2, 6, 6, 3, 0, 0, "10.500 5.250 -0.500 "},
        {100, 0, 3, 0, 6, 3, 0, 1, "*** *** *** 0 "},
        {100, 0, 2, 6, 3, 3, 1, 1, "*.*** *.*** *.*** "},
        {100, 0, 0, 0, 6, 3, 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        TrendChartRecord record = Chart(0);
        ScaleMaximum(record) = c.maximum;
        SetScaleMinimum(record, c.minimum);
        SetDivisions(ValueAxis(record), c.divisions, 1);
        DataType(record) = c.dataType;
        ValueAxis(record).m_TotalDigits = c.digits;
        ValueAxis(record).m_DecimalDigits = c.decimals;
        MinimumFromAddress(record) = c.minimumFromAddress;
        MaximumFromAddress(record) = c.maximumFromAddress;
        EXPECT_EQ(c.labels, Joined(CTrendChart::ValueLabels(record))) << c.maximum << ".." << c.minimum;
    }
}

TEST(TrendChartScaleTest, SampleRowsTakeTheChannelsThatFit)
{
    TrendChartRecord record = Chart(0);
    for (uint32_t n = 1; n <= 10; ++n)
        record.m_Pens.Add(Channel(n));
    // Both results come back through references. The same variables serve the second call, so it
    // must overwrite the 5 and the 11 left by the first.
    int rows = 0;
    int height = 0;
    CTrendChart::CountSampleRows(record, RECT{0, 0, 100, 70}, rows, height);
    // A height of 70 takes five of the ten channels in rows of 11; the others get no row.
    EXPECT_EQ(5, rows);
    EXPECT_EQ(11, height);
    // A height of 8 is too low for a single row. The row height is still set, to 10, so the number
    // of rows is what tells whether anything fits.
    CTrendChart::CountSampleRows(record, RECT{0, 0, 100, 8}, rows, height);
    EXPECT_EQ(0, rows);
    EXPECT_EQ(10, height);
}

TEST(TrendChartScaleTest, TimeLabelsByFormatAndSelection)
{
    // Month, day, hour, minute and second are all different, so a swapped field changes the
    // expected text.
    const CTime time(2026, 3, 4, 5, 6, 7);
    struct Case
    {
        uint32_t selection;
        uint32_t timeFormat;
        uint32_t dateFormat;
        uint32_t fourDigits;
        const char* timeText;
        const char* dateText;
        int timeLength;
        int dateLength;
    };
    // The lengths follow the selection and not the text: selection 0 counts only the time, 1 only
    // the date and 2 both. So the first row has a date text but a date length of 0. Unknown codes,
    // here 9, give empty texts, yet the time length stays 5. The date length can also exceed the
    // characters of the text, as with 11 for "03/04/2026".
    const Case cases[] = {
        {0, 0, 0, 0, "05:06", "26/03/04", 5, 0},     {2, 1, 1, 1, "05:06:07", "03/04/2026", 8, 11},
        {1, 3, 2, 0, "", "04/03/26", 0, 9},          {2, 3, 4, 1, "06:07", "04/03", 5, 8},
        {0, 9, 9, 0, "", "", 5, 0},
    };
    for (const Case& c : cases)
    {
        TrendChartRecord record = Chart(0);
        TimeDateSelection(record) = c.selection;
        TimeFormat(record) = c.timeFormat;
        DateFormat(record) = c.dateFormat;
        FourDigitYear(record) = c.fourDigits;
        EXPECT_STREQ(c.timeText, CTrendChart::FormatTimeText(record, time)) << c.selection << "/" << c.timeFormat;
        EXPECT_STREQ(c.dateText, CTrendChart::FormatDateText(record, time)) << c.dateFormat;
        EXPECT_EQ(c.timeLength, CTrendChart::GetTimeTextLength(record)) << c.selection;
        EXPECT_EQ(c.dateLength, CTrendChart::GetDateTextLength(record)) << c.selection;
    }
    TrendChartRecord named = Chart(0);
    MonthName(named) = 1;
    EXPECT_STREQ("26/Mar./04", CTrendChart::FormatDateText(named, time)) << "a long month name is cut to three";
    // May has only three letters, so nothing is cut and no point follows.
    const CTime may(2026, 5, 4, 5, 6, 7);
    EXPECT_STREQ("26/May/04", CTrendChart::FormatDateText(named, may));
}

// The preview inside the design's text area: scales, grid and one zigzag per fitting channel; a
// chart without divisions draws no scale and still its sample lines, a chart without channels
// nothing.
TEST_F(TrendChartTest, ThePreviewDrawsInsideTheTextAreaWithoutDividingByZero)
{
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM w, LPARAM l) {
        if (m != WM_REP_LAYOUT_DESIGN)
            return LRESULT(0);
        const auto& part = *reinterpret_cast<PartsRecord*>(w);
        auto* offsets = reinterpret_cast<int32_t*>(l);
        // The four numbers are left, top, right and bottom. The area is worked out from the part's
        // own size: 200 by 150 gives 5, 5, 195 and 145.
        offsets[0] = offsets[1] = 5;
        offsets[2] = part.m_EndPoint.x - part.m_StartPoint.x - 5;
        offsets[3] = part.m_EndPoint.y - part.m_StartPoint.y - 5;
        return LRESULT(1);
    });
    struct Case
    {
        const char* what;
        int16_t divisions;
        int16_t subdivisions;
        int channels;
        bool inked;
    };
    // Only the last chart must stay blank: its scales and grid are switched on, but without
    // channels nothing is drawn. The middle one would divide by its zero counts if the scales were
    // worked out.
    const Case cases[] = {{"a full chart", 4, 2, 2, true},
                          {"no divisions", 0, 0, 2, true},
                          {"no channel", 4, 2, 0, false}};
    for (const Case& c : cases)
    {
        TrendChartRecord record = Chart(0);
        // Both axes get the same settings through pointers into the record. Scales are blue, the
        // grid green and the sample lines red, so each layer can be looked for on its own.
        for (DataLimitBlock* axis : {&ValueAxis(record), &TimeAxis(record)})
        {
            axis->m_ScaleShown = 1;
            axis->m_NumbersShown = 1;
            axis->m_ScaleColour = RGB(0, 0, 255);
            axis->m_LinesShown = 1;
            SetDivisions(*axis, c.divisions, c.subdivisions);
            axis->m_LineColour = RGB(0, 200, 0);
        }
        for (int i = 0; i < c.channels; ++i)
            record.m_Pens.Add(Channel(static_cast<uint32_t>(i + 1), 1, RGB(255, 0, 0)));
        CursorLineFlag(record) = 1;
        CTrendChart part(CREATION_SERIALIZER_COPY, record);
        Canvas canvas(220, 170);
        EditorViewOptions view;
        part.Draw(&canvas.dc, &view);
        EXPECT_TRUE(canvas.Restored()) << c.what;
        const CRect ink = canvas.Ink();
        EXPECT_EQ(c.inked, !ink.IsRectEmpty()) << c.what;
        if (c.inked)
        {
            // The first ink must lie in the text area with one pixel added at the right and
            // bottom, since PtInRect leaves those two edges out.
            EXPECT_TRUE(CRect(5, 5, 196, 146).PtInRect(ink.TopLeft())) << c.what;
            // The last grid line of the time axis stands one past the area, where its spacing puts it.
            EXPECT_LE(ink.right, 197) << c.what;
            EXPECT_LE(ink.bottom, 146) << c.what;
            EXPECT_TRUE(canvas.Contains(RGB(255, 0, 0))) << c.what << ": the sample lines";
        }
        // Scales and grid need divisions as well as channels. The comparison works both ways, so
        // drawing them in either of the other two cases fails too.
        EXPECT_EQ(c.divisions > 0 && c.channels > 0, canvas.Contains(RGB(0, 0, 255))) << c.what << ": the scales";
        EXPECT_EQ(c.divisions > 0 && c.channels > 0, canvas.Contains(RGB(0, 200, 0))) << c.what << ": the grid";
    }
}

// Hidden scales whose titles are shown still give the titles their room: the value title 18 pixels
// at the left, the time title 18 at the bottom; the sample lines start 5 inside the plot.
TEST_F(TrendChartTest, TitlesOfHiddenScalesMoveThePlot)
{
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM, LPARAM l) {
        if (m != WM_REP_LAYOUT_DESIGN)
            return LRESULT(0);
        // The same area as the preview test computes for a chart of 200 by 150, written here as
        // fixed numbers.
        const int32_t area[4] = {5, 5, 195, 145};
        std::copy(area, area + 4, reinterpret_cast<int32_t*>(l));
        return LRESULT(1);
    });
    struct Case
    {
        uint32_t valueTitle;
        uint32_t timeTitle;
        LONG left;
    };
    // Without titles the lines start at 5 + 5 = 10. The value title adds its 18 and gives 28; the
    // time title takes its room at the bottom, so the left side stays at 28.
    for (const Case& c : {Case{0, 0, 10}, Case{1, 0, 28}, Case{1, 1, 28}})
    {
        TrendChartRecord record = Chart(0);
        ValueAxis(record).m_TitleShown = c.valueTitle;
        TimeAxis(record).m_TitleShown = c.timeTitle;
        record.m_Pens.Add(Channel(1, 1, RGB(255, 0, 0)));
        CTrendChart part(CREATION_SERIALIZER_COPY, record);
        Canvas canvas(220, 170);
        EditorViewOptions view;
        part.Draw(&canvas.dc, &view);
        // The start values lie beyond the canvas, so if no red was drawn the left side stays at
        // 1000 and the comparison below fails.
        CRect red(1000, 1000, -1, -1);
        for (int y = 0; y < 170; ++y)
            for (int x = 0; x < 220; ++x)
                if (canvas.At(x, y) == RGB(255, 0, 0))
                    red = CRect(std::min<LONG>(red.left, x), std::min<LONG>(red.top, y), std::max<LONG>(red.right, x),
                                std::max<LONG>(red.bottom, y));
        EXPECT_EQ(c.left, red.left) << c.valueTitle << c.timeTitle;
        // Neither title may move the plot down: the top is the area's 5 plus the 5 inside the plot
        // in each case.
        EXPECT_EQ(10, red.top) << c.valueTitle << c.timeTitle;
    }
}

// The time axis's title stands in the bottom 18 rows, the value axis's runs upward at the left edge.
TEST_F(TrendChartTest, AxisTitlesStandAtTheirAxesInTheirColours)
{
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM, LPARAM l) {
        if (m != WM_REP_LAYOUT_DESIGN)
            return LRESULT(0);
        const int32_t area[4] = {5, 5, 195, 145};
        std::copy(area, area + 4, reinterpret_cast<int32_t*>(l));
        return LRESULT(1);
    });
    TrendChartRecord record = Chart(0);
    TimeAxis(record).m_TitleShown = 1;
    TimeAxis(record).m_TitleText = "Time";
    TimeAxis(record).m_TitleColour = RGB(0, 0, 200);
    ValueAxis(record).m_TitleShown = 1;
    ValueAxis(record).m_TitleText = "Value";
    ValueAxis(record).m_TitleColour = RGB(0, 150, 0);
    record.m_Pens.Add(Channel(1));
    CTrendChart part(CREATION_SERIALIZER_COPY, record);
    Canvas canvas(220, 170);
    EditorViewOptions view;
    part.Draw(&canvas.dc, &view);
    EXPECT_TRUE(canvas.Restored());
    int timeInk = 0;
    int valueInk = 0;
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < 220; ++x)
        {
            if (canvas.At(x, y) == RGB(0, 0, 200))
            {
                ++timeInk;
                // The area ends at 145, and 145 - 18 = 127 is the first row of the title's strip.
                EXPECT_GE(y, 127) << x << "," << y;
            }
            if (canvas.At(x, y) == RGB(0, 150, 0))
            {
                ++valueInk;
                // 28 is the column where the sample lines start when the value title is shown, so
                // its text must end before the plot.
                EXPECT_LT(x, 28) << x << "," << y;
            }
        }
    // The position checks run only for pixels that were found. Without these two counts a title
    // that was never drawn would pass.
    EXPECT_GT(timeInk, 0);
    EXPECT_GT(valueInk, 0);
}

// Fitted to the design (198 by 148 inside its frame): five characters of 8 pixels four times, one
// line of 16 eight times; a chart showing no time keeps its magnifications.
TEST_F(TrendChartTest, FittingTheFontToTheTimeTextRewritesThePartsMagnifications)
{
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM, LPARAM l) {
        if (m != WM_REP_LAYOUT_DESIGN)
            return LRESULT(0);
        const int32_t area[4] = {0, 0, 200, 150};
        std::copy(area, area + 4, reinterpret_cast<int32_t*>(l));
        return LRESULT(1);
    });
    struct Case
    {
        uint32_t selection;
        uint32_t horizontal;
        uint32_t vertical;
    };
    // Across, 198 / (5 * 8) = 4.95 is cut to 4. Down, nine lines of 16 would go into 148 and the
    // result stops at 8. Selection 1 shows only the date, so there is no time text to fit and both
    // values stay at 1.
    for (const Case& c : {Case{0, 4, 8}, Case{1, 1, 1}})
    {
        TrendChartRecord record = Chart(0);
        TimeDateSelection(record) = c.selection;
        CTrendChart::FitFontToTimeText(record, 8);
        EXPECT_EQ(c.horizontal, record.WidthScale()) << c.selection;
        EXPECT_EQ(c.vertical, record.HeightScale()) << c.selection;
    }
}

// The time labels are drawn in the font the cursor page chose by its code, which the screen file keeps;
// the page's list position beside it (here 2, of another font) is not asked for, and a chart whose
// cursor page never ran draws them in the standard font.
TEST_F(TrendChartTest, TheTimeLabelsAreDrawnInTheFontOfTheirCode)
{
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM, LPARAM l) {
        if (m != WM_REP_LAYOUT_DESIGN)
            return LRESULT(0);
        const int32_t area[4] = {0, 0, 200, 150};
        std::copy(area, area + 4, reinterpret_cast<int32_t*>(l));
        return LRESULT(1);
    });
    std::vector<int32_t> asked;
    SlotDouble fonts(m_process.Table(), SLOT_FONT_MANAGER, [&asked](UINT m, WPARAM, LPARAM l) {
        if (m != WM_FONT_GET_PANEL_FONT)
            return LRESULT(0);
        auto& request = *reinterpret_cast<ScreenRecord*>(l);
        asked.push_back(PanelFontRequest::FontNumber(request));
        // The request also needs an answer: the description is written back so that drawing goes
        // on with a font of 8 by 16.
        PanelFontDescription font;
        font.width = 8;
        font.height = 16;
        font.face = "Courier New";
        PanelFontRequest::WriteDescription(request, font);
        return LRESULT(1);
    });
    // The code itself is the font number asked for, as with 66 and 34. Code 0, a chart whose font
    // was never chosen, must ask for font 1, just as code 1 does.
    const struct
    {
        uint8_t code;
        int32_t font;
    } cases[] = {{66, 66}, {34, 34}, {1, 1}, {0, 1}};
    for (const auto& c : cases)
    {
        TrendChartRecord record = Chart(0);
        record.m_Pens.Add(Channel(1));
        // Font 7 is none of the expected label fonts, so a request for the value scale's font
        // cannot be taken for one of the time labels.
        record.PanelFontNumber() = 7; // the value scale's numbers
        TimeLabelFlag(record) = 1;
        TimeLabelFontCode(record) = c.code;
        record.FontIndex() = 2;
        // The list outlives the single case, so it is emptied before the part is built and holds
        // the requests of this case only.
        asked.clear();
        CTrendChart part(CREATION_SERIALIZER_COPY, record);
        Canvas canvas(220, 170);
        EditorViewOptions view;
        part.Draw(&canvas.dc, &view);
        // Other fonts may be requested as well; what counts is that the expected one is asked for
        // exactly once and font 2, the list position, not at all.
        EXPECT_EQ(1, std::count(asked.begin(), asked.end(), c.font)) << int(c.code);
        EXPECT_EQ(0, std::count(asked.begin(), asked.end(), 2)) << int(c.code);
    }
}

TEST_F(TrendChartTest, TheObjectInformationNamesTheFirstChannelAndTheTimeTitle)
{
    struct Case
    {
        const char* what;
        int channels;
        uint32_t textSource;
        uint32_t titleShown;
        const char* address;
        const char* messageNumber;
        const char* title;
    };
    // The address text is the number of the first channel. The message number follows the text
    // source alone and is given for a hidden title too, while the title text also needs the title
    // to be shown.
    const Case cases[] = {
        {"no channel, no title", 0, 0, 0, "", "", ""},
        {"a channel and the own title", 1, 0, 1, "3", "", "Time"},
        {"the title message, hidden", 1, 1, 0, "3", "11", ""},
        {"the title message, shown", 1, 1, 1, "3", "11", "Title 11"},
    };
    for (const Case& c : cases)
    {
        TrendChartRecord record = Chart(0);
        if (c.channels > 0)
            record.m_Pens.Add(Channel(3));
        PartFields::TextSource(record) = c.textSource;
        TimeAxis(record).m_TitleShown = c.titleShown;
        TimeAxis(record).m_TitleText = "Time";
        // The message number is set in every case, so the rows with text source 0 show that it is
        // left out there.
        TitleMessage(TimeAxis(record)) = 11;
        CTrendChart part(CREATION_SERIALIZER_COPY, record);
        ObjectTextRecord info;
        ASSERT_EQ(1, part.Query(kQueryObjectInfo, &info)) << c.what;
        EXPECT_STREQ(c.address, info.m_AddressText) << c.what;
        EXPECT_STREQ(c.messageNumber, info.m_MessageNumberText) << c.what;
        EXPECT_STREQ(c.title, info.m_DisplayText) << c.what;
    }

    // The first condition's kind, its note and its text from the trigger-condition library.
    SlotDouble triggers(m_process.Table(), SLOT_TRIGGER_CONDITIONS, [](UINT m, WPARAM w, LPARAM l) {
        if (m != WM_TRIG_GET_TEXT)
            return LRESULT(0);
        // The condition's number goes into the text, so "condition 21" below proves that the
        // number stored in the record reached the library.
        reinterpret_cast<CString*>(l)->Format("condition %d", static_cast<int>(w));
        return LRESULT(1);
    });
    TrendChartRecord record = Chart(0);
    // Conditions are numbered from 1, so this sets the kind of the first one; the next line gives
    // it number 21.
    PartFields::TriggerKind(record, 1) = 1;
    PartFields::ConditionNumber(record, 1) = 21;
    record.m_Trigger.m_Note = "note";
    CTrendChart part(CREATION_SERIALIZER_COPY, record);
    ObjectTextRecord info;
    ASSERT_EQ(1, part.Query(kQueryObjectInfo, &info));
    EXPECT_STREQ("condition 21", info.m_TriggerText);
    // The tip is the record's own note, whereas the trigger text above it is the answer of the
    // library.
    EXPECT_STREQ("note", info.m_TriggerTip);
    EXPECT_EQ(1, info.m_TriggerKind);
    EXPECT_EQ(21u, info.m_TriggerId);
}

TEST_F(TrendChartTest, StartPagesAndARebuiltChartTakingOnlyItsKind)
{
    CTrendChart part;
    // Each row holds the menu item, the extended setting and the expected page. Item 9 leads to
    // page 6 with extended settings and to page 0 without. Item 2 has no page of its own and must
    // give 0; it follows a row that left 7, so an unchanged value would be noticed.
    const int pages[][3] = {{1, 0, 1}, {4, 0, 3}, {5, 0, 2}, {6, 0, 4}, {8, 1, 5}, {9, 0, 0},
                            {9, 1, 6}, {10, 0, 7}, {2, 1, 0}};
    for (const auto& page : pages)
    {
        // One part serves all rows, so the setting is written each time before the page is
        // selected.
        ExtendedSettings(part.Record()) = static_cast<uint32_t>(page[1]);
        part.SelectStartPage(page[0]);
        EXPECT_EQ(page[2], StartPage(part.Record())) << "item " << page[0] << " extended " << page[1];
    }
    SlotDouble defaults(m_process.Table(), SLOT_SCREEN_ENTITIES, [](UINT m, WPARAM, LPARAM l) {
        if (m != WM_SE_GET_KIND_DEFAULTS)
            return LRESULT(0);
        auto& kind = *reinterpret_cast<TrendChartRecord*>(l);
        ChartKind(kind) = 2;
        CursorColour(kind) = RGB(1, 2, 3);
        return LRESULT(1);
    });
    CTrendChart rebuilt(CREATION_NAMED, Chart(0));
    EXPECT_EQ(2u, ChartKind(rebuilt.Record()));
    // The cursor colour must not be the RGB(1, 2, 3) of the defaults: for a chart rebuilt this way
    // just the kind is taken from them, here 2 in place of the 0 it was given.
    EXPECT_EQ(0xFF00FFu, CursorColour(rebuilt.Record()));
}
} // namespace
