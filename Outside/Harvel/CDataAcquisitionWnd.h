// The data-acquisition library's service window in SLOT_DATA_ACQUISITION. It connects to the panel in
// memory (SimulatedPanel), keeps the acquisition kinds the online window and its monitors register,
// answers their value, write and screen requests, and on every cycle (its timer, or
// WM_DAQ_PANEL_RUN_CYCLE) reports the running kinds' data and what changed on the panel to SLOT_ONLINE.
// While it is loaded the condition monitor of the panel's conditions stands in SLOT_CONDITION_MONITOR.
#pragma once
#include "AcquisitionKinds.h"
#include "CComponentWnd.h"
#include "CConditionMonitorWnd.h"
#include "SimulatedPanel.h"

class CDataAcquisitionWnd : public CComponentWnd
{
public:
    // Milliseconds between two acquisition cycles while connected.
    static constexpr UINT kCycleMilliseconds = 500;

    // Overridables: creates the window in SLOT_DATA_ACQUISITION once, and the condition monitor's
    // window beside it.
    int Initialize() override;
    // Takes both windows out of their slots.
    LRESULT Unregister() override;

private:
    // requests of the online window and the monitors
    LRESULT OnStartKind(WPARAM kind, LPARAM screenNumber);
    LRESULT OnStopKind(WPARAM kind, LPARAM);
    LRESULT OnSuspendKind(WPARAM kind, LPARAM);
    LRESULT OnResumeKind(WPARAM kind, LPARAM);
    LRESULT OnSetAddresses(WPARAM kind, LPARAM addresses);
    LRESULT OnWriteValues(WPARAM kind, LPARAM values);
    LRESULT OnConnect(WPARAM paused, LPARAM settings);
    LRESULT OnDisconnect(WPARAM, LPARAM);
    LRESULT OnRunKind(WPARAM kind, LPARAM);
    LRESULT OnSuspend(WPARAM, LPARAM);
    LRESULT OnResume(WPARAM paused, LPARAM);
    LRESULT OnChangeScreen(WPARAM, LPARAM screenNumber);
    LRESULT OnBeginPauseChange(WPARAM, LPARAM);
    LRESULT OnEndPauseChange(WPARAM, LPARAM);
    LRESULT OnSetPause(WPARAM paused, LPARAM);
    LRESULT OnReconnect(WPARAM paused, LPARAM);
    LRESULT OnGetValues(WPARAM kind, LPARAM values);
    LRESULT OnSetDataType(WPARAM kind, LPARAM dataType);
    LRESULT OnSetValueTypes(WPARAM kind, LPARAM values);
    LRESULT OnSetStationTable(WPARAM, LPARAM table);
    // the panel's controls
    LRESULT OnPanelSetWord(WPARAM, LPARAM word);
    LRESULT OnPanelRefuseScreen(WPARAM refuse, LPARAM screenNumber);
    LRESULT OnPanelRefuseConnect(WPARAM refuse, LPARAM);
    LRESULT OnPanelLoseConnection(WPARAM failingReconnections, LPARAM);
    LRESULT OnPanelSilentStation(WPARAM station, LPARAM silent);
    LRESULT OnPanelShowPopups(WPARAM, LPARAM popups);
    LRESULT OnPanelRunCycle(WPARAM, LPARAM);
    LRESULT OnPanelGetState(WPARAM, LPARAM state);
    LRESULT OnPanelSetCondition(WPARAM, LPARAM condition);
    afx_msg void OnTimer(UINT_PTR timer);
    afx_msg void OnDestroy();

    // One acquisition cycle: the panel runs on, then what is due is reported.
    void RunCycle();
    void ReportScreens();
    void ReportKindData(WPARAM kind);
    // The current values of the kind's addresses, or of the keys the caller listed.
    void FillValues(WPARAM kind, ValueMapRecord& values) const;
    // The kind that screen reports carry: 1 while a screen monitor is registered, else 21.
    WPARAM ScreenReportKind() const;
    void StopCycles();

    SimulatedPanel m_Panel;
    AcquisitionKinds m_Kinds;
    int m_ReportsSent = 0;
    CConditionMonitorWnd m_ConditionMonitor{m_Panel};

    DECLARE_MESSAGE_MAP()
};
