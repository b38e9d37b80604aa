// The project tree of a new project as the user double-clicks it with the real mouse: on the project
// node the node opens or closes; below the last node the Rask build's tree does nothing, where the
// other series' tree acts on the node that has the caret. A screen copied and pasted in the tree takes
// a free number, and the project saves with it.
#include "SevaProjectTest.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ProjectTreeRemote.h"
#include "RemoteBlock.h"

namespace
{
constexpr int kProjectTreePaneId = 35145;

struct TreeRow
{
    const char* model;
    bool belowLastNodeActs;
};

const TreeRow kTreeRows[] = {
    {"Rask 40", false},
    {"Seva 54", true},
};

BOOL CALLBACK TakeTree(HWND window, LPARAM found)
{
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpiA(name, WC_TREEVIEWA) != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

HTREEITEM Root(HWND tree)
{
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
}

bool IsExpanded(HWND tree, HTREEITEM node)
{
    return (SendMessageA(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(node), TVIS_EXPANDED) &
            TVIS_EXPANDED) != 0;
}

// The rectangle of the node's label in the tree's client area, read through the tree's process.
RECT LabelRect(HWND tree, HTREEITEM node)
{
    RemoteBlock block(tree);
    // The message takes the node in the rectangle's first bytes: copied in, as a RECT holds no handle.
    RECT rect = {};
    std::memcpy(&rect, &node, sizeof node);
    block.Write(rect);
    SendMessageA(tree, TVM_GETITEMRECT, TRUE, block.Record());
    return block.Read<RECT>();
}
} // namespace

class ProjectTreeProgramTest : public SevaProjectTest
{
protected:
    // The node clicked, then right-clicked with the real mouse, and the keys typed into its menu.
    static void ChooseFromNodeMenu(ProgramUnderTest& program, const ProjectTreeRemote& tree, POINT centre,
                                   const std::vector<WORD>& keys)
    {
        SetForegroundWindow(tree.MainWindow());
        ProjectTreeRemote::MoveTo(centre);
        Sleep(50);
        ProjectTreeRemote::Click();
        Settle(tree.MainWindow());
        ProjectTreeRemote::RightClick();
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                                kDialogLimit))
            << "the node's menu";
        const HWND menu = ShownWindowsOfClass(program, kMenuClass).front();
        for (WORD key : keys)
            RealKey(menu, key);
        ProgramUnderTest::WaitUntil([&] { return ShownWindowsOfClass(program, kMenuClass).empty(); }, kDialogLimit);
        Settle(tree.MainWindow());
    }

    // Two presses and releases of the real mouse at a point of the window's client area, as quick as
    // a double click.
    static void RealDoubleClick(HWND window, POINT point)
    {
        SetForegroundWindow(GetAncestor(window, GA_ROOT));
        INPUT input[5] = {RealMouse(window, point, 0), RealMouse(window, point, MOUSEEVENTF_LEFTDOWN),
                          RealMouse(window, point, MOUSEEVENTF_LEFTUP), RealMouse(window, point, MOUSEEVENTF_LEFTDOWN),
                          RealMouse(window, point, MOUSEEVENTF_LEFTUP)};
        for (INPUT& one : input)
        {
            SendInput(1, &one, sizeof one);
            Sleep(20);
        }
        Settle(window);
    }
};

TEST_F(ProjectTreeProgramTest, ADoubleClickBelowTheLastNodeActsOnTheCaretNodeOnlyWhereTheSeriesSaysSo)
{
    for (const TreeRow& row : kTreeRows)
    {
        SCOPED_TRACE(row.model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), row.model, frame));
        HWND pane = ChildWithId(frame, kProjectTreePaneId);
        ASSERT_NE(nullptr, pane);
        HWND tree = nullptr;
        EnumChildWindows(pane, TakeTree, reinterpret_cast<LPARAM>(&tree));
        ASSERT_NE(nullptr, tree) << "the project tree";
        HTREEITEM root = Root(tree);
        ASSERT_NE(nullptr, root);
        const RECT label = LabelRect(tree, root);
        const POINT onRoot = {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
        RealClick(tree, onRoot);
        ASSERT_EQ(reinterpret_cast<LPARAM>(root), SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0))
            << "the project node has the caret";
        const bool expanded = IsExpanded(tree, root);

        RealDoubleClick(tree, onRoot);
        EXPECT_NE(expanded, IsExpanded(tree, root)) << "a double click on the project node opens or closes it";
        if (IsExpanded(tree, root))
            RealDoubleClick(tree, onRoot);
        ASSERT_FALSE(IsExpanded(tree, root)) << "the project node closed: no node but it is shown";
        RECT client;
        GetClientRect(tree, &client);
        RealDoubleClick(tree, {onRoot.x, client.bottom - 5});
        EXPECT_EQ(row.belowLastNodeActs, IsExpanded(tree, root)) << "a double click below the last node";
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, frame, IDNO);
    }
}

// Base screen 1 of a saved project clicked in the tree, Ctrl+C and Ctrl+V: the copy is listed as base
// screen 2, named after its source; Save writes the project with no box, and a new start lists the
// copy under its number and opens it.
TEST_F(ProjectTreeProgramTest, AScreenPastedInTheTreeTakesAFreeNumberAndTheProjectSaves)
{
    for (const SeriesProject& row : {SeriesProject{"Seva 54", ".SVA"}, SeriesProject{"Lobi 21", ".LBO"}})
    {
        SCOPED_TRACE(row.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + row.fileEnding);
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), row.model, frame, view));
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
            ProjectTreeRemote tree(program.ProcessId());
            ASSERT_TRUE(tree.IsReady());
            HTREEITEM source = tree.ScreenNode(0, 1);
            POINT centre = {};
            ASSERT_TRUE(source != nullptr && tree.LabelCentre(source, centre)) << "base screen 1's node";
            // the node's menu: Copy, then Paste, as a user chooses them
            ASSERT_NO_FATAL_FAILURE(ChooseFromNodeMenu(program, tree, centre, {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}));
            ASSERT_NO_FATAL_FAILURE(ChooseFromNodeMenu(program, tree, centre, {'P'}));
            HTREEITEM copy = nullptr;
            EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return (copy = tree.ScreenNode(0, 2)) != nullptr; },
                                                    kDialogLimit))
                << "the copy listed as base screen 2: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            std::string copyLabel;
            for (const ProjectTreeRemote::Node& node : tree.Children(tree.Folder(0)))
                if (node.first == copy)
                    copyLabel = node.second;
            EXPECT_EQ(0u, copyLabel.find("2 Copy Of 1")) << copyLabel;

            const ULONGLONG before = LastWritten(projectFile);
            Choose(frame, kSaveProject);
            std::string box;
            EXPECT_TRUE(ProgramUnderTest::WaitUntil(
                [&]
                {
                    if (HWND shown = program.FindDialog())
                    {
                        box = MessageBoxAnswerer::TextOfWindow(shown);
                        MessageBoxAnswerer::AnswerWindow(shown, IDOK);
                    }
                    return LastWritten(projectFile) != before;
                },
                kStartLimit))
                << "the project is saved";
            EXPECT_EQ("", box) << "no box refuses the save";
            ExitCleanly(program, frame);
        }
        ProgramUnderTest program;
        HWND frame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        {
            ProjectTreeRemote tree(program.ProcessId());
            ASSERT_TRUE(tree.IsReady());
            EXPECT_NE(nullptr, tree.ScreenNode(0, 2)) << "the copy after a new start";
        }
        ASSERT_TRUE(OpenScreensWithDriver("base:2"));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return ChildFrames(frame).size() == 1; }, kStartLimit))
            << "the copy opens";
        EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, frame);
    }
}

// The sample's base screen 2, closed, worked from its node's menu as a user does: Open, Close, Save
// (which says the closed screen has nothing to save), Save As... (its dialog, cancelled), each press
// followed by a look at the screen's file in the session's working folder; then a rename begun by a
// click on the selected label is left open and the program ended. The file keeps its bytes at every
// step, Exit ends the program with no box (nothing was changed, so nothing is asked), and a new start
// shows screen 2 with every part.
TEST_F(ProjectTreeProgramTest, AClosedScreenWorkedFromItsNodeKeepsItsFileAndTheProgramEnds)
{
    const std::vector<std::string> foldersBefore = WorkingFolders();
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    const std::vector<std::string> partsBefore = ObjectsRead(ReadSavedProject(projectFile), "base 2");
    ASSERT_FALSE(partsBefore.empty()) << "screen 2 of the sample holds parts";
    {
        ProgramUnderTest program;
        HWND frame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(OpenScreensWithDriver("base:1"));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return ChildFrames(frame).size() == 1; }, kStartLimit));
        std::string screenFile;
        for (const std::string& name : WorkingFolders())
            if (std::find(foldersBefore.begin(), foldersBefore.end(), name) == foldersBefore.end() &&
                Exists(Installation() + "Temp\\" + name + "\\B0002.SCS"))
                screenFile = Installation() + "Temp\\" + name + "\\B0002.SCS";
        ASSERT_FALSE(screenFile.empty()) << "screen 2's file in the session's working folder";
        const std::string bytes = TempFolder::Read(screenFile);
        ProjectTreeRemote tree(program.ProcessId());
        ASSERT_TRUE(tree.IsReady());
        HTREEITEM node = tree.ScreenNode(0, 2);
        POINT centre = {};
        ASSERT_TRUE(node != nullptr && tree.LabelCentre(node, centre)) << "base screen 2's node";

        struct Press
        {
            const char* entry;
            std::vector<WORD> keys;
            size_t screensOpen;
            const char* shows; // a text of the window the press shows; none: nothing shows
            int answer;        // the button that closes it
        };
        const Press presses[] = {
            {"Open", {'O'}, 2, nullptr, IDOK},
            {"Close", {'C', VK_RETURN}, 1, nullptr, IDOK},
            {"Save", {'S'}, 1, "is not open", IDOK},
            {"Save As...", {'A'}, 1, "Screen number", IDCANCEL},
        };
        for (const Press& press : presses)
        {
            SCOPED_TRACE(press.entry);
            ASSERT_NO_FATAL_FAILURE(ChooseFromNodeMenu(program, tree, centre, press.keys));
            const std::string shown = AnswerBox(program, press.answer, press.shows != nullptr ? kDialogLimit : kSettleLimit);
            if (press.shows != nullptr)
                EXPECT_NE(std::string::npos, shown.find(press.shows)) << shown;
            else
                EXPECT_EQ("", shown);
            EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return ChildFrames(frame).size() == press.screensOpen; },
                                                    kDialogLimit))
                << ChildFrames(frame).size() << " screens open";
            EXPECT_TRUE(Exists(screenFile) && TempFolder::Read(screenFile) == bytes) << "screen 2's file";
        }
        // a click on the selected label begins a rename once the double-click time has passed
        SetForegroundWindow(frame);
        ProjectTreeRemote::MoveTo(centre);
        ProjectTreeRemote::Click();
        HWND treeWindow = nullptr;
        EnumChildWindows(ChildWithId(frame, kProjectTreePaneId), TakeTree, reinterpret_cast<LPARAM>(&treeWindow));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return SendMessageA(treeWindow, TVM_GETEDITCONTROL, 0, 0) != 0; }, kDialogLimit))
            << "the label's edit field";
        ExitCleanly(program, frame);
    }
    EXPECT_EQ(partsBefore, ObjectsRead(ReadSavedProject(projectFile), "base 2")) << "screen 2 saved with its parts";
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    {
        ProjectTreeRemote tree(program.ProcessId());
        ASSERT_TRUE(tree.IsReady());
        EXPECT_NE(nullptr, tree.ScreenNode(0, 2)) << "screen 2 after a new start";
    }
    ASSERT_TRUE(OpenScreensWithDriver("base:2"));
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return ChildFrames(frame).size() == 1; }, kStartLimit))
        << "screen 2 opens";
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame);
}

// A closed screen renamed in place from its node takes the number and title typed: its label stays,
// its file moves to the new number, and after a save and a new start the screen opens under it with
// its parts (the typed label was dropped without a word and the edit began again).
TEST_F(ProjectTreeProgramTest, AClosedScreenRenamedInItsNodeTakesTheNumberTypedAndKeepsItsParts)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    const std::vector<std::string> partsBefore = ObjectsRead(ReadSavedProject(projectFile), "base 2");
    ASSERT_FALSE(partsBefore.empty()) << "screen 2 of the sample holds parts";
    {
        ProgramUnderTest program;
        HWND frame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ProjectTreeRemote tree(program.ProcessId());
        ASSERT_TRUE(tree.IsReady());
        HTREEITEM node = tree.ScreenNode(0, 2);
        POINT centre = {};
        ASSERT_TRUE(node != nullptr && tree.LabelCentre(node, centre)) << "base screen 2's node";
        HWND treeWindow = nullptr;
        EnumChildWindows(ChildWithId(frame, kProjectTreePaneId), TakeTree, reinterpret_cast<LPARAM>(&treeWindow));
        ASSERT_NE(nullptr, treeWindow);
        SetForegroundWindow(frame);
        ProjectTreeRemote::MoveTo(centre);
        ProjectTreeRemote::Click();
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return SendMessageA(treeWindow, TVM_GETNEXTITEM, TVGN_CARET, 0) == reinterpret_cast<LRESULT>(node); },
            kDialogLimit))
            << "screen 2's node selected";
        RealKey(treeWindow, VK_F2);
        HWND edit = nullptr;
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return (edit = reinterpret_cast<HWND>(SendMessageA(treeWindow, TVM_GETEDITCONTROL, 0, 0))) != nullptr; },
            kDialogLimit))
            << "the label's edit field";
        ASSERT_TRUE(SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("7 Renamed")));
        RealKey(edit, VK_RETURN);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return tree.ScreenNode(0, 7) != nullptr; }, kDialogLimit))
            << "screen 7's node; shown: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(nullptr, tree.ScreenNode(0, 2)) << "no screen 2 is left";
        EXPECT_EQ(0, SendMessageA(treeWindow, TVM_GETEDITCONTROL, 0, 0)) << "the edit ended";
        ExitCleanly(program, frame, IDYES);
    }
    EXPECT_EQ(partsBefore, ObjectsRead(ReadSavedProject(projectFile), "base 7")) << "screen 7 saved with the parts";
}
