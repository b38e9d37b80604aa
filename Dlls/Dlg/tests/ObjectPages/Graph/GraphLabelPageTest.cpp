// The graph label page of the bar graph and trend chart sheets (code 22) of the installed
// "Seva\SevaDlg.dll": the labels a bar direction offers, the font list without positions 8 to 12,
// the message-number mode and its check, and the labels written after OK.
#include "PartSheetPageFixture.h"

#include <string>

#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Graph/CLabelPPage.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

namespace GraphLabelPageTests
{
constexpr int kFirstFontNumber = 20;

class GraphLabelPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // fourteen fonts, numbered apart from their places in the list: the pages keep the number
        m_fonts.SetScript([](UINT message, WPARAM, LPARAM lParam)
                          { return AnswerNumberedFonts(message, lParam, 14, kFirstFontNumber); });
        RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        m_messages.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_MSGM_GET_MESSAGE)
                return 0;
            reinterpret_cast<TextFontRecord*>(lParam)->m_Text = "First line of a long message\r\nsecond";
            return 1;
        });
        RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }
    int RunLabels(PartsRecord& record, const PageAction& action, int button = IDOK)
    {
        return RunOnPage(record, "CLabelPPage", action, button);
    }

    RecordingWindow m_fonts;
    RecordingWindow m_messages;
};

TEST(GraphLabelOffersTest, ABarGraphOffersTheLabelOfItsDirection)
{
    const struct
    {
        int32_t type;
        uint32_t direction;
        bool first, second;
    } cases[] = {{516, 0, true, false}, {516, 2, true, false}, {516, 1, false, true}, {516, 3, false, true},
                 {516, 7, true, true},  {517, 1, true, true},  {519, 0, false, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CLabelPPage::Offers(c.type, c.direction, 0), c.first) << c.type << " " << c.direction;
        EXPECT_EQ(CLabelPPage::Offers(c.type, c.direction, 1), c.second) << c.type << " " << c.direction;
    }
}

// Direction 1 shows only label 2; the font lists leave out positions 8 to 12, and the ninth item is
// stored as its font's number (the fourteenth font's); the typed text and colour go into the second
// label block.
TEST_F(GraphLabelPageTest, ABarGraphShowsTheLabelOfItsDirectionAndStoresTheFontsNumber)
{
    BarGraphRecord bar;
    bar.m_CommentFlag = 1; // the label page is one of the detail view's
    bar.Direction() = 1;
    bar.m_LimitB.m_TitleShown = 1;
    bar.m_LimitB.m_TitleColour = 0x123456;
    bool firstShown = true;
    bool secondShown = false;
    int fonts = 0;
    EXPECT_EQ(RunLabels(bar,
                        [&](CPropertySheet&, HWND page) {
                            firstShown = Shown(page, IDC_GLABEL1_USED);
                            secondShown = Shown(page, IDC_GLABEL2_USED) && Enabled(page, IDC_GLABEL2_TEXT);
                            fonts = static_cast<int>(::SendDlgItemMessageA(page, IDC_GLABEL2_FONT, CB_GETCOUNT, 0, 0));
                            ::SendDlgItemMessageA(page, IDC_GLABEL2_FONT, CB_SETCURSEL, 8, 0);
                            DialogDriver::SetControlText(page, IDC_GLABEL2_TEXT, "Level");
                        }),
              IDOK);
    EXPECT_FALSE(firstShown);
    EXPECT_TRUE(secondShown);
    EXPECT_EQ(fonts, 9);
    EXPECT_EQ(bar.m_LimitB.m_TitleFontNumber, static_cast<uint32_t>(kFirstFontNumber + 13));
    EXPECT_EQ(std::string(bar.m_LimitB.m_TitleText), "Level");
    EXPECT_EQ(bar.m_LimitB.m_TitleColour, 0x123456u);
    EXPECT_EQ(bar.m_LimitA.m_TitleShown, 0u);
}

// Message mode puts 1 into both number edits and shows message 1's first line in a used label; OK
// with a used label's number 0 is refused with 262, an unused label's is not checked and stays 0.
// Back in text mode a label colour of the message's own colour becomes 0.
TEST_F(GraphLabelPageTest, TheMessageModeFillsTheNumbersAndChecksTheUsedLabels)
{
    TrendChartRecord trend;
    trend.m_CommentFlag = 1; // the label page is one of the detail view's
    trend.m_LimitA.m_TitleShown = 1;
    std::string number1, number2, preview;
    EXPECT_EQ(RunLabels(trend,
                        [&](CPropertySheet&, HWND page) {
                            Click(page, IDC_GLABEL_NUMBER_MODE);
                            number1 = ControlText(page, IDC_GLABEL1_NUMBER);
                            number2 = ControlText(page, IDC_GLABEL2_NUMBER);
                            preview = ControlText(page, IDC_GLABEL1_TEXT);
                        }),
              IDOK);
    EXPECT_EQ(number1, "1");
    EXPECT_EQ(number2, "1");
    EXPECT_EQ(preview, "First line of a long message");
    EXPECT_EQ(trend.MessageTextFlag(), 1u);
    EXPECT_EQ(trend.m_LimitA.m_TitleMessageNumber, 1u);
    EXPECT_EQ(trend.m_LimitB.m_TitleMessageNumber, 0u) << "label 2 is not used";

    EXPECT_EQ(RunLabels(trend,
                        [&](CPropertySheet&, HWND page) {
                            DialogDriver::SetControlText(page, IDC_GLABEL1_NUMBER, "0");
                        }),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE));

    trend.m_LimitA.m_TitleColour = CLabelPPage::kMessageOwnColour;
    EXPECT_EQ(RunLabels(trend, [&](CPropertySheet&, HWND page) { Click(page, IDC_GLABEL_NUMBER_MODE); }), IDOK);
    EXPECT_EQ(trend.MessageTextFlag(), 0u);
    EXPECT_EQ(trend.m_LimitA.m_TitleColour, 0u);
}
} // namespace GraphLabelPageTests
