// The trend chart section over a font manager that lists two panel-font names ("Small", "Large") and
// gives every panel font the face "Sans" with character set 238.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "CStringArray.h"
#include "CTrendChartSection.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "PartWriterFixture.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

namespace
{
// Plays the font manager: it answers 1 for the two requests it knows and 0 for anything else. The
// name list is given only for wParam 2, so a section asking with another value would get no names.
LRESULT AnswerFonts(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_FONT_LIST_NAMES && wParam == 2)
    {
        // The names are appended to the caller's array, so in an empty array "Small" has index 0
        // and "Large" index 1. The label test relies on this when font number 1 prints "Large".
        auto* names = reinterpret_cast<CStringArray*>(lParam);
        names->Add("Small");
        names->Add("Large");
        return 1;
    }
    if (message == WM_FONT_GET_LOGFONT)
    {
        // The record is both question and answer: its kind is read first, and the font is written
        // back into the same record. Any kind but kMessageTexts is declined and the record stays
        // unchanged.
        auto& request = *reinterpret_cast<ScreenRecord*>(lParam);
        if (PanelFontRequest::Kind(request) != PanelFontRequest::kMessageTexts)
            return 0;
        LOGFONTA font = {};
        std::strcpy(font.lfFaceName, "Sans");
        font.lfCharSet = 238;
        PanelFontRequest::WriteLogFont(request, font);
        return 1;
    }
    return 0;
}

class TrendChartSectionTest : public PartWriterFixture
{
protected:
    // The window member is declared further down but is already constructed when this body runs,
    // so it can be put in the slot here.
    TrendChartSectionTest() { PutDouble(SLOT_FONT_MANAGER, m_fonts); }

    RecordingWindow m_fonts{AnswerFonts};
};

// Builds a chart with distinct numbers, so that each value can be recognised in the printed rows.
// The tests then overwrite the range and scale fields they need.
TrendChartRecord MakeChart(uint32_t kind)
{
    TrendChartRecord chart;
    chart.ChartKind() = kind;
    chart.ControlAddressFlag() = 0;
    chart.ControlAddressesShownFlag() = 1;
    // Addresses 1, 2 and 3 print as "A1", "A2" and "A3" in rows 7408 to 7410 for chart kinds 0, 1
    // and 3; kind 2 prints none of them.
    chart.ControlAddress(0) = 1;
    chart.ControlAddress(1) = 2;
    chart.ControlAddress(2) = 3;
    // Appears as "A8" in row 3181, which only chart kind 2 is expected to print.
    chart.MainAddressHandle() = 8;
    TrendPenEntry pen;
    // This pen prints as "4" with texts 29033 and 7424, the second one as "6" with 29031 and 7422.
    // Chart kind 2 prints only the first pen's two texts, without its number.
    pen.m_field1 = {4, 0, 2, 3, 0};
    chart.m_Pens.Add(pen);
    pen.m_field1 = {6, 0, 0, 1, 0};
    chart.m_Pens.Add(pen);
    return chart;
}

// Counts exact matches of the whole call, for rows that a chart may print once per scale group.
int Count(const CallList& calls, const std::string& call)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST_F(TrendChartSectionTest, TheChartKindChoosesTheChartAndPenBlocks)
{
    const CallList logged = {Row(3168, "0", 0),   Row(3169, "100", 0),   Row(7405, "100", 0),
                             Row(29071, "40", 0), TextRow(4819, 101, 0), TextRow(7407, 100, 0),
                             Row(7408, "A1", 1),  Row(7409, "A2", 1),    Row(7410, "A3", 1)};
    const CallList pens = {Heading(7411),
                           "PrintTextLine(\"T290301\",0)",
                           Row(7412, "4", 1),
                           TextRow(7413, 29033, 1),
                           TextRow(7414, 7424, 1),
                           Row(3186, "", 1),
                           "PrintTextLine(\"T290302\",0)",
                           Row(7412, "6", 1),
                           TextRow(7413, 29031, 1),
                           TextRow(7414, 7422, 1),
                           Row(3186, "", 1)};
    // Kind 1 differs from kind 0 only in lacking row 29071, and kind 2 stops after row 3169. Kind
    // 3 stands for an unknown kind: it has text id 0 and prints the chart rows of kind 1, but no
    // pen block at all.
    const struct
    {
        uint32_t kind;
        int kindText;
        CallList chartRows; // from row 3168 to the design heading
        CallList penRows;   // from the pen heading to the range heading
    } cases[] = {
        {0, 7402, logged, pens},
        {1,
         7403,
         {Row(3168, "0", 0), Row(3169, "100", 0), Row(7405, "100", 0), TextRow(4819, 101, 0),
          TextRow(7407, 100, 0), Row(7408, "A1", 1), Row(7409, "A2", 1), Row(7410, "A3", 1)},
         pens},
        {2,
         7404,
         {Row(3168, "0", 0), Row(3169, "100", 0)},
         {Heading(7415), Row(3181, "A8", 0), TextRow(7413, 29033, 0), TextRow(7414, 7424, 0),
          Row(3186, "", 0)}},
        {3,
         0,
         {Row(3168, "0", 0), Row(3169, "100", 0), Row(7405, "100", 0), TextRow(4819, 101, 0),
          TextRow(7407, 100, 0), Row(7408, "A1", 1), Row(7409, "A2", 1), Row(7410, "A3", 1)},
         {}},
    };
    for (const auto& c : cases)
    {
        TrendChartRecord chart = MakeChart(c.kind);
        // The recorded calls are dropped before each write, so the cuts below find the rows of
        // this case and not those of an earlier one.
        Device().Clear();
        CTrendChartSection().Write(&chart);
        // The search text ends with the comma after the id, so it matches row 3051 whatever its
        // value and cannot match a longer id that begins with the same digits.
        EXPECT_TRUE(CallsAre(Before(Calls(), "PrintTextIdValue(3051,"),
                             Joined({Frame(4817), {Row(1005, "TrendChart", 0), TextRow(7401, c.kindText, 0)}})))
            << "kind " << c.kind;
        EXPECT_TRUE(CallsAre(Before(From(Calls(), "PrintTextIdValue(3168,"), Heading(3009)), c.chartRows))
            << "kind " << c.kind;
        // Row 3197 serves only as a marker and is skipped with begin() + 1. What remains up to
        // heading 3119 is the pen block.
        const CallList afterPositions = From(Calls(), "PrintTextIdValue(3197,");
        EXPECT_TRUE(CallsAre(Before(CallList(afterPositions.begin() + 1, afterPositions.end()), Heading(3119)),
                             c.penRows))
            << "kind " << c.kind;
        // Kind 2 prints this row twice, the other three kinds once.
        EXPECT_EQ(Count(Calls(), TextRow(3207, 150, 1)), c.kind == 2 ? 2 : 1) << "kind " << c.kind;
        EXPECT_EQ(Calls().back(), "EndTable()") << "kind " << c.kind;
    }
}

TEST_F(TrendChartSectionTest, TheRangeShowsConstantsOrAddressesByItsSource)
{
    // The source chooses between constants and addresses, and each limit's own flag decides
    // whether its value (1) or text 3043 (0) is shown. A flag of 2 drops that limit's row, and
    // source 2 drops both rows although both flags are 1.
    const struct
    {
        const char* name;
        uint32_t source;
        uint32_t upperFlag;
        uint32_t lowerFlag;
        CallList rows; // after the range heading, up to the scale heading
    } cases[] = {
        {"constants", 0, 1, 0, {Row(3120, "100", 0), TextRow(3121, 3043, 0)}},
        {"addresses", 1, 0, 1, {TextRow(3120, 3043, 0), Row(3121, "A12", 0)}},
        {"a flag other than 0 or 1", 0, 2, 1, {Row(3121, "-2", 0)}},
        {"another source", 2, 1, 1, {}},
    };
    for (const auto& c : cases)
    {
        TrendChartRecord chart = MakeChart(0);
        chart.RangeSource() = c.source;
        chart.UpperLimitFlag() = c.upperFlag;
        chart.LowerLimitFlag() = c.lowerFlag;
        // Constants print as whole numbers: 99.5 becomes "100" and -2.25 becomes "-2".
        chart.SetUpperLimitConstant(99.5);
        chart.SetLowerLimitConstant(-2.25);
        // Addresses are set in every case, next to the constants, so only the source can explain
        // which of the two is printed.
        chart.UpperLimitAddress() = 11;
        chart.LowerLimitAddress() = 12;
        Device().Clear();
        CTrendChartSection().Write(&chart);
        const CallList range = From(Calls(), Heading(3119));
        // Must be an ASSERT: the next line steps one past the first element, which an empty list
        // does not have.
        ASSERT_FALSE(range.empty()) << c.name;
        EXPECT_TRUE(CallsAre(Before(CallList(range.begin() + 1, range.end()), Heading(3198)), c.rows)) << c.name;
    }
}

// The label's font name is the name list's entry at its font number; a number past the list's end used
// to be read outside it and prints an empty name.
TEST_F(TrendChartSectionTest, ScaleLabelsShowTheFontOrTheSize)
{
    // Font number 1 finds "Large". Number 7 lies past the two names and gives an empty name, while
    // face and character set still come from the font manager. With sizedFont 1 the number 16 is
    // printed in row 3224, and neither font name nor label text appears.
    const struct
    {
        const char* name;
        uint32_t sizedFont;
        uint32_t fontNumber;
        CallList firstLabel; // after the label row of the first group, up to the second group's heading
    } cases[] = {
        {"panel font", 0, 1,
         {Row(1503, "Large", 2), R"(PrintTextIdValueInFace(3210,"Min","Sans",2,238))", Row(3211, "", 2)}},
        {"font past the list", 0, 7,
         {Row(1503, "", 2), R"(PrintTextIdValueInFace(3210,"Min","Sans",2,238))", Row(3211, "", 2)}},
        {"numeric size", 1, 1, {Row(3224, "16", 0), Row(3211, "", 2)}},
    };
    for (const auto& c : cases)
    {
        TrendChartRecord chart = MakeChart(0);
        // This one flag switches both scale groups between font and size, and it also selects the
        // text of row 10004 checked at the end.
        chart.MessageTextFlag() = c.sizedFont;
        // Both groups get identical values, so the differing character sets, 238 in the first and
        // -1 in the second, come from the section itself.
        for (DataLimitBlock* scale : {&chart.FirstScale(), &chart.SecondScale()})
        {
            scale->LabelFlag() = 1;
            scale->LabelFontIndex() = c.fontNumber;
            scale->LabelText() = "Min";
            scale->LabelMessageNumber() = 16;
        }
        Device().Clear();
        CTrendChartSection().Write(&chart);
        const CallList first = From(Calls(), TextRow(3205, 151, 1));
        ASSERT_FALSE(first.empty()) << c.name;
        EXPECT_TRUE(CallsAre(Before(CallList(first.begin() + 1, first.end()), Heading(3206)), c.firstLabel))
            << c.name;
        // The second group's label passes no character set.
        EXPECT_EQ(Count(Calls(), R"(PrintTextIdValueInFace(3210,"Min","Sans",2,-1))"), c.sizedFont == 0 ? 1 : 0)
            << c.name;
        // The list returned by From starts with the matching call, so element 0 is row 10004
        // itself.
        EXPECT_EQ(From(Calls(), "PrintTextIdValue(10004,")[0], TextRow(10004, c.sizedFont == 1 ? 100 : 101, 0))
            << c.name;
    }
}
} // namespace
