// The alarm log display's General page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll":
// what OK and Apply write, the display number's bounds and spin, the simple and detail views with the
// Options page and the question on the way back, and the 20-dot layout conversion, its arithmetic as
// a table.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Alarm/CAlarmLogDisplayGeneralPPage.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "SlotTable.h"

namespace AlarmLogGeneralPageTests
{
class AlarmLogGeneralPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_boxes.SetDefaultAnswer(IDOK);
    }
    static void PressExtraButton(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(100, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), 100)));
    }
    static std::vector<std::string> PageClasses(CPropertySheet& sheet)
    {
        std::vector<std::string> classes;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            classes.emplace_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
        return classes;
    }
    static void Spin(HWND page, int delta)
    {
        NMUPDOWN change = {};
        change.hdr.hwndFrom = ::GetDlgItem(page, IDC_ALOG_NUMBER_SPIN);
        change.hdr.idFrom = IDC_ALOG_NUMBER_SPIN;
        change.hdr.code = UDN_DELTAPOS;
        change.iDelta = delta;
        ::SendMessageA(page, WM_NOTIFY, IDC_ALOG_NUMBER_SPIN, reinterpret_cast<LPARAM>(&change));
    }
};

TEST(AlarmLogLayoutSnapTest, RowHeightsTakeTheFormTwentyKMinusThreeAndPositionsRoundToTwenty)
{
    const std::pair<int, int> heights[] = {{16, 17}, {18, 37}, {37, 37}, {150, 157}, {158, 157}, {400, 157}, {3, 17}};
    for (const auto& row : heights)
        EXPECT_EQ(CAlarmLogDisplayGeneralPPage::SnapRowHeight(row.first), row.second) << row.first;
    const std::pair<int, int> positions[] = {{30, 20}, {31, 40}, {10, 0}, {11, 20}, {-15, 0}, {0, 0}, {219, 220}};
    for (const auto& row : positions)
        EXPECT_EQ(CAlarmLogDisplayGeneralPPage::SnapToTwenty(row.first), row.second) << row.first;
}

TEST_F(AlarmLogGeneralPageTest, OkWritesTheNameKindAndNumber)
{
    AlarmLogRecord log;
    log.m_LogMode = 7; // damaged: shown as the second kind
    std::string kind;
    EXPECT_EQ(RunOnFirstPage(log,
                             [&](CPropertySheet&, HWND page) {
                                 kind = SelectedText(page, IDC_ALOG_KIND);
                                 DialogDriver::SetControlText(page, IDC_ALOG_NAME, "Log 1");
                                 DialogDriver::SetControlText(page, IDC_ALOG_NUMBER, "12");
                                 ::SendDlgItemMessageA(page, IDC_ALOG_KIND, CB_SETCURSEL, 0, 0);
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(kind, UiTextOf(TXT_UI_ALOG_KIND_SECOND));
    EXPECT_EQ(std::string(log.m_KindName), "Log 1");
    EXPECT_EQ(log.m_LogValue, 12u);
    EXPECT_EQ(log.m_LogMode, 3u);
    EXPECT_EQ(log.m_CommentFlag, 0u);
}

// A number outside 1..11660 stops OK with message 5013; the spin stops at the bounds; the selected
// colour box is offered only for display number 1.
TEST_F(AlarmLogGeneralPageTest, TheDisplayNumberIsBoundedAndSteersTheSelectedColourBox)
{
    AlarmLogRecord log;
    log.m_CommentFlag = 1;
    std::vector<std::string> spun;
    bool enabledAt2 = true, enabledAt1 = false;
    EXPECT_EQ(RunOnFirstPage(log,
                             [&](CPropertySheet&, HWND page) {
                                 DialogDriver::SetControlText(page, IDC_ALOG_NUMBER, "11659");
                                 Spin(page, 1);
                                 spun.push_back(ControlText(page, IDC_ALOG_NUMBER));
                                 Spin(page, 1);
                                 spun.push_back(ControlText(page, IDC_ALOG_NUMBER));
                                 DialogDriver::SetControlText(page, IDC_ALOG_NUMBER, "1");
                                 Spin(page, 1);
                                 enabledAt2 = Enabled(page, IDC_ALOG_DETAIL_7);
                                 Spin(page, -5);
                                 spun.push_back(ControlText(page, IDC_ALOG_NUMBER));
                                 enabledAt1 = Enabled(page, IDC_ALOG_DETAIL_7);
                                 DialogDriver::SetControlText(page, IDC_ALOG_NUMBER, "0");
                             },
                             IDOK),
              IDCANCEL);
    EXPECT_EQ(spun, (std::vector<std::string>{"11660", "11660", "1"}));
    EXPECT_FALSE(enabledAt2);
    EXPECT_TRUE(enabledAt1);
    ASSERT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ALOG_DISPLAY_NUMBER_RANGE));
    EXPECT_EQ(log.m_LogValue, 1u) << "nothing written";
}

// Each build's record count: its bound passes OK, one above is refused with message 5013 and nothing
// written, the spin stops at the bound and the edit takes the bound's digits.
TEST_F(AlarmLogGeneralPageTest, EachBuildBoundsTheRecordCount)
{
    struct Case
    {
        const char* library;
        int highest;
        LRESULT digits;
    } cases[] = {{"Seva\\SevaDlg.dll", 11660, 5}, {"Lobi\\LobiDlg.dll", 1024, 4}};
    for (const Case& c : cases)
    {
        UseSeriesLibrary(c.library);
        for (int typed : {c.highest, c.highest + 1})
        {
            AlarmLogRecord log;
            const size_t before = m_boxes.Count();
            std::string spun;
            LRESULT limit = 0;
            const int result = RunOnFirstPage(
                log,
                [&](CPropertySheet& sheet, HWND page)
                {
                    limit = ::SendDlgItemMessageA(page, IDC_ALOG_NUMBER, EM_GETLIMITTEXT, 0, 0);
                    DialogDriver::SetControlText(page, IDC_ALOG_NUMBER, std::to_string(c.highest - 1).c_str());
                    Spin(page, 5);
                    spun = ControlText(page, IDC_ALOG_NUMBER);
                    DialogDriver::SetControlText(page, IDC_ALOG_NUMBER, std::to_string(typed).c_str());
                    DialogDriver::PressSheetButton(sheet, IDOK);
                    Pump();
                },
                IDCANCEL);
            const std::string where = std::string(c.library) + " " + std::to_string(typed);
            EXPECT_EQ(limit, c.digits) << where;
            EXPECT_EQ(spun, std::to_string(c.highest)) << where;
            if (typed == c.highest)
            {
                EXPECT_EQ(result, IDOK) << where;
                EXPECT_EQ(log.m_LogValue, static_cast<uint32_t>(c.highest)) << where;
                continue;
            }
            EXPECT_EQ(result, IDCANCEL) << where;
            ASSERT_EQ(m_boxes.Count(), before + 1) << where;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ALOG_DISPLAY_NUMBER_RANGE)) << where;
            EXPECT_EQ(log.m_LogValue, 1u) << where << ": nothing written";
        }
    }
}

// A detailed record opens with the Options page before the Comment page and asks nothing; back in the
// simple view OK asks 5015: Cancel keeps the sheet open with everything as it was, OK resets the
// detail settings. The Options page's popup position is kept when it leaves the sheet.
TEST_F(AlarmLogGeneralPageTest, TheSimpleViewAsksAndResetsTheDetailSettings)
{
    AlarmLogRecord log;
    log.m_CommentFlag = 1;
    log.m_ScreenMode = 2;
    log.m_ChannelSelectionFlag = 1;
    log.m_ChannelMask = {5, 0};
    log.m_RowHeight = 40;
    log.m_LineHeightMode = 1;
    log.m_DetailFlags = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    log.m_ColorFlagsA = {1, 1, 1, 1};
    log.m_Colours[3] = 0x123456;
    std::vector<std::string> detailPages, simplePages;
    bool boxShown = false, boxHidden = true;
    m_boxes.Queue(IDCANCEL);
    EXPECT_EQ(RunOnFirstPage(log,
                             [&](CPropertySheet& sheet, HWND page) {
                                 detailPages = PageClasses(sheet);
                                 boxShown = Shown(page, IDC_ALOG_DETAIL_5);
                                 PressExtraButton(sheet);
                                 simplePages = PageClasses(sheet);
                                 boxHidden = Shown(page, IDC_ALOG_DETAIL_5);
                                 DialogDriver::PressSheetButton(sheet, IDOK);
                             },
                             IDCANCEL),
              IDCANCEL);
    ASSERT_EQ(detailPages.size(), simplePages.size() + 1);
    EXPECT_EQ(detailPages[detailPages.size() - 2], "CAlarmLogDisplayOptionPPage") << "before the Comment page";
    EXPECT_EQ(detailPages.back(), "CCommonCommentPPage");
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(boxHidden);
    ASSERT_EQ(m_boxes.Count(), 1u) << "opening asked nothing";
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
    EXPECT_EQ(log.m_RowHeight, 40u) << "Cancel reset nothing";

    // the sheet edits the record in place: the next run starts from the detailed record again
    log.m_CommentFlag = 1;

    const size_t before = m_boxes.Count();
    EXPECT_EQ(RunOnFirstPage(log, [&](CPropertySheet& sheet, HWND) { PressExtraButton(sheet); }, IDOK), IDOK);
    EXPECT_EQ(m_boxes.Count(), before + 1) << "asked again";
    EXPECT_EQ(log.m_CommentFlag, 0u);
    EXPECT_EQ(log.m_ScreenMode, 0u);
    EXPECT_EQ(log.m_ChannelSelectionFlag, 0u);
    EXPECT_EQ(log.m_ChannelMask, (std::array<int32_t, 2>{-1, -1}));
    EXPECT_EQ(log.m_RowHeight, 16u);
    EXPECT_EQ(log.m_LineHeightMode, 0u);
    EXPECT_EQ(log.m_DetailFlags, (std::array<uint32_t, 9>{0, 0, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(log.m_ColorFlagsA, (std::array<uint32_t, 4>{}));
    EXPECT_EQ(log.m_Colours[3], 0x00FFFFu);
}

// Checking the 20-dot box asks 447; Yes takes the project database's number and converts the row
// height, the list area and the part's corner; No changes nothing.
TEST_F(AlarmLogGeneralPageTest, TheLayoutConversionSnapsRowHeightAndPositions)
{
    RecordingWindow database([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PDB_GET_SNAP_LAYOUT_VALUE)
            return 0;
        *reinterpret_cast<CString*>(lParam) = "7";
        return 1;
    });
    RegisterSlot(SLOT_PROJECT_DB, database.Handle());
    AlarmLogRecord log;
    log.m_CommentFlag = 1;
    log.m_RowHeight = 18;
    log.m_AreaX = 31;
    log.m_AreaY = 30;
    log.m_StartPoint = CPoint(45, 9);
    log.m_EndPoint = CPoint(200, 100);
    m_boxes.Queue(IDNO);
    m_boxes.Queue(IDYES);
    EXPECT_EQ(RunOnFirstPage(log,
                             [&](CPropertySheet&, HWND page) {
                                 Click(page, IDC_ALOG_DETAIL_9);
                                 Click(page, IDC_ALOG_DETAIL_9); // unchecking asks nothing
                                 Click(page, IDC_ALOG_DETAIL_9);
                             },
                             IDOK),
              IDOK);
    ASSERT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, MessageTextOf(TXT_MSG_ALOG_SNAP_LAYOUT));
    EXPECT_EQ(log.m_NumberEnabled, 1u);
    EXPECT_EQ(log.m_Number, 7u);
    EXPECT_EQ(log.m_LineHeightMode, 1u);
    EXPECT_EQ(log.m_RowHeight, 37u);
    EXPECT_EQ(log.m_AreaX, 40u);
    EXPECT_EQ(log.m_AreaY, 20u);
    EXPECT_EQ(log.m_StartPoint, CPoint(40, 0));
    EXPECT_EQ(log.m_DetailFlags[8], 1u);
}

// Apply previews the part with update code 169, or 0 for the folded record of several parts.
TEST_F(AlarmLogGeneralPageTest, ApplyNamesTheUpdateCode)
{
    for (uint32_t multi : {0u, 1u})
    {
        m_screenObjects.Clear();
        AlarmLogRecord log;
        log.m_MultiObjectFlag = multi;
        RunOnFirstPage(log,
                       [&](CPropertySheet& sheet, HWND page) {
                           DialogDriver::SetControlText(page, IDC_ALOG_NUMBER, "5");
                           ApplyNow(sheet);
                       },
                       IDCANCEL);
        EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES), std::vector<WPARAM>{multi == 1 ? 0u : 169u});
        EXPECT_EQ(log.m_LogValue, 5u) << "Apply wrote the page";
    }
}

// The Options page's popup position is kept in the record when the simple view takes the page out.
TEST_F(AlarmLogGeneralPageTest, ThePopupPositionSurvivesTheSwitchToTheSimpleView)
{
    AlarmLogRecord log;
    log.m_CommentFlag = 1;
    int x = -1, y = -1;
    EXPECT_EQ(RunOnFirstPage(log,
                             [&](CPropertySheet& sheet, HWND) {
                                 ASSERT_TRUE(ShowPageOfClass(sheet, "CAlarmLogDisplayOptionPPage"));
                                 HWND options = sheet.GetActivePage()->GetSafeHwnd();
                                 DialogDriver::SetControlText(options, IDC_ALOG_POPUP_X, "40");
                                 DialogDriver::SetControlText(options, IDC_ALOG_POPUP_Y, "60");
                                 DialogDriver::ShowPage(sheet, 0);
                                 PressExtraButton(sheet);
                                 x = static_cast<int16_t>(log.m_PopupX);
                                 y = static_cast<int16_t>(log.m_PopupY);
                             },
                             IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 60);
}
} // namespace AlarmLogGeneralPageTests
