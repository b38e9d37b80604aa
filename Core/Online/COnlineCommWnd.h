// The core's online window in SLOT_ONLINE: it runs the online mode of the editor. It loads the
// data-acquisition library from the program folder, hands it the connection settings, opens and
// closes the monitor windows (one per monitor kind), routes the library's reports to them, makes
// the panel change screens with a back and forward history, and shows the online control bar.
// Other components reach it only through the WM_ONLINE requests; the main frame alone calls
// SetMainFrame. Records that arrive by pointer stay their sender's: the window copies what it keeps.
#pragma once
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
    };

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

    // Attributes
    BOOL IsOnline() const { return m_online; }
    // The file that keeps the stations of the host mode: one path for reading and writing.
    static CString StationFilePath(const CString& projectFileFolder);
    // The data-acquisition library in the program folder, never in the current one.
    static CString LibraryPath();

    // The history lists hold at most this many screens each.
    static constexpr int HISTORY_LIMIT = 20;
    static constexpr int DEFAULT_MAXIMUM_SCREEN = 3000;

private:
    // Start and stop
    LRESULT OnStart(WPARAM wParam, LPARAM lParam);
    LRESULT OnStop(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsActive(WPARAM wParam, LPARAM lParam);
    int CreateControlBar();
    BOOL LoadLibrary();
    void FreeLibrary();
    void FillConnectionSettings();
    int AskForTarget(int provisional);
    void EnterOnlineMode();
    LRESULT LoadStationTable();
    LRESULT StopOnlineMode();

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
    LRESULT ToggleMonitor(WORD kind);
    LRESULT OpenMonitor(WORD kind, CMonitorDlg* monitor, LPARAM startValue);
    LRESULT ReportVisible(WORD kind, LPARAM out) const;
    CMonitorDlg* Monitor(WORD kind) const;
    // Takes the monitor out of the map first, then closes it once.
    void CancelMonitor(WORD kind);
    void CancelPopupMonitors();
    void CancelAllMonitors();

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
    LRESULT GotoScreen(int list, int number);
    BOOL IsValidScreen(int number);
    void ShowScreenMessage(UINT textNumber, int number);
    void RecordHistory(int list, int number);

    // Reports of the library
    LRESULT OnMonitorData(WPARAM wParam, LPARAM lParam);
    LRESULT OnScreenData(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateMonitors(WPARAM wParam, LPARAM lParam);
    LRESULT OnConnectionLost(WPARAM wParam, LPARAM lParam);
    LRESULT OnChooseStation(WPARAM wParam, LPARAM lParam);
    LRESULT OnHostMonitorRequest(WPARAM wParam, LPARAM lParam);
    void OpenNewPopupMonitors(const OnlineScreenData& data);

    // Core operations
    LRESULT OnSuspend(WPARAM wParam, LPARAM lParam);
    LRESULT OnResume(WPARAM wParam, LPARAM lParam);
    LRESULT OnTogglePause(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsPaused(WPARAM wParam, LPARAM lParam);
    LRESULT OnGuiTick(WPARAM wParam, LPARAM lParam);
    LRESULT OnRegisterWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnregisterWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnForward1027(WPARAM wParam, LPARAM lParam);
    LRESULT OnForward1028(WPARAM wParam, LPARAM lParam);
    LRESULT OnCallback1067(WPARAM wParam, LPARAM lParam);
    LRESULT OnCallback1068(WPARAM wParam, LPARAM lParam);
    LRESULT OnSettingsChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunDialog34(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshList(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenPanelScreens(WPARAM wParam, LPARAM lParam);
    HWND FindTextView();
    LRESULT SendToTextView(UINT message, WPARAM wParam, LPARAM lParam);
    int ScreenBoxNumber() const;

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
    BOOL m_lmAsked = FALSE;

    DECLARE_MESSAGE_MAP()
};
