// The alarm log display's Format page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll":
// the row height from lines at the height magnification or in dots and its bounds, the simple view's
// one-line height, the fifth colour steered by the General page's detail flag 8, and a damaged
// magnification.
#include "PartSheetPageFixture.h"

#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

namespace AlarmLogFormatPageTests
{
constexpr char kFormatPage[] = "CAlarmLogDisplayFormatPPage";

class AlarmLogFormatPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_boxes.SetDefaultAnswer(IDOK);
    }
    static void Notice(HWND page, int id, int code)
    {
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(::GetDlgItem(page, id)));
    }
    static void ChooseHeightScale(HWND page, int entry)
    {
        ::SendDlgItemMessageA(page, IDC_ALOG_HEIGHT_SCALE, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        Notice(page, IDC_ALOG_HEIGHT_SCALE, CBN_SELCHANGE);
    }
    static void TypeLines(HWND page, const char* lines)
    {
        DialogDriver::SetControlText(page, IDC_ALOG_LINE_COUNT, lines);
        Notice(page, IDC_ALOG_LINE_COUNT, EN_KILLFOCUS);
    }
    static AlarmLogRecord Detailed()
    {
        AlarmLogRecord log;
        log.m_CommentFlag = 1;
        return log;
    }
};

// Lines at x0.5, x1 and x8 give the row height; 256 dots stop OK with message 5103.
TEST_F(AlarmLogFormatPageTest, TheRowHeightFollowsTheLinesAndTheHeightMagnification)
{
    const struct
    {
        int entry;
        const char* lines;
        int height; // 0: refused
    } cases[] = {{0, "3", 24}, {1, "2", 32}, {8, "1", 128}, {8, "2", 0}};
    for (const auto& c : cases)
    {
        AlarmLogRecord log = Detailed();
        std::string shown;
        const size_t before = m_boxes.Count();
        const int result = RunOnPage(log, kFormatPage,
                                     [&](CPropertySheet&, HWND page) {
                                         ChooseHeightScale(page, c.entry);
                                         TypeLines(page, c.lines);
                                         shown = ControlText(page, IDC_ALOG_ROW_HEIGHT);
                                     },
                                     IDOK);
        if (c.height == 0)
        {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(m_boxes.Count(), before + 1);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ALOG_ROW_HEIGHT_RANGE));
            continue;
        }
        EXPECT_EQ(result, IDOK) << c.entry << " " << c.lines;
        EXPECT_EQ(shown, std::to_string(c.height));
        EXPECT_EQ(log.m_RowHeight, static_cast<uint16_t>(c.height));
        EXPECT_EQ(log.m_VerticalMagnification, static_cast<uint32_t>(c.entry));
        EXPECT_EQ(log.m_LineHeightMode, 0u);
    }
}

// A stored 20 in line mode at x1 shows one line and OK stores 16; in the dot mode the typed height is
// stored, a line count outside 1..10 is refused first.
TEST_F(AlarmLogFormatPageTest, LineAndDotModes)
{
    AlarmLogRecord log = Detailed();
    log.m_RowHeight = 20;
    std::string lines;
    EXPECT_EQ(RunOnPage(log, kFormatPage, [&](CPropertySheet&, HWND page) { lines = ControlText(page, IDC_ALOG_LINE_COUNT); },
                        IDOK),
              IDOK);
    EXPECT_EQ(lines, "1");
    EXPECT_EQ(log.m_RowHeight, 16u);

    AlarmLogRecord dots = Detailed();
    EXPECT_EQ(RunOnPage(dots, kFormatPage,
                        [&](CPropertySheet&, HWND page) {
                            Click(page, IDC_ALOG_ROW_DOTS);
                            DialogDriver::SetControlText(page, IDC_ALOG_ROW_HEIGHT, "45");
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(dots.m_LineHeightMode, 1u);
    EXPECT_EQ(dots.m_RowHeight, 45u);

    AlarmLogRecord tooMany = Detailed();
    EXPECT_EQ(RunOnPage(tooMany, kFormatPage, [&](CPropertySheet&, HWND page) { TypeLines(page, "11"); }, IDOK),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ALOG_LINE_COUNT_RANGE));
}

// The simple view stores one line at the height magnification, whatever was stored; a magnification
// code outside 0..8 shows and stores x1.
TEST_F(AlarmLogFormatPageTest, TheSimpleViewStoresOneLine)
{
    AlarmLogRecord log;
    log.m_RowHeight = 99;
    log.m_VerticalMagnification = 2;
    log.m_HorizontalMagnification = 12; // damaged
    int widthEntry = -1;
    bool detailShown = true;
    EXPECT_EQ(RunOnPage(log, kFormatPage,
                        [&](CPropertySheet&, HWND page) {
                            widthEntry = static_cast<int>(::SendDlgItemMessageA(page, IDC_ALOG_WIDTH_SCALE, CB_GETCURSEL, 0, 0));
                            detailShown = Shown(page, IDC_ALOG_ROW_HEIGHT);
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(widthEntry, 1);
    EXPECT_FALSE(detailShown);
    EXPECT_EQ(log.m_RowHeight, 32u);
    EXPECT_EQ(log.m_HorizontalMagnification, 1u);
}

// Without detail flag 8 the fifth colour and its boxes are disabled and unchecked, and written
// unchecked; with it they keep their state. A first colour of the browser grey turns black.
TEST_F(AlarmLogFormatPageTest, TheFifthColourFollowsDetailFlagEight)
{
    for (uint32_t flag : {0u, 1u})
    {
        AlarmLogRecord log = Detailed();
        log.m_DetailFlags[7] = flag;
        log.m_ColorFlagsA[3] = 1;
        log.m_ColorFlagsB[3] = 1;
        log.m_TitleColour = 0xC8D0D4;
        bool enabled = flag == 0, checked = flag == 0, colourEnabled = flag == 0;
        EXPECT_EQ(RunOnPage(log, kFormatPage,
                            [&](CPropertySheet&, HWND page) {
                                enabled = Enabled(page, IDC_ALOG_FLAG_A4) || Enabled(page, IDC_ALOG_FLAG_B4);
                                checked = Checked(page, IDC_ALOG_FLAG_A4) && Checked(page, IDC_ALOG_FLAG_B4);
                                colourEnabled = Enabled(page, IDC_ALOG_COLOUR_5);
                            },
                            IDOK),
                  IDOK);
        EXPECT_EQ(enabled, flag == 1);
        EXPECT_EQ(checked, flag == 1);
        EXPECT_EQ(colourEnabled, flag == 1);
        EXPECT_EQ(log.m_ColorFlagsA[3], flag);
        EXPECT_EQ(log.m_ColorFlagsB[3], flag);
        EXPECT_EQ(log.m_TitleColour, 0u);
    }
}
} // namespace AlarmLogFormatPageTests
