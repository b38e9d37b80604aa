// The scrolling view: its bars and position follow the total size and the client area, scroll codes
// move by the page and line sizes within the range, and a prepared context draws at the position.
#include <gtest/gtest.h>

#include <vector>

#include "CDC.h"
#include "CScrollView.h"

namespace CScrollViewTests
{
class CTestScrollView : public CScrollView
{
public:
    CTestScrollView() = default;
};

class CScrollViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                                      nullptr, nullptr));
        m_view = new CTestScrollView;
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 200, 100), &m_parent, 1));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    CRect Client() const
    {
        CRect client;
        m_view->GetClientRect(&client);
        return client;
    }

    CWnd m_parent;
    CTestScrollView* m_view = nullptr; // deletes itself with its window
};

TEST_F(CScrollViewTest, PagesAndLinesDefaultToTenthsAndTheRangeEndsAtTheTotalLessTheClient)
{
    m_view->SetScrollSizes(MM_TEXT, CSize(1000, 800));
    EXPECT_EQ(m_view->GetPageSize(), CSize(100, 80));
    EXPECT_EQ(m_view->GetLineSize(), CSize(10, 8));
    const CRect client = Client();
    EXPECT_LT(client.Width(), 200) << "the vertical bar takes room";
    EXPECT_LT(client.Height(), 100) << "the horizontal bar takes room";

    struct Step
    {
        int bar;
        UINT code;
        CPoint position;
    } steps[] = {
        {WM_VSCROLL, SB_LINEDOWN, {0, 8}},
        {WM_VSCROLL, SB_PAGEDOWN, {0, 88}},
        {WM_HSCROLL, SB_PAGEDOWN, {100, 88}},
        {WM_HSCROLL, SB_LINEUP, {90, 88}},
        {WM_VSCROLL, SB_BOTTOM, {90, 800 - client.Height()}},
        {WM_VSCROLL, SB_PAGEDOWN, {90, 800 - client.Height()}},
        {WM_HSCROLL, SB_TOP, {0, 800 - client.Height()}},
        {WM_HSCROLL, SB_LINEUP, {0, 800 - client.Height()}},
    };
    for (const Step& step : steps)
    {
        m_view->SendMessage(step.bar, MAKEWPARAM(step.code, 0), 0);
        EXPECT_EQ(m_view->GetScrollPosition(), step.position) << step.bar << " code " << step.code;
    }

    m_view->ScrollToPosition(CPoint(5000, -20));
    EXPECT_EQ(m_view->GetScrollPosition(), CPoint(1000 - client.Width(), 0));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    m_view->OnPrepareDC(&dc);
    POINT origin = {0, 0};
    GetViewportOrgEx(dc.GetSafeHdc(), &origin);
    EXPECT_EQ(CPoint(origin), CPoint(-(1000 - client.Width()), 0)) << "logical drawing lands at the position";
}

TEST_F(CScrollViewTest, AnAreaThatFitsHasNoBarsAndStaysAtTheOrigin)
{
    m_view->SetScrollSizes(MM_TEXT, CSize(1000, 800), CSize(50, 50), CSize(5, 5));
    m_view->ScrollToPosition(CPoint(300, 300));
    m_view->SetScrollSizes(MM_TEXT, CSize(150, 60));
    EXPECT_EQ(Client(), CRect(0, 0, 200, 100));
    EXPECT_EQ(m_view->GetScrollPosition(), CPoint(0, 0));
    m_view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    EXPECT_EQ(m_view->GetScrollPosition(), CPoint(0, 0));
}
// A total that fits the client only once the bars are gone loses both bars again.
TEST_F(CScrollViewTest, ATotalThatFitsWithoutTheBarsLosesThemBoth)
{
    m_view->SetScrollSizes(MM_TEXT, CSize(1000, 800));
    ASSERT_LT(Client().Width(), 200);
    m_view->SetScrollSizes(MM_TEXT, CSize(198, 98));
    EXPECT_EQ(Client(), CRect(0, 0, 200, 100));
    EXPECT_EQ(m_view->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);

    m_view->SetScrollSizes(MM_TEXT, CSize(1000, 98));
    EXPECT_NE(m_view->GetStyle() & WS_HSCROLL, 0u);
    EXPECT_NE(m_view->GetStyle() & WS_VSCROLL, 0u) << "the horizontal bar leaves too little height";
}

// A bar is set only where its range, page or position would change: sizes set again leave the bars as
// they were, and a new total or a new client size still reaches them.
TEST_F(CScrollViewTest, SizesSetAgainKeepTheBarsWhileANewTotalOrClientStillReachesThem)
{
    auto bar = [this](int which)
    {
        SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
        ::GetScrollInfo(m_view->GetSafeHwnd(), which, &info);
        return std::vector<int>{info.nMin, info.nMax, static_cast<int>(info.nPage), info.nPos};
    };
    m_view->SetScrollSizes(MM_TEXT, CSize(1000, 800));
    m_view->ScrollToPosition(CPoint(100, 88));
    const std::vector<int> horizontal = bar(SB_HORZ);
    const std::vector<int> vertical = bar(SB_VERT);
    m_view->SetScrollSizes(MM_TEXT, CSize(1000, 800));
    EXPECT_EQ(bar(SB_HORZ), horizontal);
    EXPECT_EQ(bar(SB_VERT), vertical);
    EXPECT_EQ(m_view->GetScrollPosition(), CPoint(100, 88));

    m_view->SetScrollSizes(MM_TEXT, CSize(1500, 800));
    EXPECT_EQ(bar(SB_HORZ), (std::vector<int>{0, 1499, Client().Width(), 100}));
    EXPECT_EQ(bar(SB_VERT), vertical);

    m_view->MoveWindow(0, 0, 150, 80);
    EXPECT_EQ(bar(SB_HORZ)[2], Client().Width()) << "the page follows the client";
    EXPECT_EQ(bar(SB_VERT)[2], Client().Height());
    EXPECT_EQ(m_view->GetScrollPosition(), CPoint(100, 88));
}
} // namespace CScrollViewTests
