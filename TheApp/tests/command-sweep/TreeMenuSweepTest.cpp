// Every entry of the project tree's right-click menus pressed once on the build's Seva sample, a node
// right-clicked with the real mouse as a user opens its menu: the base screens' folder, a settings
// node, an editor's node and the tag browser's.
#include "CommandSweepTest.h"

#include <string>
#include <vector>

#include "ProjectTreeRemote.h"

namespace
{
// Refresh All reads the project's files again: the same nodes come back, and nothing shows it.
const CommandRow kRefreshAll = {"Refresh All", Must::Shows, "reads the project's files again"};

const std::vector<CommandRow> kFolderMenu = {
    CommandSweepTest::ShowsInTheTree("Open", "closes the folder"),
    {"New Screen", Must::Open, "Screen Properties"},
    {"Open Screens...", Must::Open, "Open Screens"},
    {"Close Screens...", Must::Open, "Close Screens"},
    {"Save Screens...", Must::Open, "Save Screens"},
    {"Save Screen As...", Must::Open, "Save Screen As"},
    {"Duplicate Screens...", Must::Open, "Duplicate Screens"},
    {"Delete Screens...", Must::Open, "Delete Screens"},
    {"Paste", Must::Grey, "no screen was copied"},
    {"Transfer Data", Must::Open, "Select Project"},
};

const std::vector<CommandRow> kSettingsNodeMenu = {
    {"Open", Must::Open, "Project settings"},
    CommandSweepTest::SavesTheProject("Save Project"),
    kRefreshAll,
};
// An editor's node shows its menu without its second entry.
const std::vector<CommandRow> kEditorNodeMenu = {
    {"Open", Must::Open, "Picture Library"},
    kRefreshAll,
};
const std::vector<CommandRow> kTagNodeMenu = {
    CommandSweepTest::ShowsWork("Open Tag Browser", "shows the tag browser"),
    kRefreshAll,
    CommandSweepTest::SavesTheProject("Save Project"),
};

// The project node's menu, base screen 1 open and active.
const std::vector<CommandRow> kProjectMenu = {
    CommandSweepTest::ShowsInTheTree("Open", "closes the project's node"),
    CommandSweepTest::ShowsInTheTree("Rename", "shows the project's name to edit"),
    CommandSweepTest::SavesTheProject("Save Project"),
    {"Save Project As...", Must::Open, "Select Project"},
    {"New Screen", Must::Open, "Screen Properties"},
    {"Open Screens...", Must::Open, "Open Screens"},
    {"Close Screens...", Must::Grey, "its update rule enables it on a folder or a screen, never on the project"},
    {"Save Screens...", Must::Shows, "saves the screens of a folder or a screen; on the project it does nothing"},
    {"Delete Screens...", Must::Shows, "opens its dialog from the project only while no screen window is active"},
    {"Export Text Table...", Must::Open, "Export Table File"},
    {"Import Text Table...", Must::Open, "Import Table File"},
    {"Transfer Data", Must::Open, "Select Project"},
};

// A screen node's menu, its screen (base screen 2) not open; Open last, as the screen then opens.
const std::vector<CommandRow> kScreenNodeMenu = {
    {"Open", Must::Out, "pressed last"},
    {"Properties...", Must::Open, "Screen Properties"},
    {"Delete", Must::Say, "Delete the screen"},
    {"New Screen", Must::Open, "Screen Properties"},
    {"Close", Must::Grey, "the screen is not open"},
    {"Save", Must::Say, "is not open"},
    {"Save As...", Must::Open, "Save Screen As"},
    {"Duplicate...", Must::Open, "Duplicate Screens"},
    {"Copy", Must::Shows, "keeps the screen for Paste: the next row shows it"},
    CommandSweepTest::ShowsInTheTree("Paste", "pastes a copy of the screen: a new screen node"),
    {"Export (comma)...", Must::Open, "Export Table File"},
    {"Export (semicolon)...", Must::Open, "Export Table File"},
    {"Export (tab)...", Must::Open, "Export Table File"},
    {"Import (comma)...", Must::Open, "Import Table File"},
    {"Import (semicolon)...", Must::Open, "Import Table File"},
    {"Import (tab)...", Must::Open, "Import Table File"},
    CommandSweepTest::ShowsWork("Structure Diagram", "shows the structure diagram"),
    {"Security Attribute...", Must::Grey, "enabled only while the security component reports its function on"},
};
const std::vector<CommandRow> kOpenScreenNode = {
    CommandSweepTest::ShowsWork("Open", "opens the screen's window"),
};
// A new project's screen 2 is open: its Close, pressed first, closes its window.
const std::vector<CommandRow> kCloseScreenNode = {
    {"Open", Must::Out, ""}, {"Properties...", Must::Out, ""}, {"Delete", Must::Out, ""}, {"New Screen", Must::Out, ""},
    {"Close", Must::Work, "closes the screen's window", CommandSweepTest::EditorScreens, CommandSweepTest::EditorScreens},
};

const SeriesSweep kSevaTree = {nullptr, nullptr, {}, {}};
const SeriesSweep kRaskTree = {kRaskModel, kRaskFileEnding, {}, {}};
const SeriesSweep kLobiTree = {kLobiModel, kLobiFileEnding, {}, {}};

// The folder's menu while every base screen is open, as a new project opens them.
const std::vector<CommandRow> kFolderMenuEveryScreenOpen = Without(
    SeriesSweep{nullptr, nullptr, {}, {{"Open Screens...",
                                        {"Open Screens...", Must::Grey,
                                         "every base screen is open: its update rule enables it while one is closed"}}}},
    kFolderMenu);
} // namespace

class TreeMenuSweepTest : public SeriesCommandSweepTest
{
protected:
    // The node's menu swept: the node clicked and right-clicked with the real mouse for each entry.
    void SweepNodeMenu(const ProgramUnderTest& program, HWND frame, const ProjectTreeRemote& tree,
                       const std::function<HTREEITEM()>& node, const std::string& name,
                       const std::vector<CommandRow>& entries)
    {
        SweepMenuShownBy(program, frame, name, entries,
                         [&]
                         {
                             POINT centre = {};
                             HTREEITEM item = node();
                             if (item == nullptr || !tree.LabelCentre(item, centre))
                                 return false;
                             SetForegroundWindow(frame);
                             ProjectTreeRemote::MoveTo(centre);
                             Sleep(50);
                             ProjectTreeRemote::Click();
                             Settle(frame);
                             ProjectTreeRemote::RightClick();
                             return true;
                         });
    }

    // The root's child whose label is the text; null when there is none.
    static HTREEITEM NodeLabelled(const ProjectTreeRemote& tree, const std::string& label)
    {
        for (const ProjectTreeRemote::Node& node : tree.Children(tree.Root()))
            if (node.second == label)
                return node.first;
        return nullptr;
    }

    void SweepBaseScreensFolder(const ProgramUnderTest& program, HWND frame, const SeriesSweep& series,
                                bool everyScreenOpen)
    {
        ProjectTreeRemote tree(program.ProcessId());
        ASSERT_TRUE(tree.IsReady());
        SweepNodeMenu(program, frame, tree, [&] { return tree.Folder(0); }, "the base screens' menu",
                      Without(series, everyScreenOpen ? kFolderMenuEveryScreenOpen : kFolderMenu));
    }

    // The project settings' node's menu, an editor's and the tag browser's.
    void SweepSettingsEditorAndTagNodes(const ProgramUnderTest& program, HWND frame, const SeriesSweep& series)
    {
        ProjectTreeRemote tree(program.ProcessId());
        ASSERT_TRUE(tree.IsReady());
        SweepNodeMenu(
            program, frame, tree,
            [&]
            {
                const std::vector<ProjectTreeRemote::Node> nodes = tree.Children(tree.Root());
                return nodes.size() > 2 ? nodes[2].first : nullptr; // after the two folders
            },
            "the project settings' menu", Without(series, kSettingsNodeMenu));
        SweepNodeMenu(program, frame, tree, [&] { return NodeLabelled(tree, "Pictures"); }, "the pictures' menu",
                      Without(series, kEditorNodeMenu));
        SweepNodeMenu(program, frame, tree, [&] { return NodeLabelled(tree, "Tag Browser"); }, "the tag browser's menu",
                      Without(series, kTagNodeMenu));
    }

    void SweepProjectNode(const ProgramUnderTest& program, HWND frame, const SeriesSweep& series)
    {
        ProjectTreeRemote tree(program.ProcessId());
        ASSERT_TRUE(tree.IsReady());
        SweepNodeMenu(program, frame, tree, [&] { return tree.Root(); }, "the project's menu", Without(series, kProjectMenu));
    }

    // Screen 2's menu, each entry pressed after a click on the node's label, the node selected already:
    // the rename that click leaves waiting must not take the menu's keys. An open screen 2 is closed by
    // its menu's Close first.
    void SweepScreenNode(const ProgramUnderTest& program, HWND frame, const SeriesSweep& series, bool screenOpen)
    {
        ProjectTreeRemote tree(program.ProcessId());
        ASSERT_TRUE(tree.IsReady());
        const auto screen2 = [&] { return tree.ScreenNode(0, 2); };
        if (screenOpen)
            SweepNodeMenu(program, frame, tree, screen2, "screen 2's menu", kCloseScreenNode);
        SweepNodeMenu(program, frame, tree, screen2, "screen 2's menu", Without(series, kScreenNodeMenu));
        SweepNodeMenu(program, frame, tree, screen2, "screen 2's menu", Without(series, kOpenScreenNode));
    }
};

TEST_F(TreeMenuSweepTest, SevaBaseScreensFolder)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kSevaTree, frame));
    SweepBaseScreensFolder(program, frame, kSevaTree, false);
    ExitWithoutSaving(program, frame);
}

TEST_F(TreeMenuSweepTest, SevaSettingsEditorAndTagNodes)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kSevaTree, frame));
    SweepSettingsEditorAndTagNodes(program, frame, kSevaTree);
    ExitWithoutSaving(program, frame);
}

TEST_F(TreeMenuSweepTest, SevaProjectNode)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kSevaTree, frame));
    SweepProjectNode(program, frame, kSevaTree);
    ExitWithoutSaving(program, frame);
}

TEST_F(TreeMenuSweepTest, SevaScreenNode)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kSevaTree, frame));
    SweepScreenNode(program, frame, kSevaTree, false);
    ExitWithoutSaving(program, frame);
}

// Another series, one project start for the folder and the other nodes, one for the project's and
// screen 2's nodes.
TEST_F(TreeMenuSweepTest, RaskBaseScreensFolderSettingsEditorAndTagNodes)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kRaskTree, frame));
    SweepBaseScreensFolder(program, frame, kRaskTree, true);
    SweepSettingsEditorAndTagNodes(program, frame, kRaskTree);
    ExitWithoutSaving(program, frame);
}

TEST_F(TreeMenuSweepTest, RaskProjectAndScreenNodes)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kRaskTree, frame));
    SweepProjectNode(program, frame, kRaskTree);
    SweepScreenNode(program, frame, kRaskTree, true);
    ExitWithoutSaving(program, frame);
}

TEST_F(TreeMenuSweepTest, LobiBaseScreensFolderSettingsEditorAndTagNodes)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kLobiTree, frame));
    SweepBaseScreensFolder(program, frame, kLobiTree, true);
    SweepSettingsEditorAndTagNodes(program, frame, kLobiTree);
    ExitWithoutSaving(program, frame);
}

TEST_F(TreeMenuSweepTest, LobiProjectAndScreenNodes)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSeries(program, kLobiTree, frame));
    SweepProjectNode(program, frame, kLobiTree);
    SweepScreenNode(program, frame, kLobiTree, true);
    ExitWithoutSaving(program, frame);
}
