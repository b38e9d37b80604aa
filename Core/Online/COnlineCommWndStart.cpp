// Starting and ending the online mode: the library, the connection settings and target, the station
// table, a lost connection, a station that does not answer, and the pause.
#include "COnlineCommWnd.h"

#include "CFrameWnd.h"
#include "CMonitorDlg.h"
#include "COnlineToolBar.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DialogLoader/StationChoiceRecord.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FormatTimeStamp.h"
#include "LmAreaRecord.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Module.h"
#include "ProgramFolder.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/EthernetSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ProjectManagerNumbers.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "UiText.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// The names are compared exactly, with case, and any name not listed counts as serial, so a new
// kind of network port must be added here or AskForTarget will not treat it as a network.
BYTE ConnectionTypeOfPort(const CString& portName)
{
    if (portName == "Ethernet")
        return DEVCOMM_PORT_ETHERNET;
    if (portName == "EthernetViaWebServerUnit")
        return DEVCOMM_PORT_ETHERNET_WEB_UNIT;
    if (portName == "USB")
        return DEVCOMM_PORT_USB;
    return DEVCOMM_PORT_SERIAL;
}

int ShowMessageText(UINT textNumber, UINT boxType)
{
    return AfxMessageBox(MessageBoxText(textNumber), boxType);
}
} // namespace

// Can be called again while online: the area question, the bar and the library are each handled
// once, and Connect is skipped while m_online is set.
LRESULT COnlineCommWnd::OnStart(WPARAM, LPARAM)
{
    if (!m_lmAsked)
    {
        CString area = "LM";
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_AREA_INFO, Ptr(area), reinterpret_cast<LPARAM>(m_lmArea));
        m_lmAsked = TRUE;
    }
    // This answer is provisional: Connect hands it to AskForTarget, which returns it unchanged
    // when no address or slave has to be asked for. A bar that could not be made then stops the
    // connection.
    int answer = m_barCreated ? 1 : CreateControlBar();
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_MODEL_BYTE, 0, Ptr(m_modelByte));
    if (m_library == nullptr)
        m_library = AfxLoadLibrary(LibraryPath());
    // Has to come before Connect, because StartScreenNumber checks the start screen with
    // IsValidScreen, which compares with this limit.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 0, Ptr(m_maximumScreen));
    if (m_library != nullptr && !m_online)
        answer = Connect(answer);
    // Sent and not posted, so its handling is over before the text view is told of the host start
    // below.
    SendMessage(WM_ONLINE_SETTINGS_CHANGED, 0, 0);
    if (IsHostMode())
        SendToTextView(WM_TEXT_VIEW_ONLINE_HOST_START, 0, 0);
    return answer;
}

// Answers 1 without making a bar when the project manager gives no link flag; m_barCreated then
// stays FALSE and the next start tries again. It answers 0 when there is no main frame or the bar
// cannot be created.
int COnlineCommWnd::CreateControlBar()
{
    int32_t hostStations = 0, radix = 0;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_LINK_FLAG_AND_BASE, Ptr(hostStations), Ptr(radix)) != 1)
        return 1;
    if (m_mainFrame == nullptr)
        return 0;
    auto* bar = new COnlineToolBar;
    if (!bar->CreateBar(m_mainFrame))
    {
        delete bar;
        return 0;
    }
    if (hostStations == 0)
        bar->HideButton(COnlineToolBar::kHostMonitorButton);
    // Stored only once the bar is complete, so the null tests on m_controlBar elsewhere never meet
    // a bar that was deleted above.
    m_controlBar = bar;
    m_barCreated = TRUE;
    return 1;
}

int COnlineCommWnd::Connect(int provisional)
{
    FillConnectionSettings();
    int answer = AskForTarget(provisional);
    m_settings.m_field47 = 0;
    if (answer == 1)
        answer = static_cast<int>(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_CONNECT, m_paused, Ptr(m_settings)));
    // Reached by a cancelled dialog as well as by a refused connection. The library is let go in
    // both cases and m_online stays FALSE, so the next OnStart loads it again and asks anew.
    if (answer == 0)
    {
        FreeLibrary();
        return 0;
    }
    EnterOnlineMode();
    return answer;
}

void COnlineCommWnd::FillConnectionSettings()
{
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, Ptr(m_settings));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_RUNTIME_VERSION, 0, Ptr(m_settings));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_RUNTIME_FOLDER, 0, Ptr(m_settings));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SYSTEM_FILE, 0, Ptr(m_settings));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LOADER_FILE, 0, Ptr(m_settings));
    ProjectSettings project;
    // The project's settings are fetched before the driver file is asked for, because that request
    // takes them as input.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(project));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DRIVER_FILE, Ptr(project), Ptr(m_settings));
    m_settings.m_ModelCode = project.m_ModelCode;
    m_settings.m_ProjectName = project.m_ProjectName;
    m_settings.m_ProjectFolder = project.m_ProjectFolder;
    // Reduced to 0 or 1, so a flag of 4 is stored as 1. IsHostMode reads this field and not the
    // project, so it tells the mode of the last connection attempt.
    m_settings.m_LinkFlag = project.m_LinkFlag != 0 ? 1 : 0;
    m_settings.m_PanelBytes = {project.m_PortKind, project.m_TextList.m_SubHostOption1, project.m_TextList.m_SubHostOption2};
    m_settings.m_ProjectSize = project.m_ProjectDataSize;
    m_settings.m_field22 = m_modelByte;
    m_settings.m_field14 = 7;
    m_settings.m_field15 = 2;
    m_settings.m_field16 = 0;
    m_settings.m_field25 = FormatTimeStamp(project.SavedTime());
    // Set after the stored settings are loaded, so a baud rate among them is overwritten.
    m_settings.m_BaudRate = 9600;
    // Depends on the port name, which nothing in this method assigns directly, so it has to follow
    // the calls that fill the settings.
    m_settings.m_RouteCode = ConnectionTypeOfPort(m_settings.m_PortName);
}

// A series with its own address dialog decides alone: network ports ask, others go on with 1.
// Otherwise a panel on a network port asks for its address and a slave asks on any port. A panel
// on a serial port or USB needs no question and returns the provisional answer.
int COnlineCommWnd::AskForTarget(int provisional)
{
    const BYTE type = m_settings.m_RouteCode;
    const bool network = type == DEVCOMM_PORT_ETHERNET || type == DEVCOMM_PORT_ETHERNET_WEB_UNIT;
    if (const int dialog = CoreSeries().online.networkAddressDialog; dialog != 0)
        return network ? AskForNetworkAddress(dialog) : 1;
    if (m_settings.m_CommunicateWith == DEVCOMM_PARTNER_PANEL && network)
    {
        CommunicationPortList target;
        SendToSlot(SLOT_CORE, WM_CORE_LOAD_TARGET_IP_ADDRESS, 0, Ptr(target));
        if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_TARGET_ADDRESS, Ptr(target)) != IDOK)
            return 0;
        m_settings.m_AddressList = target;
        return 1;
    }
    if (m_settings.m_CommunicateWith == DEVCOMM_PARTNER_SLAVE)
    {
        EthernetSetting slave;
        SendToSlot(SLOT_CORE, WM_CORE_LOAD_TARGET_SLAVE, 0, Ptr(slave));
        // The dialog is handed the port type in use in place of the one that was loaded. The
        // settings take the record only after IDOK, so a cancelled dialog leaves them unchanged.
        slave.m_RouteCode = type;
        if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_TARGET_SLAVE, Ptr(slave)) != IDOK)
            return 0;
        m_settings.m_Ethernet = slave;
        return 1;
    }
    return provisional;
}

// Every Ethernet connection of the series is given its address anew: a cancelled or missing dialog
// keeps online mode off.
int COnlineCommWnd::AskForNetworkAddress(int dialog)
{
    CommunicationPortList target;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, static_cast<WPARAM>(dialog), Ptr(target)) != IDOK)
        return 0;
    m_settings.m_AddressList = target;
    return 1;
}

// Host mode opens the host monitor and follows the panel's screen by tracking; otherwise the base
// screen's monitor opens.
void COnlineCommWnd::EnterOnlineMode()
{
    // Set before any monitor opens, because TakesReports drops every report that comes in while it
    // is FALSE.
    m_online = TRUE;
    if (m_frameHooks != nullptr)
        m_frameHooks->ShowOnlineState(TRUE);
    const int startScreen = StartScreenNumber();
    if (startScreen >= 0)
    {
        SetScreenBox(startScreen);
        // Set directly and not through GotoScreen, so the start screen asks for no screen change
        // and leaves no history entry.
        m_currentScreen = startScreen;
    }
    if (m_controlBar != nullptr)
        m_controlBar->ShowInFrame(TRUE);
    if (!IsHostMode())
    {
        ToggleMonitor(ACQUISITION_KIND_BASE_SCREEN);
        return;
    }
    // The library gets its station table before the host monitor opens, so the stations to leave
    // out are known by then.
    LoadStationTable();
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_STATION_TABLE, ACQUISITION_KIND_HOST, Ptr(m_stations));
    ToggleMonitor(ACQUISITION_KIND_HOST);
    // Posted, so the tracking starts only after this method is done, though the screen number is
    // read now.
    PostToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, ACQUISITION_KIND_SCREEN_TRACKING, ScreenBoxNumber());
}

// The panel's start screen, -1 when the project manager gives none. A number that names no screen of
// the project (a new project's 0) gives way to the project manager's fallback, the base screen of the
// lowest number, so that the first online start opens the screen monitor on a screen.
int COnlineCommWnd::StartScreenNumber() const
{
    int16_t startScreen = 0;
    if (SendToProjectManager(WM_PM_GET_PANEL_SETTING, 0, Ptr(startScreen)) != 1)
        return -1;
    ScreenFileRequest fallback;
    // With a start screen of 0 and a fallback of 3 the answer is 3. If the project manager gives
    // no fallback, the number goes back as it was read.
    if (!IsValidScreen(startScreen) && SendToProjectManager(WM_PM_GET_START_SCREEN, 0, Ptr(fallback)) == 1)
        return fallback.m_ScreenNumber;
    return startScreen;
}

BOOL COnlineCommWnd::IsHostMode() const
{
    return m_settings.m_LinkFlag != 0;
}

LRESULT COnlineCommWnd::LoadStationTable()
{
    m_stations.Reset();
    CString folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FILE_FOLDER, 0, Ptr(folder));
    CString path = StationFilePath(folder);
    // The serializer fills the station bytes themselves: it takes the byte array, not the table.
    LRESULT answer =
        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_NUMBER_LIST, Ptr(m_stations.m_Stations), Ptr(path));
    // A refused file leaves every station included rather than half a table.
    if (answer != 1)
        m_stations.Reset();
    return answer;
}

// Clearing the handle makes a second call harmless and lets OnStart see that the library has to be
// loaded again.
void COnlineCommWnd::FreeLibrary()
{
    if (m_library != nullptr)
        AfxFreeLibrary(m_library);
    m_library = nullptr;
}

LRESULT COnlineCommWnd::OnStop(WPARAM, LPARAM)
{
    if (!m_online)
        return 0;
    return StopOnlineMode();
}

// Shared by the stop command, a lost connection and a silent station. The answer is that of the
// last receiver told: the registered window if there is one, else the text view, else the library.
LRESULT COnlineCommWnd::StopOnlineMode()
{
    m_retryCount = 0;
    // Cleared before the disconnect, so reports that come in while the connection closes are
    // ignored.
    m_online = FALSE;
    if (m_frameHooks != nullptr)
        m_frameHooks->ShowOnlineState(FALSE);
    LRESULT answer = SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_DISCONNECT, 0, Ptr(m_settings));
    CloseAllMonitors();
    if (m_controlBar != nullptr)
        m_controlBar->ShowInFrame(FALSE);
    // Searched again and not taken from m_textView, because the pane windows may have changed
    // since the last search.
    if (HWND view = FindTextView())
    {
        ::SendMessageA(view, WM_CORE_PANE_VIEW_REFRESH, 0, 0);
        answer = ::SendMessageA(view, WM_TEXT_VIEW_ONLINE_ENDED, 0, 0);
    }
    if (m_registeredWindow != nullptr && ::IsWindow(m_registeredWindow))
        answer = ::SendMessageA(m_registeredWindow, WM_ONLINE_REGISTERED_STOP, 0, 0);
    m_textView = nullptr;
    // Registration lasts for one online session; a window that wants values after the next start
    // has to register again.
    m_registeredWindow = nullptr;
    // Comes after the disconnect and the closing of the monitors, which may still need the
    // library's code.
    FreeLibrary();
    return answer;
}

LRESULT COnlineCommWnd::OnTogglePause(WPARAM, LPARAM lParam)
{
    if (!m_online)
        return 1;
    // Turned first because the new state goes along with the request, and turned back if the
    // answer is 0. From running, a refused change goes FALSE, TRUE, FALSE, and the button text is
    // updated only after that.
    m_paused = !m_paused;
    LRESULT answer = 0;
    if (SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_BEGIN_PAUSE_CHANGE, 0, 0) == 1)
        answer = SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_PAUSE, m_paused, lParam);
    if (answer == 0)
        m_paused = !m_paused;
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_END_PAUSE_CHANGE, 0, 0);
    if (m_frameHooks != nullptr)
        m_frameHooks->UpdatePauseButtonText();
    return answer;
}

LRESULT COnlineCommWnd::OnConnectionLost(WPARAM, LPARAM)
{
    if (!m_online)
        return 0;
    // The limit is tested first, so once it is reached no box appears and online mode ends at
    // once. StopOnlineMode sets the count back to 0.
    if (m_retryCount >= kRetryLimit || ShowMessageText(TXT_MSG_ONLINE_CONNECTION_LOST, MB_RETRYCANCEL) != IDRETRY)
        return StopOnlineMode();
    // Counted before the attempt, so that a report of its failure meets the new count.
    ++m_retryCount;
    return SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RECONNECT, m_paused, 0);
}

LRESULT COnlineCommWnd::OnChooseStation(WPARAM, LPARAM lParam)
{
    if (!m_online)
        return 0;
    if (!IsHostMode())
    {
        // Cleared so that the toggle below always asks for a pause. If it were already TRUE,
        // OnTogglePause would turn it to FALSE and resume instead.
        m_paused = FALSE;
        if (ShowMessageText(TXT_MSG_ONLINE_STATION_SILENT, MB_YESNO) == IDYES)
            return OnTogglePause(0, 0);
        return StopOnlineMode();
    }
    StationChoiceRecord choice;
    // Only the low byte holds the station: 0x0105 gives station 5.
    choice.m_Station = static_cast<int16_t>(lParam & 0xFF);
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_STATION_CHOICE, Ptr(choice));
    if (choice.m_Choice == STATION_CHOICE_PAUSE)
        return OnTogglePause(0, 0);
    // Anything but pause or exclude ends online mode.
    if (choice.m_Choice != STATION_CHOICE_EXCLUDE)
        return StopOnlineMode();
    // The table is changed before it is sent, since the library is given the whole table and not
    // the single station.
    m_stations.SetExcluded(choice.m_Station, TRUE);
    LRESULT taken = SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_CHANGE_STATION_TABLE, ACQUISITION_KIND_HOST, Ptr(m_stations));
    if (taken == 1)
        SendMessage(WM_ONLINE_HOST_MONITOR_REQUEST, choice.m_Station, 0);
    return taken;
}

LRESULT COnlineCommWnd::OnSuspend(WPARAM, LPARAM)
{
    // Set even when offline, so a start made while suspended still takes no reports until OnResume
    // clears it.
    m_suspended = TRUE;
    if (!m_online)
        return 1;
    ClosePopupMonitors();
    return SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SUSPEND, 0, Ptr(m_settings));
}

LRESULT COnlineCommWnd::OnResume(WPARAM, LPARAM)
{
    m_suspended = FALSE;
    if (!m_online)
        return 0;
    // The flag is already cleared here, so reports for the restarted monitor are let through. The
    // popup monitors that OnSuspend closed are not reopened here; OnUpdateMonitors makes them from
    // a later report.
    if (CMonitorDlg* screen = Monitor(ACQUISITION_KIND_BASE_SCREEN))
        screen->Start();
    return SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RESUME, m_paused, Ptr(m_settings));
}
