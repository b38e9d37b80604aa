/*
 * Draws a project's host stations as icons from two pieces of state: a sorted array of station
 * numbers and a station table holding the exclusion marks. CreateMonitor builds the window, then
 * Start fetches the label radix, the numbers and the table from other modules through SendToSlot.
 * Later reports, exclusion requests and accepted clicks change the table and end in RefreshView,
 * which rebuilds labels, images and list items together. A click also sends the table to the
 * data-acquisition library and, once accepted there, to the online window. OnCancel saves
 * placement and stations while the window and object still exist.
 */
#include "CHostMonitorDlg.h"

#include <commctrl.h>
#include <cstdio>

#include "MessageParam.h"
#include "SlotTable.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Module.h"
#include "Records/Monitor/MonitorPlacementRecord.h"

#include "COnlineCommWnd.h"
#include "StationNumberText.h"


namespace
{
constexpr UINT kHostStationList = 5125;
constexpr UINT kHostStatusBar = 1000;
constexpr DWORD kHostMonitorHelpId = 204622;
constexpr int kStationIconSize = 30;
// Used both as the initial size and as the growth step of the image list.
constexpr int kStationIconGrowth = 20;
// OnSize keeps this strip free at the bottom of the client area and puts the status bar into it.
constexpr int kHostStatusHeight = 20;
constexpr UINT kHostListNotice = 2024;
// The key under which the placement is both stored and looked up; StorePlacement and
// RestorePlacement must use the same one.
const char* const kHostPlacementName = "DEBUGGER_HOST_MONITOR";

// Looks for the icon in whichever loaded module holds the resource. It is loaded without
// LR_SHARED, so the caller owns the handle and must destroy it; null comes back when loading
// fails.
HICON LoadStationIcon(UINT iconId)
{
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(iconId), RT_GROUP_ICON);
    return static_cast<HICON>(
        ::LoadImageA(module, MAKEINTRESOURCE(iconId), IMAGE_ICON, kStationIconSize, kStationIconSize, 0));
}
} // namespace

BEGIN_MESSAGE_MAP(CHostMonitorDlg, CMonitorDlg)
    ON_NOTIFY(NM_CLICK, kHostStationList, OnStationClick)
    ON_MESSAGE(WM_SIZING, OnSizing)
    ON_WM_SIZE()
    ON_MESSAGE(kHostListNotice, OnListNotice)
    ON_MESSAGE(WM_ACTIVATE, OnActivate)
END_MESSAGE_MAP()

CHostMonitorDlg::CHostMonitorDlg(CWnd* parent) : CMonitorDlg(ACQUISITION_KIND_HOST, IDD_SEVA_HOST_MONITOR, parent)
{
    m_stationTable.Reset();
}

CHostMonitorDlg::~CHostMonitorDlg() = default;

// ---- life cycle -----------------------------------------------------------------------------------

BOOL CHostMonitorDlg::CreateMonitor()
{
    if (!CreateDialogWindow(IDD_SEVA_HOST_MONITOR, ParentWindow()))
        return FALSE;
    // The bar is a child of the dialog, so it can be created only once m_hWnd exists. Handlers
    // that run during the dialog's creation therefore still see a null m_statusBar.
    m_statusBar = ::CreateStatusWindowA(WS_CHILD | WS_VISIBLE, "", m_hWnd, kHostStatusBar);
    return TRUE;
}

BOOL CHostMonitorDlg::OnInitDialog()
{
    // The base call ends in DoDataExchange, which attaches m_list to its control; the SetImageList
    // call below needs that window.
    CMonitorDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHostMonitorHelpId);
    // Gives a default position first; RestorePlacement below replaces it when the project database
    // has a stored rectangle with a size.
    PlaceBesideParent();
    SetWindowText(UiText(TXT_UI_HOST_MONITOR_TITLE));
    m_images.Create(kStationIconSize, kStationIconSize, ILC_COLORDDB, kStationIconGrowth, kStationIconGrowth);
    m_list.SetImageList(m_images, LVSIL_NORMAL);
    RestorePlacement();
    if (m_statusBar != nullptr)
        ::SetWindowPos(m_statusBar, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}

void CHostMonitorDlg::DoDataExchange(CDataExchange* pDX)
{
    CMonitorDlg::DoDataExchange(pDX);
    // DoDataExchange runs again with each UpdateData, but a control may be subclassed only once,
    // so an attached list is left alone.
    if (m_list.GetSafeHwnd() == nullptr)
        m_list.SubclassWindow(::GetDlgItem(m_hWnd, kHostStationList));
}

BOOL CHostMonitorDlg::PreTranslateMessage(MSG* pMsg)
{
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CHostMonitorDlg::Start()
{
    int hostStations = 0;
    // The answer goes into a local copy, so m_radix keeps its earlier value (10 at first) when the
    // project manager answers 0.
    int radix = m_radix;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_LINK_FLAG_AND_BASE, Ptr(hostStations), Ptr(radix)) != 0)
        m_radix = radix;
    m_stations.RemoveAll();
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_COLLECT_STATIONS, reinterpret_cast<WPARAM>(&m_stations), 0);
    // Must follow the collection above and precede RefreshView, which takes the icon order from
    // m_stationNumbers and not from the map.
    SortStationNumbers();
    StationTable library;
    if (SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_GET_VALUES, ACQUISITION_KIND_HOST, Ptr(library)) == 1)
        TakeStationTable(library);
    RefreshView();
    return TRUE;
}

BOOL CHostMonitorDlg::MonitorData(int, DataRecord* data)
{
    // Without a window the report is acknowledged but its data is not taken over.
    if (GetSafeHwnd() == nullptr)
        return TRUE;
    // Null data leaves the table as it is and only redraws the view.
    if (data != nullptr)
        TakeStationTable(*data);
    RefreshView();
    return TRUE;
}

// Changes only this monitor's table and its view. Unlike a click, it sends nothing to the library
// or the online window.
BOOL CHostMonitorDlg::HostRequest(int station, int)
{
    // SetExcluded keeps within the table, whatever size the library's copy gave it.
    m_stationTable.SetExcluded(station, TRUE);
    RefreshView();
    return TRUE;
}

void CHostMonitorDlg::SuspendMonitor()
{
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SUSPEND_KIND, ACQUISITION_KIND_HOST, 0);
    // OnCancel reads this flag to choose between storing the placement and resuming the kind.
    m_minimized = TRUE;
}

void CHostMonitorDlg::ResumeMonitor()
{
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RESUME_KIND, ACQUISITION_KIND_HOST, 0);
    m_minimized = FALSE;
}

void CHostMonitorDlg::OnCancel()
{
    m_closing = TRUE;
    if (GetSafeHwnd() != nullptr)
    {
        // A minimised window's rectangle is not its normal one, so it is not stored, and the
        // earlier placement survives. Instead the kind is resumed, because the library would
        // otherwise stay paused after the monitor is gone.
        if (!m_minimized)
            StorePlacement();
        else
            SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RESUME_KIND, ACQUISITION_KIND_HOST, 0);
        WriteStationFile();
    }
    // Has to come last: the base destroys the window and reports the closing, after which the
    // object may already be deleted.
    CMonitorDlg::OnCancel();
}

// ---- stations -------------------------------------------------------------------------------------

void CHostMonitorDlg::SortStationNumbers()
{
    // Lists the numbers of the collected stations in ascending order, as the map's own order is
    // not sorted. A map entry without a record supplies the number from its key. The exchange sort
    // turns 7, 3, 5 into 3, 7, 5 on the first pass and 3, 5, 7 on the second; equal numbers are
    // kept side by side.
    m_stationNumbers.RemoveAll();
    for (POSITION at = m_stations.m_Values.GetStartPosition(); at != nullptr;)
    {
        AddressNode key;
        MonitorValueRecord* entry = nullptr;
        m_stations.m_Values.GetNextAssoc(at, key, entry);
        m_stationNumbers.Add(entry != nullptr ? entry->m_StationNumber : key.m_StationNumber);
    }
    const int count = static_cast<int>(m_stationNumbers.GetSize());
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (m_stationNumbers[j] < m_stationNumbers[i])
            {
                const BYTE smaller = m_stationNumbers[j];
                m_stationNumbers[j] = m_stationNumbers[i];
                m_stationNumbers[i] = smaller;
            }
}

CString CHostMonitorDlg::StationLabel(int station, int radix)
{
    return StationNumberText(station, radix);
}

// Reads a label back in the radix it was written in: "17" gives 15 in radix 8, 23 in radix 16 and
// 17 in radix 10. Text without a leading number gives station 0.
int CHostMonitorDlg::StationFromLabel(const CString& label, int radix)
{
    unsigned int station = 0;
    if (radix == 8)
        sscanf(label, "%o", &station);
    else if (radix == 16)
    {
        // Turns a prefix into plain zeros before parsing: "0x1f" becomes "0X1F", then "001F",
        // which reads as 31.
        CString digits = label;
        digits.MakeUpper();
        digits.Replace("X", "0");
        sscanf(digits, "%X", &station);
    }
    else
        sscanf(label, "%u", &station);
    return static_cast<int>(station);
}

void CHostMonitorDlg::RefreshView()
{
    if (GetSafeHwnd() == nullptr)
        return;
    m_labels.RemoveAll();
    m_iconIds.RemoveAll();
    // The old list has to be released before Create can attach a new one to the same object.
    m_images.DeleteImageList();
    m_images.Create(kStationIconSize, kStationIconSize, ILC_COLORDDB, kStationIconGrowth, kStationIconGrowth);
    for (int i = 0; i < m_stationNumbers.GetSize(); ++i)
    {
        const int station = m_stationNumbers[i];
        m_labels.Add(StationLabel(station, m_radix));
        const UINT icon = m_stationTable.IsExcluded(station) ? IDI_SEVA_STATION_EXCLUDED : IDI_SEVA_STATION_INCLUDED;
        // The image list keeps its own copy of the picture, so the icon is destroyed right after
        // it is added.
        if (HICON image = LoadStationIcon(icon))
        {
            m_images.Add(image);
            ::DestroyIcon(image);
        }
        m_iconIds.Add(icon);
    }
    m_list.DeleteAllItems();
    m_list.SetImageList(m_images, LVSIL_NORMAL);
    for (int i = 0; i < m_labels.GetSize(); ++i)
    {
        // lstrcpynA cuts a longer label to 259 characters and always terminates it.
        char text[260] = {};
        lstrcpynA(text, m_labels[i], sizeof(text));
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = i;
        // Label i, image i and item i belong to the same station, so images must be added in
        // exactly the order of m_stationNumbers.
        item.iImage = i;
        item.lParam = i;
        item.pszText = text;
        ::SendMessageA(m_list.GetSafeHwnd(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    if (m_statusBar != nullptr)
    {
        CString status;
        status.Format(UiText(TXT_UI_HOST_MONITOR_STATUS), static_cast<int>(m_stationNumbers.GetSize()));
        ::SendMessageA(m_statusBar, SB_SETTEXTA, 0 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(status)));
    }
}

// The library's table, kept at one entry per possible station: a shorter one (a library that was never
// given a table) would leave stations that no click could exclude.
void CHostMonitorDlg::TakeStationTable(const DataRecord& table)
{
    m_stationTable.Assign(table);
    // Must follow Assign, which brings in the size of the incoming table.
    m_stationTable.m_Stations.SetSize(StationTable::STATION_COUNT);
}

void CHostMonitorDlg::ToggleStation(int station)
{
    m_stationTable.SetExcluded(station, !m_stationTable.IsExcluded(station));
}

void CHostMonitorDlg::OnStationClick(NMHDR*, LRESULT* pResult)
{
    HWND list = m_list.GetSafeHwnd();
    const int selected = static_cast<int>(::SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0));
    // Starting from -1 makes LVM_GETNEXTITEM search from the first item; each later call continues
    // after the item just found.
    int item = -1;
    for (int n = 0; n < selected; ++n)
    {
        item = static_cast<int>(::SendMessageA(list, LVM_GETNEXTITEM, item, LVNI_SELECTED));
        if (item < 0)
            break;
        char text[260] = {};
        ListView_GetItemText(list, item, 0, text, sizeof(text));
        // The station is recovered from the item's text, so m_radix must still be the one
        // RefreshView used for the labels.
        ToggleStation(StationFromLabel(text, m_radix));
    }
    // The online window and the icons follow only when the library answers 1. A click that selects
    // no station toggles nothing, yet the table is still sent.
    if (SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_STATION_TABLE, ACQUISITION_KIND_HOST, Ptr(m_stationTable)) == 1)
    {
        SendToSlot(SLOT_ONLINE, WM_ONLINE_CALLBACK_1067, 0, Ptr(m_stationTable));
        RefreshView();
    }
    if (pResult != nullptr)
        *pResult = 0;
}

// ---- the station file -----------------------------------------------------------------------------

CString CHostMonitorDlg::StationFilePath()
{
    CString folder;
    // A zero answer and an empty folder both count as no open project, and WriteStationFile then
    // writes nothing.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FILE_FOLDER, 0, Ptr(folder)) == 0 || folder.IsEmpty())
        return CString();
    return COnlineCommWnd::StationFilePath(folder);
}

BOOL CHostMonitorDlg::WriteStationFile()
{
    CString path = StationFilePath();
    if (path.IsEmpty())
        return FALSE;
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_NUMBER_LIST,
                      reinterpret_cast<WPARAM>(&m_stationTable.m_Stations), Ptr(path)) == 1;
}

// ---- placement and layout -------------------------------------------------------------------------

void CHostMonitorDlg::PlaceBesideParent()
{
    HWND parent = ParentWindow() != nullptr ? ParentWindow()->GetSafeHwnd() : nullptr;
    if (parent == nullptr)
        return;
    RECT client = {};
    ::GetClientRect(parent, &client);
    // Puts the dialog's lower left corner a third of the way along the parent's bottom edge. With
    // a 900 by 600 client area at the screen origin and a dialog 200 high, the corner is (300,
    // 600) and the top is 400.
    POINT corner = {client.right / 3, client.bottom};
    ::ClientToScreen(parent, &corner);
    RECT window = {};
    ::GetWindowRect(m_hWnd, &window);
    ::SetWindowPos(m_hWnd, nullptr, corner.x, corner.y - (window.bottom - window.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CHostMonitorDlg::RestorePlacement()
{
    MonitorPlacementRecord placement(kHostPlacementName);
    RestoreWindowPlacement(placement);
}

void CHostMonitorDlg::StorePlacement()
{
    MonitorPlacementRecord placement(kHostPlacementName);
    StoreWindowPlacement(placement);
}

void CHostMonitorDlg::OnSize(UINT nType, int cx, int cy)
{
    Default();
    (void)nType;
    HWND list = m_list.GetSafeHwnd();
    // WM_SIZE can arrive before DoDataExchange has attached the list.
    if (list == nullptr)
        return;
    RECT rect = {};
    ::GetWindowRect(list, &rect);
    // The list keeps its upper left corner and is stretched to the right edge and down to the
    // status strip. For a client area of 400 by 300 and a corner at (10, 10), it becomes 390 wide
    // and 300 - 20 - 10 = 270 high, with the bar at 280.
    POINT corner = {rect.left, rect.top};
    ::ScreenToClient(m_hWnd, &corner);
    ::MoveWindow(list, corner.x, corner.y, cx - corner.x, cy - kHostStatusHeight - corner.y, TRUE);
    if (m_statusBar != nullptr)
        ::MoveWindow(m_statusBar, 0, cy - kHostStatusHeight, cx, kHostStatusHeight, TRUE);
    ::SendMessageA(list, LVM_ARRANGE, LVA_DEFAULT, 0);
}

LRESULT CHostMonitorDlg::OnSizing(WPARAM, LPARAM)
{
    return TRUE;
}

LRESULT CHostMonitorDlg::OnListNotice(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CHostMonitorDlg::OnActivate(WPARAM, LPARAM)
{
    // Default() is not called, so the dialog's standard activation handling does not run.
    return 0;
}
