/*
 * Turns the messages sent to the data-acquisition slot into calls on the simulated panel and on
 * the table of acquisition kinds, and feeds the panel's data back to the online window in cycles.
 * A successful connect clears the kinds and starts the timer, so kinds have to be started after
 * it. Each cycle then steps the panel's memory and, unless the panel is paused or suspended,
 * reports a silent station, the screens and the kinds' values in that order. The condition
 * monitor's window reads the same panel and is created, unregistered and destroyed along with this
 * one.
 */
#include "CDataAcquisitionWnd.h"

#include "SlotTable.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DataAcquisition/PanelControl.h"
#include "Contracts/Online/OnlineMessages.h"

namespace
{
constexpr UINT_PTR kCycleTimer = 1;
// The kinds whose values are reported each cycle (21 only tracks the screen).
constexpr WPARAM kReportedKinds[] = {1, 2, 3, 4, ACQUISITION_KIND_HOST, ACQUISITION_KIND_REGISTERS,
                                     ACQUISITION_KIND_WORD_BLOCKS, ACQUISITION_KIND_OBJECT_LIST,
                                     ACQUISITION_KIND_REGISTERED_WINDOW};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CDataAcquisitionWnd, CComponentWnd)
    ON_MESSAGE(WM_DAQ_START_KIND, OnStartKind)
    ON_MESSAGE(WM_DAQ_STOP_KIND, OnStopKind)
    ON_MESSAGE(WM_DAQ_SUSPEND_KIND, OnSuspendKind)
    ON_MESSAGE(WM_DAQ_RESUME_KIND, OnResumeKind)
    ON_MESSAGE(WM_DAQ_SET_ADDRESSES, OnSetAddresses)
    ON_MESSAGE(WM_DAQ_WRITE_VALUES, OnWriteValues)
    ON_MESSAGE(WM_DAQ_CONNECT, OnConnect)
    ON_MESSAGE(WM_DAQ_DISCONNECT, OnDisconnect)
    ON_MESSAGE(WM_DAQ_RUN_KIND, OnRunKind)
    ON_MESSAGE(WM_DAQ_SUSPEND, OnSuspend)
    ON_MESSAGE(WM_DAQ_RESUME, OnResume)
    ON_MESSAGE(WM_DAQ_CHANGE_SCREEN, OnChangeScreen)
    ON_MESSAGE(WM_DAQ_BEGIN_PAUSE_CHANGE, OnBeginPauseChange)
    ON_MESSAGE(WM_DAQ_END_PAUSE_CHANGE, OnEndPauseChange)
    ON_MESSAGE(WM_DAQ_SET_PAUSE, OnSetPause)
    ON_MESSAGE(WM_DAQ_RECONNECT, OnReconnect)
    ON_MESSAGE(WM_DAQ_GET_VALUES, OnGetValues)
    ON_MESSAGE(WM_DAQ_SET_DATA_TYPE, OnSetDataType)
    ON_MESSAGE(WM_DAQ_SET_VALUE_TYPES, OnSetValueTypes)
    ON_MESSAGE(WM_DAQ_SET_STATION_TABLE, OnSetStationTable)
    ON_MESSAGE(WM_DAQ_CHANGE_STATION_TABLE, OnSetStationTable)
    // the panel in memory, as a test drives it
    ON_MESSAGE(WM_DAQ_PANEL_SET_WORD, OnPanelSetWord)
    ON_MESSAGE(WM_DAQ_PANEL_REFUSE_SCREEN, OnPanelRefuseScreen)
    ON_MESSAGE(WM_DAQ_PANEL_REFUSE_CONNECT, OnPanelRefuseConnect)
    ON_MESSAGE(WM_DAQ_PANEL_LOSE_CONNECTION, OnPanelLoseConnection)
    ON_MESSAGE(WM_DAQ_PANEL_SILENT_STATION, OnPanelSilentStation)
    ON_MESSAGE(WM_DAQ_PANEL_SHOW_POPUPS, OnPanelShowPopups)
    ON_MESSAGE(WM_DAQ_PANEL_RUN_CYCLE, OnPanelRunCycle)
    ON_MESSAGE(WM_DAQ_PANEL_GET_STATE, OnPanelGetState)
    ON_MESSAGE(WM_DAQ_PANEL_SET_CONDITION, OnPanelSetCondition)
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()
// clang-format on

int CDataAcquisitionWnd::Initialize()
{
    // A repeated call finds the window and succeeds without creating a second one.
    if (GetSafeHwnd() != nullptr)
        return TRUE;
    // The condition monitor is created only once this window's own creation has succeeded.
    return Create(SLOT_DATA_ACQUISITION) && m_ConditionMonitor.Initialize();
}

LRESULT CDataAcquisitionWnd::Unregister()
{
    // The monitor has no window when Create failed in Initialize, so its handle is checked first.
    if (m_ConditionMonitor.GetSafeHwnd() != nullptr)
        m_ConditionMonitor.Unregister();
    return CComponentWnd::Unregister();
}

LRESULT CDataAcquisitionWnd::OnStartKind(WPARAM kind, LPARAM screenNumber)
{
    // A kind can start only while connected; OnConnect stops all kinds, so an earlier start would
    // be lost anyway.
    if (!m_Panel.IsConnected() || !AcquisitionKinds::IsKind(kind))
        return 0;
    m_Kinds.Start(kind, static_cast<int>(screenNumber));
    if (kind == ACQUISITION_KIND_BASE_SCREEN || kind == ACQUISITION_KIND_SCREEN_TRACKING)
    {
        // The monitor's screen is taken only if none was chosen since the connect, so a second
        // monitor that starts later does not move the panel to another screen.
        m_Panel.ShowFirstScreen(screenNumber);
        m_Panel.ReportScreenSoon();
    }
    return 1;
}

LRESULT CDataAcquisitionWnd::OnStopKind(WPARAM kind, LPARAM)
{
    return AcquisitionKinds::IsKind(kind) && m_Kinds.Stop(kind);
}

LRESULT CDataAcquisitionWnd::OnSuspendKind(WPARAM kind, LPARAM)
{
    if (!AcquisitionKinds::IsKind(kind) || !m_Kinds[kind].m_Started)
        return 0;
    // The kind stays started and keeps its addresses and data type, so OnResumeKind only has to
    // drop the flag, and OnRunKind still answers 1 meanwhile.
    m_Kinds[kind].m_Suspended = true;
    return 1;
}

LRESULT CDataAcquisitionWnd::OnResumeKind(WPARAM kind, LPARAM)
{
    if (!AcquisitionKinds::IsKind(kind) || !m_Kinds[kind].m_Started)
        return 0;
    m_Kinds[kind].m_Suspended = false;
    return 1;
}

LRESULT CDataAcquisitionWnd::OnSetAddresses(WPARAM kind, LPARAM addresses)
{
    if (!AcquisitionKinds::IsKind(kind) || addresses == 0)
        return 0;
    return m_Kinds.SetAddresses(kind, *reinterpret_cast<const ValueMapRecord*>(addresses));
}

// The word-block kind writes in the type it was told; every other kind names the type in its keys.
LRESULT CDataAcquisitionWnd::OnWriteValues(WPARAM kind, LPARAM values)
{
    if (!AcquisitionKinds::IsKind(kind) || values == 0)
        return 0;
    const MonitorValueMap& written = reinterpret_cast<const ValueMapRecord*>(values)->m_Values;
    // An empty map answers 0, since nothing was written.
    bool allWritten = written.GetCount() > 0;
    for (POSITION at = written.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorValueRecord* value = nullptr;
        written.GetNextAssoc(at, key, value);
        const int dataType = kind == ACQUISITION_KIND_WORD_BLOCKS ? m_Kinds[kind].m_DataType : static_cast<int>(key.m_DataType);
        // WriteValue stands before allWritten so that a refused value does not keep later ones
        // from being written: with three values and the second refused, the first and third are
        // stored and the answer is 0. A negative data type is written as type 0.
        allWritten = value != nullptr && m_Panel.WriteValue(key, *value, dataType < 0 ? 0 : dataType) && allWritten;
    }
    return allWritten;
}

LRESULT CDataAcquisitionWnd::OnConnect(WPARAM paused, LPARAM settings)
{
    if (settings == 0)
        return 0;
    // The online window hands the project's model byte, the monitors' word order, in this member.
    const int wordOrder = reinterpret_cast<const CommunicationSettings*>(settings)->m_field22;
    if (!m_Panel.Connect(paused != 0, wordOrder))
        return 0;
    // Runs only after the panel accepted; a refused connect leaves the kinds, the report count and
    // the timer as they were.
    m_Kinds.StopAll();
    m_ReportsSent = 0;
    SetTimer(kCycleTimer, kCycleMilliseconds);
    return 1;
}

LRESULT CDataAcquisitionWnd::OnDisconnect(WPARAM, LPARAM)
{
    StopCycles();
    return 1;
}

LRESULT CDataAcquisitionWnd::OnRunKind(WPARAM kind, LPARAM)
{
    return AcquisitionKinds::IsKind(kind) && m_Kinds[kind].m_Started;
}

LRESULT CDataAcquisitionWnd::OnSuspend(WPARAM, LPARAM)
{
    m_Panel.m_Suspended = true;
    return 1;
}

LRESULT CDataAcquisitionWnd::OnResume(WPARAM paused, LPARAM)
{
    // Ends the suspension of the whole panel, not of single kinds, and sets the pause anew: with a
    // nonzero parameter the cycles go on without reporting.
    m_Panel.m_Suspended = false;
    m_Panel.m_Paused = paused != 0;
    return 1;
}

LRESULT CDataAcquisitionWnd::OnChangeScreen(WPARAM, LPARAM screenNumber)
{
    return m_Panel.ChangeScreen(screenNumber);
}

LRESULT CDataAcquisitionWnd::OnBeginPauseChange(WPARAM, LPARAM)
{
    // Changes nothing; it only tells the caller whether OnSetPause would be accepted now.
    return m_Panel.IsConnected();
}

LRESULT CDataAcquisitionWnd::OnEndPauseChange(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CDataAcquisitionWnd::OnSetPause(WPARAM paused, LPARAM)
{
    if (!m_Panel.IsConnected())
        return 0;
    m_Panel.m_Paused = paused != 0;
    return 1;
}

LRESULT CDataAcquisitionWnd::OnReconnect(WPARAM paused, LPARAM)
{
    // Unlike OnConnect, this keeps the started kinds and their addresses. The timer still runs,
    // because losing the connection does not stop it, so reports resume with the next cycle unless
    // the panel is paused or suspended.
    return m_Panel.Reconnect(paused != 0);
}

LRESULT CDataAcquisitionWnd::OnGetValues(WPARAM kind, LPARAM values)
{
    if (!AcquisitionKinds::IsKind(kind) || values == 0 || !m_Panel.IsConnected())
        return 0;
    // The kind decides what the pointer must refer to: a StationTable for the host kind, a
    // ValueMapRecord for the others.
    if (kind == ACQUISITION_KIND_HOST)
        reinterpret_cast<StationTable*>(values)->Assign(m_Panel.Stations());
    else
        FillValues(kind, *reinterpret_cast<ValueMapRecord*>(values));
    return 1;
}

LRESULT CDataAcquisitionWnd::OnSetDataType(WPARAM kind, LPARAM dataType)
{
    if (!AcquisitionKinds::IsKind(kind) || dataType == 0)
        return 0;
    // The parameter is the address of the type, not the type itself, so type 0 can be told apart
    // from a missing one. OnWriteValues uses the stored type for the word-block kind.
    m_Kinds[kind].m_DataType = *reinterpret_cast<const int*>(dataType);
    return 1;
}

// The panel always reads both words of an address, so a changed type needs nothing more than the check.
LRESULT CDataAcquisitionWnd::OnSetValueTypes(WPARAM kind, LPARAM values)
{
    return AcquisitionKinds::IsKind(kind) && values != 0 && m_Kinds[kind].m_Started;
}

LRESULT CDataAcquisitionWnd::OnSetStationTable(WPARAM, LPARAM table)
{
    if (table == 0)
        return 0;
    m_Panel.SetStationTable(*reinterpret_cast<const StationTable*>(table));
    return 1;
}

LRESULT CDataAcquisitionWnd::OnPanelSetWord(WPARAM, LPARAM word)
{
    if (word == 0)
        return 0;
    const auto& set = *reinterpret_cast<const PanelWord*>(word);
    m_Panel.Memory().SetWord(set.m_DeviceNumber, set.m_StationNumber, set.m_AddressNumber, set.m_Value,
                             set.m_Valid != 0);
    return 1;
}

LRESULT CDataAcquisitionWnd::OnPanelRefuseScreen(WPARAM refuse, LPARAM screenNumber)
{
    // Screen number 0 stands for every screen at once.
    m_Panel.RefuseScreen(refuse != 0, screenNumber);
    return 1;
}

LRESULT CDataAcquisitionWnd::OnPanelRefuseConnect(WPARAM refuse, LPARAM)
{
    m_Panel.SetRefuseConnect(refuse != 0);
    return 1;
}

LRESULT CDataAcquisitionWnd::OnPanelLoseConnection(WPARAM failingReconnections, LPARAM)
{
    if (!m_Panel.IsConnected())
        return 0;
    // Nothing is reported here; the next cycle finds the loss and posts it to the online window.
    m_Panel.LoseConnection(static_cast<int>(failingReconnections));
    return 1;
}

LRESULT CDataAcquisitionWnd::OnPanelSilentStation(WPARAM station, LPARAM silent)
{
    // WPARAM is unsigned, so a negative number arrives as a huge one and is refused by this single
    // comparison.
    if (station >= static_cast<WPARAM>(StationTable::STATION_COUNT))
        return 0;
    m_Panel.SetSilent(static_cast<int>(station), silent != 0);
    return 1;
}

LRESULT CDataAcquisitionWnd::OnPanelShowPopups(WPARAM, LPARAM popups)
{
    if (popups == 0)
        return 0;
    m_Panel.ShowPopups(reinterpret_cast<const PanelPopups*>(popups)->m_Screens);
    return 1;
}

LRESULT CDataAcquisitionWnd::OnPanelRunCycle(WPARAM, LPARAM)
{
    RunCycle();
    return 1;
}

LRESULT CDataAcquisitionWnd::OnPanelGetState(WPARAM, LPARAM state)
{
    if (state == 0)
        return 0;
    auto& out = *reinterpret_cast<PanelState*>(state);
    // Reset first, so that the bit masks below start from zero whatever the caller passed.
    out = PanelState{};
    out.m_Connected = m_Panel.IsConnected();
    out.m_Paused = m_Panel.m_Paused;
    out.m_Suspended = m_Panel.m_Suspended;
    out.m_ScreenNumber = m_Panel.Screens().m_ScreenNumber;
    out.m_Popups = m_Panel.Screens().m_PopupScreenNumbers;
    for (int kind = 1; kind < AcquisitionKinds::kKindCount; ++kind)
    {
        const AcquisitionKind& entry = m_Kinds[static_cast<WPARAM>(kind)];
        // Each kind has the bit of its own number: kinds 1 and 3 started give 2 + 8 = 10. Bit 0
        // stays clear because the kinds begin at 1.
        out.m_StartedKinds |= entry.m_Started ? 1u << kind : 0u;
        out.m_SuspendedKinds |= entry.m_Suspended ? 1u << kind : 0u;
        out.m_AddressCounts[kind] = static_cast<int32_t>(entry.m_Addresses.m_Values.GetCount());
        out.m_DataTypes[kind] = entry.m_DataType;
    }
    out.m_StationTableSize = static_cast<int32_t>(m_Panel.Stations().m_Stations.GetSize());
    out.m_ReportsSent = m_ReportsSent;
    return 1;
}

LRESULT CDataAcquisitionWnd::OnPanelSetCondition(WPARAM, LPARAM condition)
{
    if (condition == 0)
        return 0;
    const auto& set = *reinterpret_cast<const PanelCondition*>(condition);
    m_Panel.SetConditionMet(set.m_ScreenNumber, set.m_Reference, set.m_Visible != 0, set.m_Met != 0);
    return 1;
}

void CDataAcquisitionWnd::OnTimer(UINT_PTR timer)
{
    if (timer == kCycleTimer)
        RunCycle();
}

void CDataAcquisitionWnd::OnDestroy()
{
    KillTimer(kCycleTimer);
    if (m_ConditionMonitor.GetSafeHwnd() != nullptr)
        m_ConditionMonitor.DestroyWindow();
    CComponentWnd::OnDestroy();
}

// Reports that may end online mode (and so free this library) are posted, so that no handler of them
// runs while this library's code is on the stack; the data reports carry records this cycle owns and
// are sent.
void CDataAcquisitionWnd::RunCycle()
{
    // Comes before the connection check, because a lost panel is no longer connected and the loss
    // would go unreported. Taking the report clears it, so one loss posts one message.
    if (m_Panel.TakeLostReport())
    {
        PostToSlot(SLOT_ONLINE, WM_ONLINE_CONNECTION_LOST, 0, 0);
        return;
    }
    if (!m_Panel.IsConnected())
        return;
    // The memory steps while paused or suspended too, so running words have moved on by the time
    // reports resume.
    m_Panel.Memory().Step();
    if (m_Panel.m_Paused || m_Panel.m_Suspended)
        return;
    // At most one station is taken per cycle; with two silent stations the second follows in the
    // next cycle.
    const int silentStation = m_Panel.TakeSilentStationReport();
    if (silentStation >= 0)
        PostToSlot(SLOT_ONLINE, WM_ONLINE_CHOOSE_STATION, 0, silentStation);
    ReportScreens();
    // The connection is checked again for each kind, since a handler of the previous report may
    // have disconnected the panel in the meantime.
    for (WPARAM kind : kReportedKinds)
        if (m_Panel.IsConnected() && m_Kinds.IsReporting(kind))
            ReportKindData(kind);
}

void CDataAcquisitionWnd::ReportScreens()
{
    // Leaving before the reports are taken keeps them due, so a screen change made while neither
    // kind runs is reported once one of them starts.
    if (!m_Kinds[ACQUISITION_KIND_BASE_SCREEN].m_Started && !m_Kinds[ACQUISITION_KIND_SCREEN_TRACKING].m_Started)
        return;
    // A copy, so that a handler that changes the screen during the send does not alter the record
    // it is reading.
    const OnlineScreenData screens(m_Panel.Screens());
    if (m_Panel.TakeScreenReport())
        SendToSlot(SLOT_ONLINE, WM_ONLINE_SCREEN_DATA, ScreenReportKind(), reinterpret_cast<LPARAM>(&screens));
    if (m_Panel.TakePopupReport())
        SendToSlot(SLOT_ONLINE, WM_ONLINE_UPDATE_MONITORS, ScreenReportKind(), reinterpret_cast<LPARAM>(&screens));
}

void CDataAcquisitionWnd::ReportKindData(WPARAM kind)
{
    // Counted before the send, so a state read from within the handler already includes this
    // report.
    ++m_ReportsSent;
    if (kind == ACQUISITION_KIND_HOST)
    {
        // Sent as a copy, because the handler may set a new station table while it reads this one.
        const StationTable stations(m_Panel.Stations());
        SendToSlot(SLOT_ONLINE, WM_ONLINE_MONITOR_DATA, kind, reinterpret_cast<LPARAM>(&stations));
        return;
    }
    ValueMapRecord values;
    FillValues(kind, values);
    SendToSlot(SLOT_ONLINE, WM_ONLINE_MONITOR_DATA, kind, reinterpret_cast<LPARAM>(&values));
}

void CDataAcquisitionWnd::FillValues(WPARAM kind, ValueMapRecord& values) const
{
    // An empty map stands for all addresses registered for the kind. A caller that lists keys gets
    // just those filled, whether or not they are registered.
    if (values.m_Values.GetCount() == 0)
        values.CopyFrom(m_Kinds[kind].m_Addresses);
    for (POSITION at = values.m_Values.GetStartPosition(); at;)
    {
        AddressNode key;
        MonitorValueRecord* value = nullptr;
        values.m_Values.GetNextAssoc(at, key, value);
        // The map holds pointers, so the value is written straight into the caller's record.
        if (value != nullptr)
            m_Panel.ReadValue(key, *value);
    }
}

WPARAM CDataAcquisitionWnd::ScreenReportKind() const
{
    return m_Kinds[ACQUISITION_KIND_BASE_SCREEN].m_Started ? ACQUISITION_KIND_BASE_SCREEN
                                                            : ACQUISITION_KIND_SCREEN_TRACKING;
}

void CDataAcquisitionWnd::StopCycles()
{
    // Unlike a lost connection, this also stops the kinds and drops any loss or screen report
    // still due.
    KillTimer(kCycleTimer);
    m_Kinds.StopAll();
    m_Panel.Disconnect();
}
