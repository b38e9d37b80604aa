// Online mode end to end against the installed data-acquisition library, copied for the tests into
// the test program's own "PLUGINS" folder, where the online window loads it: the start and the stop,
// the screen history, a refused screen, the pause, a lost connection, a silent station, the popups the
// panel shows, and suspending. The panel in memory is driven through the library's panel controls.
#include "OnlineWindowFixture.h"

#include <algorithm>

#include "COnlineToolBar.h"
#include "CView.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DataAcquisition/PanelControl.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/UsedAddressesRequest.h"
#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/Monitor/ValueMapRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DialogLoader/StationChoiceRecord.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "OlderCoreSeries.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/CommunicationSettings.h"

namespace
{
class OnlineModeTest : public OnlineWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        OnlineWindowTest::SetUpTestSuite();
        ::CreateDirectoryA((TestProgramFolder() + "PLUGINS").c_str(), nullptr);
        // FALSE lets the copy replace a file left by an earlier run. The result is only stored
        // here; SetUp asserts it, so each test reports a failed copy.
        s_copied = ::CopyFileA(InstalledFile("PLUGINS\\Harvel.dll").c_str(), COnlineCommWnd::LibraryPath(), FALSE);
    }
    // Windows does not delete the file of a loaded library, so the removal depends on each test's
    // TearDown having stopped online mode.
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
    // The stop comes first, while the base fixture's frame and windows still exist, and the pump
    // handles what is left in the queue. After a test that has already stopped, the request
    // changes nothing.
    void TearDown() override
    {
        Send(WM_ONLINE_STOP);
        PumpMessages();
        OnlineWindowTest::TearDown();
    }

    // GetModuleHandle takes no reference, so asking does not keep the library loaded; null means
    // that the last load was freed.
    static HMODULE LoadedLibrary() { return ::GetModuleHandleA(COnlineCommWnd::LibraryPath()); }
    LRESULT Panel(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_DATA_ACQUISITION, message, wParam, lParam);
    }
    // A snapshot: the library fills a local record, so the state has to be asked again after each
    // action.
    PanelState State()
    {
        PanelState state;
        Panel(WM_DAQ_PANEL_GET_STATE, 0, Ptr(state));
        return state;
    }
    // What a test sets through the panel controls is reported to the online window when a cycle
    // runs; the pump then handles messages left in the queue.
    void RunCycle()
    {
        Panel(WM_DAQ_PANEL_RUN_CYCLE);
        PumpMessages();
    }
    // A failed assertion here leaves only this helper, not the calling test, which goes on.
    void StartOnline()
    {
        ASSERT_EQ(1, Send(WM_ONLINE_START));
        int32_t online = 0;
        Send(WM_ONLINE_IS_ACTIVE, 0, Ptr(online));
        ASSERT_EQ(1, online);
    }
    // Keeps the array's order. The back list runs from oldest to newest, and in either list the
    // last entry is the next one to be taken.
    static std::vector<int> ListOf(const CWordArray& history)
    {
        std::vector<int> screens;
        for (INT_PTR index = 0; index < history.GetSize(); ++index)
            screens.push_back(history[index]);
        return screens;
    }
    // Zero stands for no monitor of that kind, so an expected popup that is missing fails the
    // comparison instead of dereferencing null.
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
    // The started kinds are a bit mask in which bit n stands for kind n.
    EXPECT_TRUE(State().m_StartedKinds & (1u << ACQUISITION_KIND_BASE_SCREEN));
    ASSERT_EQ(1, Send(WM_ONLINE_SHOW_REGISTER_MONITOR));
    RunCycle();
    EXPECT_GE(Made(ACQUISITION_KIND_REGISTERS)->m_data, 1) << "the library reports the running kinds";

    EXPECT_EQ(1, Send(WM_ONLINE_START)) << "a second start changes nothing";
    // One screen monitor and one register monitor: the second start opened no further ones.
    EXPECT_EQ(2, m_online.MonitorCount());

    Send(WM_ONLINE_STOP);
    PumpMessages();
    EXPECT_EQ(nullptr, LoadedLibrary());
    EXPECT_EQ(0, m_online.MonitorCount());
    EXPECT_EQ(0, StandInMonitor::s_alive);
    // The stop hides the control bar but does not destroy it, so the pointer can still be used
    // here.
    EXPECT_FALSE(m_online.ControlBar()->IsWindowVisible());
    EXPECT_EQ(0, Send(WM_ONLINE_STOP)) << "already offline";
}

TEST_F(OnlineModeTest, ARefusedConnectionFreesTheLibraryQuietly)
{
    StartOnline();
    Send(WM_ONLINE_STOP);
    // The library keeps no setting over a reload: the refusal is told to a freshly loaded one.
    HMODULE library = ::LoadLibraryA(COnlineCommWnd::LibraryPath());
    // This load holds the library across the start's own load and free, so the refusal set next is
    // still in force when the window connects.
    ASSERT_NE(nullptr, library);
    Panel(WM_DAQ_PANEL_REFUSE_CONNECT, 1);
    EXPECT_EQ(0, Send(WM_ONLINE_START));
    // Starts at 1 so that the 0 has to be written by the answer.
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
    // Screen 1 is already current from the start, so going to 2 and 3 pushes 1 and then 2. The
    // current screen itself is in neither list.
    ASSERT_EQ(1, Send(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, 2));
    ASSERT_EQ(1, Send(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, 3));
    EXPECT_EQ((std::vector<int>{1, 2}), ListOf(m_online.BackHistory()));
    EXPECT_EQ(3, State().m_ScreenNumber);
    EXPECT_EQ(3, Made(ACQUISITION_KIND_BASE_SCREEN)->ScreenDataRecord().m_ScreenNumber);

    Send(WM_ONLINE_GO_BACK);
    EXPECT_EQ(2, m_online.CurrentScreen());
    // Going back moves the screen being left to the end of the forward list: leaving 3 gives {3},
    // leaving 2 gives {3, 2}, and the next step forward takes the 2.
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
    // Forward from 2 takes the last entry, 3, and empties the list; the next request therefore
    // answers 0 and stays on 3.
    Send(WM_ONLINE_GO_FORWARD);
    EXPECT_EQ(0, Send(WM_ONLINE_GO_FORWARD)) << "an empty forward list";
    EXPECT_EQ(3, m_online.CurrentScreen());
    EXPECT_EQ(1, Send(WM_ONLINE_CLEAR_HISTORY));
    EXPECT_EQ(0, Send(WM_ONLINE_CAN_GO_BACK));
    EXPECT_EQ(0, Send(WM_ONLINE_CAN_GO_FORWARD));
}

// The start shows 1 and the loop visits 2 to 23, which pushes 22 screens, 1 to 22. With 20 kept, 1
// and 2 have dropped out and the list runs from 3 to 22.
TEST_F(OnlineModeTest, TheTwentyFirstEntryDropsTheOldest)
{
    // These numbers must exist in the project, because going to a missing one is refused.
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
    // Zero and -1 lie below the valid numbers, 6 is above the limit of 5, and 4 is within it but
    // not in the project. Each is told in one box, the last one naming 4.
    for (int number : {0, -1, 6, 4})
        EXPECT_EQ(0, Send(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, number)) << number;
    EXPECT_EQ(boxesBefore + 4, m_boxes.Count());
    EXPECT_NE(std::string::npos, m_boxes.Last().text.find(" 4 ")) << m_boxes.Last().text;
    EXPECT_EQ(1, State().m_ScreenNumber) << "nothing reached the panel";

    // Screen 3 is in the project, so this request gets as far as the panel and is refused there,
    // unlike the four before.
    Panel(WM_DAQ_PANEL_REFUSE_SCREEN, 1, 3);
    // Stands for a number entered in the box; the refusal has to put 1 back.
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
    // With 10 all three retries fail; with 0, as the next test uses, the first retry connects.
    Panel(WM_DAQ_PANEL_LOSE_CONNECTION, 10);
    for (int retry = 0; retry < 3; ++retry)
        m_boxes.Queue(IDRETRY);
    // The library check ends the loop once online mode has stopped, since a further cycle would
    // have no library to go to. The limit of six bounds the loop if that stop does not come.
    for (int cycle = 0; cycle < 6 && LoadedLibrary() != nullptr; ++cycle)
        RunCycle();
    // After the third failed retry the stop comes without asking a fourth time.
    EXPECT_EQ(3u, m_boxes.Count());
    // The mask removes the icon and default-button bits and leaves the button set.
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
    // The 0 ends the silence and the 1 below starts it anew, so the resumed panel has a fresh
    // silence to report.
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
    // Three popup monitors plus the screen monitor opened by the start.
    EXPECT_EQ(4, StandInMonitor::s_alive);

    // Popups 100 and 102 go, 101 stays and 103 is new; 0 marks an empty place. 103 gets kind 2,
    // which 100 gave up, while 101 keeps kind 3.
    popups.m_Screens = {103, 101, 0};
    Panel(WM_DAQ_PANEL_SHOW_POPUPS, 0, Ptr(popups));
    RunCycle();
    EXPECT_EQ(103, PopupShownBy(2)) << "the freed kind is taken again";
    EXPECT_EQ(101, PopupShownBy(3));
    EXPECT_EQ(nullptr, m_online.Monitor(4));
    EXPECT_EQ(3, StandInMonitor::s_alive);

    // The screen monitor has been open since the start, so this same request closes it.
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
    // Suspending closes the popup monitor but keeps the screen monitor, so this pointer is still
    // good after the resume.
    StandInMonitor* screen = Made(ACQUISITION_KIND_BASE_SCREEN);
    const int before = screen->m_screenDataCount;
    OnlineScreenData data;
    data.m_ScreenNumber = 2;
    // The report is acknowledged with 1 although it is not passed on, so only the monitor's own
    // count shows the difference.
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
// The older cores' start: the connection's port decides alone. Every Ethernet connection, whatever its
// partner, is given its address by dialog 70 on an empty record, and the workspace's stored addresses
// (1067, 1069) are not asked; USB and serial ports start without a dialog. A cancelled dialog, or none
// answering, leaves online mode off and the library freed.
class OlderOnlineStartTest : public OnlineModeTest
{
protected:
    void SetUp() override
    {
        OnlineModeTest::SetUp();
        // Both scripts read the members when a message arrives, so a test changes port, partner or
        // answer between starts without setting a new script.
        m_core.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_CORE_LOAD_COMM_SETTINGS)
                    return 0;
                auto* settings = ParamAs<CommunicationSettings>(lParam);
                settings->m_PortName = m_port;
                settings->m_CommunicateWith = m_partner;
                return 1;
            });
        m_dialogs.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG)
                    return 0;
                m_dialogCodes.push_back(static_cast<int>(wParam));
                auto* record = reinterpret_cast<CommunicationPortList*>(lParam);
                // A record that arrives with no entries shows that no stored port or address was
                // filled in before the dialog opened.
                m_emptyRecords += record->m_Entries.GetSize() == 0 ? 1 : 0;
                return m_dialogAnswer;
            });
        Register(SLOT_CORE, m_core);
        Register(SLOT_DIALOG_LOADER, m_dialogs);
    }

    RecordingWindow m_core;
    RecordingWindow m_dialogs;
    CString m_port = "COM1";
    uint32_t m_partner = 0;
    LRESULT m_dialogAnswer = IDOK;
    std::vector<int> m_dialogCodes;
    int m_emptyRecords = 0;
};

// The USB and COM1 rows hold a cancelling answer, so a dialog shown there by mistake would also
// make the start fail. The answer 0 stands for no dialog answering.
TEST_F(OlderOnlineStartTest, EveryEthernetConnectionIsAskedItsAddressByDialogSeventy)
{
    const struct
    {
        const char* port;
        uint32_t partner;
        LRESULT dialogAnswer;
        bool dialog;
        LRESULT started;
    } cases[] = {
        {"Ethernet", 1, IDOK, true, 1},
        {"Ethernet", DEVCOMM_PARTNER_PANEL, IDOK, true, 1},
        {"EthernetViaWebServerUnit", DEVCOMM_PARTNER_SLAVE, IDOK, true, 1},
        {"Ethernet", DEVCOMM_PARTNER_PANEL, IDCANCEL, true, 0},
        {"EthernetViaWebServerUnit", 0, 0, true, 0},
        {"USB", DEVCOMM_PARTNER_PANEL, IDCANCEL, false, 1},
        {"COM1", DEVCOMM_PARTNER_SLAVE, IDCANCEL, false, 1},
    };
    // Each entry is a function returning a series table; five series with seven rows each make 35
    // starts.
    for (const SeriesTable& (*table)() : {&TavoSeries, &LobiSeries, &MivoSeries, &CimoSeries, &BraxSeries})
    {
        CoreSeriesScope series(table());
        for (const auto& c : cases)
        {
            const std::string name = std::string(CoreSeries().name) + " " + c.port + " " + std::to_string(c.partner);
            m_port = c.port;
            m_partner = c.partner;
            m_dialogAnswer = c.dialogAnswer;
            m_dialogCodes.clear();
            m_emptyRecords = 0;
            // The counts must belong to one start, so whatever the row before recorded is cleared.
            m_core.Clear();
            EXPECT_EQ(Send(WM_ONLINE_START), c.started) << name;
            int32_t online = -1;
            Send(WM_ONLINE_IS_ACTIVE, 0, Ptr(online));
            EXPECT_EQ(online, c.started) << name;
            EXPECT_EQ(m_dialogCodes, c.dialog ? std::vector<int>{DLG_WEB_SERVER_UNIT} : std::vector<int>{}) << name;
            EXPECT_EQ(m_emptyRecords, c.dialog ? 1 : 0) << name;
            // Counts cannot be negative, so a sum of 0 proves that neither stored address was
            // asked.
            EXPECT_EQ(m_core.Count(WM_CORE_LOAD_TARGET_IP_ADDRESS) + m_core.Count(WM_CORE_LOAD_TARGET_SLAVE), 0) << name;
            if (c.started == 0)
            {
                EXPECT_EQ(LoadedLibrary(), nullptr) << name;
            }
            // Sent after a refused start as well; it then finds nothing to stop.
            Send(WM_ONLINE_STOP);
            PumpMessages();
        }
    }
}

// The panel setting after connecting goes under the series' project-manager number (1158 in the Tavo
// and Brax cores, 1166 in the Lobi, Mivo and Cimo cores). The start answers by the connection: a
// project manager that does not answer the setting leaves the box empty, and online mode that runs
// is never reported as not started.
TEST_F(OlderOnlineStartTest, ThePanelSettingIsAskedUnderTheSeriesNumberAndTheStartAnswersByTheConnection)
{
    const struct
    {
        const SeriesTable& (*table)();
        UINT number;
    } cases[] = {{&TavoSeries, 1158}, {&BraxSeries, 1158}, {&LobiSeries, 1166}, {&MivoSeries, 1166}, {&CimoSeries, 1166}};
    for (const auto& c : cases)
    {
        CoreSeriesScope series(c.table());
        for (bool answers : {true, false})
        {
            const std::string name = std::string(CoreSeries().name) + (answers ? " answered" : " silent");
            m_projectManager.SetScript(
                [this, &c, answers](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                {
                    if (message == c.number)
                    {
                        if (!answers)
                            return 0;
                        *ParamAs<int16_t>(lParam) = 3;
                        return 1;
                    }
                    // WM_PM_GET_PANEL_SETTING is answered 0 where it is not the series' own
                    // number, so a start that asked it instead would leave the box empty and miss
                    // the count. Other messages get the fixture's usual answers.
                    return message == WM_PM_GET_PANEL_SETTING ? 0 : AnswerProjectManager(message, wParam, lParam);
                });
            m_projectManager.Clear();
            // -1 is no screen, so finding it afterwards proves that the start did not set the box.
            m_frame.m_screenBox = -1;
            EXPECT_EQ(Send(WM_ONLINE_START), 1) << name;
            int32_t online = 0;
            Send(WM_ONLINE_IS_ACTIVE, 0, Ptr(online));
            EXPECT_EQ(online, 1) << name;
            EXPECT_EQ(m_projectManager.Count(c.number), 1) << name;
            EXPECT_EQ(m_frame.m_screenBox, answers ? 3 : -1) << name;
            Send(WM_ONLINE_STOP);
            PumpMessages();
        }
    }
}

// Adds a serializer that supplies the station file and a dialog loader that answers the station
// choice; m_fileExcludes, m_fileReadable and m_choice steer both while a test runs.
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
                // As the serializer reads it: the station bytes.
                auto* stations = reinterpret_cast<CByteArray*>(wParam);
                // The caller must hand over a table already sized to the full station count;
                // another size is answered as a failed read.
                if (stations->GetSize() != StationTable::STATION_COUNT)
                    return 0;
                for (int station : m_fileExcludes)
                    (*stations)[station] = 1;
                // The exclusions above are written even when the read is reported as failed, so
                // the refused-file test can tell whether the window throws away a partly filled
                // table.
                return m_fileReadable ? 1 : 0;
            });
        m_dialogs.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_STATION_CHOICE)
                    return IDCANCEL;
                // The decision travels in the record; the IDOK below only says that the dialog was
                // closed with an answer.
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
    // Resumed so that station 9 is met by a running panel.
    Send(WM_ONLINE_TOGGLE_PAUSE);

    m_choice = 2;
    Panel(WM_DAQ_PANEL_SILENT_STATION, 9, 1);
    RunCycle();
    EXPECT_FALSE(m_online.IsOnline()) << "any other choice ends online mode";
}
} // namespace

namespace
{
// The core's own monitors under the online window, with the installed resource library's templates:
// the screen monitor follows the panel and its popups, the register and word-block monitors open and
// close by their requests, and the stop leaves no monitor window.
class CoreMonitorsOnlineTest : public OnlineModeTest
{
protected:
    static void SetUpTestSuite()
    {
        OnlineModeTest::SetUpTestSuite();
        s_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        if (s_resources != nullptr)
            ::FreeLibrary(s_resources);
        OnlineModeTest::TearDownTestSuite();
    }
    void SetUp() override
    {
        ASSERT_NE(nullptr, s_resources);
        m_previousResources = AfxGetResourceHandle();
        // Must precede the creation of a monitor, because MFC looks for dialog templates through
        // the current resource handle. The old handle is kept so that TearDown can restore it.
        AfxSetResourceHandle(s_resources);
        OnlineModeTest::SetUp();
        m_devices.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerDevices(message, wParam, lParam); });
        Register(SLOT_DEVICE_MANAGER, m_devices);
        m_online.SetMonitorFactory(COnlineCommWnd::CoreMonitors());
        m_boxes.SetDefaultAnswer(IDOK);
    }
    // Every screen of the project uses two words of device 3.
    static LRESULT AnswerDevices(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_DM_GET_DEVICE_ADDRESS_KIND)
        {
            *ParamAs<int32_t>(lParam) = 0;
            return 1;
        }
        // Usage kind 0 is answered as having no list and leaves the map as it was.
        if (message != WM_DM_LIST_USED_ADDRESSES || reinterpret_cast<UsedAddressesRequest*>(wParam)->m_UsageKind == 0)
            return 0;
        auto& map = *ParamAs<ValueMapRecord>(lParam);
        map.RemoveAll();
        for (uint32_t address : {10u, 11u})
        {
            AddressNode node;
            node.m_DeviceNumber = 3;
            node.m_AddressNumber = address;
            // One record is allocated per address and given to the map; nothing here keeps a
            // pointer to it or deletes it.
            auto* entry = new MonitorValueRecord;
            entry->m_DeviceNumber = 3;
            entry->m_AddressNumber = address;
            entry->m_AddressText.Format("D%u", address);
            map.SetAt(node, entry);
        }
        return 1;
    }
    void TearDown() override
    {
        // The base tear-down stops online mode and closes the monitors, so the resource handle
        // goes back only after that.
        OnlineModeTest::TearDown();
        AfxSetResourceHandle(m_previousResources);
    }
    // Counts top-level windows of this thread only; controls and other child windows are not
    // enumerated.
    static int VisibleDialogs()
    {
        int count = 0;
        ::EnumThreadWindows(::GetCurrentThreadId(), CountVisibleDialog, reinterpret_cast<LPARAM>(&count));
        return count;
    }
    static BOOL CALLBACK CountVisibleDialog(HWND window, LPARAM counter)
    {
        char name[16] = {};
        ::GetClassNameA(window, name, sizeof name);
        // #32770 is the window class of Windows dialogs. A longer class name cut to 15 characters
        // cannot equal it by mistake.
        if (::IsWindowVisible(window) && std::string(name) == "#32770")
            ++*reinterpret_cast<int*>(counter);
        return TRUE;
    }
    // The monitor, its window or its visibility can be missing; checking in this order keeps
    // IsWindowVisible from being called without a window.
    BOOL ShowsWindow(WORD kind) const
    {
        CMonitorDlg* monitor = m_online.Monitor(kind);
        return monitor != nullptr && monitor->GetSafeHwnd() != nullptr && monitor->IsWindowVisible();
    }

    static HINSTANCE s_resources;
    HINSTANCE m_previousResources = nullptr;
    RecordingWindow m_devices;
};

HINSTANCE CoreMonitorsOnlineTest::s_resources = nullptr;

TEST_F(CoreMonitorsOnlineTest, EveryMonitorOpensFollowsThePanelAndClosesWithTheStop)
{
    StartOnline();
    ASSERT_TRUE(ShowsWindow(ACQUISITION_KIND_BASE_SCREEN)) << "the screen monitor opens with the start";
    ASSERT_EQ(1, Send(WM_ONLINE_GOTO_SCREEN_NUMBER, 0, 2));
    EXPECT_EQ(2, m_online.Monitor(ACQUISITION_KIND_BASE_SCREEN)->ScreenDataRecord().m_ScreenNumber);
    EXPECT_EQ(2, State().m_ScreenNumber);
    RunCycle();
    // The two rows are D10 and D11 from AnswerDevices, and the same count has reached the library.
    EXPECT_EQ(2, m_online.Monitor(ACQUISITION_KIND_BASE_SCREEN)->List().GetItemCount()) << "the screen's addresses";
    EXPECT_EQ(2, State().m_AddressCounts[ACQUISITION_KIND_BASE_SCREEN]);

    PanelPopups popups;
    popups.m_Screens = {100, 0, 0};
    Panel(WM_DAQ_PANEL_SHOW_POPUPS, 0, Ptr(popups));
    RunCycle();
    ASSERT_TRUE(ShowsWindow(2)) << "a monitor for the popup";
    uint16_t popup = 100;
    EXPECT_EQ(1, m_online.Monitor(2)->ShowsPopup(1, &popup));

    ASSERT_EQ(1, Send(WM_ONLINE_SHOW_REGISTER_MONITOR));
    ASSERT_EQ(1, Send(WM_ONLINE_SHOW_WORD_BLOCK_MONITOR));
    EXPECT_TRUE(ShowsWindow(ACQUISITION_KIND_REGISTERS));
    EXPECT_TRUE(ShowsWindow(ACQUISITION_KIND_WORD_BLOCKS));
    RunCycle();
    EXPECT_TRUE(State().m_StartedKinds & (1u << ACQUISITION_KIND_REGISTERS));

    // The same request a second time closes the open register monitor.
    ASSERT_EQ(1, Send(WM_ONLINE_SHOW_REGISTER_MONITOR));
    PumpMessages();
    EXPECT_EQ(nullptr, m_online.Monitor(ACQUISITION_KIND_REGISTERS));
    EXPECT_EQ(3, VisibleDialogs()) << "the screen, popup and word-block monitors";
    EXPECT_FALSE(State().m_StartedKinds & (1u << ACQUISITION_KIND_REGISTERS)) << "its kind stopped";

    Send(WM_ONLINE_STOP);
    PumpMessages();
    EXPECT_EQ(0, m_online.MonitorCount());
    EXPECT_EQ(0, VisibleDialogs()) << "no monitor window is left";
    EXPECT_EQ(nullptr, LoadedLibrary());
    // A box met along the way fails the test with its text, since the default answer set in SetUp
    // let the run go on past it.
    for (const MessageBoxAnswerer::Box& box : m_boxes.Boxes())
        ADD_FAILURE() << "a message: " << box.text;
}
} // namespace

// The test's stand-in for the screen-object text view, under that view's class name: it records what
// the online window sends it.
class CScreenEntitiesTextView : public CView
{
    DECLARE_DYNCREATE(CScreenEntitiesTextView)
public:
    std::vector<UINT> m_received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Messages from 6000 to 6199 are recorded and answered here and not passed on to CView;
        // those outside the range keep their normal handling.
        if (message >= 6000 && message < 6200)
        {
            m_received.push_back(message);
            return 1;
        }
        return CView::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(CScreenEntitiesTextView, CView)

// Another pane's view.
class OtherPaneView : public CView
{
};

#include "RaskSeries.h"

namespace
{
// The screen-object text view among the main frame's panes, and a window registered for kind 20.
class OnlineViewsTest : public OnlineModeTest
{
protected:
    void SetUp() override
    {
        OnlineModeTest::SetUp();
        m_plainPane = new OtherPaneView; // a pane view of another class comes first
        // An MFC view deletes itself when its window is destroyed, and these are child windows of
        // the frame, so the test deletes neither pointer.
        ASSERT_TRUE(m_plainPane->Create(nullptr, "tree", WS_CHILD, CRect(0, 0, 50, 50), &m_frame, 101, nullptr));
        m_textView = new CScreenEntitiesTextView;
        ASSERT_TRUE(m_textView->Create(nullptr, "objects", WS_CHILD, CRect(0, 0, 50, 50), &m_frame, 102, nullptr));
        m_frame.m_paneWindows = {m_plainPane->GetSafeHwnd(), m_textView->GetSafeHwnd()};
    }
    int Count(UINT message) const
    {
        return static_cast<int>(std::count(m_textView->m_received.begin(), m_textView->m_received.end(), message));
    }

    CView* m_plainPane = nullptr;
    CScreenEntitiesTextView* m_textView = nullptr;
    RecordingWindow m_registered;
};

TEST_F(OnlineViewsTest, TheTextViewAndARegisteredWindowGetTheirKindsAndTheStop)
{
    StartOnline();
    EXPECT_EQ(1, Count(WM_CORE_PANE_VIEW_REFRESH)) << "the settings change at the start";
    ASSERT_EQ(1, Send(WM_ONLINE_REGISTER_WINDOW, reinterpret_cast<WPARAM>(m_registered.Handle())));
    ValueMapRecord values;
    EXPECT_EQ(1, Send(WM_ONLINE_MONITOR_DATA, ACQUISITION_KIND_OBJECT_LIST, Ptr(values)));
    EXPECT_EQ(1, Count(WM_TEXT_VIEW_ONLINE_VALUES));
    EXPECT_EQ(1, Count(WM_TEXT_VIEW_ONLINE_VALUES_SHOWN));
    EXPECT_EQ(1, Send(WM_ONLINE_MONITOR_DATA, ACQUISITION_KIND_REGISTERED_WINDOW, Ptr(values)));
    ASSERT_EQ(1, m_registered.Count(WM_ONLINE_REGISTERED_VALUES));
    // The registered window gets the address of the very map that was sent, not of a copy.
    EXPECT_EQ(Ptr(values), m_registered.Received().back().lParam);

    OnlineScreenData data;
    data.m_ScreenNumber = 2;
    EXPECT_EQ(1, Send(WM_ONLINE_SCREEN_DATA, ACQUISITION_KIND_SCREEN_TRACKING, Ptr(data)));
    EXPECT_EQ(1, Count(WM_TEXT_VIEW_ONLINE_SCREEN));
    EXPECT_EQ(2, m_frame.m_screenBox) << "no monitor of the kind: the frame's box follows the panel";
    EXPECT_EQ(1, Send(WM_ONLINE_UPDATE_MONITORS, ACQUISITION_KIND_SCREEN_TRACKING, Ptr(data)));
    EXPECT_EQ(1, Count(WM_TEXT_VIEW_ONLINE_POPUPS));
    EXPECT_EQ(1, Send(WM_ONLINE_REFRESH_LIST, 0, 1));
    EXPECT_EQ(1, Count(WM_TEXT_VIEW_ONLINE_LIVE));

    Send(WM_ONLINE_STOP);
    // One refresh from the start and one from the stop.
    EXPECT_EQ(2, Count(WM_CORE_PANE_VIEW_REFRESH));
    EXPECT_EQ(1, Count(WM_TEXT_VIEW_ONLINE_ENDED));
    EXPECT_EQ(1, m_registered.Count(WM_ONLINE_REGISTERED_STOP));
    // The answer is still 1, so only the unchanged count shows that nothing was passed on.
    EXPECT_EQ(1, Send(WM_ONLINE_MONITOR_DATA, ACQUISITION_KIND_OBJECT_LIST, Ptr(values)));
    EXPECT_EQ(1, Count(WM_TEXT_VIEW_ONLINE_VALUES)) << "offline, nothing is routed";
}
} // namespace

namespace
{
// The project holds 1, 2, 3 and 7. Next and previous count from the number in lParam, not from the
// panel's screen: next after 3 is 7, across the gap. From 5, which does not exist, there is no
// next even though 7 follows.
TEST_F(OnlineModeTest, FirstLastNextAndPreviousGoToExistingBaseScreens)
{
    StartOnline();
    struct Case
    {
        UINT message;
        LPARAM from;
        LRESULT answer;
        int reached;
    } cases[] = {
        {WM_ONLINE_GOTO_LAST_SCREEN, 0, 1, 7},     {WM_ONLINE_GOTO_FIRST_SCREEN, 0, 1, 1},
        {WM_ONLINE_GOTO_NEXT_SCREEN, 3, 1, 7},     {WM_ONLINE_GOTO_PREVIOUS_SCREEN, 3, 1, 2},
        {WM_ONLINE_GOTO_NEXT_SCREEN, 7, 0, -1},    {WM_ONLINE_GOTO_PREVIOUS_SCREEN, 1, 0, -1},
        {WM_ONLINE_GOTO_NEXT_SCREEN, 5, 0, -1},
    };
    for (const Case& c : cases)
    {
        // Must still be -1 after a failed request, so a refused move may write nothing.
        int32_t reached = -1;
        EXPECT_EQ(c.answer, Send(c.message, reinterpret_cast<WPARAM>(&reached), c.from)) << c.message << " " << c.from;
        EXPECT_EQ(c.reached, reached) << c.message << " " << c.from;
        if (c.answer == 1)
        {
            EXPECT_EQ(c.reached, State().m_ScreenNumber);
        }
    }
}

// The panel's screens open in the editor, the base screen from the frame's box and the popups of the
// last screen data, last first; a number the project does not hold is skipped.
TEST_F(OnlineModeTest, OpeningThePanelScreensSkipsScreensTheProjectLacks)
{
    StartOnline();
    OnlineScreenData data;
    data.m_ScreenNumber = 2;
    // 555 is the popup the project lacks. Popups are opened under their number plus 10000, so 102
    // is asked as 10102 and, being last, comes before 100.
    data.m_PopupScreenNumbers = {100, 555, 102};
    ASSERT_EQ(1, Send(WM_ONLINE_SCREEN_DATA, ACQUISITION_KIND_SCREEN_TRACKING, Ptr(data)));
    m_frame.m_screenBox = 2;
    // Leaves only the requests that opening the screens causes.
    m_projectManager.Clear();
    EXPECT_EQ(1, Send(WM_ONLINE_OPEN_PANEL_SCREENS));
    std::vector<LPARAM> opened;
    for (const RecordingWindow::Message& message : m_projectManager.Received())
        if (message.message == WM_PM_OPEN_SCREEN)
            opened.push_back(message.lParam);
    EXPECT_EQ((std::vector<LPARAM>{2, 10102, 10100}), opened);
    m_frame.m_screenBox = -1;
    EXPECT_EQ(0, Send(WM_ONLINE_OPEN_PANEL_SCREENS)) << "no number in the box";
}
// The Rask online window hands the object list's values to the text view once, as 6080 alone.
TEST_F(OnlineViewsTest, TheRaskTextViewGetsTheObjectListsValuesOnce)
{
    // In force until the end of the test body, so both the start and the stop below run under the
    // Rask series.
    CoreSeriesScope rask(RaskSeries());
    StartOnline();
    ValueMapRecord values;
    EXPECT_EQ(1, Send(WM_ONLINE_MONITOR_DATA, ACQUISITION_KIND_OBJECT_LIST, Ptr(values)));
    EXPECT_EQ(1, Count(WM_TEXT_VIEW_ONLINE_VALUES));
    EXPECT_EQ(0, Count(WM_TEXT_VIEW_ONLINE_VALUES_SHOWN));
    Send(WM_ONLINE_STOP);
}
} // namespace
