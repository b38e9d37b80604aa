// Every command of the ribbon pressed once, a test a tab so that each runs in a shard of its own: in Seva
// on the build's sample (two base screens with their parts and figures, a popup, base screen 1 open), in
// Rask and in the older series' Lobi on a new project of two base screens with two parts and a rectangle.
// Each row names what the command must do; another series' ribbon is the Seva one without the commands
// its series lacks, with rows of its own where its commands differ.
#include "SeriesRows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The ribbon's tabs, left to right.
constexpr size_t kHomeTab = 0;
constexpr size_t kProjectSettingsTab = 1;
constexpr size_t kCommunicationTab = 2;
constexpr size_t kViewTab = 3;
constexpr size_t kLayoutTab = 4;


// A menu's heading: an entry that names the entries below it and is no command.
CommandRow Heading(const std::string& name)
{
    return {name, Must::Grey, "a heading of the menu, not a command"};
}

// With nothing selected, a command on the selection.
CommandRow OnSelection(const std::string& tip)
{
    return {tip, Must::Grey, "nothing is selected: its update rule enables it for a selection"};
}

// The tools of a menu, the part tools named by their command ids.
std::vector<CommandRow> Tools(const std::vector<std::string>& names)
{
    std::vector<CommandRow> rows;
    for (const std::string& name : names)
        rows.push_back(CommandSweepTest::ArmsTool(name));
    return rows;
}

// Open Transfer Data says, before it closes the project, that transfer data does not open; Device
// Operations confirms the port and speed first.
const MenuRows kSelectProjectMenu = {
    "Select Project",
    {{"Open Transfer Data", Must::Say, "holds the panel's files, not the project, and cannot be opened"},
     {"Device Operations", Must::Open, "Start Communication"}}};
// Each exchange with the panel shows the panel's answer, titled as the command; OK closes it with its
// progress window.
CommandRow PanelAnswer(const std::string& entry, const std::string& title)
{
    return {entry, Must::Open, title, nullptr, nullptr, IDOK};
}
const MenuRows kCommunicationPortMenu = {"Communication Port",
                                         {PanelAnswer("all", "All Panel Data"),
                                          PanelAnswer("Port Settings", "Port Settings"),
                                          PanelAnswer("Connection Test", "Connection Test"),
                                          PanelAnswer("Panel Clock", "Panel Clock"),
                                          PanelAnswer("Panel Information", "Panel Information"),
                                          {"Network Settings", Must::Open, "Start Communication"}}};

// The home tab: the screen, figure and part commands, the arrangement and the project's.
const std::vector<CommandRow> kHomeRows = {
    {"New Screen", Must::Drop},
    {"Open Screen", Must::Drop},
    {"Delete Screens", Must::Open, "Delete Screens"},
    OnSelection("Duplicate"),
    {"Import Transfer Project", Must::Open, "Select Project"},
    OnSelection("Cut"),
    OnSelection("Copy"),
    {"Paste", Must::Grey, "the clipboard holds no objects"},
    {"Figures", Must::Drop},
    CommandSweepTest::ArmsTool("Picture"),
    {"Switches", Must::Drop},
    {"Lamps", Must::Drop},
    {"Data Displays", Must::Drop},
    {"Graphs", Must::Drop},
    {"Commands", Must::Drop},
    OnSelection("Arrange"),
    CommandSweepTest::Toggles("Auto Size Text", "turns the texts' automatic size on"),
    {"Change Addresses", Must::Open, "Change Addresses"},
    CommandSweepTest::ArmsTool("Text"),
    {"Select", Must::Work, "leaves the text tool armed before it",
     [](HWND frame) { return CommandSweepTest::ArmedFirstBy(frame, "Text"); }, CommandSweepTest::CursorText},
    {"Transfer", Must::Drop},
    {"Select Project", Must::Drop},
    {"Compare", Must::Drop},
    {"Transfer Project", Must::Open, "Transfer Finished", nullptr, nullptr, IDOK},
    {"Panel Settings", Must::Open, "Connection Settings"},
    CommandSweepTest::Toggles("Increment Address", "counts the addresses of new parts on"),
};

const std::vector<MenuRows> kHomeMenus = {
    {"New Screen", {{"Base Screen", Must::Open, "Screen Properties"},
                    {"Popup Screen", Must::Open, "Screen Properties"},
                    {"Library Screen", Must::Open, "New Library Screen"}}},
    {"Open Screen", {{"Base Screen", Must::Open, "Open Screens"},
                     {"Popup Screen", Must::Open, "Open Screens"},
                     {"Library Screen", Must::Grey, "no library screen is closed: it opens a closed one"}}},
    {"Figures", [] {
         std::vector<CommandRow> rows = {Heading("Lines")};
         for (const CommandRow& row : Tools({"Line", "Polyline", "Polygon", "Rectangle", "Ellipse", "Arc", "Pie"}))
             rows.push_back(row);
         rows.push_back(Heading("Shapes"));
         for (const CommandRow& row : Tools({"Triangle", "Diamond", "Pentagon", "Hexagon", "Octagon"}))
             rows.push_back(row);
         rows.push_back(Heading("Paint"));
         rows.push_back(CommandSweepTest::ArmsTool("Paint"));
         return rows;
     }()},
    {"Switches", Tools({"25618", "25619", "25620", "25621", "32827", "33022", "32828", "25623", "32777"})},
    {"Lamps", Tools({"25628", "32947"})},
    {"Data Displays", Tools({"32852", "32853", "25629", "25630", "25631", "32825", "32826", "25633", "25638"})},
    {"Graphs", Tools({"25634", "25635", "25636", "25637"})},
    {"Commands", Tools({"25639", "25640", "25641", "25642", "32879", "33023", "25643"})},
    kTransferMenu,
    kSelectProjectMenu,
    {"Compare", {{"Compare Projects", Must::Open, "Select Project"},
                 {"Compare with Panel", Must::Grey, "nothing has been compared yet: it compares again"}}},
};

// The project settings tab: every button opens its settings window.
const std::vector<CommandRow> kProjectSettingsRows = {
    {"Project", Must::Open, "Project settings"},
    {"Alarm Log", Must::Open, "Alarm log settings"},
    {"Trend Channels", Must::Open, "Trend Chart Channels"},
    {"Operation Log", Must::Open, "Operation Log"},
    {"Memory Allocation", Must::Open, "Memory Allocation"},
    {"Entry List", Must::Open, "Entry List"},
    {"Recipes", Must::Open, "Recipe Data Settings"},
    {"Update Messages", Must::Open, "Message Languages"},
    {"Global Script", Must::Open, "Global Scripts"},
    {"Movie Player", Must::Open, "Sound Manager"},
    {"Movie Settings", Must::Open, "Movie and Video Settings"},
    {"User Security", Must::Open, "Operator Accounts"},
};

// Offline, the online monitor's commands are greyed.
CommandRow OnlineOnly(const std::string& tip)
{
    return {tip, Must::Grey, "offline: it works on the online monitor"};
}

// Online, a step to another screen: the screen monitor shows it.
CommandRow OnlineStep(const std::string& tip, const std::string& what)
{
    return {tip, Must::Work, what, CommandSweepTest::MonitorTitles, CommandSweepTest::MonitorTitles};
}

// The communication tab: offline first, then online, which the same button ends.
const std::vector<CommandRow> kCommunicationRows = {
    OnlineOnly("Pause"),
    OnlineOnly("Screen"),
    OnlineOnly("Register Monitor"),
    OnlineOnly("Word Block Monitor"),
    OnlineOnly("Host Monitor"),
    OnlineOnly("Resend State"),
    OnlineOnly("Object Texts"),
    {"Transfer Project", Must::Open, "Transfer Finished", nullptr, nullptr, IDOK},
    {"Transfer", Must::Drop},
    {"Select Project", Must::Drop},
    OnlineOnly("First Screen"),
    OnlineOnly("Previous Screen"),
    OnlineOnly("Screen Number"),
    OnlineOnly("Next Screen"),
    OnlineOnly("Last Screen"),
    OnlineOnly("Back"),
    OnlineOnly("Forward"),
    {"Communication Port", Must::Drop},
    PanelAnswer("Panel Information", "Panel Information"),
    {"Panel Settings", Must::Open, "Connection Settings"},
    {"Start online", Must::Open, "Screen Monitor -  1 Overview Base Screen", nullptr, nullptr, kStaysOpen},
    // the panel shows base screen 1 of the two: nothing lies before it
    {"First Screen", Must::Grey, "the panel shows the first base screen already"},
    {"Previous Screen", Must::Grey, "the panel shows the first base screen: none lies before it"},
    OnlineStep("Next Screen", "shows base screen 2 on the panel"),
    {"Last Screen", Must::Grey, "the panel shows the last base screen already"},
    OnlineStep("Previous Screen", "shows base screen 1 again"),
    OnlineStep("Last Screen", "shows the last base screen, 2"),
    OnlineStep("First Screen", "shows the first base screen, 1"),
    OnlineStep("Back", "goes back to the screen shown before, 2"),
    OnlineStep("Forward", "goes forward again to screen 1"),
    {"Screen Number", Must::Work, "shows the base screen of the number typed, 2", CommandSweepTest::MonitorTitles,
     [](HWND frame) { return CommandSweepTest::MonitorTitlesOnceTyped(frame, "2"); }},
    {"Register Monitor", Must::Open, "Register Monitor", nullptr, nullptr, kStaysOpen},
    {"Word Block Monitor", Must::Open, "Word Block Monitor", nullptr, nullptr, kStaysOpen},
    {"Host Monitor", Must::Grey, "the project has more than one base screen"},
    {"Resend State", Must::Work, "opens in the editor the screen the panel shows, base screen 2",
     CommandSweepTest::EditorScreensFirstInFront, CommandSweepTest::EditorScreens},
    CommandSweepTest::Toggles("Screen", "hides the screen monitor"),
    CommandSweepTest::Toggles("Object Texts", "refreshes the object list online"),
    CommandSweepTest::Toggles("Pause", "pauses the online mode"),
    CommandSweepTest::ShowsWork("Start online", "ends the online mode: its bar and monitors go"),
};
const std::vector<MenuRows> kCommunicationMenus = {kTransferMenu, kSelectProjectMenu, kCommunicationPortMenu};

// The sample's lamp on base screen 1, right of its first part, a place inside its face, and an empty
// place of the screen left of its figures.
constexpr POINT kLamp = {200, 321};
constexpr RECT kLampFace = {160, 290, 240, 350};
constexpr POINT kLeftOfTheFigures = {60, 40};

// The state the sample's lamp shows in: the first, as the screen opened, or another.
struct ShownStates : CommandSweepTest
{
    static std::string LampLook(HWND frame)
    {
        const std::vector<HWND> frames = ChildFrames(frame);
        HWND view = frames.empty() ? nullptr : GetDlgItem(frames.front(), kScreenViewId);
        return view != nullptr ? Fingerprint(ShownPixels(view), kLampFace) : std::string();
    }

    static std::string LampsState(HWND frame)
    {
        return LampLook(frame) == s_firstLook ? "its first state" : "another state";
    }

    // The lamp chosen with a click, shown off by the Off or On State button beside the pressed one, and
    // the selection left with a click on an empty place: the lamp's state then.
    static std::string LampShownOffFirst(HWND frame)
    {
        s_firstLook = LampLook(frame);
        HWND view = GetDlgItem(ChildFrames(frame).front(), kScreenViewId);
        RealClick(view, kLamp);
        for (const RibbonElement& element : s_shown)
            if (element.tip == "Off or On State" && element.scrolls == s_pressed.scrolls)
                RealClick(GetDlgItem(frame, kRibbonBarId), element.point);
        RealClick(view, kLeftOfTheFigures);
        return LampsState(frame);
    }

    static inline std::string s_firstLook;
};

// The view tab: the panes and browsers, the screen's display options and the zoom; the open screens
// closed last.
const std::vector<CommandRow> kViewRows = {
    // first, while the screen's view is the active window
    {"Zoom", Must::Open, "Zoom"},
    CommandSweepTest::ShowsWork("Input Order", "labels the screen's inputs with their input order"),
    CommandSweepTest::ShowsWork("Input Order", "takes the input-order labels away again"),
    {"Off or On State", Must::Grey, "nothing is selected: it shows the selected buttons and lamps off or on"},
    {"Previous State", Must::Grey, "nothing is selected: it shows the selected parts in the state before"},
    {"State Number", Must::Grey, "nothing is selected: it shows the selected parts in the state of its number"},
    {"Next State", Must::Grey, "nothing is selected: it shows the selected parts in the state after"},
    {"First States", Must::Work, "shows the lamp, shown off first, in its first state again",
     ShownStates::LampShownOffFirst, ShownStates::LampsState},
    CommandSweepTest::ShowsWork("Screen List", "shows the screen list in the project tree's place"),
    CommandSweepTest::ShowsWork("Project Tree", "shows the project tree again"),
    CommandSweepTest::ShowsWork("Parts", "shows the parts pane"),
    CommandSweepTest::ShowsWork("Project Compare", "shows the compare pane"),
    {"Pictures", Must::Open, "Picture Library"},
    CommandSweepTest::ShowsWork("Tag Browser", "shows the tag browser"),
    {"Messages", Must::Open, "Message Texts"},
    CommandSweepTest::Toggles("Object Name", "shows the parts' names on the screen"),
    CommandSweepTest::Toggles("Device", "shows the parts' devices on the screen"),
    CommandSweepTest::Toggles("Popup Screen", "shows the popup screens the parts open"),
    CommandSweepTest::Toggles("Trigger Condition", "shows the trigger conditions"),
    CommandSweepTest::Toggles("Commands", "shows the command objects"),
    CommandSweepTest::ShowsWork("Object Texts", "shows the object texts pane"),
    CommandSweepTest::ShowsWork("Structure Diagram", "shows the structure diagram"),
    {"Scripts", Must::Open, "Script Browser"},
    {"Protocols", Must::Open, "User Protocol Files"},
    CommandSweepTest::ShowsWork("Tool Box", "shows the tool box"),
    CommandSweepTest::ShowsWork("Show Grid", "hides the grid"),
    CommandSweepTest::Toggles("Panel Frame", "shows the panel's frame"),
    {"Show Display Group", Must::Grey, "the project has no security groups to show"},
    {"Show Input Group", Must::Grey, "the project has no security groups to show"},
    {"Overlay Screens", Must::Grey, "the open screen has no overlay screens"},
    CommandSweepTest::ShowsWork("Close All Screens", "closes the open screens"),
};

// The layout tab: with nothing selected, every command on the selection is greyed.
const std::vector<CommandRow> kLayoutRows = [] {
    std::vector<CommandRow> rows;
    for (const char* tip :
         {"Normal Text", "Bold Text", "Shadowed Text", "X: ", "Y: ", "Bring to Front", "Send to Back", "Align Left",
          "Center Horizontally", "Align Right", "Align Top", "Center Vertically", "Align Bottom", "Width", "Height",
          "Same Width", "Same Height", "Solid Line", "Dashed Line", "Dotted Line", "Dash-Dot Line", "Line Width 0",
          "Line Width 1", "Line Width 2", "Line Width 3", "Line Width 4", "Line Width 5", "Text Colour",
          "Text Background Colour", "Shadow Colour", "Group", "Ungroup", "Distribute Horizontally",
          "Distribute Vertically", "Fill Pattern", "Line Colour", "Fill Colour", "Rotate Right 90 Degrees",
          "Rotate Left 90 Degrees", "Flip Vertical", "Flip Horizontal"})
        rows.push_back(OnSelection(tip));
    return rows;
}();

const SeriesSweep kSeva = {nullptr, nullptr, {}, {}};
// The panel's frame is drawn for the models of the CC type alone.
const OwnRow kNoPanelFrame = {"Panel Frame", {"Panel Frame", Must::Grey, "the model is not of the CC type"}};
// The part tools the series lacks stay in their menus, greyed.
const OwnRow kNoPart25621 = {"25621", {"25621", Must::Grey, "the series has no such part"}};
const OwnRow kNoPart25642 = {"25642", {"25642", Must::Grey, "the series has no such part"}};
// The new project's screen in front is its first, empty one: the input-order labels have nothing to label.
const OwnRow kNoInputOrder = {
    "Input Order", {"Input Order", Must::Shows, "the open screen holds no input to label"}, true};
// Nor has it a part to show in another state.
const OwnRow kNoPartStates = {
    "First States", {"First States", Must::Shows, "the open screen holds no part to show in its first state"}};
const SeriesSweep kRask = {
    kRaskModel, kRaskFileEnding, {"Movie Player", "Movie Settings"}, {kNewProjectOnline, kNoPanelFrame, kNoPart25621, kNoPart25642, kNoInputOrder, kNoPartStates}};
// An older series: no compare, no operation log, entry list or movies, no clock and information
// entries in the port menu (its Panel Information button stays); Compare shows greyed, its tip naming
// it and then why; the global scripts' window is the older one.
const SeriesSweep kLobi = {
    kLobiModel,
    kLobiFileEnding,
    {"Project Compare", "Operation Log", "Entry List", "Movie Player", "Movie Settings",
     "Communication Port > Panel Clock", "Communication Port > Panel Information"},
    {kNewProjectOnline,
     kNoPanelFrame,
     kNoInputOrder,
     kNoPartStates,
     {"Compare",
      {"Compare\nProjects of this panel series cannot be compared: the comparison reads the screen files of the "
       "current series only.",
       Must::Grey, "the older series' projects cannot be compared"}},
     {"Global Script", {"Global Script", Must::Open, "Script Settings 0"}}}};

// The part menus' tools, a shard of their own: each tool is armed and left.
bool IsPartMenu(const CommandRow& row)
{
    for (const char* menu : {"Switches", "Lamps", "Data Displays", "Graphs", "Commands"})
        if (row.tip == menu)
            return true;
    return false;
}

bool IsNotPartMenu(const CommandRow& row)
{
    return !IsPartMenu(row);
}
} // namespace

class RibbonCommandSweepTest : public SeriesCommandSweepTest
{
protected:
    void Sweep(const SeriesSweep& series, size_t tab, const std::vector<CommandRow>& rows,
               const std::vector<MenuRows>& menus = {},
               const std::function<bool(const CommandRow&)>& pressed = [](const CommandRow&) { return true; })
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, series, frame));
        SweepTab(program, frame, tab, Without(series, rows), Without(series, menus), pressed);
        ExitWithoutSaving(program, frame);
    }
};

TEST_F(RibbonCommandSweepTest, SevaHomeTabsCommandsAndTheirMenus)
{
    Sweep(kSeva, kHomeTab, kHomeRows, kHomeMenus, IsNotPartMenu);
}

TEST_F(RibbonCommandSweepTest, SevaHomeTabsPartMenusArmTheirTools)
{
    Sweep(kSeva, kHomeTab, kHomeRows, kHomeMenus, IsPartMenu);
}

TEST_F(RibbonCommandSweepTest, SevaProjectSettingsTabsButtonsOpenTheirWindows)
{
    Sweep(kSeva, kProjectSettingsTab, kProjectSettingsRows);
}

TEST_F(RibbonCommandSweepTest, SevaCommunicationTabOfflineAndOnline)
{
    Sweep(kSeva, kCommunicationTab, kCommunicationRows, kCommunicationMenus);
}

TEST_F(RibbonCommandSweepTest, SevaViewTabsPanesBrowsersAndDisplayOptions)
{
    Sweep(kSeva, kViewTab, kViewRows);
}

TEST_F(RibbonCommandSweepTest, SevaLayoutTabWithNothingSelected)
{
    Sweep(kSeva, kLayoutTab, kLayoutRows);
}

TEST_F(RibbonCommandSweepTest, RaskHomeTabsCommandsAndTheirMenus)
{
    Sweep(kRask, kHomeTab, kHomeRows, kHomeMenus, IsNotPartMenu);
}

TEST_F(RibbonCommandSweepTest, RaskHomeTabsPartMenusArmTheirTools)
{
    Sweep(kRask, kHomeTab, kHomeRows, kHomeMenus, IsPartMenu);
}

TEST_F(RibbonCommandSweepTest, RaskProjectSettingsAndCommunicationTabs)
{
    Sweep(kRask, kProjectSettingsTab, kProjectSettingsRows);
    Sweep(kRask, kCommunicationTab, kCommunicationRows, kCommunicationMenus);
}

TEST_F(RibbonCommandSweepTest, RaskViewTabsPanesBrowsersAndDisplayOptions)
{
    Sweep(kRask, kViewTab, kViewRows);
}

TEST_F(RibbonCommandSweepTest, RaskLayoutTabWithNothingSelected)
{
    Sweep(kRask, kLayoutTab, kLayoutRows);
}

TEST_F(RibbonCommandSweepTest, LobiHomeTabsCommandsAndTheirMenus)
{
    Sweep(kLobi, kHomeTab, kHomeRows, kHomeMenus, IsNotPartMenu);
}

TEST_F(RibbonCommandSweepTest, LobiHomeTabsPartMenusArmTheirTools)
{
    Sweep(kLobi, kHomeTab, kHomeRows, kHomeMenus, IsPartMenu);
}

TEST_F(RibbonCommandSweepTest, LobiProjectSettingsAndCommunicationTabs)
{
    Sweep(kLobi, kProjectSettingsTab, kProjectSettingsRows);
    Sweep(kLobi, kCommunicationTab, kCommunicationRows, kCommunicationMenus);
}

TEST_F(RibbonCommandSweepTest, LobiViewTabsPanesBrowsersAndDisplayOptions)
{
    Sweep(kLobi, kViewTab, kViewRows);
}

TEST_F(RibbonCommandSweepTest, LobiLayoutTabWithNothingSelected)
{
    Sweep(kLobi, kLayoutTab, kLayoutRows);
}
