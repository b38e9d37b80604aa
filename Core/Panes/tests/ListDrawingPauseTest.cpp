// The object list's rebuild holds the list's drawing only for what is worth it: rows inserted or
// deleted at once, cell texts once more than a few were written, nothing when nothing changed; and
// the list always draws again at the end.
#include <gtest/gtest.h>

#include "CWnd.h"
#include "Panes/ListDrawingPause.h"
#include "RecordingWindow.h"

namespace
{
class ListDrawingPauseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_list.RecordAlso({WM_SETREDRAW});
        m_window.Attach(m_list.Handle());
    }
    void TearDown() override { m_window.Detach(); }
    std::vector<WPARAM> Redraws() const { return m_list.WParamsOf(WM_SETREDRAW); }

    RecordingWindow m_list;
    CWnd m_window;
};

TEST_F(ListDrawingPauseTest, NothingChangedHoldsNothing)
{
    {
        ListDrawingPause pause(m_window);
    }
    EXPECT_TRUE(Redraws().empty());
}

TEST_F(ListDrawingPauseTest, ARowHoldsAtOnceAndTheEndLetsTheListDrawOnce)
{
    {
        ListDrawingPause pause(m_window);
        pause.Hold();
        pause.Hold();
        EXPECT_TRUE(pause.Held());
        pause.End();
        EXPECT_FALSE(pause.Held());
    }
    EXPECT_EQ(Redraws(), (std::vector<WPARAM>{FALSE, TRUE}));
}

TEST_F(ListDrawingPauseTest, AFewCellsAreDrawnOneByOneAndMoreHoldUntilTheScopeEnds)
{
    {
        ListDrawingPause pause(m_window);
        for (int cell = 0; cell < 16; ++cell)
            pause.NoteCellWrite();
        EXPECT_FALSE(pause.Held());
        EXPECT_TRUE(Redraws().empty());
        pause.NoteCellWrite();
        EXPECT_TRUE(pause.Held());
    }
    EXPECT_EQ(Redraws(), (std::vector<WPARAM>{FALSE, TRUE})) << "the end of the scope lets the list draw";
}
} // namespace
