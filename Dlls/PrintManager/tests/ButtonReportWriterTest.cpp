/*
 * Checks the rows PrintButtonAppearanceBlock prints for a bit button, from the design row to the
 * end of the table. Each test sets flags in the fixture's button, calls the block directly and
 * looks at the calls the device recorded. The first two compare the complete list, put together
 * from a head, the position rows, font rows and a common tail in the order of printing. The last
 * one registers a font manager of its own and compares the places of single calls, because there
 * the order of the labels and detail blocks matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "CButtonReportWriter.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "ReportFixture.h"
#include "SlotTable.h"

namespace
{
// Adds nothing; it gives the tests a writer on which the appearance block can be called alone,
// without the head rows a particular kind of button prints before it.
class TestButtonWriter : public CButtonReportWriter
{
};

// The rows every block ends with for a part without condition, options or security.
std::vector<std::string> Tail()
{
    return {"PrintTextIdLine(3049,0)",
            R"(PrintTextIdValue(3050,"T3091",1))",
            R"(PrintTextIdValue(3065,"",1))",
            "PrintTextIdLine(3133,0)",
            R"(PrintTextIdValue(3241,"T101",1))",
            R"(PrintTextIdValue(3255,"T101",1))",
            R"(PrintTextIdValue(3243,"",0))",
            "EndTable()"};
}

// Takes the head by value and extends the copy, so a caller can use its list again, as the first
// test does with its head.
std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The rows for the fixture's corners (0,0) and (10,5). Both end points belong to the button, so
// the width is 10 - 0 + 1 = 11 and the height 5 - 0 + 1 = 6.
const std::vector<std::string> kPositionRows = {R"(PrintTextIdValue(3195,"0,0",0))",
                                                R"(PrintTextIdValue(3196,"11",0))",
                                                R"(PrintTextIdValue(3197,"6",0))"};

class ButtonReportWriterTest : public ReportFixture
{
protected:
    ButtonReportWriterTest()
    {
        m_button.m_StartPoint = CPoint(0, 0);
        m_button.m_EndPoint = CPoint(10, 5);
        // In this mode the block prints no font or label rows, and row 3005 shows T3008. The tests
        // that need those rows set it back to 0.
        m_button.CommonAddressMode() = 1;
    }
    BitButtonRecord m_button;
    TestButtonWriter m_writer;
};

// The last argument decides whether the three position rows follow heading 3009; the head and the
// tail are the same either way. The text numbers passed, 3007 and 3176, do not appear in the
// expected calls.
TEST_F(ButtonReportWriterTest, OperationKindOnePrintsThePositionRowsOrNothing)
{
    m_writer.PrintButtonAppearanceBlock(m_button, 3007, CButtonReportWriter::KIND1_POSITION_ROWS);
    std::vector<std::string> head = {R"(PrintTextIdValue(3005,"T3008",0))", "PrintTextIdLine(3009,0)"};
    EXPECT_TRUE(CallsAre(Calls(), Joined(Joined(head, kPositionRows), Tail())));

    Device().Clear();
    m_writer.PrintButtonAppearanceBlock(m_button, 3176, CButtonReportWriter::KIND1_NOTHING);
    EXPECT_TRUE(CallsAre(Calls(), Joined(head, Tail())));
}

TEST_F(ButtonReportWriterTest, OtherDesignKindAndMessageTextsPrintNumbersInsteadOfLabels)
{
    m_button.CommonAddressMode() = 0;
    // Design kind 2 adds rows 20001 and 29134 ahead of the position rows.
    m_button.DesignKind() = 2;
    m_button.MessageTextFlag() = 1;
    m_button.LabelOptionFlag() = 2; // no row 3042
    m_button.FirstStateMessageNumber() = 11;
    m_button.SecondStateMessageNumber() = 12;
    m_writer.PrintButtonAppearanceBlock(m_button, 3007, CButtonReportWriter::KIND1_POSITION_ROWS);
    std::vector<std::string> head = {R"(PrintTextIdValue(3005,"T6818",0))", "PrintTextIdLine(3009,0)",
                                     R"(PrintTextIdValue(20001,"T3008",0))",
                                     R"(PrintTextIdValue(29134,"T101",1))"};
    // The second state comes first: its message number 12 stands in row 3220, before number 11 of
    // the first state in row 3221. Rows 3047 and 3048 stay empty.
    std::vector<std::string> fonts = {"PrintTextIdLine(3020,0)",
                                      R"(PrintTextIdValue(3028,"T3030",0))",
                                      R"(PrintTextIdValue(3031,"T3152T3163T3152",0))",
                                      R"(PrintTextIdValue(3214,"T3140",0))",
                                      R"(PrintTextIdValue(3215,"T3140",0))",
                                      R"(PrintTextIdValue(10004,"T100",0))",
                                      R"(PrintTextIdValue(3220,"12",0))",
                                      R"(PrintTextIdValue(3221,"11",0))",
                                      R"(PrintTextIdValue(3047,"",0))",
                                      R"(PrintTextIdValue(3048,"",0))"};
    EXPECT_TRUE(CallsAre(Calls(), Joined(Joined(Joined(head, kPositionRows), fonts), Tail())));
}

TEST_F(ButtonReportWriterTest, SystemFontLabelsUseTheirOwnFontsAndTheDetailBlocksFollowFontName3238)
{
    RecordingWindow fonts(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // The detail blocks 3239 and 3240 are expected because this name equals text 3238,
            // which the fixture answers as T3238.
            if (message == WM_FONT_GET_NAME)
                *reinterpret_cast<CString*>(lParam) = "t3238"; // compared without case
            return 1;
        });
    PutDouble(SLOT_FONT_MANAGER, fonts);
    // This height has to return in the label rows, which shows that they take it from the device.
    Device().SetFontHeight(33);
    m_button.CommonAddressMode() = 0;
    m_button.DesignKind() = 5;
    m_button.SystemFontFlag() = 1;
    m_button.FirstStateLabel() = "On";
    m_button.SecondStateLabel() = "Off";
    std::strcpy(m_button.m_Font.m_LogFont.lfFaceName, "First");
    std::strcpy(m_button.m_SecondFont.m_LogFont.lfFaceName, "Second");
    m_writer.PrintButtonAppearanceBlock(m_button, 3007, CButtonReportWriter::KIND1_POSITION_ROWS);

    const std::vector<std::string>& calls = Calls();
    // Gives the place of a call in the report, or the length of the list when the call is missing.
    // The next check uses that length to show that row 3028 was not printed.
    auto at = [&calls](const std::string& call)
    { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
    EXPECT_EQ(at(R"(PrintTextIdValue(3028,"T3030",0))"), static_cast<long>(calls.size()))
        << "no text attribute row";
    // The label of the second state is printed before that of the first, each in the face of its
    // own font, and the detail blocks keep the same order.
    const long second = at(R"(PrintTextIdValueInFont(3045,"Off","Second",33,0))");
    const long first = at(R"(PrintTextIdValueInFont(3046,"On","First",33,0))");
    const long secondBlock = at("PrintTextIdLine(3239,0)");
    const long firstBlock = at("PrintTextIdLine(3240,0)");
    EXPECT_LT(second, first);
    EXPECT_LT(first, secondBlock);
    EXPECT_LT(secondBlock, firstBlock);
    EXPECT_LT(firstBlock, at("PrintTextIdLine(3049,0)"));
    // The row below heading 3239 names the face Second, so that block describes the font of the
    // second state.
    EXPECT_EQ(calls[secondBlock + 1], R"(PrintTextIdValue(10023,"Second",1))");
}
} // namespace
