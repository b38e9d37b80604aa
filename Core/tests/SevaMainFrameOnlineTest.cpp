// The Seva main frame's online window: made with the frame and registered in SLOT_ONLINE, reached by
// the ribbon's online commands, its control bar a child of this frame, and a new frame's window taking
// the slot from the one before.
#include <gtest/gtest.h>

#include "COnlineToolBar.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "CoreResources.h"
#include "Frame/CSevaMainFrame.h"
#include "MessageBoxAnswerer.h"
#include "WorkspaceFixture.h"

namespace
{
class SevaMainFrameOnlineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        // The hub of these tests registers component windows as the program's does.
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_REGISTER_SLOT)
                    return m_host.Process().Table().RegisterSlot(static_cast<int>(wParam), reinterpret_cast<HWND>(lParam));
                if (message == WM_HUB_UNREGISTER_SLOT)
                    return m_host.Process().Table().UnregisterSlot(reinterpret_cast<HWND>(lParam));
                return 0;
            });
        m_projectManager.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_LINK_FLAG_AND_BASE)
                    return 0;
                *reinterpret_cast<int32_t*>(wParam) = 1;
                *reinterpret_cast<int32_t*>(lParam) = 10;
                return 1;
            });
        m_host.Register(SLOT_PROJECT_MANAGER, m_projectManager);
    }
    CSevaMainFrame* MakeFrame()
    {
        auto* frame = new CSevaMainFrame;
        if (!frame->LoadFrame(IDR_SEVA_FRAME))
        {
            delete frame;
            return nullptr;
        }
        m_frames.push_back(frame);
        return frame;
    }
    void TearDown() override
    {
        for (CSevaMainFrame* frame : m_frames)
            frame->DestroyWindow();
    }

    WorkspaceHost m_host;
    RecordingWindow m_projectManager;
    MessageBoxAnswerer m_boxes;
    std::vector<CSevaMainFrame*> m_frames;
};

TEST_F(SevaMainFrameOnlineTest, TheFrameMakesItsOnlineWindowWhichTheRibbonReaches)
{
    CSevaMainFrame* frame = MakeFrame();
    ASSERT_NE(nullptr, frame);
    COnlineCommWnd& online = frame->GetOnlineWindow();
    ASSERT_NE(nullptr, online.GetSafeHwnd());
    EXPECT_EQ(online.GetSafeHwnd(), GetSlotWindow(SLOT_ONLINE));

    // Without the data-acquisition library the start builds the bar on this frame and stays offline.
    frame->SendMessage(WM_COMMAND, 32888, 0);
    EXPECT_FALSE(online.IsOnline());
    COnlineToolBar* bar = online.ControlBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(frame->GetSafeHwnd(), ::GetParent(bar->GetSafeHwnd()));
    EXPECT_FALSE(bar->IsButtonHidden(COnlineToolBar::kHostMonitorButton)) << "the project uses host stations";
    EXPECT_EQ(static_cast<UINT>(COnlineToolBar::kScreenBoxId), bar->CommandAt(COnlineToolBar::kScreenBoxIndex));
    EXPECT_EQ(0u, m_boxes.Count());
}

TEST_F(SevaMainFrameOnlineTest, TheNextFramesOnlineWindowTakesTheSlot)
{
    CSevaMainFrame* first = MakeFrame();
    CSevaMainFrame* second = MakeFrame();
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(second->GetOnlineWindow().GetSafeHwnd(), GetSlotWindow(SLOT_ONLINE));
    EXPECT_NE(first->GetOnlineWindow().GetSafeHwnd(), second->GetOnlineWindow().GetSafeHwnd());
}
} // namespace
