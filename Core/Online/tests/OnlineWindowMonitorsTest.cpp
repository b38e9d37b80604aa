// The online window's monitors through their show and close requests: one a kind, started once the
// library takes the kind, each closed and deleted once however it closes.
#include "OnlineWindowFixture.h"

#include "Contracts/Online/OnlineMessages.h"

int StandInMonitor::s_alive = 0;

namespace
{
// Gives the lParam of the start messages for one kind, in order of arrival. Comparing the result
// with a one-element vector therefore checks both that the kind was started once and on which
// screen.
std::vector<LPARAM> StartsOf(const RecordingWindow& library, WPARAM kind)
{
    std::vector<LPARAM> screens;
    for (const RecordingWindow::Message& message : library.Received())
        if (message.message == WM_DAQ_START_KIND && message.wParam == kind)
            screens.push_back(message.lParam);
    return screens;
}

TEST_F(OnlineWindowTest, AShowRequestOpensItsMonitorAndTheNextClosesAndDeletesIt)
{
    struct Case
    {
        UINT show;
        UINT visible;
        WORD kind;
    } cases[] = {
        {WM_ONLINE_SHOW_REGISTER_MONITOR, WM_ONLINE_IS_REGISTER_MONITOR_VISIBLE, ACQUISITION_KIND_REGISTERS},
        {WM_ONLINE_SHOW_WORD_BLOCK_MONITOR, WM_ONLINE_IS_WORD_BLOCK_MONITOR_VISIBLE, ACQUISITION_KIND_WORD_BLOCKS},
    };
    for (const Case& c : cases)
    {
        // Without this the second case would also count the first case's stop message and find 2.
        m_library.Clear();
        EXPECT_EQ(1, Send(c.show)) << "kind " << c.kind;
        StandInMonitor* monitor = Made(c.kind);
        ASSERT_NE(nullptr, monitor) << "kind " << c.kind;
        EXPECT_EQ(1, monitor->m_starts);
        EXPECT_EQ(std::vector<LPARAM>{0}, StartsOf(m_library, c.kind));
        int32_t visible = 0;
        Send(c.visible, 0, Ptr(visible));
        EXPECT_EQ(1, visible) << "kind " << c.kind;

        // The request is a toggle: sent while the monitor is open, it closes it and still answers
        // 1.
        EXPECT_EQ(1, Send(c.show));
        PumpMessages();
        EXPECT_EQ(nullptr, m_online.Monitor(c.kind));
        EXPECT_EQ(0, StandInMonitor::s_alive) << "kind " << c.kind;
        EXPECT_EQ(1, m_library.Count(WM_DAQ_STOP_KIND)) << "kind " << c.kind;
    }
}

TEST_F(OnlineWindowTest, TheWordBlockMonitorGetsTheWindowsRememberedBlock)
{
    COnlineCommWnd::MonitorRequest seen;
    m_online.SetMonitorFactory([&seen](const COnlineCommWnd::MonitorRequest& request) -> CMonitorDlg*
    {
        // Copied, so the request can be examined after Send has returned.
        seen = request;
        return nullptr;
    });
    EXPECT_EQ(0, Send(WM_ONLINE_SHOW_WORD_BLOCK_MONITOR)) << "no monitor was built";
    EXPECT_NE(nullptr, seen.lmArea);
    EXPECT_EQ(&m_frame, seen.parent);
    EXPECT_EQ(0, m_online.MonitorCount());
}

// The user's own close (its OnCancel) reports the kind while the monitor still runs its handler.
TEST_F(OnlineWindowTest, AMonitorThatClosesItselfLeavesTheMapAndIsDeletedOnce)
{
    ASSERT_EQ(1, Send(WM_ONLINE_SHOW_REGISTER_MONITOR));
    StandInMonitor* monitor = Made(ACQUISITION_KIND_REGISTERS);
    ASSERT_NE(nullptr, monitor);
    monitor->OnCancel();
    // The map entry goes at once but the object has to outlive OnCancel, which is still a method
    // of it. The pending delete runs in PumpMessages.
    EXPECT_EQ(nullptr, m_online.Monitor(ACQUISITION_KIND_REGISTERS));
    EXPECT_EQ(1, StandInMonitor::s_alive) << "deleted while its own handler ran";
    PumpMessages();
    EXPECT_EQ(0, StandInMonitor::s_alive);
    EXPECT_EQ(0, Send(WM_ONLINE_CLOSE_MONITOR, ACQUISITION_KIND_REGISTERS)) << "a second report finds nothing";
}

TEST_F(OnlineWindowTest, AMonitorWithoutAWindowStaysMappedUntilClosed)
{
    // The request answers 0, yet Made still finds the monitor, so it stays in the map. The next
    // show request then takes the close path, answers 1 and deletes it without any messages being
    // pumped.
    m_monitorsCreate = FALSE;
    EXPECT_EQ(0, Send(WM_ONLINE_SHOW_REGISTER_MONITOR));
    StandInMonitor* monitor = Made(ACQUISITION_KIND_REGISTERS);
    ASSERT_NE(nullptr, monitor);
    EXPECT_EQ(0, monitor->m_starts);
    EXPECT_EQ(0, m_library.Count(WM_DAQ_START_KIND));
    int32_t visible = 0;
    Send(WM_ONLINE_IS_REGISTER_MONITOR_VISIBLE, 0, Ptr(visible));
    EXPECT_EQ(0, visible);
    EXPECT_EQ(1, Send(WM_ONLINE_SHOW_REGISTER_MONITOR));
    EXPECT_EQ(0, StandInMonitor::s_alive);
}

TEST_F(OnlineWindowTest, AKindTheLibraryRefusesIsNotStartedOrShown)
{
    // A refusal by the library doesn't fail the request: the monitor exists and the answer is 1,
    // but it is neither started nor visible.
    m_startAnswer = 0;
    EXPECT_EQ(1, Send(WM_ONLINE_SHOW_REGISTER_MONITOR));
    StandInMonitor* monitor = Made(ACQUISITION_KIND_REGISTERS);
    ASSERT_NE(nullptr, monitor);
    EXPECT_EQ(0, monitor->m_starts);
    EXPECT_FALSE(monitor->IsWindowVisible());
}

TEST_F(OnlineWindowTest, TheHostMonitorNeedsAProjectWithHostStations)
{
    EXPECT_EQ(0, Send(WM_ONLINE_SHOW_HOST_MONITOR));
    EXPECT_EQ(0, m_online.MonitorCount());
    m_hostStations = 1;
    m_startAnswer = 0;
    EXPECT_EQ(1, Send(WM_ONLINE_SHOW_HOST_MONITOR));
    ASSERT_NE(nullptr, Made(ACQUISITION_KIND_HOST));
    EXPECT_EQ(1, Made(ACQUISITION_KIND_HOST)->m_starts) << "the host monitor starts whatever the library answers";
    // The station number travels in wParam and is passed on to the open host monitor.
    EXPECT_EQ(1, Send(WM_ONLINE_HOST_MONITOR_REQUEST, 12, 0));
    EXPECT_EQ(12, Made(ACQUISITION_KIND_HOST)->m_lastStation);
}

// The screen monitor opens on the screen box's number, and only on a screen of the project.
TEST_F(OnlineWindowTest, TheScreenMonitorOpensOnAnExistingScreenOfTheBox)
{
    for (int number : {0, -4, 5, 3001})
    {
        // For -4 the box holds -1, while the failure text still names -4.
        m_frame.m_screenBox = number < 0 ? -1 : number;
        EXPECT_EQ(0, Send(WM_ONLINE_SHOW_SCREEN_MONITOR)) << "screen " << number;
    }
    // One message box for each of the four refused numbers.
    EXPECT_EQ(4u, m_boxes.Count());
    EXPECT_EQ(0, m_library.Count(WM_DAQ_START_KIND));
    EXPECT_EQ(0, m_online.MonitorCount());

    m_frame.m_screenBox = 3;
    EXPECT_EQ(1, Send(WM_ONLINE_SHOW_SCREEN_MONITOR));
    ASSERT_NE(nullptr, Made(ACQUISITION_KIND_BASE_SCREEN));
    EXPECT_EQ(3, Made(ACQUISITION_KIND_BASE_SCREEN)->ScreenDataRecord().m_ScreenNumber);
    EXPECT_EQ(std::vector<LPARAM>{3}, StartsOf(m_library, ACQUISITION_KIND_BASE_SCREEN));
    // The second request closes the monitor, and the library is then asked to track screen 3, the
    // number still in the box.
    EXPECT_EQ(1, Send(WM_ONLINE_SHOW_SCREEN_MONITOR));
    PumpMessages();
    EXPECT_EQ(0, StandInMonitor::s_alive);
    EXPECT_EQ(std::vector<LPARAM>{3}, StartsOf(m_library, ACQUISITION_KIND_SCREEN_TRACKING))
        << "closed, the screen is tracked from the box's number";
}

TEST_F(OnlineWindowTest, TheWindowsCloseTakesDownEveryMonitorOnce)
{
    ASSERT_EQ(1, Send(WM_ONLINE_SHOW_REGISTER_MONITOR));
    ASSERT_EQ(1, Send(WM_ONLINE_SHOW_WORD_BLOCK_MONITOR));
    EXPECT_EQ(2, StandInMonitor::s_alive);
    EXPECT_EQ(1, m_online.Unregister());
    PumpMessages();
    EXPECT_EQ(0, StandInMonitor::s_alive);
    EXPECT_EQ(0, m_online.MonitorCount());
    // One stop for each of the two kinds that were open.
    EXPECT_EQ(2, m_library.Count(WM_DAQ_STOP_KIND));
}
} // namespace
