// The compare tree: the fixed nodes, the screens of a comparison with their icons and colours, the
// system settings node's mark, and a second comparison that sets every state anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Panes/CCompareTreeView.h"
#include "Panes/PaneItemRecord.h"
#include "Records/Screens/ObjectFileComparison.h"
#include "WorkspaceHost.h"

#include "RaskSeries.h"
#include "SevaSeries.h"

namespace CompareTreeViewTests
{
// One screen of a comparison as a test writes it; Compare turns it into the entry the view reads.
struct Entry
{
    // Identifies the entry from one comparison to the next; FindEntryNode looks its node up by
    // this value.
    int32_t key;
    // 0 lands in the base folder, 1 in the popup folder and 18 on the system settings node; 42
    // serves as a kind the tree does not know.
    int32_t kind;
    int32_t number;
    const char* title;
    // The state image of the node. On the kind 18 entry it also decides the settings mark: 12
    // reports a difference, 7 does not.
    int32_t icon;
    COLORREF colour;
};

// Runs a real view inside a bare parent window, while two recording windows answer for the project
// manager and the string resources.
class CompareTreeViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
        // Kept so that TearDown can put it back, since the resource handle is shared by the whole
        // program and would otherwise leak into later tests.
        m_programResources = AfxGetResourceHandle();
        AfxSetResourceHandle(m_resources);
        m_projects.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROJECT_NAME)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = "Plant";
                return 1;
            });
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_UI_TEXT)
                    return 0;
                // Each text is its own number, so text 5303 reads "T5303" and an expected label
                // shows which text the view asked for.
                reinterpret_cast<CString*>(lParam)->Format("T%u", static_cast<unsigned>(wParam));
                return 1;
            });
        // Registered before the view is created, so that its questions are answered from the
        // start.
        m_host.Register(SLOT_PROJECT_MANAGER, m_projects);
        m_host.Register(SLOT_STRING_RESOURCES, m_strings);
        // Parent and view are visible because a hidden window has no area to repaint, and
        // UpdateWindow would then paint nothing.
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "compare tree", WS_POPUP | WS_VISIBLE, 0, 0, 300, 500, nullptr, nullptr));
        m_view = new CCompareTreeView; // deletes itself with its window
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 500), &m_parent,
                                   AFX_IDW_PANE_FIRST));
        // No frame window exists here to trigger the initial update, so the test calls it before
        // it takes the tree.
        m_view->OnInitialUpdate();
        m_tree = m_view->GetTreeCtrl();
    }
    void TearDown() override
    {
        // Takes the child view down with it, so the view is gone before its resource module is
        // freed.
        m_parent.DestroyWindow();
        AfxSetResourceHandle(m_programResources);
        if (m_resources != nullptr)
            ::FreeLibrary(m_resources);
    }

    void Compare(const std::vector<Entry>& entries)
    {
        ObjectFileComparison list;
        for (const Entry& each : entries)
        {
            auto* entry = new ObjectFileCompareEntry;
            entry->m_Sequence = each.key;
            entry->m_Kind = each.kind;
            entry->m_Number = each.number;
            entry->m_NumberText = each.title;
            entry->m_Icon = each.icon;
            entry->m_Colour = each.colour;
            // The list takes the entry over, so nothing is deleted here.
            list.m_Entries.Add(TakeOwnership(entry));
        }
        // SendMessage returns only after the view has handled the message, so the list may live on
        // the stack of this function.
        EXPECT_EQ(::SendMessageA(m_view->m_hWnd, WM_CORE_PANE_VIEW_REFRESH, reinterpret_cast<WPARAM>(&list), 0), 1);
    }
    // Reads the direct children only, in the order the tree shows them, so comparing with a vector
    // checks the sorting as well.
    std::vector<std::string> Labels(HTREEITEM parent) const
    {
        std::vector<std::string> labels;
        for (HTREEITEM child = m_tree->GetChildItem(parent); child != nullptr; child = m_tree->GetNextSiblingItem(child))
            labels.push_back(static_cast<LPCSTR>(m_tree->GetItemText(child)));
        return labels;
    }
    COLORREF ColourOf(HTREEITEM node) const
    {
        // Stays in place when the view sets no colour, so a node without one cannot pass for
        // black, which is 0.
        COLORREF colour = CLR_INVALID;
        m_view->GetLabelColour(node, colour);
        return colour;
    }

    WorkspaceHost m_host;
    RecordingWindow m_projects;
    RecordingWindow m_strings;
    HINSTANCE m_resources = nullptr;
    HINSTANCE m_programResources = nullptr;
    CWnd m_parent;
    CCompareTreeView* m_view = nullptr;
    CTreeCtrlEx* m_tree = nullptr;
};

TEST_F(CompareTreeViewTest, AComparisonShowsItsScreensInTheirStatesAndMarksDifferentSystemSettings)
{
    // Screen 5 is handed over before screen 2, so the order 2, 5 expected below cannot come from
    // the order of the entries.
    Compare({{3, 0, 5, "5", 5, RGB(255, 0, 0)},
             {4, 0, 2, "2", 6, RGB(0, 0, 255)},
             {7, 1, 1, "1", 9, RGB(0, 128, 0)},
             {8, 18, 0, "", 12, 0},
             {9, 42, 3, "unknown kind", 3, 0}});
    ASSERT_NE(m_view->GetRootNode(), nullptr);
    EXPECT_EQ(Labels(m_view->GetRootNode()), (std::vector<std::string>{"T5303", "T5304", " T41393"}))
        << "the kind 18 node is named for the system settings files it compares";
    EXPECT_EQ(Labels(m_view->GetBaseFolder()), (std::vector<std::string>{"2", "5"})) << "sorted by number";
    EXPECT_EQ(Labels(m_view->GetPopupFolder()), std::vector<std::string>{"1"});
    HTREEITEM five = m_view->FindEntryNode(3);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(m_view->StateIconOf(five), 5);
    EXPECT_EQ(ColourOf(five), RGB(255, 0, 0));
    EXPECT_EQ(ColourOf(m_view->FindEntryNode(7)), RGB(0, 128, 0));
    EXPECT_EQ(m_view->FindEntryNode(9), nullptr) << "an entry of an unknown kind is skipped";
    EXPECT_TRUE(m_view->DoSystemSettingsDiffer());
    EXPECT_EQ(m_view->GetCurrentNode(), m_view->GetRootNode());
    m_view->UpdateWindow(); // paints with the colours, over the tree's own painting

    // Keys 4, 7 and 9 are gone and the icon of key 8 falls from 12 to 7, so the mark of the first
    // comparison has to be cleared.
    Compare({{3, 0, 5, "5", 5, RGB(255, 0, 0)}, {8, 18, 0, "", 7, 0}});
    EXPECT_FALSE(m_view->DoSystemSettingsDiffer());
    EXPECT_EQ(m_view->FindEntryNode(4), nullptr) << "a screen no longer compared loses its node";
}

TEST_F(CompareTreeViewTest, ASecondComparisonSetsTheStateOfANodeWhoseKeyComesAgain)
{
    Compare({{3, 0, 5, "5", 5, RGB(255, 0, 0)}});
    HTREEITEM node = m_view->FindEntryNode(3);
    Compare({{3, 0, 8, "8", 6, RGB(0, 0, 255)}});
    // The same handle proves that the node was updated in place and not removed and inserted
    // again.
    EXPECT_EQ(m_view->FindEntryNode(3), node);
    EXPECT_EQ(std::string(m_tree->GetItemText(node)), "8");
    EXPECT_EQ(m_view->StateIconOf(node), 6);
    EXPECT_EQ(ColourOf(node), RGB(0, 0, 255));
    // The trees sort by the record's number, so it has to change along with the label.
    EXPECT_EQ(PaneItemRecord::Of(m_tree->GetItemData(node))->m_Number, 8);

    // An empty comparison removes the screen nodes, while the folder is still there to be asked
    // for its children.
    Compare({});
    EXPECT_EQ(m_tree->GetChildItem(m_view->GetBaseFolder()), nullptr);
    EXPECT_EQ(m_view->FindEntryNode(3), nullptr);
}

TEST_F(CompareTreeViewTest, PopupTitlesShowTheirFirstLine)
{
    Compare({{5, 1, 2, "Upper\r\nLower", 4, RGB(1, 2, 3)}});
    EXPECT_EQ(Labels(m_view->GetPopupFolder()), std::vector<std::string>{"Upper"});
    EXPECT_EQ(ColourOf(m_view->FindEntryNode(5)), RGB(1, 2, 3));
}
// The compare tree's state images come from the series' bitmap: 5042 in the Rask core, 5058 in the
// Seva one (the test program's resources hold both, of twelve and of three images); a second initial
// update adds none.
TEST(SeriesCompareTree, TheStateImagesAreTheSeriesBitmap)
{
    WorkspaceHost host;
    ASSERT_TRUE(host.IsReady());
    const struct
    {
        const SeriesTable& (*table)();
        int images;
    } cases[] = {{&RaskSeries, 12}, {&SevaSeries, 3}};
    HINSTANCE before = AfxGetResourceHandle();
    // The bitmaps come from the test program itself here, not from a loaded library as in the
    // fixture.
    AfxSetResourceHandle(::GetModuleHandleA(nullptr));
    for (const auto& c : cases)
    {
        // Selects the series until the end of this turn; the view is created inside it, so its
        // images are those of that series.
        CoreSeriesScope series(c.table());
        CWnd parent;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "compare tree", WS_POPUP, 0, 0, 300, 500, nullptr, nullptr));
        auto* view = new CCompareTreeView; // deletes itself with its window
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 500), &parent,
                                 AFX_IDW_PANE_FIRST));
        view->OnInitialUpdate();
        view->OnInitialUpdate();
        HIMAGELIST images = TreeView_GetImageList(view->GetTreeCtrl()->m_hWnd, TVSIL_STATE);
        // Counted after the second update: images added twice would give 24 instead of 12, or 6
        // instead of 3.
        EXPECT_EQ(ImageList_GetImageCount(images), c.images) << CoreSeries().name;
        // Destroys the view while its series is still selected, before the next turn picks
        // another.
        parent.DestroyWindow();
    }
    AfxSetResourceHandle(before);
}
} // namespace CompareTreeViewTests
