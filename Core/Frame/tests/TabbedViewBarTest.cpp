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

// The class forms find the first view of the class; removing the list entry only leaves the view and
// its tab in the strip.
TEST_F(TabbedViewBarTest, ViewsAreFoundAndRemovedByClassAndAnEntryLeavesTheListAlone)
{
    EXPECT_STREQ("Counting", m_bar.GetLabelByClass(RUNTIME_CLASS(CountingView)));
    EXPECT_STREQ("", m_bar.GetLabelByClass(RUNTIME_CLASS(UnmadeView)));
    m_bar.SetToolTipTextByClass(RUNTIME_CLASS(CTreeViewEx), "The tree");
    char text[80] = "";
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = m_bar.GetTabCtrl()->GetSafeHwnd();
    tool.uId = 0;
    tool.lpszText = text;
    SendMessageA(m_bar.GetTabToolTip(), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ("The tree", text);

    HWND counting = m_bar.GetView(1)->GetSafeHwnd();
    EXPECT_FALSE(m_bar.RemoveViewByClass(RUNTIME_CLASS(UnmadeView)));
    ASSERT_TRUE(m_bar.RemoveViewByClass(RUNTIME_CLASS(CountingView)));
    EXPECT_FALSE(IsWindow(counting));
    EXPECT_EQ(1, m_bar.GetTabCount());

    HWND tree = m_bar.GetView(0)->GetSafeHwnd();
    ASSERT_TRUE(m_bar.RemoveTabEntry(0));
    EXPECT_EQ(0, m_bar.GetTabCount());
    EXPECT_TRUE(IsWindow(tree)) << "the view stays";
    EXPECT_EQ(1, m_bar.GetTabCtrl()->GetItemCount()) << "and so does its tab";
    EXPECT_FALSE(m_bar.RemoveTabEntry(0));
}

TEST_F(TabbedViewBarTest, TheStripTakesTheImagesAndTheStyleChanges)
{
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24, 2, 0);
    EXPECT_EQ(nullptr, m_bar.SetImageList(images));
    EXPECT_EQ(images, reinterpret_cast<HIMAGELIST>(m_bar.GetTabCtrl()->SendMessage(TCM_GETIMAGELIST, 0, 0)));
    EXPECT_EQ(images, m_bar.SetImageList(nullptr));
    ImageList_Destroy(images);

    ASSERT_NE(0u, m_bar.GetTabCtrl()->GetStyle() & TCS_BOTTOM);
    EXPECT_TRUE(m_bar.ModifyTabStyle(TCS_BOTTOM, TCS_FLATBUTTONS));
    EXPECT_EQ(0u, m_bar.GetTabCtrl()->GetStyle() & TCS_BOTTOM);
    EXPECT_NE(0u, m_bar.GetTabCtrl()->GetStyle() & TCS_FLATBUTTONS);
}

// Docked at the right, a click on the bar reaches the strip one tab height higher: the click at a
// tab's place plus that height selects the tab.
TEST_F(TabbedViewBarTest, AClickOnTheBarReachesTheStripMovedByTheTabHeight)
{
    ASSERT_TRUE(m_bar.IsVertDocked());
    CWindowTabCtrl& strip = *m_bar.GetTabCtrl();
    strip.MoveWindow(0, 0, 180, 60);
    const CRect tab = strip.GetRect(*strip.GetItem(0));
    const CPoint onStrip(tab.left + 3, tab.top + 5);
    const LPARAM onBar = MAKELPARAM(onStrip.x, onStrip.y + strip.GetTabHeight());
    ASSERT_EQ(1, m_bar.GetCurrentIndex());
    // The bar's own handling first starts a drag, which the Escape waiting in the queue ends.
    m_bar.PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, onBar);
    m_bar.SendMessage(WM_LBUTTONUP, 0, onBar);
    EXPECT_EQ(0, strip.GetCurSel());
    EXPECT_EQ(0, m_bar.GetCurrentIndex()) << "the strip's selection shows its view";
}

// A change of the bar's window that keeps its size still puts the views inside it again: the inside
// rectangle less 3 pixels on every side and the tab row at the bottom.
TEST_F(TabbedViewBarTest, TheViewsFollowEveryChangeOfTheBarsWindow)
{
    CWnd* view = m_bar.GetView(1);
    view->MoveWindow(0, 0, 5, 5);
    m_bar.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    CRect expected;
    m_bar.GetInsideRect(expected);
    expected.InflateRect(-3, -3);
    expected.bottom -= 22;
    CRect now;
    view->GetWindowRect(&now);
    ::MapWindowPoints(nullptr, m_bar.GetSafeHwnd(), reinterpret_cast<POINT*>(&now), 2);
    EXPECT_EQ(expected, now);
}
} // namespace TabbedViewBarTests
