/*
 * Ties the online window together: the message map turns each listed WM_ONLINE request into a
 * handler call, and the code below it covers the window's life from creation to destruction, its
 * tie to the main frame, the popup kind bits and the short requests. Handlers that answer a
 * question write through the pointer in lParam, and several requests go on to another component's
 * slot. Unregister has to run while the monitors and the record lent to them still exist, which is
 * why the destructor calls it first.
 */
#include "COnlineCommWnd.h"

#include "CMonitorDlg.h"
#include "COnlineToolBar.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "LmAreaRecord.h"
#include "MessageParam.h"
#include "ProgramFolder.h"
#include "SlotTable.h"

// A message without an entry here goes on to the map of CComponentWnd, so a new request needs both
// its handler and a line in this map.
BEGIN_MESSAGE_MAP(COnlineCommWnd, CComponentWnd)
ON_MESSAGE(WM_ONLINE_START, OnStart)
ON_MESSAGE(WM_ONLINE_SHOW_SCREEN_MONITOR, OnShowScreenMonitor)
ON_MESSAGE(WM_ONLINE_SHOW_HOST_MONITOR, OnShowHostMonitor)
ON_MESSAGE(WM_ONLINE_SHOW_REGISTER_MONITOR, OnShowRegisterMonitor)
ON_MESSAGE(WM_ONLINE_SHOW_WORD_BLOCK_MONITOR, OnShowWordBlockMonitor)
ON_MESSAGE(WM_ONLINE_IS_WORD_BLOCK_MONITOR_VISIBLE, OnIsWordBlockMonitorVisible)
ON_MESSAGE(WM_ONLINE_IS_HOST_MONITOR_VISIBLE, OnIsHostMonitorVisible)
ON_MESSAGE(WM_ONLINE_IS_REGISTER_MONITOR_VISIBLE, OnIsRegisterMonitorVisible)
ON_MESSAGE(WM_ONLINE_IS_SCREEN_MONITOR_VISIBLE, OnIsScreenMonitorVisible)
ON_MESSAGE(WM_ONLINE_STOP, OnStop)
ON_MESSAGE(WM_ONLINE_IS_ACTIVE, OnIsActive)
ON_MESSAGE(WM_ONLINE_CLOSE_MONITOR, OnCloseMonitor)
ON_MESSAGE(WM_ONLINE_GOTO_SCREEN, OnGotoScreen)
ON_MESSAGE(WM_ONLINE_MONITOR_DATA, OnMonitorData)
ON_MESSAGE(WM_ONLINE_SCREEN_DATA, OnScreenData)
ON_MESSAGE(WM_ONLINE_UPDATE_MONITORS, OnUpdateMonitors)
ON_MESSAGE(WM_ONLINE_GOTO_FIRST_SCREEN, OnGotoFirstScreen)
ON_MESSAGE(WM_ONLINE_GOTO_LAST_SCREEN, OnGotoLastScreen)
ON_MESSAGE(WM_ONLINE_GOTO_NEXT_SCREEN, OnGotoNextScreen)
ON_MESSAGE(WM_ONLINE_GOTO_PREVIOUS_SCREEN, OnGotoPreviousScreen)
ON_MESSAGE(WM_ONLINE_GOTO_SCREEN_NUMBER, OnGotoScreenNumber)
ON_MESSAGE(WM_ONLINE_FOCUS_INPUT, OnFocusInput)
ON_MESSAGE(WM_ONLINE_SUSPEND, OnSuspend)
ON_MESSAGE(WM_ONLINE_RESUME, OnResume)
ON_MESSAGE(WM_ONLINE_GO_BACK, OnGoBack)
ON_MESSAGE(WM_ONLINE_GO_FORWARD, OnGoForward)
ON_MESSAGE(WM_ONLINE_CAN_GO_FORWARD, OnCanGoForward)
ON_MESSAGE(WM_ONLINE_CAN_GO_BACK, OnCanGoBack)
ON_MESSAGE(WM_ONLINE_NOTIFY_FRAME, OnNotifyFrame)
ON_MESSAGE(WM_ONLINE_CLEAR_HISTORY, OnClearHistory)
ON_MESSAGE(WM_ONLINE_TOGGLE_PAUSE, OnTogglePause)
ON_MESSAGE(WM_ONLINE_IS_PAUSED, OnIsPaused)
ON_MESSAGE(WM_ONLINE_CONNECTION_LOST, OnConnectionLost)
ON_MESSAGE(WM_ONLINE_CHOOSE_STATION, OnChooseStation)
ON_MESSAGE(WM_ONLINE_GUI_TICK, OnGuiTick)
ON_MESSAGE(WM_ONLINE_REGISTER_WINDOW, OnRegisterWindow)
ON_MESSAGE(WM_ONLINE_UNREGISTER_WINDOW, OnUnregisterWindow)
ON_MESSAGE(WM_ONLINE_FORWARD_1027, OnForward1027)
ON_MESSAGE(WM_ONLINE_FORWARD_1028, OnForward1028)
ON_MESSAGE(WM_ONLINE_HOST_MONITOR_REQUEST, OnHostMonitorRequest)
ON_MESSAGE(WM_ONLINE_CALLBACK_1067, OnCallback1067)
ON_MESSAGE(WM_ONLINE_CALLBACK_1068, OnCallback1068)
ON_MESSAGE(WM_ONLINE_SETTINGS_CHANGED, OnSettingsChanged)
ON_MESSAGE(WM_ONLINE_RUN_DIALOG_34, OnRunDialog34)
ON_MESSAGE(WM_ONLINE_REFRESH_LIST, OnRefreshList)
ON_MESSAGE(WM_ONLINE_OPEN_PANEL_SCREENS, OnOpenPanelScreens)
ON_MESSAGE(WM_ONLINE_DELETE_CLOSED_MONITORS, OnDeleteClosedMonitors)
END_MESSAGE_MAP()

COnlineCommWnd::COnlineCommWnd() : m_monitorFactory(CoreMonitors()), m_lmArea(new LmAreaRecord)
{
}

// The order matters: the monitors go first, then the record they may point to, then the bar, and
// the window last.
COnlineCommWnd::~COnlineCommWnd()
{
    // Virtual calls in a destructor stop at this class anyway; the qualified name says so openly.
    COnlineCommWnd::Unregister();
    // Monitors that closed themselves wait for a posted message, which can no longer be counted on
    // here, so their list is emptied directly.
    DeleteClosedMonitors();
    // Word-block monitors are given this pointer, so it is deleted only after they are.
    delete m_lmArea;
    if (m_controlBar != nullptr && m_controlBar->GetSafeHwnd() != nullptr)
        m_controlBar->DestroyWindow();
    delete m_controlBar;
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

int COnlineCommWnd::Initialize()
{
    // The answer 0 covers both a window that exists already and one that could not be created;
    // only a creation by this very call gives 1.
    if (GetSafeHwnd() != nullptr)
        return 0;
    return Create(SLOT_ONLINE) ? 1 : 0;
}

// A repeated call, such as the destructor's after an earlier one, finds m_online cleared and no
// monitors, and so sends no second disconnect.
LRESULT COnlineCommWnd::Unregister()
{
    m_backHistory.RemoveAll();
    m_forwardHistory.RemoveAll();
    if (m_online)
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_DISCONNECT, 0, Ptr(m_settings));
    // Offline first, so that closing the screen monitor asks the disconnected library for nothing.
    m_online = FALSE;
    CloseAllMonitors();
    return 1;
}

void COnlineCommWnd::SetMainFrame(CFrameWnd* frame, FrameHooks* hooks)
{
    // Monitors take their parent from m_mainFrame when they are built, so those already open keep
    // the earlier frame.
    m_mainFrame = frame;
    m_frameHooks = hooks;
    // A new frame gets a bar of its own; the old one went with its frame's windows.
    if (m_controlBar != nullptr)
    {
        if (m_controlBar->GetSafeHwnd() != nullptr)
            m_controlBar->DestroyWindow();
        delete m_controlBar;
        m_controlBar = nullptr;
    }
    // Makes OnGuiTick return early until a bar has been created again.
    m_barCreated = FALSE;
}

int COnlineCommWnd::TestKindBit(unsigned int bit, uint16_t set)
{
    // Bit 35 becomes position 3 and is tested like bit 3; bit 20 lies beyond the 16 bits and gives
    // 0.
    const unsigned int position = bit % 32;
    if (position >= 16)
        return 0;
    return (set >> position) & 1;
}

uint16_t COnlineCommWnd::SetKindBit(unsigned int bit, uint16_t* set)
{
    // Bit 3 gives 0x0008, so a set of 0x0004 becomes 0x000C. For bit 20 the cast cuts the mask to
    // 0 and the set stays as it was.
    const auto mask = static_cast<uint16_t>(1u << (bit % 32));
    if (set != nullptr)
        *set = static_cast<uint16_t>(*set | mask);
    // The result is the mask of this one bit, not the new set, and it is given for a null set too.
    return mask;
}

CString COnlineCommWnd::StationFilePath(const CString& projectFileFolder)
{
    CString folder = projectFileFolder;
    // One closing backslash is dropped so that the join below does not double it: "C:\" and "C:"
    // both give "C:\DStationNo.CSV".
    if (!folder.IsEmpty() && folder.Right(1) == "\\")
        folder = folder.Left(folder.GetLength() - 1);
    return folder + "\\" + "DStationNo" + ".CSV";
}

CString COnlineCommWnd::LibraryPath()
{
    // No separator is added, so the folder has to end with its own backslash.
    return MainProgramFolder() + kLibraryName;
}

// ---- small requests ----

LRESULT COnlineCommWnd::OnIsActive(WPARAM, LPARAM lParam)
{
    if (auto* online = ParamAs<int32_t>(lParam))
        *online = m_online ? 1 : 0;
    // The 1 says that the request was handled; the state itself is only in the caller's variable.
    return 1;
}

LRESULT COnlineCommWnd::OnIsPaused(WPARAM, LPARAM lParam)
{
    if (auto* paused = ParamAs<int32_t>(lParam))
        *paused = m_paused ? 1 : 0;
    return 1;
}

LRESULT COnlineCommWnd::OnRegisterWindow(WPARAM wParam, LPARAM)
{
    // There is room for one window: a later registration replaces the earlier, and unregistering
    // clears it whichever window asks.
    m_registeredWindow = reinterpret_cast<HWND>(wParam);
    return 1;
}

LRESULT COnlineCommWnd::OnUnregisterWindow(WPARAM, LPARAM)
{
    m_registeredWindow = nullptr;
    return 1;
}

LRESULT COnlineCommWnd::OnForward1027(WPARAM wParam, LPARAM)
{
    return SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SUSPEND_KIND, wParam, 0);
}

LRESULT COnlineCommWnd::OnForward1028(WPARAM wParam, LPARAM)
{
    return SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RESUME_KIND, wParam, 0);
}

LRESULT COnlineCommWnd::OnCallback1067(WPARAM, LPARAM lParam)
{
    // Here the table comes in and is kept; OnCallback1068 works the other way and fills the
    // caller's record from the kept one.
    if (const auto* table = ParamAs<StationTable>(lParam))
        m_stations.Assign(*table);
    return 1;
}

LRESULT COnlineCommWnd::OnCallback1068(WPARAM, LPARAM lParam)
{
    if (auto* data = ParamAs<OnlineScreenData>(lParam))
        data->Assign(m_screenData);
    return 1;
}

LRESULT COnlineCommWnd::OnRunDialog34(WPARAM, LPARAM lParam)
{
    // Every result other than IDOK becomes 0, so the caller cannot tell a cancelled dialog from
    // one that did not run.
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_ONLINE_34, lParam) == IDOK ? 1 : 0;
}

LRESULT COnlineCommWnd::OnGuiTick(WPARAM, LPARAM)
{
    if (!m_barCreated || m_controlBar == nullptr)
        return 1;
    // Starts at 0 so that an unanswered request leaves the box disabled; it takes at least two
    // screens to enable it.
    int32_t screens = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_COUNT, PM_COUNT_BASE_SCREENS, Ptr(screens));
    m_controlBar->EnableScreenBox(screens > 1);
    return 1;
}
