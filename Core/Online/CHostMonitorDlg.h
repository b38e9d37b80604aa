// The host-communication monitor (kind 16): one large icon per host station of the project, red for a
// station excluded from the communication. A click excludes or includes the station; the library
// takes the changed station table, the online window keeps it, and closing writes it to the project's
// station file.
#pragma once
#include "CByteArray.h"
#include "CDWordArray.h"
#include "CImageList.h"
#include "CStringArray.h"
#include "Records/Monitor/ValueMapRecord.h"
#include "Contracts/Online/StationTable.h"

#include "CMonitorDlg.h"

class CHostMonitorDlg : public CMonitorDlg
{
public:
    // construction
    explicit CHostMonitorDlg(CWnd* parent);
    ~CHostMonitorDlg() override;

    // the monitor life cycle
    BOOL CreateMonitor() override;
    BOOL Start() override;
    BOOL MonitorData(int kind, DataRecord* data) override;
    BOOL HostRequest(int station, int value) override;
    void SuspendMonitor() override;
    void ResumeMonitor() override;
    void OnCancel() override;

    // attributes
    const StationTable& Stations() const { return m_stationTable; }
    const CByteArray& StationNumbers() const { return m_stationNumbers; }
    const CStringArray& Labels() const { return m_labels; }
    int Radix() const { return m_radix; }
    HWND StatusBar() const { return m_statusBar; }

    // The station file of the open project: "DStationNo.CSV" in its project-file folder, where the
    // online window reads it at start; empty while no project is open.
    static CString StationFilePath();
    // A station number as its label in a radix (8, 10 or 16; empty for another), and back.
    static CString StationLabel(int station, int radix);
    static int StationFromLabel(const CString& label, int radix);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnStationClick(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSizing(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListNotice(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SortStationNumbers();
    void RefreshView();
    void PlaceBesideParent();
    void RestorePlacement();
    void StorePlacement();
    BOOL WriteStationFile();
    void ToggleStation(int station);
    void TakeStationTable(const DataRecord& table);

    HWND m_statusBar = nullptr;
    CStringArray m_labels;
    CDWordArray m_iconIds;
    CImageList m_images;
    StationTable m_stationTable;
    ValueMapRecord m_stations;
    CByteArray m_stationNumbers;
    BOOL m_closing = 0;
    int m_radix = 10;
};
