// The tool bar: its buttons from a tool bar resource, a button turned into a gap for a control, the
// frame docking it above its pane, and the idle update reaching its buttons and controls.
#include <gtest/gtest.h>

#include "CButton.h"
#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "CToolBar.h"
#include "CView.h"
#include "fixtures/DialogFixture.h"

namespace CToolBarTests
{
// A frame whose update handlers disable the second button and check the control over the gap.
class CBarFrame : public CFrameWnd
{
public:
    CToolBar m_bar;
    CButton m_box;
    // Counts the clicks that arrive as commands, so a test can tell one delivery from none or two.
    int m_commands = 0;

protected:
    afx_msg void OnUpdateSecond(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    afx_msg void OnUpdateBox(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    afx_msg void OnBox() { ++m_commands; }
    DECLARE_MESSAGE_MAP()
};

// ID_FIXTURE_FIRST has no entry here on purpose of the idle test: a button whose command nobody
// handles is expected to be disabled.
BEGIN_MESSAGE_MAP(CBarFrame, CFrameWnd)
ON_UPDATE_COMMAND_UI(ID_FIXTURE_SECOND, OnUpdateSecond)
ON_UPDATE_COMMAND_UI(ID_FIXTURE_THIRD, OnUpdateBox)
ON_COMMAND(ID_FIXTURE_THIRD, OnBox)
END_MESSAGE_MAP()

class CToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Not deleted anywhere here: a frame window deletes its object when its window is
        // destroyed, so TearDown only destroys the window.
        m_frame = new CBarFrame;
        ASSERT_TRUE(m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        m_frame->MoveWindow(0, 0, 500, 300);
        // The frame's layout recognises its pane by this id. The size of 10 by 10 is only a start,
        // which docking is expected to replace.
        ASSERT_TRUE(m_pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_frame,
                                  AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(m_frame->m_bar.CreateEx(m_frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS,
                                            CRect(0, 0, 0, 0), 153));
    }
    void TearDown() override { m_frame->DestroyWindow(); }

    CBarFrame* m_frame = nullptr;
    // Belongs to the fixture, not to the frame: its window goes with the parent's, while the
    // object lives on until the fixture ends.
    CWnd m_pane;
};

TEST_F(CToolBarTest, ButtonsComeFromTheResourceAndAButtonBecomesAGapOfAGivenWidth)
{
    CToolBar& bar = m_frame->m_bar;
    ASSERT_TRUE(bar.LoadToolBar(IDR_FIXTURE_TOOLBAR));
    EXPECT_FALSE(CToolBar().LoadToolBar(IDR_FIXTURE_TOOLBAR)) << "no bar window";
    EXPECT_FALSE(bar.LoadToolBar(IDD_FIXTURE_MISSING)) << "no such resource";
    // Comes after the failed load, so it also shows that a missing resource leaves the loaded
    // buttons in place.
    ASSERT_EQ(bar.GetCount(), 4);
    // Separators count as items: the one at index 1 puts the second command at 2.
    EXPECT_EQ(bar.CommandToIndex(ID_FIXTURE_SECOND), 2);
    EXPECT_EQ(bar.CommandToIndex(9999), -1);
    EXPECT_EQ(bar.GetButtonStyle(1) & TBSTYLE_SEP, TBSTYLE_SEP);
    EXPECT_EQ(bar.GetBarStyle() & CBRS_ALIGN_TOP, CBRS_ALIGN_TOP);

    // For a separator the last argument is its width in pixels, not an image index, so the item
    // becomes a gap of 80.
    bar.SetButtonInfo(3, ID_FIXTURE_THIRD, TBSTYLE_SEP | TBSTYLE_CHECK, 80);
    CRect gap;
    bar.GetItemRect(3, &gap);
    EXPECT_EQ(gap.Width(), 80);
    EXPECT_EQ(bar.GetItemID(3), static_cast<UINT>(ID_FIXTURE_THIRD));
    CRect before;
    bar.GetItemRect(2, &before);
    EXPECT_LE(before.right, gap.left) << "the gap follows the buttons before it";
}

TEST_F(CToolBarTest, ADockedBarStandsAboveThePaneAndOnlyWhereBothAllowIt)
{
    CToolBar& bar = m_frame->m_bar;
    ASSERT_TRUE(bar.LoadToolBar(IDR_FIXTURE_TOOLBAR));
    // Docking needs a side that both masks allow. The bar was created for the top, which a frame
    // open only at the bottom refuses, although the bar itself accepts any side.
    m_frame->EnableDocking(CBRS_ALIGN_BOTTOM);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    m_frame->DockControlBar(&bar);
    EXPECT_FALSE(m_frame->IsDocked(&bar)) << "the frame takes no bar at its top";

    m_frame->EnableDocking(CBRS_ALIGN_ANY);
    m_frame->DockControlBar(&bar);
    ASSERT_TRUE(m_frame->IsDocked(&bar));
    CRect client, barRect, paneRect;
    m_frame->GetClientRect(&client);
    // Window rectangles are in screen coordinates; both are mapped to the frame's client area
    // below, each as two points, so they can be compared with the client rectangle.
    bar.GetWindowRect(&barRect);
    m_pane.GetWindowRect(&paneRect);
    ::MapWindowPoints(nullptr, m_frame->GetSafeHwnd(), reinterpret_cast<POINT*>(&barRect), 2);
    ::MapWindowPoints(nullptr, m_frame->GetSafeHwnd(), reinterpret_cast<POINT*>(&paneRect), 2);
    EXPECT_EQ(barRect.top, 0);
    EXPECT_EQ(barRect.Width(), client.Width());
    EXPECT_GT(m_frame->DockedBarsHeight(), 0);
    // The pane gives up exactly the height of the docked bars at its top and still reaches the
    // bottom of the client area.
    EXPECT_EQ(paneRect.top, m_frame->DockedBarsHeight());
    EXPECT_EQ(paneRect.bottom, client.bottom);
}

TEST_F(CToolBarTest, TheIdleTimeUpdatesTheButtonsAndTheControlsOverTheGaps)
{
    CToolBar& bar = m_frame->m_bar;
    ASSERT_TRUE(bar.LoadToolBar(IDR_FIXTURE_TOOLBAR));
    bar.SetButtonInfo(3, ID_FIXTURE_THIRD, TBSTYLE_SEP, 80);
    CRect gap;
    bar.GetItemRect(3, &gap);
    // The box is a child of the bar and carries the gap's command id. That id leads the idle
    // update to the handlers for ID_FIXTURE_THIRD, and the gap's rectangle places the box.
    ASSERT_TRUE(m_frame->m_box.Create("Box", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, gap, &bar, ID_FIXTURE_THIRD));

    // What the idle time does for the main window's bars.
    CToolBar::UpdateBarsOf(m_frame->GetSafeHwnd(), TRUE);
    // The message takes a command id, not a button index.
    EXPECT_FALSE(bar.SendMessage(TB_ISBUTTONENABLED, ID_FIXTURE_SECOND, 0)) << "its handler disables it";
    EXPECT_FALSE(bar.SendMessage(TB_ISBUTTONENABLED, ID_FIXTURE_FIRST, 0)) << "no handler: disabled";
    // The box was created unchecked, so the mark can only come from OnUpdateBox.
    EXPECT_EQ(m_frame->m_box.GetCheck(), BST_CHECKED);

    // The control's click reaches the frame through the bar.
    m_frame->m_box.SendMessage(BM_CLICK, 0, 0);
    EXPECT_EQ(m_frame->m_commands, 1);
}
// The frame's standard tool-tip text: the command string's part after its line feed, the whole string
// without one, nothing for a command without a string; a control handle is asked for its id; both
// character sets.
TEST_F(CToolBarTest, TheStandardToolTipTextIsTheCommandStringsTip)
{
    struct Case
    {
        UINT_PTR id;
        // Empty means that the command has no string; the handler must still report the request as
        // handled.
        const char* tip;
    };
    const Case cases[] = {{ID_FIXTURE_TIP_WITH_PROMPT, "Open screens"}, {ID_FIXTURE_TIP_ALONE, "Close"}, {3499, ""}};
    for (const Case& c : cases)
    {
        NMTTDISPINFOA ansi = {};
        ansi.hdr.code = TTN_NEEDTEXTA;
        ansi.hdr.idFrom = c.id;
        // Filled beforehand, so that an empty tip must really be written and not just left alone.
        lstrcpyA(ansi.szText, "stale");
        // Starts at 1 so that the handler's 0 can be seen.
        LRESULT result = 1;
        // Only the header is passed. It is the first member of the larger structure, and its code
        // tells the handler whether narrow or wide text is wanted.
        EXPECT_TRUE(m_frame->OnToolTipText(0, &ansi.hdr, &result));
        EXPECT_STREQ(ansi.szText, c.tip);
        EXPECT_EQ(result, 0);
        NMTTDISPINFOW wide = {};
        wide.hdr.code = TTN_NEEDTEXTW;
        wide.hdr.idFrom = c.id;
        EXPECT_TRUE(m_frame->OnToolTipText(0, &wide.hdr, &result));
        // The expected tips are narrow, so the wide answer is converted back before comparing.
        char back[80] = {};
        ::WideCharToMultiByte(CP_ACP, 0, wide.szText, -1, back, sizeof back, nullptr, nullptr);
        EXPECT_STREQ(back, c.tip);
    }
    // For a child window the menu argument carries the control's id, which is what the handler has
    // to find from the handle.
    HWND control = ::CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 10, 10, m_frame->m_hWnd,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(ID_FIXTURE_TIP_ALONE)), nullptr, nullptr);
    NMTTDISPINFOA byHandle = {};
    byHandle.hdr.code = TTN_NEEDTEXTA;
    byHandle.hdr.idFrom = reinterpret_cast<UINT_PTR>(control);
    // Says that idFrom holds a window handle; without the flag the handle's value would be taken
    // for a command id.
    byHandle.uFlags = TTF_IDISHWND;
    // The result pointer may be null here.
    EXPECT_TRUE(m_frame->OnToolTipText(0, &byHandle.hdr, nullptr));
    EXPECT_STREQ(byHandle.szText, "Close");
    ::DestroyWindow(control);
    NMHDR other = {};
    // Any other notification answers FALSE, which leaves it for further handling.
    other.code = NM_CLICK;
    EXPECT_FALSE(m_frame->OnToolTipText(0, &other, nullptr));
}
} // namespace CToolBarTests
