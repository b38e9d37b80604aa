// The docking pane in a frame of its own: creation, the tab group's active member and windows,
// visibility and the frame's layout requests, auto-hide, and the caption's and tab strip's clicks
// as real non-client messages.
#include "CBCGPDockingControlBar.h"
#include "CFrameWnd.h"

#include <gtest/gtest.h>

namespace CBCGPDockingControlBarTests
{
// Counts the layout requests and carries none of them out. The panes therefore stay where Create
// or PlaceTabGroup put them, and a test can tell a request from its effect.
class CountingFrame : public CFrameWnd
{
public:
    BOOL CreateForTest()
    {
        CRect rect(0, 0, 600, 400);
        return CreateFrame(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, &rect, nullptr, nullptr, nullptr);
    }
    void RecalcLayout(BOOL) override { ++m_layouts; }
    int m_layouts = 0;
};

// WS_VISIBLE is left out, so a pane made with this style stays hidden until ShowControlBar.
// CBRS_LEFT makes the pane's width its docked extent.
constexpr DWORD kPaneStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOAT_MULTI;

class DockingControlBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new CountingFrame; // deletes itself with its window
        ASSERT_TRUE(m_frame->CreateForTest());
        m_frame->ShowWindow(SW_SHOWNA); // a pane window is visible only in a visible frame
        const char* captions[] = {"Tree", "Text", "Parts"};
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(m_bars[i].Create(captions[i], m_frame, CRect(0, 0, 200, 150), TRUE, 35145 + i,
                                         kPaneStyle));
    }
    // The bars are members of the fixture and outlive their windows, while the frame object goes
    // with its window. The frame is therefore destroyed last and its pointer is not used
    // afterwards.
    void TearDown() override
    {
        for (CBCGPDockingControlBar& bar : m_bars)
            bar.DestroyWindow();
        m_frame->DestroyWindow();
    }
    // Empties the message queue without waiting for more, which lets a layout that was put off
    // with a posted message take place inside the test.
    static void PumpMessages()
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }
    // A left press at a point of the pane's window, as the system sends it over the caption.
    static void PressAt(CBCGPDockingControlBar& bar, CPoint windowPoint)
    {
        // The caption and the tab strip lie outside the client area, so the point counts from the
        // window's top left corner and is sent in screen coordinates. The hit test runs first and
        // its answer goes along with the press, as Windows does it. When the answer is not
        // HTBORDER, the assertion leaves this helper before the press is sent.
        CRect window;
        bar.GetWindowRect(&window);
        LPARAM screen = MAKELPARAM(window.left + windowPoint.x, window.top + windowPoint.y);
        LRESULT hit = bar.SendMessage(WM_NCHITTEST, 0, screen);
        ASSERT_EQ(hit, HTBORDER);
        bar.SendMessage(WM_NCLBUTTONDOWN, hit, screen);
    }
    static CPoint CentreOf(const CRect& rect) { return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }

    CountingFrame* m_frame = nullptr;
    CBCGPDockingControlBar m_bars[3];
};

TEST_F(DockingControlBarTest, CreationKeepsTheBarsStylesApartFromTheWindows)
{
    CBCGPDockingControlBar& bar = m_bars[0];
    CString caption;
    bar.GetWindowText(caption);
    EXPECT_STREQ(caption, "Tree");
    EXPECT_EQ(bar.GetDlgCtrlID(), 35145);
    EXPECT_FALSE(bar.IsWindowVisible()); // no WS_VISIBLE: hidden until shown
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_EQ(bar.GetStyle() & (WS_DLGFRAME | 0xFFFF), 0u); // gripper and bar bits stay out
    EXPECT_EQ(bar.GetCurrentAlignment(), CBRS_ALIGN_LEFT);
    EXPECT_EQ(bar.GetDockedExtent(), 200); // a left pane's width
    EXPECT_EQ(bar.GetControlBarStyle(), UI_BAR_ALL);
    EXPECT_TRUE(bar.HasGripper());
    CRect client;
    bar.GetClientRect(&client);
    // A pane on its own has no tab strip, so only the caption is taken from the height of 150.
    EXPECT_EQ(client.Height(), 150 - CBCGPDockingControlBar::kCaptionHeight);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    EXPECT_TRUE(bar.CanDockTo(CBRS_ALIGN_BOTTOM));
    // An extent below the minimum is raised to the minimum and not refused.
    bar.SetDockedExtent(3);
    EXPECT_EQ(bar.GetDockedExtent(), CBCGPDockingControlBar::kMinimumExtent);
}

TEST_F(DockingControlBarTest, TabGroupShowsItsActiveMemberOnly)
{
    for (CBCGPDockingControlBar& bar : m_bars)
        bar.ShowControlBar(TRUE, FALSE, FALSE);
    m_bars[0].SetDockedExtent(240);
    // The call returns the attached bar on success and null for a bar attached to itself or to
    // nothing. The FALSE at the end leaves the active tab as it was, which is why the first bar is
    // still active after both calls.
    EXPECT_EQ(m_bars[1].AttachToTabWnd(&m_bars[0], 5, FALSE), &m_bars[1]);
    // Attaching to a bar that is already in a group joins that whole group: the third bar names
    // the second one, yet ends up behind the first, the leader.
    EXPECT_EQ(m_bars[2].AttachToTabWnd(&m_bars[1], 5, FALSE), &m_bars[2]);
    EXPECT_EQ(m_bars[0].AttachToTabWnd(&m_bars[0], 5, FALSE), nullptr);
    EXPECT_EQ(m_bars[0].AttachToTabWnd(nullptr, 5, FALSE), nullptr);

    const auto& group = m_bars[2].GetTabGroup();
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0], &m_bars[0]);
    EXPECT_EQ(group[2], &m_bars[2]);
    EXPECT_TRUE(m_bars[0].IsTabGroupLeader());
    EXPECT_EQ(m_bars[2].GetDockedExtent(), 240); // the leader's place
    EXPECT_EQ(m_bars[2].GetDockMethod(), 5);
    EXPECT_EQ(m_bars[1].GetActiveTab(), &m_bars[0]);
    EXPECT_TRUE(m_bars[0].IsWindowVisible());
    EXPECT_FALSE(m_bars[1].IsWindowVisible());
    // IsVisible tells whether the pane counts as shown, IsWindowVisible whether its window can be
    // seen. A member behind the active tab is the case where the two differ.
    EXPECT_TRUE(m_bars[1].IsVisible()); // shown, behind another tab

    // Placing the group through its leader sizes the hidden members too, so the third bar has its
    // client area before its tab is ever chosen. The tab strip now takes its part of the height as
    // well.
    m_bars[0].PlaceTabGroup(CRect(0, 0, 220, 300));
    CRect client;
    m_bars[2].GetClientRect(&client);
    EXPECT_EQ(client.Width(), 220);
    EXPECT_EQ(client.Height(), 300 - CBCGPDockingControlBar::kCaptionHeight - CBCGPDockingControlBar::kTabStripHeight);

    m_bars[2].DetachFromTabGroup();
    EXPECT_EQ(m_bars[0].GetTabGroup().size(), 2u);
    EXPECT_FALSE(m_bars[2].IsTabbed());
    EXPECT_TRUE(m_bars[2].IsWindowVisible()); // alone again, its own active tab
}

// A layout runs on every document window opened: a group that lies in its place already is neither
// moved nor drawn again, while a new place, or an active member a layout hid, still is.
TEST_F(DockingControlBarTest, PlacingAGroupWhereItLiesMovesAndRedrawsNothing)
{
    m_bars[0].ShowControlBar(TRUE, FALSE, FALSE);
    m_bars[1].ShowControlBar(TRUE, FALSE, FALSE);
    m_bars[1].AttachToTabWnd(&m_bars[0], 5, FALSE);
    const CRect place(0, 0, 220, 300);
    EXPECT_TRUE(m_bars[0].PlaceTabGroup(place));
    // Paints what the first placement left to draw. Without this the update region would not be
    // empty, and the checks after the second placement could not tell old drawing from new.
    m_bars[0].UpdateWindow();
    ASSERT_FALSE(::GetUpdateRect(m_bars[0].m_hWnd, nullptr, FALSE));

    EXPECT_FALSE(m_bars[0].PlaceTabGroup(place));
    EXPECT_FALSE(::GetUpdateRect(m_bars[0].m_hWnd, nullptr, FALSE));

    const CRect wider(0, 0, 260, 300);
    EXPECT_TRUE(m_bars[0].PlaceTabGroup(wider));
    CRect window;
    m_bars[1].GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 260); // every member, the hidden one too
    EXPECT_TRUE(::GetUpdateRect(m_bars[0].m_hWnd, nullptr, FALSE));

    // The window is hidden behind the bar's back here, straight through Windows, so the bar still
    // counts as shown. The next call gets an unchanged rectangle and must still return TRUE,
    // because it has to show the active member again.
    m_bars[0].UpdateWindow();
    ::ShowWindow(m_bars[0].m_hWnd, SW_HIDE);
    EXPECT_TRUE(m_bars[0].PlaceTabGroup(wider));
    EXPECT_TRUE(m_bars[0].IsWindowVisible());
    EXPECT_FALSE(m_bars[1].IsWindowVisible());
}

TEST_F(DockingControlBarTest, HidingTheActiveTabShowsTheNextAndAsksForALayout)
{
    m_bars[0].ShowControlBar(TRUE, FALSE, FALSE);
    m_bars[1].ShowControlBar(TRUE, FALSE, FALSE);
    // The TRUE at the end makes the attached bar the active tab, unlike the FALSE used in the
    // tests above.
    m_bars[1].AttachToTabWnd(&m_bars[0], 5, TRUE);
    EXPECT_EQ(m_bars[0].GetActiveTab(), &m_bars[1]);

    int layouts = m_frame->m_layouts;
    m_bars[1].ShowControlBar(FALSE, FALSE, FALSE);
    EXPECT_GT(m_frame->m_layouts, layouts);
    EXPECT_EQ(m_bars[0].GetActiveTab(), &m_bars[0]);
    EXPECT_TRUE(m_bars[0].IsWindowVisible());
    EXPECT_FALSE(m_bars[1].IsWindowVisible());

    layouts = m_frame->m_layouts;
    // The second argument puts the layout off and the third makes the bar the active tab again.
    // The counter has to stand still until the queue is pumped.
    m_bars[1].ShowControlBar(TRUE, TRUE, TRUE); // delayed: the layout comes from the queue
    EXPECT_EQ(m_frame->m_layouts, layouts);
    PumpMessages();
    EXPECT_GT(m_frame->m_layouts, layouts);
    EXPECT_EQ(m_bars[0].GetActiveTab(), &m_bars[1]);

    // With the last shown member hidden no tab can be active, so the group answers null and takes
    // no place in a layout.
    m_bars[0].ShowControlBar(FALSE, FALSE, FALSE);
    m_bars[1].ShowControlBar(FALSE, FALSE, FALSE);
    EXPECT_EQ(m_bars[0].GetActiveTab(), nullptr);
    EXPECT_FALSE(m_bars[0].IsGroupVisible());
}

TEST_F(DockingControlBarTest, AutoHideModeTakesThePaneOutOfItsPlace)
{
    // Its control bar style holds only the permission to close, so auto-hide is refused and the
    // mode stays off. The other bars are created with the default, which allows it.
    CBCGPDockingControlBar fixed;
    ASSERT_TRUE(fixed.Create("Fixed", m_frame, CRect(0, 0, 100, 100), FALSE, 35150, kPaneStyle | WS_VISIBLE,
                             UI_TABS_REGULAR, UI_BAR_CAN_CLOSE));
    EXPECT_TRUE(fixed.IsVisible());
    EXPECT_FALSE(fixed.SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT));
    EXPECT_FALSE(fixed.IsAutoHideMode());

    CBCGPDockingControlBar& bar = m_bars[0];
    bar.ShowControlBar(TRUE, FALSE, FALSE);
    EXPECT_TRUE(bar.SetAutoHideMode(TRUE, CBRS_ALIGN_RIGHT));
    EXPECT_TRUE(bar.IsAutoHideMode());
    EXPECT_EQ(bar.GetCurrentAlignment(), CBRS_ALIGN_RIGHT);
    // Auto-hide keeps the wish to be shown apart from the place in the layout: IsShown stays true
    // while IsVisible turns false. Leaving the mode can therefore bring the window back without
    // another ShowControlBar.
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_TRUE(bar.IsShown());
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_TRUE(bar.SetAutoHideMode(FALSE, CBRS_ALIGN_RIGHT));
    EXPECT_TRUE(bar.IsWindowVisible());
    // This bar is a local of the test and not one of those TearDown goes through, so its window is
    // destroyed here.
    fixed.DestroyWindow();
}

TEST_F(DockingControlBarTest, CaptionAndTabStripClicks)
{
    for (CBCGPDockingControlBar& bar : m_bars)
        bar.ShowControlBar(TRUE, FALSE, FALSE);
    m_bars[1].AttachToTabWnd(&m_bars[0], 5, FALSE);
    m_bars[2].AttachToTabWnd(&m_bars[1], 5, FALSE);
    // The tab and button rectangles come from the group's place, so it has to be set before any of
    // them is asked for.
    m_bars[0].PlaceTabGroup(CRect(0, 0, 300, 300));

    // The press goes to the window that can be seen at the time: the first bar now, the third one
    // after this click has made it active.
    PressAt(m_bars[0], CentreOf(m_bars[0].GetTabRect(2)));
    EXPECT_EQ(m_bars[0].GetActiveTab(), &m_bars[2]);
    EXPECT_TRUE(m_bars[2].IsWindowVisible());

    PressAt(m_bars[2], CentreOf(m_bars[2].GetCloseButtonRect()));
    EXPECT_FALSE(m_bars[2].IsVisible());
    EXPECT_EQ(m_bars[0].GetActiveTab(), &m_bars[0]);
    EXPECT_TRUE(m_bars[2].GetTabRect(2).IsRectEmpty()); // a hidden member has no tab

    PressAt(m_bars[0], CentreOf(m_bars[0].GetPinButtonRect()));
    EXPECT_TRUE(m_bars[0].IsAutoHideMode());
    // The third bar was closed and the first has just left for auto-hide, so the second is the one
    // member left that can be active.
    EXPECT_EQ(m_bars[0].GetActiveTab(), &m_bars[1]);
}
// A tab is as wide as its title and the margins; in a strip too narrow for every title the active
// tab stays whole and the others share the rest.
TEST_F(DockingControlBarTest, TabsAreAsWideAsTheirTitlesAndTheActiveOneStaysWhole)
{
    m_bars[0].SetWindowText("Project Tree");
    m_bars[1].SetWindowText("Screen List");
    m_bars[2].SetWindowText("Object Texts");
    for (CBCGPDockingControlBar& bar : m_bars)
        bar.ShowControlBar(TRUE, FALSE, FALSE);
    m_bars[1].AttachToTabWnd(&m_bars[0], 5, FALSE);
    m_bars[2].AttachToTabWnd(&m_bars[1], 5, FALSE);
    // The expected widths are measured with the GUI stock font on the screen's device context.
    // They match only as long as the tab strip measures its titles with that same font.
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ oldFont = ::SelectObject(screen, ::GetStockObject(DEFAULT_GUI_FONT));
    const char* titles[] = {"Project Tree", "Screen List", "Object Texts"};
    int wanted[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        SIZE extent = {0, 0};
        ::GetTextExtentPoint32A(screen, titles[i], lstrlenA(titles[i]), &extent);
        wanted[i] = extent.cx + 8;
    }
    ::SelectObject(screen, oldFont);
    ::ReleaseDC(nullptr, screen);

    m_bars[0].PlaceTabGroup(CRect(0, 0, 400, 300));
    // The tabs lie edge to edge from 0: each one begins where the one before it ends.
    int left = 0;
    for (int i = 0; i < 3; ++i)
    {
        const CRect tab = m_bars[0].GetTabRect(i);
        EXPECT_EQ(tab.left, left) << titles[i];
        EXPECT_EQ(tab.Width(), wanted[i]) << titles[i];
        left = tab.right;
    }

    // Leaves 40 pixels beside the active title for the two other tabs, 20 for each. With a title
    // tab of 75 the strip is 115 wide and the tabs end at 20, 40 and 115.
    const int narrow = wanted[2] + 40;
    m_bars[0].PlaceTabGroup(CRect(0, 0, narrow, 300));
    m_bars[0].SetActiveTab(&m_bars[2]);
    EXPECT_EQ(m_bars[0].GetTabRect(2).Width(), wanted[2]) << "the active tab's title whole";
    EXPECT_EQ(m_bars[0].GetTabRect(0).Width(), 20);
    EXPECT_EQ(m_bars[0].GetTabRect(1).Width(), 20);
    EXPECT_LE(m_bars[0].GetTabRect(2).right, narrow) << "inside the strip";
}
} // namespace CBCGPDockingControlBarTests
