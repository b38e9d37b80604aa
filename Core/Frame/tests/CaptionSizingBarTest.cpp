// The caption sizing bar: its sizes from its content window, its non-client layout by dock bar,
// its caption's boxes, the corner resizing of its floating frame, the limits of a sizing drag, and
// the close box hiding it.
#include "ClassicFrameFixture.h"

#include "Frame/CCaptionSizingBar.h"
#include "Frame/CDockBarEx.h"

namespace CaptionSizingBarTests
{
class ContentWindow : public CWnd
{
    DECLARE_DYNCREATE(ContentWindow)
};
IMPLEMENT_DYNCREATE(ContentWindow, CWnd)

using Bar = CCaptionSizingBar;

class CaptionSizingBarTest : public ClassicFrameFixture
{
protected:
    void SetUp() override
    {
        ClassicFrameFixture::SetUp();
        ASSERT_TRUE(m_frame->EnableDockingEx(CBRS_ALIGN_ANY));
        ASSERT_TRUE(m_bar.Create(m_frame, RUNTIME_CLASS(ContentWindow), "Tools", 100, CRect(0, 0, 150, 120),
                                 WS_CHILD | WS_VISIBLE | CBRS_TOP, 7300));
    }
    Bar m_bar;
};

TEST_F(CaptionSizingBarTest, TheSizesComeFromTheContentWindowWithTheEdgeAndBorderAdded)
{
    ASSERT_NE(nullptr, m_bar.GetContentWindow());
    EXPECT_EQ(CSize(150, 120), m_bar.GetFloatSize());
    EXPECT_EQ(CSize(150, 120 + Bar::kEdgeWidth + Bar::kBorderSize), m_bar.GetHorzSize());
    EXPECT_EQ(CSize(150 + Bar::kEdgeWidth + Bar::kBorderSize, 120), m_bar.GetVertSize());
    Bar empty;
    EXPECT_TRUE(empty.Create(m_frame, nullptr, "Empty", 101, CRect(0, 0, 10, 10), WS_CHILD, 7301))
        << "no content is fine";
    EXPECT_EQ(nullptr, empty.GetContentWindow());
}

TEST_F(CaptionSizingBarTest, TheNonClientLayoutFollowsTheDockBar)
{
    const CSize window(300, 100);
    const struct
    {
        UINT id;
        CRect insets;
        CRect edge;
    } cases[] = {
        {AFX_IDW_DOCKBAR_TOP, CRect(20, 3, 3, 6), CRect(0, 94, 300, 100)},
        {AFX_IDW_DOCKBAR_LEFT, CRect(3, 20, 6, 3), CRect(294, 0, 300, 100)},
        {AFX_IDW_DOCKBAR_RIGHT, CRect(6, 20, 3, 3), CRect(0, 0, 6, 100)},
        {AFX_IDW_DOCKBAR_BOTTOM, CRect(20, 6, 3, 3), CRect(0, 0, 300, 6)},
        {0, CRect(0, 0, 0, 0), CRect()},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.insets, Bar::InsetsFor(c.id)) << c.id;
        EXPECT_EQ(c.edge, Bar::EdgeFor(c.id, window)) << c.id;
    }
    CRect caption, closeBox, hideBox;
    Bar::CaptionParts(AFX_IDW_DOCKBAR_TOP, window, caption, closeBox, hideBox);
    EXPECT_EQ(CRect(0, 40, 20, 100), caption);
    EXPECT_EQ(CRect(7, 10, 19, 22), closeBox);
    EXPECT_EQ(CRect(7, 23, 19, 35), hideBox);
    Bar::CaptionParts(AFX_IDW_DOCKBAR_LEFT, window, caption, closeBox, hideBox);
    EXPECT_EQ(CRect(0, 0, 260, 20), caption);
    EXPECT_EQ(CRect(279, 7, 290, 18), closeBox);
    EXPECT_EQ(CRect(266, 7, 277, 18), hideBox);
}

TEST_F(CaptionSizingBarTest, AFloatingFrameResizedFromACornerKeepsItsSmallestSize)
{
    const int minWidth = GetSystemMetrics(SM_CXMIN);
    const int minHeight = GetSystemMetrics(SM_CYMIN);
    const int caption = GetSystemMetrics(SM_CYSMCAPTION);
    const CRect frame(100, 100, 500, 400);
    CPoint corner;
    CSize size = m_bar.CornerResize(HTBOTTOMRIGHT, CPoint(450, 380), frame, corner);
    EXPECT_EQ(CSize(std::max(350, minWidth), std::max(380 - 100 - caption, minHeight)), size);
    EXPECT_EQ(CPoint(100, 100), corner);
    size = m_bar.CornerResize(HTTOPLEFT, CPoint(480, 390), frame, corner);
    EXPECT_EQ(CSize(std::max(20, minWidth) - Bar::kBorderSize, std::max(400 - caption - 390, minHeight) - 1),
              size)
        << "dragged past the opposite corner: the smallest frame";
    EXPECT_EQ(CPoint(std::min(480, 500 - minWidth) - 1, std::min(390, 400 - caption - minHeight) - 3),
              corner);
}

TEST_F(CaptionSizingBarTest, ASizingDragStaysWithinTheSmallestAndTheSitesExtent)
{
    EXPECT_EQ(250, m_bar.LengthAfterDrag(200, 50, 500, TRUE));
    EXPECT_EQ(32, m_bar.LengthAfterDrag(200, -500, 500, TRUE));
    EXPECT_EQ(500, m_bar.LengthAfterDrag(200, 1000, 300, FALSE));
}

TEST_F(CaptionSizingBarTest, AFloatingLengthIsKeptOnlyForTheHeight)
{
    EXPECT_EQ(m_bar.GetFloatSize(), m_bar.CalcDynamicLayout(0, LM_MRUWIDTH));
    EXPECT_EQ(CSize(150, 32), m_bar.CalcDynamicLayout(10, LM_LENGTHY));
    EXPECT_EQ(CSize(150, 32), m_bar.GetFloatSize());
    EXPECT_EQ(CSize(90, 32), m_bar.CalcDynamicLayout(90, 0));
    EXPECT_EQ(150, m_bar.GetFloatSize().cx) << "the width is answered, not kept";
}

TEST_F(CaptionSizingBarTest, DockedOnTopItsCloseBoxHidesIt)
{
    auto* top = dynamic_cast<CDockBarEx*>(m_frame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    ASSERT_NE(nullptr, top);
    m_bar.SetDockingFrame(m_frame);
    top->DockControlBar(&m_bar, nullptr);
    m_bar.SetBarStyle((m_bar.GetBarStyle() & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_TOP);
    m_frame->RecalcLayout();
    CRect window;
    m_bar.GetWindowRect(&window);
    const LPARAM onClose = MAKELPARAM(window.left + 12, window.top + 15);
    EXPECT_EQ(HTSYSMENU, SendMessageA(m_bar.GetSafeHwnd(), WM_NCHITTEST, 0, onClose));
    EXPECT_EQ(HTCAPTION, SendMessageA(m_bar.GetSafeHwnd(), WM_NCHITTEST, 0,
                                      MAKELPARAM(window.left + 10, window.top + 60)));
    SendMessageA(m_bar.GetSafeHwnd(), WM_NCLBUTTONDOWN, HTSYSMENU, onClose);
    EXPECT_FALSE(m_bar.IsVisible());
}

// A press on the sizing edge of a bar docked on top, a move down and a release, as real mouse
// messages: the tracker follows the cursor and the docked height grows by the travel; a drag that
// loses the capture keeps the height.
TEST_F(CaptionSizingBarTest, DraggingTheSizingEdgeOfADockedBarChangesItsLength)
{
    auto* top = dynamic_cast<CDockBarEx*>(m_frame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    ASSERT_NE(nullptr, top);
    m_bar.SetDockingFrame(m_frame);
    top->DockControlBar(&m_bar, nullptr);
    m_bar.SetBarStyle((m_bar.GetBarStyle() & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_TOP);
    m_frame->RecalcLayout();
    // a size of its own, so the edge lies clear of the caption
    m_bar.SetWindowPos(nullptr, 0, 0, 300, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect window;
    m_bar.GetWindowRect(&window);
    const HWND bar = m_bar.GetSafeHwnd();
    const CPoint onEdge(window.left + window.Width() / 2, window.bottom - Bar::kEdgeWidth / 2);
    ASSERT_EQ(HTSIZE, SendMessageA(bar, WM_NCHITTEST, 0, MAKELPARAM(onEdge.x, onEdge.y)));
    const int before = m_bar.GetHorzSize().cy;

    SendMessageA(bar, WM_NCLBUTTONDOWN, HTSIZE, MAKELPARAM(onEdge.x, onEdge.y));
    ASSERT_TRUE(m_bar.IsTracking());
    EXPECT_EQ(bar, GetCapture());
    const CRect startTracker = m_bar.GetTrackRect();
    CPoint moved(onEdge.x, onEdge.y + 40);
    ScreenToClient(bar, &moved);
    SendMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(moved.x, moved.y));
    EXPECT_EQ(startTracker.top + 40, m_bar.GetTrackRect().top) << "the tracker follows the cursor down";
    EXPECT_EQ(startTracker.left, m_bar.GetTrackRect().left);
    SendMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(moved.x, moved.y));
    EXPECT_FALSE(m_bar.IsTracking());
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(before + 40, m_bar.GetHorzSize().cy);

    SendMessageA(bar, WM_NCLBUTTONDOWN, HTSIZE, MAKELPARAM(onEdge.x, onEdge.y));
    SendMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(moved.x, moved.y + 30));
    ::SetCapture(m_frame->GetSafeHwnd());
    EXPECT_FALSE(m_bar.IsTracking()) << "the capture went elsewhere";
    ::ReleaseCapture();
    EXPECT_EQ(before + 40, m_bar.GetHorzSize().cy) << "a drag cut short keeps the length";
}
} // namespace CaptionSizingBarTests
