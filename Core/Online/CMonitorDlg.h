// The modeless dialog every monitor of a running panel derives from. The online window creates a
// monitor on the heap, calls CreateMonitor, registers its kind with the data-acquisition library,
// calls Start and shows it; it hands the library's reports to MonitorData and the screen operations.
// A monitor closes only through OnCancel, which reports WM_ONLINE_CLOSE_MONITOR so that the online
// window deletes it. The caption carries the dialog's own close and minimise/restore buttons; while
// minimised by them the monitor asks the library to pause its kind.
#pragma once
#include <windows.h>
#include <cstdint>

#include "CDialog.h"
#include "CRect.h"
#include "CString.h"
#include "CStringArray.h"
#include "Records/Monitor/OnlineScreenData.h"

#include "CMonitorListCtrl.h"

class DataRecord;
class MonitorPlacementRecord;

// Hit codes of the caption buttons (window coordinates).
constexpr int MONITOR_HIT_MINIMIZE = 1;
constexpr int MONITOR_HIT_NONE = 2;
constexpr int MONITOR_HIT_CLOSE = 3;

// Glyph states of the minimise/restore button.
constexpr int MONITOR_BUTTON_MINIMIZE = 1; // DFCS_CAPTIONMIN shown
constexpr int MONITOR_BUTTON_RESTORE = 3;  // DFCS_CAPTIONRESTORE shown

class CMonitorDlg : public CDialog
{
public:
    // construction
    CMonitorDlg(int kind, UINT templateId, CWnd* parent);
    ~CMonitorDlg() override;
    CMonitorDlg(const CMonitorDlg&) = delete;
    CMonitorDlg& operator=(const CMonitorDlg&) = delete;

    // overridables of the monitor life cycle, in this order
    // CDialog::Create with the template; TRUE when the window exists.
    virtual BOOL CreateDialogWindow(UINT templateId, CWnd* parent);
    // Builds the window (normally through CreateDialogWindow); TRUE when it exists.
    virtual BOOL CreateMonitor() = 0;
    // First fill once the library accepted the kind; the answer is passed on.
    virtual BOOL Start() = 0;
    // New data of the library for the kind (WM_ONLINE_MONITOR_DATA); the sender keeps the data.
    virtual BOOL MonitorData(int kind, DataRecord* data) = 0;
    // The panel's screen data (WM_ONLINE_SCREEN_DATA); 0 here.
    virtual BOOL ScreenData(int kind, OnlineScreenData* data);
    // The panel's popup screens changed (WM_ONLINE_UPDATE_MONITORS); 0 here.
    virtual BOOL PopupData(int code, OnlineScreenData* data);
    // Whether the monitor shows the popup screen number; -1 here.
    virtual int ShowsPopup(int code, const uint16_t* screenNumber);
    // Builds the view again for the screen the monitor shows; 0 here.
    virtual BOOL Refresh();
    // A host station stopped answering and is to be excluded; 0 here.
    virtual BOOL HostRequest(int station, int value);
    // The caption button minimised the window: pause the kind's acquisition.
    virtual void SuspendMonitor();
    // The caption button restored the window: continue it.
    virtual void ResumeMonitor();

    // Hides and destroys the window and reports WM_ONLINE_CLOSE_MONITOR with the kind; the online
    // window then deletes the object. The one way a monitor closes.
    void OnCancel() override;

    // attributes
    int Kind() const { return m_kind; }
    BOOL IsMinimized() const { return m_minimized; }
    BOOL IsBusy() const { return m_busy; }
    int ButtonState() const { return m_buttonState; }
    const CStringArray& DataTypeNames() const { return m_dataTypeNames; }
    CMonitorListCtrl& List() { return m_list; }
    OnlineScreenData& ScreenDataRecord() { return m_screenData; }
    // The window given at construction: the monitor's owner, the main frame while online.
    CWnd* ParentWindow() const { return m_parent; }

    // The index 0 to 6 of the data type named by the text (case-insensitive), -1 when none.
    int DataTypeFromName(LPCSTR name) const;
    // The list column whose header text equals the title (case-sensitive); -1 when none or while
    // the list has no window.
    int FindColumn(LPCSTR title) const;
    BOOL HasColumn(LPCSTR title) const { return FindColumn(title) != -1; }
    // The rows that fit in the list (the saved rectangle while minimised), rounded up; 0 without rows.
    int VisibleRowCount() const;

    // The conversions of value texts for a data type (see MonitorValueFormat).
    static int ToBinaryText(int dataType, LPCSTR decimalText, CString& binaryText);
    static int ToHexText(int dataType, LPCSTR decimalText, CString& hexText);
    static int ParseValueText(double& value, LPCSTR text, int dataType, int displayMode);
    static BOOL IsFloatText(LPCSTR text);

    // The hit code of a point in window coordinates against the stored button rectangles.
    int CaptionHit(CPoint windowPoint) const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The placement the project database keeps under the record's name: the window moves there;
    // FALSE when none is kept.
    BOOL RestoreWindowPlacement(MonitorPlacementRecord& placement);
    // Stores the window's rectangle (and the record's column flags) under the record's name.
    void StoreWindowPlacement(MonitorPlacementRecord& placement);

    // The user-interface text of a number from the string resources ("" while they are missing).
    static CString UiText(UINT textId);
    static CString MessageText(UINT textId);

    afx_msg LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
    afx_msg void OnHelpCommand();
    afx_msg LRESULT OnHelp(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CMonitorListCtrl m_list;
    OnlineScreenData m_screenData;
    int16_t m_kind;
    CStringArray m_modeNames;
    CStringArray m_dataTypeNames;
    BOOL m_busy = 0;
    BOOL m_minimized = 0;
    int m_buttonState = MONITOR_BUTTON_MINIMIZE;

private:
    void PaintCaptionButtons(UINT closeState, UINT minimizeState);
    void StoreButtonRects();
    CPoint CaptionPoint(CPoint screenPoint, bool addCaptionWhenIconic) const;
    void ToggleMinimized();

    CWnd* m_parent;
    CRect m_closeRect;
    int m_hoverHit = 0;
    int m_pressedHit = 0;
    CRect m_minimizeRect;
    CRect m_savedWindowRect;
    char m_binaryBuffer[128] = {};
};
