// The online control bar on a frame of the test display: its buttons, the screen-number box in the
// sixth place across the frame and a button there down a side, the layout requests of docking, and the
// box's number.
#include <gtest/gtest.h>

#include <commctrl.h>

#include "COnlineToolBar.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "ImageStrip.h"
#include "InstallationFolder.h"
#include "OnlineWindowFixture.h"

namespace
{
class OnlineToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateForTest());
        ASSERT_TRUE(m_bar.CreateBar(&m_frame));
        m_bar.ShowInFrame(TRUE);
    }
    void TearDown() override { m_frame.DestroyWindow(); }

    OnlineTestFrame m_frame;
    COnlineToolBar m_bar;
};

TEST_F(OnlineToolBarTest, TheScreenBoxStandsInTheSixthPlaceAcrossTheFrameOnly)
{
    EXPECT_EQ(COnlineToolBar::kButtonCount, static_cast<int>(m_bar.SendMessage(TB_BUTTONCOUNT)));
    EXPECT_EQ(32929u, m_bar.CommandAt(0));
    EXPECT_EQ(COnlineToolBar::kPauseButton, m_bar.CommandAt(1));
    EXPECT_EQ(32960u, m_bar.CommandAt(17));
    EXPECT_EQ(COnlineToolBar::kScreenBoxId, m_bar.CommandAt(COnlineToolBar::kScreenBoxIndex));
    EXPECT_TRUE(m_bar.ScreenBox().IsWindowVisible());
    EXPECT_EQ(4u, m_bar.ScreenBox().GetLimitText());

    m_bar.SetVerticalLayout(TRUE);
    EXPECT_EQ(COnlineToolBar::kVerticalButtonId, m_bar.CommandAt(COnlineToolBar::kScreenBoxIndex));
    EXPECT_FALSE(m_bar.ScreenBox().IsWindowVisible());
    EXPECT_EQ(COnlineToolBar::kButtonCount, static_cast<int>(m_bar.SendMessage(TB_BUTTONCOUNT)));
}

TEST_F(OnlineToolBarTest, OnlyACommittedLayoutRequestChangesTheLayout)
{
    struct Case
    {
        DWORD mode;
        BOOL vertical;
    } cases[] = {
        {COnlineToolBar::kLayoutCommit | COnlineToolBar::kLayoutVerticalDock, TRUE},
        {COnlineToolBar::kLayoutHorizontal, TRUE},
        {COnlineToolBar::kLayoutCommit, FALSE},
        {0, FALSE},
        {COnlineToolBar::kLayoutCommit | COnlineToolBar::kLayoutHorizontal, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.vertical, m_bar.ApplyLayoutRequest(c.mode)) << "mode " << c.mode;
    EXPECT_FALSE(m_bar.IsVertical());
    EXPECT_EQ(COnlineToolBar::kScreenBoxId, m_bar.CommandAt(COnlineToolBar::kScreenBoxIndex));
}

TEST_F(OnlineToolBarTest, TheBoxReadsOnlyWholeNumbers)
{
    int number = -1;
    EXPECT_FALSE(m_bar.ReadScreenNumber(number)) << "empty";
    m_bar.ShowScreenNumber(42);
    ASSERT_TRUE(m_bar.ReadScreenNumber(number));
    EXPECT_EQ(42, number);
    m_bar.ScreenBox().SetWindowText("4a");
    EXPECT_FALSE(m_bar.ReadScreenNumber(number));
    m_bar.HideButton(COnlineToolBar::kHostMonitorButton);
    EXPECT_TRUE(m_bar.IsButtonHidden(COnlineToolBar::kHostMonitorButton));
    EXPECT_FALSE(m_bar.IsButtonHidden(COnlineToolBar::kPauseButton));
}
// Each button shows an image of its own from the installed strip, the side layout's button too.
TEST_F(OnlineToolBarTest, EveryButtonHasAnImageOfItsOwn)
{
    ImageStrip::NamedCells cells;
    auto addButtons = [&]
    {
        for (int index = 0; index < static_cast<int>(m_bar.SendMessage(TB_BUTTONCOUNT)); ++index)
        {
            TBBUTTON button = {};
            m_bar.SendMessage(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button));
            if ((button.fsStyle & BTNS_SEP) == 0)
                cells[button.iBitmap].insert(static_cast<UINT>(button.idCommand));
        }
    };
    addButtons();
    m_bar.SetVerticalLayout(TRUE);
    addButtons();
    EXPECT_EQ(cells.size(), 15u);
    HINSTANCE library = ::LoadLibraryExA((InstallationFolder() + "Seva\\LexiroEn.dll").c_str(), nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(library, nullptr);
    ImageStrip(library, IDB_SEVA_ONLINE_TOOLBAR, 16).ExpectNamedCells(cells, RGB(192, 192, 192), "online bar");
    ::FreeLibrary(library);
}
} // namespace
