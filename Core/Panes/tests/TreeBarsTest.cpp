// The frame's tree panes: each bar makes its view from the view class's name, and the project tree in
// its bar opens a screen on a double click, the tree's notices reaching the view through the bar.
#include "ProjectTreeFixture.h"

#include "Frame/CCompareTreeBar.h"
#include "Frame/CProjectTreeBar.h"
#include "Panes/CCompareTreeView.h"

namespace
{
constexpr DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT;
} // namespace

class TreeBarsTest : public ProjectTreeFixture
{
};

TEST_F(TreeBarsTest, TheBarsMakeTheTreeViewsAndTheProjectTreeOpensAScreenThroughItsBar)
{
    m_view->DestroyWindow();
    CProjectTreeBar projectBar;
    CCompareTreeBar compareBar;
    ASSERT_TRUE(projectBar.Create("Project Tree", &m_parent, CRect(0, 0, kWidth, kHeight), TRUE, 35145, kPaneStyle));
    ASSERT_TRUE(compareBar.Create("Compare", &m_parent, CRect(0, 0, 10, 10), TRUE, 35151, WS_CHILD | CBRS_LEFT));
    EXPECT_NE(dynamic_cast<CCompareTreeView*>(compareBar.GetView()), nullptr);
    m_view = dynamic_cast<CProjectTreeView*>(projectBar.GetView());
    ASSERT_NE(m_view, nullptr);
    ASSERT_TRUE(projectBar.HasViewWindow());
    m_view->OnInitialUpdate();
    m_tree = m_view->GetTreeCtrl();
    projectBar.SetWindowPos(nullptr, 0, 0, kWidth, kHeight, SWP_NOZORDER);

    m_screens = {{31, 0, 1, "One"}, {32, 0, 2, "Two"}};
    Refresh();
    m_tree->Expand(m_view->GetBaseFolder(), TVE_EXPAND);
    DoubleClick(ScreenNode(32));
    EXPECT_EQ(m_projects.WParamsOf(WM_PM_OPEN_SCREEN_AND_NOTIFY), std::vector<WPARAM>{32});
    EXPECT_EQ(m_view->GetCurrentNode(), ScreenNode(32)) << "the click made the node current";
}
