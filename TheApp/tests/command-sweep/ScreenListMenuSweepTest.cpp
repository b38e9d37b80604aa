// Every entry of the screen list's right-click menu pressed once, as a user opens it: the list shown
// from the View tab, a screen's thumbnail clicked and right-clicked with the real mouse, and each entry
// reached with the keys. The list's menu is the tree's screen menu without New Screen, Save and Save As.
// In Seva on the build's sample, in Rask and Lobi on a new project of two base screens, both open.
#include "SeriesRows.h"

#include <string>
#include <vector>

#include "RemoteControls.h"

namespace
{
constexpr WPARAM kShowScreenList = 35150;
constexpr int kScreenListPaneId = 35147;
constexpr int kScreenListViewId = 0xE900;

// The number of screens the list shows, for Paste's row.
std::string ListedScreens(HWND frame);

// A screen's menu, the screen not open; Open last, as the screen then opens.
const std::vector<CommandRow> kScreenMenu = {
    {"Open", Must::Out, "pressed last"},
    {"Properties...", Must::Open, "Screen Properties"},
    {"Delete", Must::Say, "Delete the screen"},
    {"Close", Must::Grey, "the screen is not open"},
    {"Duplicate...", Must::Open, "Duplicate Screens"},
    {"Copy", Must::Shows, "keeps the screen for Paste: the next row shows it"},
    {"Paste", Must::Work, "pastes a copy of the screen into the list", ListedScreens, ListedScreens},
    {"Export (comma)...", Must::Open, "Export Table File"},
    {"Export (semicolon)...", Must::Open, "Export Table File"},
    {"Export (tab)...", Must::Open, "Export Table File"},
    {"Import (comma)...", Must::Open, "Import Table File"},
    {"Import (semicolon)...", Must::Open, "Import Table File"},
    {"Import (tab)...", Must::Open, "Import Table File"},
    CommandSweepTest::ShowsWork("Structure Diagram", "shows the screen in the structure diagram"),
    {"Security Attribute...", Must::Grey, "the project uses no security: its update rule greys it"},
};
const std::vector<CommandRow> kOpenScreen = {
    CommandSweepTest::ShowsWork("Open", "opens the screen's window"),
};
// A new project's screen 2 is open: its Close, pressed first, closes its window.
const std::vector<CommandRow> kCloseScreen = {
    {"Open", Must::Out, ""}, {"Properties...", Must::Out, ""}, {"Delete", Must::Out, ""},
    {"Close", Must::Work, "closes the screen's window", CommandSweepTest::EditorScreens, CommandSweepTest::EditorScreens},
};

const SeriesSweep kSevaList = {nullptr, nullptr, {}, {}};
const SeriesSweep kRaskList = {kRaskModel, kRaskFileEnding, {}, {}};
const SeriesSweep kLobiList = {kLobiModel, kLobiFileEnding, {}, {}};

HWND ScreenListView(HWND frame)
{
    HWND pane = RemoteControls::FindDescendant(frame, kScreenListPaneId);
    return pane != nullptr ? RemoteControls::FindDescendant(pane, kScreenListViewId) : nullptr;
}

std::string ListedScreens(HWND frame)
{
    HWND list = ScreenListView(frame);
    return list != nullptr ? std::to_string(RemoteControls::ListViewRows(list)) : std::string();
}
} // namespace

class ScreenListMenuSweepTest : public SeriesCommandSweepTest
{
protected:
    // The screen list's view, shown by the View tab's command (the pane shares the project tree's
    // place); null when it does not show.
    static HWND ShownScreenList(const ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, kShowScreenList);
        HWND list = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                list = ScreenListView(frame);
                return list != nullptr && IsWindowVisible(list) && RemoteControls::ListViewRows(list) > 0;
            },
            kStartLimit);
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        return list;
    }

    // The row of the screen whose label begins with its number; -1 when the list has none.
    static int RowOf(HWND list, const std::string& number)
    {
        for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
            if (RemoteControls::ListViewText(list, row).rfind(number + " ", 0) == 0)
                return row;
        return -1;
    }

    // The entries of the menu a right click on the screen's thumbnail shows, the thumbnail clicked
    // first as a user picks it.
    void SweepScreenMenu(const ProgramUnderTest& program, HWND frame, HWND list, const std::string& number,
                         const std::vector<CommandRow>& entries)
    {
        SweepMenuShownBy(program, frame, "the screen list's menu of screen " + number, entries,
                         [&]
                         {
                             const int row = RowOf(list, number);
                             if (row < 0)
                                 return false;
                             const POINT middle = RemoteControls::ListViewRowMiddle(list, row);
                             RealClick(list, middle);
                             RealRightClick(list, middle);
                             return true;
                         });
    }

    // Screen 2's menu in the list its thumbnails show; an open screen 2 is closed by the menu's Close first.
    void SweepScreenList(const SeriesSweep& series, bool screenOpen)
    {
        ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "ThumbNail", "1", m_settingsFile.c_str()));
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, series, frame));
        HWND list = ShownScreenList(program, frame);
        ASSERT_NE(nullptr, list) << "the screen list";
        if (screenOpen)
            SweepScreenMenu(program, frame, list, "2", kCloseScreen);
        SweepScreenMenu(program, frame, list, "2", Without(series, kScreenMenu));
        SweepScreenMenu(program, frame, list, "2", Without(series, kOpenScreen));
        ExitWithoutSaving(program, frame);
    }
};

TEST_F(ScreenListMenuSweepTest, SevaScreenMenu)
{
    SweepScreenList(kSevaList, false);
}

TEST_F(ScreenListMenuSweepTest, RaskScreenMenu)
{
    SweepScreenList(kRaskList, true);
}

TEST_F(ScreenListMenuSweepTest, LobiScreenMenu)
{
    SweepScreenList(kLobiList, true);
}

