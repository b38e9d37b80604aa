// The core's online window in SLOT_ONLINE: it runs the online mode of the editor. It loads the
// data-acquisition library from the program folder, hands it the connection settings, opens and
// closes the monitor windows (one per monitor kind), routes the library's reports to them, makes
// the panel change screens with a back and forward history, and shows the online control bar.
// Other components reach it only through the WM_ONLINE requests; the main frame alone calls
// SetMainFrame. Records that arrive by pointer stay their sender's: the window copies what it keeps.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "CComponentWnd.h"
#include "CMapWordToPtr.h"
#include "CWordArray.h"
#include "Contracts/Online/StationTable.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Monitor/OnlineScreenData.h"

class CFrameWnd;
class CMonitorDlg;
class COnlineToolBar;
struct LmAreaRecord;

class COnlineCommWnd : public CComponentWnd
{
public:
    // What the online window asks of the main frame beyond its window.
    class FrameHooks
    {
    public:
        virtual ~FrameHooks() = default;
        // The ribbon's pause button names what it will do next.
        virtual void UpdatePauseButtonText() = 0;
        // The status bar tells whether online mode runs.
        virtual void ShowOnlineState(BOOL online) = 0;
    };

    // What a monitor of a kind is built with.
    struct MonitorRequest
    {
        WORD kind = 0;
        int screenNumber = 0; // the screen monitors' screen
        BYTE modelByte = 0;
        LmAreaRecord* lmArea = nullptr; // the word-block monitor's remembered block
        CWnd* parent = nullptr;
    };
    // Builds the monitor of a kind, not yet created; null for a kind without one.
    using MonitorFactory = std::function<CMonitorDlg*(const MonitorRequest&)>;

    // Construction
    COnlineCommWnd();
    ~COnlineCommWnd() override;
    COnlineCommWnd(const COnlineCommWnd&) = delete;
    COnlineCommWnd& operator=(const COnlineCommWnd&) = delete;

    // Overridables
    // Creates the window in SLOT_ONLINE once; 0 when it exists already.
    int Initialize() override;
    // Empties the history, disconnects when online and closes every monitor; 1.
    LRESULT Unregister() override;

    // Operations
    // The main frame: parent of the monitors and of the control bar (made again for a new frame).
    void SetMainFrame(CFrameWnd* frame, FrameHooks* hooks = nullptr);
    // The monitors' construction; the core's own monitors unless a test gives others.
    void SetMonitorFactory(MonitorFactory factory) { m_monitorFactory = std::move(factory); }
    static MonitorFactory CoreMonitors();
    // The set of open popup-screen monitor kinds: bit (kind mod 32) of a 16-bit set; kinds whose bit
    // falls beyond the 16 bits are never in it.
    static int TestKindBit(unsigned int bit, uint16_t set);
    static uint16_t SetKindBit(unsigned int bit, uint16_t* set);

    // Attributes
    BOOL IsOnline() const { return m_online; }
    COnlineToolBar* ControlBar() const { return m_controlBar; }
    CMonitorDlg* Monitor(WORD kind) const;
    int MonitorCount() const { return m_monitors.GetCount(); }
    const CWordArray& BackHistory() const { return m_backHistory; }
    const CWordArray& ForwardHistory() const { return m_forwardHistory; }
    int CurrentScreen() const { return m_currentScreen; }
    const StationTable& Stations() const { return m_stations; }
    // The file that keeps the stations of the host mode: one path for reading and writing.
    static CString StationFilePath(const CString& projectFileFolder);
    // The data-acquisition library in the program folder, never in the current one.
    static CString LibraryPath();
    static constexpr const char* kLibraryName = "PLUGINS\\Harvel.dll";

    // The history lists hold at most this many screens each.
    static constexpr int HISTORY_LIMIT = 20;
    static constexpr int DEFAULT_MAXIMUM_SCREEN = 3000;

private:
    static constexpr WORD kFirstPopupKind = 2;
    static constexpr int kPopupSlots = 3;
    static constexpr WORD kRetryLimit = 3;
    // Posted to itself: the monitors that closed themselves are deleted once their handlers returned.
    static constexpr UINT WM_ONLINE_DELETE_CLOSED_MONITORS = WM_APP + 60;

    // Start and stop
    LRESULT OnStart(WPARAM wParam, LPARAM lParam);
    LRESULT OnStop(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsActive(WPARAM wParam, LPARAM lParam);
    int CreateControlBar();
    int Connect(int provisional);
    void FillConnectionSettings();
    int AskForTarget(int provisional);
    int AskForNetworkAddress(int dialog);
    void EnterOnlineMode();
    int StartScreenNumber() const;
    BOOL IsHostMode() const;
    LRESULT LoadStationTable();
    void FreeLibrary();
    LRESULT StopOnlineMode();
    LRESULT OnTogglePause(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsPaused(WPARAM wParam, LPARAM lParam);
    LRESULT OnConnectionLost(WPARAM wParam, LPARAM lParam);
    LRESULT OnChooseStation(WPARAM wParam, LPARAM lParam);
    LRESULT OnSuspend(WPARAM wParam, LPARAM lParam);
    LRESULT OnResume(WPARAM wParam, LPARAM lParam);

    // Monitors
    LRESULT OnShowScreenMonitor(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowHostMonitor(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowRegisterMonitor(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowWordBlockMonitor(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsWordBlockMonitorVisible(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsHostMonitorVisible(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsRegisterMonitorVisible(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsScreenMonitorVisible(WPARAM wParam, LPARAM lParam);
    LRESULT OnCloseMonitor(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteClosedMonitors(WPARAM wParam, LPARAM lParam);
    LRESULT OnHostMonitorRequest(WPARAM wParam, LPARAM lParam);
    LRESULT ReportVisible(WORD kind, LPARAM out) const;
    BOOL ProjectUsesHostStations() const;
    LRESULT ToggleMonitor(WORD kind);
    LRESULT OpenMonitor(const MonitorRequest& request);
    // Takes the monitor out of the map first, then closes and deletes it once.
    void CloseMonitor(WORD kind);
    void ClosePopupsOfScreenMonitor();
    void ClosePopupMonitors();
    void CloseAllMonitors();
    void DeleteClosedMonitors();
    void OpenNewPopupMonitors(OnlineScreenData& data);
    BOOL IsPopupShown(uint16_t popup) const;
    BOOL OpenPopupMonitor(WORD kind, uint16_t popup);

    // Screens and history
    LRESULT OnGotoScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnGotoFirstScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnGotoLastScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnGotoNextScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnGotoPreviousScreen(WPARAM wParam, LPARAM lParam);
    LRESULT OnGotoScreenNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnFocusInput(WPARAM wParam, LPARAM lParam);
    LRESULT OnGoBack(WPARAM wParam, LPARAM lParam);
    LRESULT OnGoForward(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanGoForward(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanGoBack(WPARAM wParam, LPARAM lParam);
    LRESULT OnNotifyFrame(WPARAM wParam, LPARAM lParam);
    LRESULT OnClearHistory(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenPanelScreens(WPARAM wParam, LPARAM lParam);
    LRESULT GotoScreen(int list, int number);
    LRESULT GotoNeighbour(WPARAM direction, LPARAM from, WPARAM out);
    static int ScreenNumberOf(LRESULT screen);
    BOOL IsValidScreen(int number) const;
    void ShowScreenMessage(UINT textNumber, int number);
    void RecordHistory(int list, int leftScreen);
    void OpenProjectScreen(int number, int kind);
    HWND MainWindow() const;
    int ScreenBoxNumber() const;
    void SetScreenBox(int number);
    void FocusScreenBox();

    // Reports of the library and the other windows told
    LRESULT OnMonitorData(WPARAM wParam, LPARAM lParam);
    LRESULT OnScreenData(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateMonitors(WPARAM wParam, LPARAM lParam);
    LRESULT OnSettingsChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshList(WPARAM wParam, LPARAM lParam);
    BOOL TakesReports() const;
    HWND FindTextView();
    LRESULT SendToTextView(UINT message, WPARAM wParam, LPARAM lParam);

    // Small requests
    LRESULT OnGuiTick(WPARAM wParam, LPARAM lParam);
    LRESULT OnRegisterWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnregisterWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnForward1027(WPARAM wParam, LPARAM lParam);
    LRESULT OnForward1028(WPARAM wParam, LPARAM lParam);
    LRESULT OnCallback1067(WPARAM wParam, LPARAM lParam);
    LRESULT OnCallback1068(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunDialog34(WPARAM wParam, LPARAM lParam);

    MonitorFactory m_monitorFactory;
    CFrameWnd* m_mainFrame = nullptr;
    FrameHooks* m_frameHooks = nullptr;
    BOOL m_online = FALSE;
    BOOL m_barCreated = FALSE;
    COnlineToolBar* m_controlBar = nullptr;
    CMapWordToPtr m_monitors{10};
    CWordArray m_backHistory;
    CWordArray m_forwardHistory;
    HMODULE m_library = nullptr;
    CommunicationSettings m_settings;
    int m_currentScreen = -1;
    BOOL m_paused = FALSE;
    BYTE m_modelByte = 0;
    BOOL m_suspended = FALSE;
    int m_maximumScreen = DEFAULT_MAXIMUM_SCREEN;
    WORD m_retryCount = 0;
    HWND m_textView = nullptr;
    HWND m_registeredWindow = nullptr;
    StationTable m_stations;
    OnlineScreenData m_screenData;
    LmAreaRecord* m_lmArea = nullptr;
    std::vector<CMonitorDlg*> m_closedMonitors;
    BOOL m_lmAsked = FALSE;

    DECLARE_MESSAGE_MAP()
};
