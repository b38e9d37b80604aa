// The alarm displays' sheets in the installed program, each where the value was met and in one other
// series: an alarm list display's content chosen by its kind (the General page's third kind) shows
// again after OK and after a save, an exit and a new start; an alarm log display's Options page offers
// one security group, the one its screen file record keeps; an alarm list display's screen mode chosen
// before any alarm is set up, and an alarm log display's second frame colour, show again after OK and
// after a restart.
#include "ColourButtonDriver.h"

#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/ResourceLibrary/SevaAlarmPageIds.h"
#include "RemoteControls.h"

namespace AlarmDisplaySheetProgramTests
{
constexpr WPARAM kAlarmListTool = 32825;
constexpr WPARAM kAlarmLogTool = 32826;
constexpr POINT kPlace = {20, 20};
constexpr POINT kInside = {kPlace.x + 5, kPlace.y + 5};
constexpr int kExtraButton = 100;
constexpr int kThirdKind = 2;
} // namespace AlarmDisplaySheetProgramTests

class AlarmDisplaySheetProgramTest : public ColourButtonDriver
{
protected:
    static void Place(HWND frame, HWND view, WPARAM tool)
    {
        Choose(frame, tool);
        Settle(view);
        Click(view, AlarmDisplaySheetProgramTests::kPlace.x, AlarmDisplaySheetProgramTests::kPlace.y);
        Settle(view);
    }

    // The content kind the alarm list display's General page shows, its sheet left with Cancel; -1 when
    // the sheet or the page does not show.
    static int ShownContentKind(ProgramUnderTest& program, HWND view)
    {
        HWND sheet = SheetOpenedAt(program, view, AlarmDisplaySheetProgramTests::kInside);
        if (sheet == nullptr)
            return -1;
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_ALARM_CONTENT_KIND);
        const int kind = general != nullptr
                             ? static_cast<int>(SendMessageA(GetDlgItem(general, IDC_ALARM_CONTENT_KIND), CB_GETCURSEL, 0, 0))
                             : -1;
        CloseSheet(program, sheet, IDCANCEL);
        return kind;
    }
};

TEST_F(AlarmDisplaySheetProgramTest, AnAlarmListDisplaysContentKindShowsAgainAfterARestart)
{
    using namespace AlarmDisplaySheetProgramTests;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            Place(screen.frame, screen.view, kAlarmListTool);
            HWND sheet = SheetOpenedAt(screen.program, screen.view, kInside);
            ASSERT_NE(nullptr, sheet) << "the alarm list display's sheet";
            HWND general = RemoteControls::ShowPageWith(sheet, IDC_ALARM_CONTENT_KIND);
            ASSERT_NE(nullptr, general);
            ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_ALARM_CONTENT_CHOSEN), kDialogLimit));
            HWND kinds = GetDlgItem(general, IDC_ALARM_CONTENT_KIND);
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(kinds) != FALSE; }, kDialogLimit));
            SendMessageA(kinds, CB_SETCURSEL, kThirdKind, 0);
            RemoteControls::Notify(general, IDC_ALARM_CONTENT_KIND, CBN_SELCHANGE);
            CloseSheet(screen.program, sheet, IDOK);
            EXPECT_EQ(kThirdKind, ShownContentKind(screen.program, screen.view)) << "after OK";
        },
        [&](OpenScreen& screen)
        { EXPECT_EQ(kThirdKind, ShownContentKind(screen.program, screen.view)) << "after a restart"; });
}

TEST_F(AlarmDisplaySheetProgramTest, TheAlarmLogDisplaysOptionsPageOffersOneSecurityGroup)
{
    using namespace AlarmDisplaySheetProgramTests;
    const SeriesProject models[] = {{"Seva 52", ".SVA"}, {"Mivo 19", ".MVO"}};
    for (const auto& series : models)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), series.model, frame, view));
        Place(frame, view, kAlarmLogTool);
        HWND sheet = SheetOpenedAt(program, view, kInside);
        ASSERT_NE(nullptr, sheet) << "the alarm log display's sheet";
        // the Options page is the detail view's
        HWND options = RemoteControls::ShowPageWith(sheet, IDC_ALOG_ALL_NUMBERS);
        if (options == nullptr)
        {
            EXPECT_TRUE(DialogDriver::PressButton(sheet, kExtraButton));
            ProgramUnderTest::WaitUntil(
                [&] { return (options = RemoteControls::ShowPageWith(sheet, IDC_ALOG_ALL_NUMBERS)) != nullptr; },
                kDialogLimit);
        }
        ASSERT_NE(nullptr, options) << "the Options page";
        EXPECT_TRUE(Offered(options, IDC_ALOG_GROUP_1)) << "the first group";
        EXPECT_FALSE(Offered(options, IDC_ALOG_GROUP_2)) << "the second group";
        EXPECT_FALSE(Offered(options, IDC_ALOG_GROUP_2_EDIT)) << "the second group's button";
        CloseSheet(program, sheet, IDCANCEL);
        ExitCleanly(program, frame, IDNO);
    }
}

// A new project has no alarms set up: the alarm list display's Options page shows the screen mode
// chosen there ("Base Screen") again after OK and after a restart; it came back as no screen.
TEST_F(AlarmDisplaySheetProgramTest, AnAlarmListDisplaysScreenModeIsKeptWithoutAlarmsSetUp)
{
    using namespace AlarmDisplaySheetProgramTests;
    constexpr int kBaseScreenMode = 1;
    const auto shownMode = [](ProgramUnderTest& program, HWND view)
    {
        HWND sheet = DetailSheetAt(program, view, kInside, IDC_ALOPT_SCREEN_MODE);
        HWND options = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_ALOPT_SCREEN_MODE) : nullptr;
        const int mode = options != nullptr ? static_cast<int>(SendDlgItemMessageA(
                                                  options, IDC_ALOPT_SCREEN_MODE, CB_GETCURSEL, 0, 0))
                                            : -1;
        if (sheet != nullptr)
            CloseSheet(program, sheet, IDCANCEL);
        return mode;
    };
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Cimo 16", ".CMO"}},
        [&](OpenScreen& screen)
        {
            Place(screen.frame, screen.view, kAlarmListTool);
            HWND sheet = DetailSheetAt(screen.program, screen.view, kInside, IDC_ALOPT_SCREEN_MODE);
            ASSERT_NE(nullptr, sheet) << "the alarm list display's sheet";
            HWND options = nullptr;
            ASSERT_TRUE(ProgramUnderTest::WaitUntil(
                [&] { return (options = RemoteControls::ShowPageWith(sheet, IDC_ALOPT_SCREEN_MODE)) != nullptr; },
                kDialogLimit))
                << "the Options page";
            HWND modes = GetDlgItem(options, IDC_ALOPT_SCREEN_MODE);
            ASSERT_TRUE(IsWindowVisible(modes) && IsWindowEnabled(modes)) << "the screen mode is offered";
            SendMessageA(modes, CB_SETCURSEL, kBaseScreenMode, 0);
            RemoteControls::Notify(options, IDC_ALOPT_SCREEN_MODE, CBN_SELCHANGE);
            CloseSheet(screen.program, sheet, IDOK);
            EXPECT_EQ(kBaseScreenMode, shownMode(screen.program, screen.view)) << "after OK";
        },
        [&](OpenScreen& screen)
        { EXPECT_EQ(kBaseScreenMode, shownMode(screen.program, screen.view)) << "after a restart"; });
}

// The View page's second colour of the frame, chosen in the palette: the button shows it again after
// OK and after a restart (it came back as colour 000).
TEST_F(AlarmDisplaySheetProgramTest, AnAlarmLogDisplaysSecondFrameColourIsKept)
{
    using namespace AlarmDisplaySheetProgramTests;
    uint32_t chosen = 0;
    const auto shownColour = [](ProgramUnderTest& program, HWND view)
    {
        HWND sheet = SheetOpenedAt(program, view, kInside);
        HWND page = sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_ALOG_CHOOSE_DESIGN) : nullptr;
        const uint32_t colour = page != nullptr ? PaintedColour(GetDlgItem(page, IDC_ALOG_FLANGE_COLOUR_2)) : 0;
        EXPECT_NE(nullptr, page) << "the View page";
        if (sheet != nullptr)
            CloseSheet(program, sheet, IDCANCEL);
        return colour;
    };
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Seva 52", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            Place(screen.frame, screen.view, kAlarmLogTool);
            HWND sheet = SheetOpenedAt(screen.program, screen.view, kInside);
            ASSERT_NE(nullptr, sheet) << "the alarm log display's sheet";
            HWND page = RemoteControls::ShowPageWith(sheet, IDC_ALOG_CHOOSE_DESIGN);
            ASSERT_NE(nullptr, page) << "the View page";
            HWND button = GetDlgItem(page, IDC_ALOG_FLANGE_COLOUR_2);
            ASSERT_TRUE(IsWindowEnabled(button) && IsWindowVisible(button)) << "the second frame colour is offered";
            const uint32_t before = PaintedColour(button);
            ASSERT_NO_FATAL_FAILURE(ChooseOtherColour(screen.program, sheet, button));
            ProgramUnderTest::WaitUntil([&] { return (chosen = PaintedColour(button)) != before; }, kDialogLimit);
            ASSERT_NE(before, chosen) << "the button shows the chosen colour";
            CloseSheet(screen.program, sheet, IDOK);
            EXPECT_EQ(chosen, shownColour(screen.program, screen.view)) << "after OK";
        },
        [&](OpenScreen& screen) { EXPECT_EQ(chosen, shownColour(screen.program, screen.view)) << "after a restart"; });
}
