#include "CScreenMonitorDlg.h"

#include "MessageBox.h"
#include "MessageParam.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/UsedAddressesRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
constexpr DWORD kScreenMonitorHelpId = 204611;
const MonitorSettingsNames kScreenMonitorNames = {"DEBUGGER_SCREEN_MONITOR", "SCREEN_MONITOR"};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CScreenMonitorDlg, CValueMonitorDlg)
    ON_NOTIFY(NM_DBLCLK, IDC_SCREEN_MONITOR_LIST, OnListDoubleClick)
    ON_MESSAGE(WM_NCPAINT, OnNcPaintByKind)
    ON_MESSAGE(WM_NCACTIVATE, OnNcActivateByKind)
    ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonDownByKind)
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTestByKind)
END_MESSAGE_MAP()
// clang-format on

CScreenMonitorDlg::CScreenMonitorDlg(int kind, int screenNumber, int wordOrder, CWnd* parent)
    : CValueMonitorDlg(kind, IDD_SEVA_SCREEN_MONITOR, wordOrder, parent, kScreenMonitorNames)
{
    m_listId = IDC_SCREEN_MONITOR_LIST;
    m_screenData.m_ScreenNumber = static_cast<uint16_t>(screenNumber);
}

CScreenMonitorDlg::~CScreenMonitorDlg() = default;

// A device of an address kind the series cannot monitor (controller tags) shows no row; a series
// that holds none back never asks.
BOOL CScreenMonitorDlg::IsHeldBack(int deviceNumber)
{
    const CoreOnlineSeries& online = CoreSeries().online;
    if (online.screenMonitorHiddenAddressKindCount == 0)
        return FALSE;
    const int kind = DeviceAddressKind(deviceNumber);
    for (int32_t index = 0; index < online.screenMonitorHiddenAddressKindCount; ++index)
        if (online.screenMonitorHiddenAddressKinds[index] == kind)
            return TRUE;
    return FALSE;
}

BOOL CScreenMonitorDlg::CreateMonitor()
{
    return CreateDialogWindow(IDD_SEVA_SCREEN_MONITOR, m_parent);
}

void CScreenMonitorDlg::DoDataExchange(CDataExchange* pDX)
{
    CValueMonitorDlg::DoDataExchange(pDX);
    if (m_list.GetSafeHwnd() == nullptr)
        m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCREEN_MONITOR_LIST));
}

BOOL CScreenMonitorDlg::OnInitDialog()
{
    CValueMonitorDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kScreenMonitorHelpId);
    PlaceBesideParent();
    m_list.SetDrawMode(1);
    m_list.SetOptionByte(1);
    m_list.m_gridLines = 1;
    LayoutColumns();
    return TRUE;
}

void CScreenMonitorDlg::PlaceBesideParent()
{
    CWnd* parent = m_parent != nullptr ? m_parent : GetParent();
    if (parent == nullptr || parent->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    parent->GetClientRect(&client);
    ::MapWindowPoints(parent->GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(static_cast<RECT*>(&client)), 2);
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, client.left + client.Width() / 3, client.bottom - window.Height(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CScreenMonitorDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F2 && pMsg->hwnd == m_list.GetSafeHwnd())
    {
        const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
        if (row >= 0)
            BeginCellEdit(row, ColumnOf(COLUMN_VALUE));
        return TRUE;
    }
    return CValueMonitorDlg::PreTranslateMessage(pMsg);
}

CString CScreenMonitorDlg::RowComment(int row) const
{
    const AddressNode* node = RowNode(row);
    const MonitorValueRecord* record = node != nullptr ? m_values.Find(*node) : nullptr;
    return record != nullptr ? record->m_Comment : CString();
}

void CScreenMonitorDlg::ShowScreenMissing()
{
    CString common;
    SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, IsWindowScreenMonitor() ? 1 : 0, Ptr(common));
    CString screen;
    screen.Format(" %d ", ScreenNumber());
    screen += common;
    SetWindowText(UiText(TXT_UI_SCREEN_MONITOR_TITLE) + " - " + screen);
    CString message;
    message.Format(MessageText(TXT_MSG_MONITOR_SCREEN_MISSING), static_cast<LPCSTR>(screen));
    AfxMessageBox(message, MB_OK);
}

BOOL CScreenMonitorDlg::RebuildRows()
{
    DeleteAllRows();
    UsedAddressesRequest request;
    request.m_UsageKind = static_cast<uint32_t>(
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, ScreenNumber(), IsWindowScreenMonitor() ? 1 : 0));
    if (request.m_UsageKind == 0 ||
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_USED_ADDRESSES, Ptr(request), Ptr(m_values)) != 1)
    {
        m_values.RemoveAll();
        ShowScreenMissing();
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        return FALSE;
    }
    for (POSITION at = m_values.m_Values.GetStartPosition(); at != nullptr;)
    {
        AddressNode key;
        MonitorValueRecord* record = nullptr;
        m_values.m_Values.GetNextAssoc(at, key, record);
        if (IsHeldBack(key.m_DeviceNumber))
            continue;
        AppendRow(key, record->m_AddressText, record->m_Comment);
    }
    m_list.ResortByAddress();
    CString title;
    // The title request takes the screen's key, which the panel's screen number finds.
    const LRESULT key = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, ScreenNumber(), 0);
    if (key != 0)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_TITLE, static_cast<WPARAM>(key), Ptr(title));
    SetWindowText(UiText(TXT_UI_SCREEN_MONITOR_TITLE) + " - " + title);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    return TRUE;
}

BOOL CScreenMonitorDlg::Start()
{
    RebuildRows();
    RegisterVisibleRows();
    if (m_minimized)
    {
        ResumeMonitor();
        m_buttonState = MONITOR_BUTTON_MINIMIZE;
    }
    return TRUE;
}

BOOL CScreenMonitorDlg::ScreenData(int, OnlineScreenData* data)
{
    if (data == nullptr)
        return FALSE;
    if (data->m_ScreenNumber != m_screenData.m_ScreenNumber)
    {
        m_screenData.m_ScreenNumber = data->m_ScreenNumber;
        SendToSlot(SLOT_ONLINE, WM_ONLINE_NOTIFY_FRAME, 0, data->m_ScreenNumber);
        Start();
    }
    return TRUE;
}

BOOL CScreenMonitorDlg::PopupData(int code, OnlineScreenData* data)
{
    if (code != 1)
        return FALSE;
    bool shown = false;
    for (int slot = 0; data != nullptr && slot < 3; ++slot)
        shown = shown || data->PopupScreen(slot) == ScreenNumber();
    if (!shown)
        OnCancel();
    return TRUE;
}

int CScreenMonitorDlg::ShowsPopup(int, const uint16_t* screenNumber)
{
    return IsWindowScreenMonitor() && screenNumber != nullptr && *screenNumber == ScreenNumber() ? 1 : 0;
}

BOOL CScreenMonitorDlg::Refresh()
{
    return TRUE;
}

void CScreenMonitorDlg::OnCancel()
{
    SaveSettings();
    DeleteAllRows();
    CValueMonitorDlg::OnCancel();
}

LRESULT CScreenMonitorDlg::OnNcPaintByKind(WPARAM wParam, LPARAM lParam)
{
    return IsWindowScreenMonitor() ? Default() : OnNcPaint(wParam, lParam);
}

LRESULT CScreenMonitorDlg::OnNcActivateByKind(WPARAM wParam, LPARAM lParam)
{
    return IsWindowScreenMonitor() ? Default() : OnNcActivate(wParam, lParam);
}

LRESULT CScreenMonitorDlg::OnNcLButtonDownByKind(WPARAM wParam, LPARAM lParam)
{
    return IsWindowScreenMonitor() ? Default() : OnNcLButtonDown(wParam, lParam);
}

LRESULT CScreenMonitorDlg::OnNcHitTestByKind(WPARAM wParam, LPARAM lParam)
{
    return IsWindowScreenMonitor() ? Default() : OnNcHitTest(wParam, lParam);
}
