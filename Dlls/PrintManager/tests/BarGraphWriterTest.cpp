// The bar graph writer: bar numbering, constant and address ranges, limits, and the scale of each
// direction.
#include <gtest/gtest.h>

#include <cstring>

#include "CBarGraphReportWriter.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "PartWriterFixture.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "SlotTable.h"

namespace
{
// Holds one bar graph that a test changes step by step. The record keeps its changes between two
// reports of the same test, while gtest builds a new fixture for the next test.
class BarGraphWriterTest : public PartWriterFixture
{
protected:
    BarGraphWriterTest()
    {
        // With these three flags at 2 the horizontal scale adds no rows of its own, as the first
        // check of the direction test shows, so the other tests need not list them.
        m_graph.HorizontalScale().ShownFlag() = 2;
        m_graph.HorizontalScale().TickFlag() = 2;
        m_graph.HorizontalScale().LabelFlag() = 2;
    }
    // Writes the whole graph afresh and returns the calls from the first one that begins with the
    // given text up to the end mark. The device is cleared before and not after, so Calls() still
    // holds the full report when a test looks at it afterwards.
    CallList Printed(const std::string& from, const std::string& to)
    {
        Device().Clear();
        CBarGraphReportWriter().Write(&m_graph);
        return Before(From(Calls(), from), to);
    }
    BarGraphRecord m_graph;
};

// A bar's number is its place in the list, not a count of the printed bars. The addresses 5, 0 and
// 6 give the labels T31291 and T31293: the bar without an address prints nothing but uses up
// number 2.
TEST_F(BarGraphWriterTest, AnEmptyBarKeepsTheNumberOfTheNext)
{
    BarGraphBarEntry bar;
    bar.m_Address = 5;
    bar.m_Pattern = 3;
    m_graph.m_Bars.Add(bar);
    // The one variable serves for several entries. Add keeps a copy, since the first bar is still
    // expected with address 5 after this change.
    bar.m_Address = 0;
    m_graph.m_Bars.Add(bar);
    bar.m_Address = 6;
    m_graph.m_Bars.Add(bar);
    m_graph.m_Bars.Add(bar);
    m_graph.BarCount() = 3; // the fourth entry lies beyond the count
    const CallList bars = Printed("PrintLabelValue", Heading(3009));
    const CallList rows = {Row(3174, "A5", 1), Row(7207, "", 1), Row(7208, "", 1),
                           Row(7209, "", 1),   Row(7210, "", 1), TextRow(3017, 3032, 1)};
    // The bars differ in nothing but their address, so the second list of rows needs one
    // replacement.
    CallList sixth = rows;
    sixth[0] = Row(3174, "A6", 1);
    EXPECT_TRUE(CallsAre(
        bars,
        Joined(
            {{"PrintLabelValue(\"T31291\",\"\",0)"}, rows, {"PrintLabelValue(\"T31293\",\"\",0)"}, sixth})));
    // Looks at the complete report that Printed left in the device: it begins and ends with a
    // rule.
    EXPECT_EQ(Calls().front(), "DrawRule(1)");
    EXPECT_EQ(Calls().back(), "DrawRule(1)");
}

// The three rows show minimum, maximum and origin without decimals. They are rounded, not cut off:
// 99.5 becomes 100, and -0.4 becomes zero but keeps its sign and prints as -0.
TEST_F(BarGraphWriterTest, RangeRowsShowValuesOrAddresses)
{
    m_graph.SetRange(-0.4, 99.5, 12.0);
    EXPECT_TRUE(
        CallsAre(Printed("PrintTextIdValue(3108", Heading(3009)),
                 {TextRow(3108, 3088, 0), Row(7206, "-0", 0), Row(29011, "100", 0), Row(29012, "12", 0)}));
    // The constants set above stay in the record; this flag alone makes the same three rows show
    // the addresses 1, 2 and 3 instead.
    m_graph.RangeFromAddressesFlag() = 1;
    m_graph.MinimumAddress() = 1;
    m_graph.MaximumAddress() = 2;
    m_graph.OriginAddress() = 3;
    EXPECT_TRUE(
        CallsAre(Printed("PrintTextIdValue(3108", Heading(3009)),
                 {TextRow(3108, 3515, 0), Row(7206, "A1", 0), Row(29011, "A2", 0), Row(29012, "A3", 0)}));
}

// The rows read the words the bar graph part writes: its data type, reference value, scale ends,
// from-address flags and addresses, and the Data over page's limits and over address.
TEST_F(BarGraphWriterTest, TheRowsReadTheWordsTheBarGraphWrites)
{
    m_graph.SetRange(-0.4, 99.5, 12.0);
    // Keeps the data type row of the untouched record for comparison, so the test does not depend
    // on which text the initial type has.
    const std::string firstKind = Printed("PrintTextIdValue(3051", Heading(3009))[0];
    // The class name picks the member of this base. Changing the number format must leave row 3051
    // as it was, while changing the data type to 6 below must alter it.
    m_graph.DataPartsRecord::m_NumberFormat = 6;
    EXPECT_EQ(Printed("PrintTextIdValue(3051", Heading(3009))[0], firstKind) << "not the data type";
    m_graph.DataPartsRecord::m_DataType = 6;
    const CallList head = Printed("PrintTextIdValue(3051", Heading(3009));
    EXPECT_NE(head[0], firstKind);
    EXPECT_EQ(head[1], TextRow(3108, 3088, 0));
    EXPECT_TRUE(CallsAre(CallList(head.begin() + 2, head.end()),
                         {Row(7206, "-0", 0), Row(29011, "100", 0), Row(29012, "12", 0)}));
    // One word switches all three rows to addresses, although its name speaks of the maximum. The
    // different numbers 21, 22 and 23 show which address each row reads.
    m_graph.m_MaximumSource = 1;
    m_graph.m_BaseAddress = 23;
    m_graph.m_MinimumAddress = 21;
    m_graph.m_MaximumAddress = 22;
    m_graph.m_BarCount = 0;
    EXPECT_TRUE(CallsAre(Printed("PrintTextIdValue(7206", Heading(3009)),
                         {Row(7206, "A21", 0), Row(29011, "A22", 0), Row(29012, "A23", 0)}));

    // the Data over page's words: limits from addresses, the lower limit on, the over address on
    m_graph.LimitSource() = 1;
    m_graph.LowerLimitOn() = 1;
    m_graph.LowerLimitHandle() = 31;
    m_graph.DataOverAddressOn() = 1;
    m_graph.DataOverAddress() = 33;
    // Just the lower limit is on, so row 3120 shows address 31 while row 3121 keeps text 3043. The
    // over address brings heading 3165 and its own row 3142.
    EXPECT_TRUE(CallsAre(Printed(Heading(3119), Heading(3198)),
                         {Heading(3119), Row(3120, "A31", 0), TextRow(3121, 3043, 0), Heading(3165),
                          TextRow(3127, 3043, 1), Row(3142, "A33", 1)}));
}

// In its initial state the graph prints both limit rows with text 3043 and no heading 3165. The
// second step enables the second limit alone, so address 4 appears in row 3121 and row 3120 stays
// as it was.
TEST_F(BarGraphWriterTest, DisabledLimitsPrintNoAlarmRows)
{
    EXPECT_TRUE(CallsAre(Printed(Heading(3119), Heading(3198)),
                         {Heading(3119), TextRow(3120, 3043, 0), TextRow(3121, 3043, 0)}));
    m_graph.LimitMode() = 1;
    m_graph.SecondLimitEnabled() = 1;
    m_graph.SecondLimitAddress() = 4;
    m_graph.AlarmOptionFlag() = 1;
    // With 2 here, row 3127 prints text 100 and no address row 3142 follows it.
    m_graph.AlarmAddressFlag() = 2;
    EXPECT_TRUE(CallsAre(
        Printed(Heading(3119), Heading(3198)),
        {Heading(3119), TextRow(3120, 3043, 0), Row(3121, "A4", 0), Heading(3165), TextRow(3127, 100, 1)}));
}

// Direction 4 gives no scale rows besides row 10004, and row 7203, the sixth call of the report,
// then carries text 0. Direction 3 prints the vertical scale under heading 3206.
TEST_F(BarGraphWriterTest, TheDirectionChoosesTheScale)
{
    m_graph.Direction() = 4;
    EXPECT_TRUE(CallsAre(Printed(Heading(3198), Heading(3149)), {Heading(3198), TextRow(10004, 101, 0)}));
    EXPECT_EQ(Calls()[5], TextRow(7203, 0, 0));

    // The vertical scale, labels in the horizontal scale's colour; a font index beyond the list names no
    // font.
    RecordingWindow fonts(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // Answers with a list of one name, so that font index 0 is the last valid one.
            if (message == WM_FONT_LIST_NAMES)
                reinterpret_cast<CStringArray*>(lParam)->Add("Gothic");
            return 1;
        });
    // Registers the window as the font manager for the reports that follow; the window must exist
    // as long as they are written.
    PutDouble(SLOT_FONT_MANAGER, fonts);
    m_graph.Direction() = 3;
    DataLimitBlock& scale = m_graph.VerticalScale();
    scale.ShownFlag() = 2;
    scale.TickFlag() = 0;
    scale.LabelFlag() = 1;
    // One past the end of the list: row 1503 and the face of the label row must then come out
    // empty, with no access beyond the list.
    scale.LabelFontIndex() = 1;
    scale.LabelText() = "0-100";
    EXPECT_TRUE(CallsAre(Printed(Heading(3198), Heading(3149)),
                         {Heading(3198), Heading(3206), TextRow(3207, 150, 1), TextRow(3205, 151, 1),
                          Row(1503, "", 2), "PrintTextIdValueInFace(3210,\"0-100\",\"\",2,0)",
                          Row(3211, "", 2), TextRow(10004, 101, 0)}));
    scale.LabelFontIndex() = 0;
    EXPECT_EQ(Printed("PrintTextIdValue(1503", "PrintTextIdValueInFace")[0], Row(1503, "Gothic", 2));
}
} // namespace
