// The extended dock bars along the frame's sides: tool bars in rows, a bar that would start past the
// row's end wrapped into the next row with the row's end marked, a bar kept where the user put it,
// and a bar docked beside another.
#include "ClassicFrameFixture.h"

#include "Frame/CDockBarEx.h"
#include "Frame/CSevaInteractiveToolbar.h"

namespace DockBarRowsTests
{
class DockBarRowsTest : public ClassicFrameFixture
{
protected:
    static constexpr int kButtons = 12;
    static constexpr int kBarWidth = 6 + kButtons * 23 + 6;
    static constexpr int kBarHeight = 2 + 22 + 2;

    void SetUp() override
    {
        ClassicFrameFixture::SetUp();
        ASSERT_TRUE(m_frame->EnableDockingEx(CBRS_ALIGN_ANY));
        std::vector<UINT> ids(kButtons);
        for (int index = 0; index < kButtons; ++index)
            ids[index] = 41000 + index;
        for (int index = 0; index < 4; ++index)
        {
            ASSERT_TRUE(m_bars[index].Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7200 + index));
            m_bars[index].SetButtons(ids.data(), kButtons);
        }
        TopDockBar()->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOMOVE);
    }
    CDockBarEx* TopDockBar() const
    {
        return dynamic_cast<CDockBarEx*>(m_frame->GetControlBar(AFX_IDW_DOCKBAR_TOP));
    }
    void DockAll(int count)
    {
        for (int index = 0; index < count; ++index)
        {
            TopDockBar()->DockControlBar(&m_bars[index], nullptr);
            m_bars[index].SetBarStyle(CBRS_TOP);
        }
        m_frame->RecalcLayout();
    }

    CSevaInteractiveToolbar m_bars[4];
};

TEST_F(DockBarRowsTest, ABarThatWouldStartPastTheRowsEndWrapsIntoTheNextRow)
{
    ASSERT_NE(nullptr, TopDockBar());
    const int available = ClientOf(*m_frame).Width();
    // The bars were made at the left edge: the first keeps that place, the others follow it.
    ASSERT_LT(2 * (kBarWidth - 2), available - 2) << "three bars start inside the row";
    ASSERT_GE(3 * (kBarWidth - 2), available - 2) << "the fourth would start past it";
    DockAll(4);
    EXPECT_EQ(CRect(0, -2, kBarWidth, -2 + kBarHeight), PlaceOf(m_bars[0]));
    EXPECT_EQ(kBarWidth - 2, PlaceOf(m_bars[1]).left);
    EXPECT_EQ(2 * (kBarWidth - 2), PlaceOf(m_bars[2]).left)
        << "running past the end, not pulled back before the bar before it";
    EXPECT_EQ(-2, PlaceOf(m_bars[3]).left) << "the first of the next row";
    EXPECT_EQ(-2 + kBarHeight - 2, PlaceOf(m_bars[3]).top);
    ASSERT_EQ(5, TopDockBar()->GetEntryCount());
    EXPECT_EQ(nullptr, TopDockBar()->GetEntry(3)) << "the row's end is marked before the wrapped bar";
    EXPECT_EQ(2 * (kBarHeight - 2) - 2, PlaceOf(*TopDockBar()).Height()) << "two rows";
    const CRect left = PlaceOf(*LeftDockBar());
    EXPECT_EQ(PlaceOf(*TopDockBar()).bottom, left.top) << "the sizing dock bars take what the rows leave";

    m_frame->RecalcLayout();
    EXPECT_EQ(5, TopDockBar()->GetEntryCount()) << "a second layout adds no further row";
}

TEST_F(DockBarRowsTest, ABarStaysWhereTheUserLeftItAlongItsRow)
{
    DockAll(1);
    m_bars[0].SetWindowPos(nullptr, 300, -2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_frame->RecalcLayout();
    EXPECT_EQ(300, PlaceOf(m_bars[0]).left);
    m_frame->DockControlBarLeftOf(&m_bars[1], &m_bars[0]);
    EXPECT_EQ(TopDockBar(), m_bars[1].GetDockBar());
    EXPECT_EQ(&m_bars[1], TopDockBar()->GetEntry(1)) << "after the bar it was docked beside";
    EXPECT_GE(PlaceOf(m_bars[1]).left, PlaceOf(m_bars[0]).right - 2);
}
} // namespace DockBarRowsTests
