// Every entry of the application menu and its sub-menus, every button of the quick-access toolbar and
// every element of the status bar pressed once, as a user presses them: the application button clicked
// and the entry reached with the keys, the bars' elements found by their tips and clicked with the real
// mouse. In Seva on the build's sample, in Rask and Lobi on a new project of two base screens. Each row
// says what the command must do; another series sweeps the same tables with rows of its own.
#include "SeriesRows.h"

#include <string>
#include <vector>

namespace
{
constexpr int kStatusBarId = 59393;

// A command that closes the open project first asks whether it may: Cancel keeps the project.
CommandRow AsksToClose(const std::string& name)
{
    return {name, Must::Say, "The open project will be closed. Continue?"};
}

// An entry of the application menu: its place (separators passed over) and its place in its sub-menu.
struct MenuPath
{
    int entry;
    int subEntry;
    CommandRow row;
};

// The menu with the sample open and unchanged; Close last, as the project then goes, and Exit after it.
// The chooser of Save As and the other folder or name is the project chooser.
const std::vector<MenuPath> kApplicationMenu = {
    {0, 0, AsksToClose("New Project... > New Project...")},
    {0, 1, {"New Project... > Create or open a project", Must::Grey, "a heading of the menu, not a command"}},
    {0, 2, AsksToClose("New Project... > New Project")},
    {0, 3, AsksToClose("New Project... > Open Project")},
    {1, 0, AsksToClose("Open Project... > Open Project...")},
    {1, 1, {"Open Project... > Import a project", Must::Grey, "a heading of the menu, not a command"}},
    {1, 2, AsksToClose("Open Project... > Open Project File")},
    {1, 3, AsksToClose("Open Project... > Import Older Project")},
    {1, 4, AsksToClose("Open Project... > Import Other Format")},
    {2, -1, CommandSweepTest::SavesTheProject("Save Project")},
    {3, 0, {"Save Project As... > Save Project As...", Must::Open, "Select Project"}},
    {3, 1, {"Save Project As... > Save a copy", Must::Grey, "a heading of the menu, not a command"}},
    {3, 2, {"Save Project As... > Save Under Another Folder or Name", Must::Open, "Select Project"}},
    {3, 3, {"Save Project As... > Save Transfer Data", Must::Open, "Download to the Memory Card"}},
    {4, -1, {"Print...", Must::Open, "Print"}},
    {6, 0, {"Recent Projects > its heading", Must::Grey, "no project was opened from the list yet: it holds its heading alone"}},
    {7, -1, {"Options", Must::Open, "User Settings"}},
};
constexpr int kCloseEntry = 5;

// The quick-access toolbar's default commands; online started and ended by the same button.
// The transfer button there runs its own command, the build of the transfer data.
const std::vector<CommandRow> kQuickAccessRows = {
    AsksToClose("New Project..."),
    AsksToClose("Open Project..."),
    CommandSweepTest::SavesTheProject("Save Project"),
    {"Undo", Must::Grey, "nothing was done to undo"},
    {"Redo", Must::Grey, "nothing was undone to redo"},
    {"Start online", Must::Open, "Screen Monitor -  1 Overview Base Screen", nullptr, nullptr, kStaysOpen},
    CommandSweepTest::ShowsWork("Start online", "ends the online mode: its bar and monitors go"),
    {"Transfer", Must::Open, "Download"},
};

// The status bar of the sample's Seva 54, nothing selected; its slider shows no tip and is found where
// it lies, at the bar's end.
const std::vector<CommandRow> kStatusBarRows = {
    {"Offline", Must::Shows, "the mode"},
    {"SEVA54", Must::Open, "Project Settings for the Conversion"}, // the model change, the series' models offered
    {"Standard-MODBUS TCP", Must::Shows, "the protocol"},
    {"Project Size", Must::Shows, "the project's size"},
    {"7764 bytes", Must::Shows, "the project's size"},
    {"X:0000", Must::Shows, "the position"},
    {"Y:0000", Must::Shows, "the position"},
    {"Message Table", Must::Grey, "the project has one message table: a single table cannot be chosen"},
    {"Security Group", Must::Grey, "the project uses no security groups"},
    CommandSweepTest::Toggles("Snap to Grid", "turns snapping to the grid off"),
    {"Grid Settings", Must::Open, "Grid Setup"},
    {"Preview", Must::Open, "Preview -  1 Overview Base Screen"},
    {"100 %", Must::Shows, "the zoom"},
};

// The tab row's help menu. A manual, a link file or a driver installer the installation lacks opens
// nothing and says nothing, where a missing tool is named in a box.
CommandRow OpensItsFile(const std::string& name)
{
    return {name, Must::Shows, "opens its file with the system; a missing one says nothing"};
}
const std::vector<MenuRows> kHelpMenu = {
    {"Help and information",
     {{"Help", Must::Shows, "the help file in the system's viewer, which says nothing of a missing file"},
      OpensItsFile("USB Driver Manual"),
      OpensItsFile("Install USB Driver (32-bit)"),
      OpensItsFile("Install USB Driver (64-bit)"),
      OpensItsFile("Readme"),
      OpensItsFile("Revision Notes"),
      OpensItsFile("Revision Table"),
      OpensItsFile("User Registration"),
      OpensItsFile("Software Upgrades"),
      OpensItsFile("Contact"),
      {"Maintenance", Must::Say, "could not be found"},
      {"Maintenance Tool", Must::Say, "could not be found"},
      {"About", Must::Open, "About"}}}};
const std::vector<CommandRow> kTabRowRows = {{"Help and information", Must::Drop, "the help menu"}};

// A new project's status bar: its model, its size, and its screen in front, base screen 2, which has no name.
OwnRow ModelPane(const char* model)
{
    return {"SEVA54", {model, Must::Open, "Project Settings for the Conversion"}};
}
const OwnRow kNewProjectSize = {"7764 bytes", {"134767 bytes", Must::Shows, "the project's size"}};
const OwnRow kNewProjectPreview = {"Preview", {"Preview", Must::Open, "Preview -  2  Base Screen"}};

// A new project, opened again from the menu, is listed under Recent Projects: its entry shows enabled,
// and choosing the project that is open already changes nothing.
const OwnRow kRecentNewProject = {"Recent Projects > its heading",
                                  {"Recent Projects > the new project", Must::Shows,
                                   "the project is open already: choosing it opens nothing again"}};

const SeriesSweep kSevaFrame = {nullptr, nullptr, {}, {}};
const SeriesSweep kRaskFrame = {kRaskModel,
                                kRaskFileEnding,
                                {},
                                {kNewProjectOnline, ModelPane("RASK40"), kNewProjectSize, kNewProjectPreview,
                                 kRecentNewProject}};
const SeriesSweep kLobiFrame = {kLobiModel,
                                kLobiFileEnding,
                                {},
                                {kNewProjectOnline, ModelPane("LOBI21"), kNewProjectSize, kNewProjectPreview,
                                 kRecentNewProject}};
} // namespace

class FrameCommandSweepTest : public SeriesCommandSweepTest
{
protected:
    // The application menu's Exit, chosen as a user chooses it.
    static void ChooseExitFromTheMenu(const ProgramUnderTest& program, HWND frame)
    {
        const std::vector<HWND> before = VisibleWindows(program);
        RealClick(GetDlgItem(frame, kRibbonBarId), {12, 12});
        const Pressed menu = Observe(program, before, kOutcomeLimit);
        ASSERT_EQ("#32768", menu.cls) << "the application menu: " << Describe(menu.window);
        // New, Open, Save, Save As, Print, Close, Recent Projects, Options, Exit
        RealKeys(menu.window, VK_DOWN, 9);
        RealKey(menu.window, VK_RETURN);
    }

    // Every element of a bar's row pressed by its row; an element no row names, or a row whose element
    // the bar does not show, fails.
    void SweepBar(const ProgramUnderTest& program, HWND frame, HWND bar, const std::vector<RibbonElement>& elements,
                  const std::vector<CommandRow>& rows, const std::vector<MenuRows>& menus)
    {
        s_shown = elements;
        for (const RibbonElement& element : elements)
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const CommandRow& r) { return r.tip == element.tip; }))
                << "the bar shows [" << element.tip << "], which no row presses";
        for (const CommandRow& row : rows)
        {
            const auto element = std::find_if(elements.begin(), elements.end(),
                                              [&](const RibbonElement& e) { return e.tip == row.tip; });
            if (element == elements.end())
            {
                ADD_FAILURE() << "the bar shows no [" << row.tip << "]";
                continue;
            }
            SCOPED_TRACE("[" + row.tip + "]");
            PressElement(program, frame, 0, *element, row, menus, bar);
            if (!program.IsRunning())
                return;
        }
    }

    // Every entry of the application menu, then Close, which leaves the program's empty frame, whose
    // Exit ends it.
    void SweepApplicationMenu(ProgramUnderTest& program, HWND frame, const SeriesSweep& series)
    {
        for (const MenuPath& path : kApplicationMenu)
        {
            SCOPED_TRACE(path.row.tip);
            for (const CommandRow& row : Without(series, std::vector<CommandRow>{path.row}))
                ASSERT_NO_FATAL_FAILURE(PressMenuPath(program, frame, path.entry, path.subEntry, row));
            if (!program.IsRunning())
                return;
        }
        const std::vector<HWND> before = VisibleWindows(program);
        RealClick(GetDlgItem(frame, kRibbonBarId), {12, 12});
        const Pressed menu = Observe(program, before, kOutcomeLimit);
        ASSERT_EQ("#32768", menu.cls) << "the application menu: " << Describe(menu.window);
        RealKeys(menu.window, VK_DOWN, kCloseEntry + 1);
        RealKey(menu.window, VK_RETURN);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(frame); }, kStartLimit)) << "Close left the project open";
        HWND emptyFrame = program.WaitForSettledMainWindow(kStartLimit);
        ASSERT_NE(nullptr, emptyFrame);
        EXPECT_TRUE(ChildFrames(emptyFrame).empty()) << "the empty frame shows no screen";
        ExitAnswering(program, emptyFrame, IDNO);
    }

    // The toolbar's row above the tabs, right of the application button.
    void SweepQuickAccessToolbar(const ProgramUnderTest& program, HWND frame, const SeriesSweep& series)
    {
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        RECT client;
        GetClientRect(ribbon, &client);
        const std::vector<RibbonElement> elements = SurveyRow(program, ribbon, 12, 50, client.right / 2);
        SweepBar(program, frame, ribbon, elements, Without(series, kQuickAccessRows), {});
    }

    // The status bar's elements, then the slider's zoom-in button at the bar's right end.
    void SweepStatusBar(const ProgramUnderTest& program, HWND frame, const SeriesSweep& series)
    {
        HWND statusBar = GetDlgItem(frame, kStatusBarId);
        ASSERT_NE(nullptr, statusBar);
        RECT client;
        GetClientRect(statusBar, &client);
        const std::vector<RibbonElement> elements = SurveyRow(program, statusBar, client.bottom / 2, 2, client.right - 2);
        SweepBar(program, frame, statusBar, elements, Without(series, kStatusBarRows), {});
        const std::string before = Shown(frame);
        RealClick(statusBar, {client.right - 8, client.bottom / 2});
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Shown(frame) != before; }, kDialogLimit))
            << "the zoom slider's button did not zoom";
    }

    // The menu button at the tab row's right end.
    void SweepHelpMenu(const ProgramUnderTest& program, HWND frame, const SeriesSweep& series)
    {
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        RECT client;
        GetClientRect(ribbon, &client);
        const std::vector<RibbonElement> elements =
            SurveyRow(program, ribbon, kTabRowTop + kTabRowHeight / 2, client.right / 2, client.right - 2);
        SweepBar(program, frame, ribbon, elements, Without(series, kTabRowRows), Without(series, kHelpMenu));
    }
};

TEST_F(FrameCommandSweepTest, SevaApplicationMenuAndItsSubMenus)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kSevaFrame, frame));
    SweepApplicationMenu(program, frame, kSevaFrame);
}

TEST_F(FrameCommandSweepTest, SevaQuickAccessToolbar)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kSevaFrame, frame));
    SweepQuickAccessToolbar(program, frame, kSevaFrame);
    ExitAnswering(program, frame, IDNO, [&] { ChooseExitFromTheMenu(program, frame); });
}

TEST_F(FrameCommandSweepTest, SevaStatusBar)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kSevaFrame, frame));
    SweepStatusBar(program, frame, kSevaFrame);
    ExitWithoutSaving(program, frame);
}

TEST_F(FrameCommandSweepTest, SevaTabRowsHelpMenu)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kSevaFrame, frame));
    SweepHelpMenu(program, frame, kSevaFrame);
    ExitWithoutSaving(program, frame);
}

// Another series, one project start for the help menu and the application menu, one for the bars.
TEST_F(FrameCommandSweepTest, RaskHelpMenuAndApplicationMenu)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kRaskFrame, frame));
    ASSERT_NO_FATAL_FAILURE(SweepHelpMenu(program, frame, kRaskFrame));
    SweepApplicationMenu(program, frame, kRaskFrame);
}

TEST_F(FrameCommandSweepTest, RaskStatusBarAndQuickAccessToolbar)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kRaskFrame, frame));
    ASSERT_NO_FATAL_FAILURE(SweepStatusBar(program, frame, kRaskFrame));
    SweepQuickAccessToolbar(program, frame, kRaskFrame);
    ExitAnswering(program, frame, IDNO, [&] { ChooseExitFromTheMenu(program, frame); });
}

TEST_F(FrameCommandSweepTest, LobiHelpMenuAndApplicationMenu)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kLobiFrame, frame));
    ASSERT_NO_FATAL_FAILURE(SweepHelpMenu(program, frame, kLobiFrame));
    SweepApplicationMenu(program, frame, kLobiFrame);
}

TEST_F(FrameCommandSweepTest, LobiStatusBarAndQuickAccessToolbar)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kLobiFrame, frame));
    ASSERT_NO_FATAL_FAILURE(SweepStatusBar(program, frame, kLobiFrame));
    SweepQuickAccessToolbar(program, frame, kLobiFrame);
    ExitAnswering(program, frame, IDNO, [&] { ChooseExitFromTheMenu(program, frame); });
}
