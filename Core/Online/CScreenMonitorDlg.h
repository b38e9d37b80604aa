// The screen monitor: every device address used on the screen the panel shows, with its live value.
// Kind 1 follows the panel's base screen; kinds 2 to 4 follow the window screens shown over it and
// close themselves when the panel no longer shows theirs. Rows are only made by a rebuild from the
// addresses the device manager lists for the screen; everything else is the value monitor's.
#pragma once
#include "CValueMonitorDlg.h"

class CScreenMonitorDlg : public CValueMonitorDlg
{
public:
    CScreenMonitorDlg(int kind, int screenNumber, int wordOrder, CWnd* parent);
    ~CScreenMonitorDlg() override;

    // CMonitorDlg
    BOOL CreateMonitor() override;
    BOOL Start() override;
    BOOL ScreenData(int kind, OnlineScreenData* data) override;
    BOOL PopupData(int code, OnlineScreenData* data) override;
    int ShowsPopup(int code, const uint16_t* screenNumber) override;
    BOOL Refresh() override;
    void OnCancel() override;

    // attributes
    int ScreenNumber() const { return m_screenData.m_ScreenNumber; }
    bool IsWindowScreenMonitor() const { return m_kind != 1; }

    // Builds the rows anew from the addresses of the screen; FALSE when the project has no such screen.
    BOOL RebuildRows();
    BOOL IsHeldBack(int deviceNumber);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CString RowComment(int row) const override;
    bool StoresPlacement() const override { return m_kind == 1; }

    // A base-screen monitor draws and serves its own caption buttons; a window-screen monitor keeps
    // the standard caption.
    afx_msg LRESULT OnNcPaintByKind(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcActivateByKind(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcLButtonDownByKind(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTestByKind(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void PlaceBesideParent();
    void ShowScreenMissing();
};
