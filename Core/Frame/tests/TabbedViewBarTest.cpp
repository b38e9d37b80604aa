// The tabbed view bar on the small classic frame, with two test views: views made in tabs, the tab
// strip switching them, removal, and which key messages go straight to the shown view.
#include "ClassicFrameFixture.h"

#include "CView.h"
#include "Frame/CTabbedViewBar.h"
#include "Frame/CTreeViewEx.h"
#include "Panes/CWindowTabCtrl.h"

namespace TabbedViewBarTests
{
// A view that counts the key messages it is sent.
class CountingView : public CView
{
    DECLARE_DYNCREATE(CountingView)
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_KEYFIRST && message <= WM_KEYLAST)
            ++s_keys;
        return CView::WindowProc(message, wParam, lParam);
    }
    static int s_keys;
};
IMPLEMENT_DYNCREATE(CountingView, CView)
int CountingView::s_keys = 0;

// A class whose objects cannot be made.
class UnmadeView : public CView
{
    DECLARE_DYNAMIC(UnmadeView)
public:
};
IMPLEMENT_DYNAMIC(UnmadeView, CView)

class TabbedViewBarTest : public ClassicFrameFixture
{
protected:
    static constexpr UINT kViewBar = 5003;

    void SetUp() override
    {
        ClassicFrameFixture::SetUp();
        ASSERT_TRUE(m_bar.Create(m_frame, kViewBar, "Views", 200, 300, CBRS_RIGHT));
        m_bar.EnableDocking(CBRS_ALIGN_ANY);
        m_frame->DockSizingBar(&m_bar);
        ASSERT_TRUE(m_bar.AddView("Tree", RUNTIME_CLASS(CTreeViewEx)));
        ASSERT_TRUE(m_bar.AddView("Counting", RUNTIME_CLASS(CountingView)));
        CountingView::s_keys = 0;
    }

    CTabbedViewBar m_bar;
};

TEST_F(TabbedViewBarTest, EachViewHasItsTabAndOnlyTheChosenOneShows)
{
    ASSERT_EQ(2, m_bar.GetTabCount());
    EXPECT_EQ(2, m_bar.GetTabCtrl()->GetItemCount());
    EXPECT_EQ(1, m_bar.GetCurrentIndex());
    EXPECT_TRUE(m_bar.GetView(1)->IsWindowVisible());
    EXPECT_FALSE(m_bar.GetView(0)->IsWindowVisible());
    EXPECT_STREQ("Tree", m_bar.GetLabel(0));

    m_bar.GetTabCtrl()->SelectTab(0); // as a click on the tab does
    EXPECT_EQ(0, m_bar.GetCurrentIndex());
    EXPECT_EQ(m_bar.GetView(0), m_bar.GetActiveView());
    EXPECT_TRUE(m_bar.GetView(0)->IsWindowVisible());
    EXPECT_FALSE(m_bar.GetView(1)->IsWindowVisible());

    m_bar.SetActiveViewByClass(RUNTIME_CLASS(CountingView));
    EXPECT_EQ(1, m_bar.GetCurrentIndex());
    EXPECT_EQ(1, m_bar.GetTabCtrl()->GetCurSel());
}

TEST_F(TabbedViewBarTest, AViewThatCannotBeMadeAddsNoTab)
{
    EXPECT_FALSE(m_bar.AddView("None", RUNTIME_CLASS(UnmadeView)));
    EXPECT_EQ(2, m_bar.GetTabCount());
    EXPECT_EQ(2, m_bar.GetTabCtrl()->GetItemCount());
}

TEST_F(TabbedViewBarTest, RemovingTheShownViewShowsTheFirst)
{
    HWND removed = m_bar.GetView(1)->GetSafeHwnd();
    ASSERT_TRUE(m_bar.RemoveView(1));
    EXPECT_FALSE(IsWindow(removed));
    EXPECT_EQ(1, m_bar.GetTabCount());
    EXPECT_EQ(0, m_bar.GetCurrentIndex());
    EXPECT_TRUE(m_bar.GetView(0)->IsWindowVisible());
    EXPECT_FALSE(m_bar.RemoveView(5));
}

// Only key messages reach the view straight: another message with wParam 13 is no Enter.
TEST_F(TabbedViewBarTest, OnlyKeyMessagesGoStraightToTheView)
{
    HWND view = m_bar.GetActiveView()->GetSafeHwnd();
    MSG paint = {view, WM_TIMER, 13, 0};
    EXPECT_FALSE(m_bar.PreTranslateMessage(&paint));
    MSG letter = {view, WM_KEYDOWN, 'A', 0};
    EXPECT_FALSE(m_bar.PreTranslateMessage(&letter)) << "a plain view takes only Enter";
    MSG enter = {view, WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(m_bar.PreTranslateMessage(&enter));
    EXPECT_EQ(1, CountingView::s_keys);

    m_bar.SetActiveView(0); // the tree takes every key
    HWND tree = m_bar.GetActiveView()->GetSafeHwnd();
    MSG treeLetter = {tree, WM_KEYDOWN, 'A', 0};
    EXPECT_TRUE(m_bar.PreTranslateMessage(&treeLetter));
    MSG treeTimer = {tree, WM_TIMER, 13, 0};
    EXPECT_FALSE(m_bar.PreTranslateMessage(&treeTimer));
}

// Each tab has a tool of the tab control's tool tip, numbered as the tabs are: its text is the
// label until another is set, and a removal renumbers the tools with their texts.
TEST_F(TabbedViewBarTest, EachTabHasAToolTipToolNumberedAsTheTabs)
{
    const HWND tip = m_bar.GetTabToolTip();
    ASSERT_NE(nullptr, tip);
    auto textOf = [&](int id)
    {
        char text[80] = "";
        TOOLINFOA tool = {};
        tool.cbSize = sizeof tool;
        tool.hwnd = GetDlgItem(m_bar.GetSafeHwnd(), 1000); // the tab control
        tool.uId = static_cast<UINT_PTR>(id);
        tool.lpszText = text;
        SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
        return std::string(text);
    };
    EXPECT_EQ("Tree", textOf(0));
    EXPECT_EQ("Counting", textOf(1));
    m_bar.SetToolTipText(1, "Counts keys");
    EXPECT_EQ("Counts keys", textOf(1));
    ASSERT_TRUE(m_bar.RemoveView(0));
    EXPECT_EQ("Counts keys", textOf(0)) << "the second tab's tool is now the first";
}
} // namespace TabbedViewBarTests
