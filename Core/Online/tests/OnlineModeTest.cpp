// Online mode end to end against the installed data-acquisition library, copied for the tests into
// the test program's own "PLUGINS" folder, where the online window loads it: the start and the stop,
// the screen history, a refused screen, the pause, a lost connection, a silent station, the popups the
// panel shows, and suspending. The panel in memory is driven through the library's panel controls.
#include "OnlineWindowFixture.h"

#include "COnlineToolBar.h"
#include "Contracts/DataAcquisition/PanelControl.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DialogLoader/StationChoiceRecord.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"

namespace
{
class OnlineModeTest : public OnlineWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        OnlineWindowTest::SetUpTestSuite();
        ::CreateDirectoryA((TestProgramFolder() + "PLUGINS").c_str(), nullptr);
        s_copied = ::CopyFileA(InstalledFile("PLUGINS\\Harvel.dll").c_str(), COnlineCommWnd::LibraryPath(), FALSE);
    }
    static void TearDownTestSuite()
    {
        ::DeleteFileA(COnlineCommWnd::LibraryPath());
        OnlineWindowTest::TearDownTestSuite();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_copied);
        OnlineWindowTest::SetUp();
        // The library takes slot 22 when it loads.
        s_process->Table().UnregisterSlot(m_library.Handle());
    }
    void TearDown() override
    {
        Send(WM_ONLINE_STOP);
        PumpMessages();
        OnlineWindowTest::TearDown();
    }

    static HMODULE LoadedLibrary() { return ::GetModuleHandleA(COnlineCommWnd::LibraryPath()); }
    LRESULT Panel(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_DATA_ACQUISITION, message, wParam, lParam);
    }
    PanelState State()
    {
        PanelState state;
        Panel(WM_DAQ_PANEL_GET_STATE, 0, Ptr(state));
        return state;
    }
    void RunCycle()
    {
        Panel(WM_DAQ_PANEL_RUN_CYCLE);
        PumpMessages();
    }
    void StartOnline()
    {
        ASSERT_EQ(1, Send(WM_ONLINE_START));
        int32_t online = 0;
        Send(WM_ONLINE_IS_ACTIVE, 0, Ptr(online));
        ASSERT_EQ(1, online);
    }
    static std::vector<int> ListOf(const CWordArray& history)
    {
        std::vector<int> screens;
        for (INT_PTR index = 0; index < history.GetSize(); ++index)
            screens.push_back(history[index]);
        return screens;
    }
    uint16_t PopupShownBy(WORD kind) const
    {
        StandInMonitor* monitor = Made(kind);
        return monitor != nullptr ? monitor->ScreenDataRecord().m_ScreenNumber : 0;
    }

    static BOOL s_copied;
};

BOOL OnlineModeTest::s_copied = FALSE;

TEST_F(OnlineModeTest, TheStartConnectsAndOpensTheScreenMonitorAndTheStopFreesEverything)
{
    StartOnline();
    EXPECT_NE(nullptr, LoadedLibrary());
    EXPECT_EQ(1, State().m_Connected);
    ASSERT_NE(nullptr, m_online.ControlBar());
    EXPECT_TRUE(m_online.ControlBar()->IsWindowVisible());
    EXPECT_EQ(1, m_frame.m_screenBox) << "the panel's start screen";
    StandInMonitor* screen = Made(ACQUISITION_KIND_BASE_SCREEN);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1, screen->m_starts);
    EXPECT_TRUE(State().m_StartedKinds & (1u << ACQUISITION_KIND_BASE_SCREEN));
    ASSERT_EQ(1, Send(WM_ONLINE_SHOW_REGISTER_MONITOR));
    RunCycle();
    EXPECT_GE(Made(ACQUISITION_KIND_REGISTERS)->m_data, 1) << "the library reports the running kinds";

    EXPECT_EQ(1, Send(WM_ONLINE_START)) << "a second start changes nothing";
    EXPECT_EQ(2, m_online.MonitorCount());

    Send(WM_ONLINE_STOP);
    PumpMessages();
    EXPECT_EQ(nullptr, LoadedLibrary());
    EXPECT_EQ(0, m_online.MonitorCount());
    EXPECT_EQ(0, StandInMonitor::s_alive);
    EXPECT_FALSE(m_online.ControlBar()->IsWindowVisible());
    EXPECT_EQ(0, Send(WM_ONLINE_STOP)) << "already offline";
}

TEST_F(OnlineModeTest, ARefusedConnectionFreesTheLibraryQuietly)
{
    StartOnline();
    Send(WM_ONLINE_STOP);
    // The library keeps no setting over a reload: the refusal is told to a freshly loaded one.
    HMODULE library = ::LoadLibraryA(COnlineCommWnd::LibraryPath());
    ASSERT_NE(nullptr, library);
    Panel(WM_DAQ_PANEL_REFUSE_CONNECT, 1);
    EXPECT_EQ(0, Send(WM_ONLINE_START));
    int32_t online = 1;
    Send(WM_ONLINE_IS_ACTIVE, 0, Ptr(online));
    EXPECT_EQ(0, online);
    EXPECT_EQ(0u, m_boxes.Count());
    ::FreeLibrary(library);
    EXPECT_EQ(nullptr, LoadedLibrary()) << "the online window freed its own load";
}

// A -> B -> C, back to B (forward holds C), back to A (forward C, B), forward to B (back holds A).
TEST_F(OnlineModeTest, BackAndForwardKeepBothHistoriesConsistent)
{
    StartOnline();
    ASSERT_EQ(1, Send(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, 2));
    ASSERT_EQ(1, Send(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, 3));
    EXPECT_EQ((std::vector<int>{1, 2}), ListOf(m_online.BackHistory()));
    EXPECT_EQ(3, State().m_ScreenNumber);
    EXPECT_EQ(3, Made(ACQUISITION_KIND_BASE_SCREEN)->ScreenDataRecord().m_ScreenNumber);

    Send(WM_ONLINE_GO_BACK);
    EXPECT_EQ(2, m_online.CurrentScreen());
    EXPECT_EQ((std::vector<int>{3}), ListOf(m_online.ForwardHistory()));
    Send(WM_ONLINE_GO_BACK);
    EXPECT_EQ(1, m_online.CurrentScreen());
    EXPECT_EQ((std::vector<int>{3, 2}), ListOf(m_online.ForwardHistory()));
    EXPECT_TRUE(ListOf(m_online.BackHistory()).empty());
    EXPECT_EQ(0, Send(WM_ONLINE_CAN_GO_BACK));
    Send(WM_ONLINE_GO_FORWARD);
    EXPECT_EQ(2, m_online.CurrentScreen());
    EXPECT_EQ((std::vector<int>{1}), ListOf(m_online.BackHistory()));
    EXPECT_EQ((std::vector<int>{3}), ListOf(m_online.ForwardHistory()));
    EXPECT_EQ(2, State().m_ScreenNumber);

    ASSERT_EQ(1, Send(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, 2));
    EXPECT_EQ((std::vector<int>{1}), ListOf(m_online.BackHistory())) << "the current screen again changes no list";
    Send(WM_ONLINE_GO_FORWARD);
    EXPECT_EQ(0, Send(WM_ONLINE_GO_FORWARD)) << "an empty forward list";
    EXPECT_EQ(3, m_online.CurrentScreen());
    EXPECT_EQ(1, Send(WM_ONLINE_CLEAR_HISTORY));
    EXPECT_EQ(0, Send(WM_ONLINE_CAN_GO_BACK));
    EXPECT_EQ(0, Send(WM_ONLINE_CAN_GO_FORWARD));
}

TEST_F(OnlineModeTest, TheTwentyFirstEntryDropsTheOldest)
{
    for (int number = 4; number <= 30; ++number)
        m_baseScreens[number] = 0;
    StartOnline();
    for (int number = 2; number <= 23; ++number)
        ASSERT_EQ(1, Send(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, number)) << number;
    std::vector<int> back = ListOf(m_online.BackHistory());
    ASSERT_EQ(static_cast<size_t>(COnlineCommWnd::HISTORY_LIMIT), back.size());
    EXPECT_EQ(3, back.front());
    EXPECT_EQ(22, back.back());
}

TEST_F(OnlineModeTest, AnInvalidOrRefusedScreenIsToldAndTheBoxShowsTheCurrentOne)
{
    m_screenLimit = 5;
    StartOnline();
    const size_t boxesBefore = m_boxes.Count();
    for (int number : {0, -1, 6, 4})
        EXPECT_EQ(0, Send(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, number)) << number;
    EXPECT_EQ(boxesBefore + 4, m_boxes.Count());
    EXPECT_NE(std::string::npos, m_boxes.Last().text.find(" 4 ")) << m_boxes.Last().text;
    EXPECT_EQ(1, State().m_ScreenNumber) << "nothing reached the panel";

    Panel(WM_DAQ_PANEL_REFUSE_SCREEN, 1, 3);
    m_frame.m_screenBox = 3;
    EXPECT_EQ(0, Send(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, 3));
    EXPECT_EQ(boxesBefore + 5, m_boxes.Count());
    EXPECT_EQ(1, m_frame.m_screenBox) << "the box is reset to the current screen";
    EXPECT_TRUE(ListOf(m_online.BackHistory()).empty());
}

TEST_F(OnlineModeTest, PauseIsTheLibrarysConfirmedStateAndTheFrameIsTold)
{
    StartOnline();
    EXPECT_EQ(1, Send(WM_ONLINE_TOGGLE_PAUSE));
    int32_t paused = 0;
    Send(WM_ONLINE_IS_PAUSED, 0, Ptr(paused));
    EXPECT_EQ(1, paused);
    EXPECT_EQ(1, State().m_Paused);
    EXPECT_EQ(1, m_frame.m_pauseUpdates);
    EXPECT_EQ(1, Send(WM_ONLINE_TOGGLE_PAUSE));
    EXPECT_EQ(0, State().m_Paused);
    EXPECT_EQ(2, m_frame.m_pauseUpdates);
}

TEST_F(OnlineModeTest, ALostConnectionIsRetriedThreeTimesAtMostThenOnlineModeStops)
{
    StartOnline();
    Panel(WM_DAQ_PANEL_LOSE_CONNECTION, 10);
    for (int retry = 0; retry < 3; ++retry)
        m_boxes.Queue(IDRETRY);
    for (int cycle = 0; cycle < 6 && LoadedLibrary() != nullptr; ++cycle)
        RunCycle();
    EXPECT_EQ(3u, m_boxes.Count());
    EXPECT_EQ(static_cast<UINT>(MB_RETRYCANCEL), m_boxes.Last().type & MB_TYPEMASK);
    EXPECT_FALSE(m_online.IsOnline());
    EXPECT_EQ(nullptr, LoadedLibrary());
    EXPECT_EQ(0, StandInMonitor::s_alive);
}

TEST_F(OnlineModeTest, CancellingTheRetryStopsAndARecoveredConnectionStaysOnline)
{
    StartOnline();
    Panel(WM_DAQ_PANEL_LOSE_CONNECTION, 0);
    m_boxes.Queue(IDRETRY);
    RunCycle();
    EXPECT_TRUE(m_online.IsOnline());
    EXPECT_EQ(1, State().m_Connected) << "the retry connected again";
    Panel(WM_DAQ_PANEL_LOSE_CONNECTION, 0);
    m_boxes.Queue(IDCANCEL);
    RunCycle();
    EXPECT_FALSE(m_online.IsOnline());
    EXPECT_EQ(nullptr, LoadedLibrary());
}

TEST_F(OnlineModeTest, ASilentStationPausesOnYesAndStopsOnNo)
{
    StartOnline();
    Panel(WM_DAQ_PANEL_SILENT_STATION, 0, 1);
    m_boxes.Queue(IDYES);
    RunCycle();
    ASSERT_TRUE(m_online.IsOnline());
    EXPECT_EQ(1, State().m_Paused);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), m_boxes.Last().type & MB_TYPEMASK);

    Send(WM_ONLINE_TOGGLE_PAUSE);
    Panel(WM_DAQ_PANEL_SILENT_STATION, 0, 0);
    Panel(WM_DAQ_PANEL_SILENT_STATION, 0, 1);
    m_boxes.Queue(IDNO);
    RunCycle();
    EXPECT_FALSE(m_online.IsOnline());
}

// Three popups use kinds 2, 3 and 4; one that goes closes its monitor before new ones are built; closing
// the screen monitor closes the rest, each deleted once.
TEST_F(OnlineModeTest, ThePopupMonitorsFollowThePanel)
{
    StartOnline();
    PanelPopups popups;
    popups.m_Screens = {100, 101, 102};
    Panel(WM_DAQ_PANEL_SHOW_POPUPS, 0, Ptr(popups));
    RunCycle();
    EXPECT_EQ(100, PopupShownBy(2));
    EXPECT_EQ(101, PopupShownBy(3));
    EXPECT_EQ(102, PopupShownBy(4));
    EXPECT_EQ(4, StandInMonitor::s_alive);

    popups.m_Screens = {103, 101, 0};
    Panel(WM_DAQ_PANEL_SHOW_POPUPS, 0, Ptr(popups));
    RunCycle();
    EXPECT_EQ(103, PopupShownBy(2)) << "the freed kind is taken again";
    EXPECT_EQ(101, PopupShownBy(3));
    EXPECT_EQ(nullptr, m_online.Monitor(4));
    EXPECT_EQ(3, StandInMonitor::s_alive);

    ASSERT_EQ(1, Send(WM_ONLINE_SHOW_SCREEN_MONITOR));
    PumpMessages();
    EXPECT_EQ(0, m_online.MonitorCount());
    EXPECT_EQ(0, StandInMonitor::s_alive);
}

TEST_F(OnlineModeTest, WhileSuspendedNoReportIsTakenAndPopupMonitorsClose)
{
    StartOnline();
    PanelPopups popups;
    popups.m_Screens = {100, 0, 0};
    Panel(WM_DAQ_PANEL_SHOW_POPUPS, 0, Ptr(popups));
    RunCycle();
    ASSERT_NE(nullptr, m_online.Monitor(2));
    ASSERT_EQ(1, Send(WM_ONLINE_SUSPEND));
    EXPECT_EQ(nullptr, m_online.Monitor(2));
    EXPECT_EQ(1, State().m_Suspended);
    StandInMonitor* screen = Made(ACQUISITION_KIND_BASE_SCREEN);
    const int before = screen->m_screenDataCount;
    OnlineScreenData data;
    data.m_ScreenNumber = 2;
    EXPECT_EQ(1, Send(WM_ONLINE_SCREEN_DATA, ACQUISITION_KIND_BASE_SCREEN, Ptr(data)));
    EXPECT_EQ(before, screen->m_screenDataCount);
    EXPECT_EQ(1, Send(WM_ONLINE_RESUME));
    EXPECT_EQ(0, State().m_Suspended);
    EXPECT_EQ(2, screen->m_starts) << "the screen monitor starts again";
    EXPECT_EQ(1, Send(WM_ONLINE_SCREEN_DATA, ACQUISITION_KIND_BASE_SCREEN, Ptr(data)));
    EXPECT_EQ(before + 1, screen->m_screenDataCount);
    OnlineScreenData kept;
    Send(WM_ONLINE_CALLBACK_1068, 0, Ptr(kept));
    EXPECT_EQ(2, kept.m_ScreenNumber) << "the window keeps its own copy of what was reported";
}
} // namespace

namespace
{
// Host mode: the station table comes from the project's station file through the serializer, goes to
// the library, and the host monitor opens; a station that does not answer is excluded, paused over or
// ends online mode as dialog 99 answers.
class HostModeTest : public OnlineModeTest
{
protected:
    void SetUp() override
    {
        OnlineModeTest::SetUp();
        m_hostStations = 1;
        m_serializer.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SER_LOAD_NUMBER_LIST)
                    return 0;
                m_stationFile = static_cast<LPCSTR>(*ParamAs<CString>(lParam));
                auto* table = reinterpret_cast<StationTable*>(wParam);
                if (table->m_Stations.GetSize() != StationTable::STATION_COUNT)
                    return 0;
                for (int station : m_fileExcludes)
                    table->m_Stations[station] = 1;
                return m_fileReadable ? 1 : 0;
            });
        m_dialogs.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_STATION_NOT_ANSWERING)
                    return IDCANCEL;
                auto* choice = reinterpret_cast<StationChoiceRecord*>(lParam);
                m_askedStation = choice->m_Station;
                choice->m_Choice = m_choice;
                return IDOK;
            });
        Register(SLOT_CURRENT_SERIALIZER, m_serializer);
        Register(SLOT_DIALOG_LOADER, m_dialogs);
    }
    StandInMonitor* HostMonitor() const { return Made(ACQUISITION_KIND_HOST); }

    RecordingWindow m_serializer;
    RecordingWindow m_dialogs;
    std::string m_stationFile;
    std::vector<int> m_fileExcludes{4};
    bool m_fileReadable = true;
    int32_t m_choice = STATION_CHOICE_EXCLUDE;
    int m_askedStation = -1;
};

TEST_F(HostModeTest, TheStartReadsTheStationFileHandsItOnAndOpensTheHostMonitor)
{
    StartOnline();
    EXPECT_EQ("C:\\Projects\\Line\\DStationNo.CSV", m_stationFile);
    EXPECT_TRUE(m_online.Stations().IsExcluded(4));
    EXPECT_EQ(StationTable::STATION_COUNT, State().m_StationTableSize);
    ASSERT_NE(nullptr, HostMonitor());
    EXPECT_EQ(nullptr, m_online.Monitor(ACQUISITION_KIND_BASE_SCREEN)) << "host mode tracks the screen instead";
    PumpMessages();
    EXPECT_TRUE(State().m_StartedKinds & (1u << ACQUISITION_KIND_SCREEN_TRACKING));
}

TEST_F(HostModeTest, ARefusedStationFileLeavesEveryStationIncluded)
{
    m_fileReadable = false;
    StartOnline();
    EXPECT_FALSE(m_online.Stations().IsExcluded(4)) << "not half a table";
    EXPECT_EQ(StationTable::STATION_COUNT, m_online.Stations().m_Stations.GetSize());
}

TEST_F(HostModeTest, ASilentStationIsExcludedWhenTheDialogSaysSo)
{
    StartOnline();
    Panel(WM_DAQ_PANEL_SILENT_STATION, 7, 1);
    RunCycle();
    EXPECT_EQ(7, m_askedStation);
    EXPECT_TRUE(m_online.Stations().IsExcluded(7));
    EXPECT_EQ(7, HostMonitor()->m_lastStation) << "the host monitor is told";
    EXPECT_TRUE(m_online.IsOnline());

    m_choice = STATION_CHOICE_PAUSE;
    Panel(WM_DAQ_PANEL_SILENT_STATION, 8, 1);
    RunCycle();
    EXPECT_EQ(1, State().m_Paused);
    Send(WM_ONLINE_TOGGLE_PAUSE);

    m_choice = 2;
    Panel(WM_DAQ_PANEL_SILENT_STATION, 9, 1);
    RunCycle();
    EXPECT_FALSE(m_online.IsOnline()) << "any other choice ends online mode";
}
} // namespace
