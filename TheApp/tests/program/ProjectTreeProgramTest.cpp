// The project tree of a new project as the user double-clicks it with the real mouse: on the project
// node the node opens or closes; below the last node the Rask build's tree does nothing, where the
// other series' tree acts on the node that has the caret.
#include "SevaProjectTest.h"

#include <commctrl.h>
#include <cstring>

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
