/*
 * Shows a block of consecutive device values, described by the entry fields for connection mode,
 * device, address, bit, station, data type and count. The connection mode decides which devices
 * are offered, the fields decide the rows, and the rows are then acquired under this monitor's
 * kind. OnInitDialog fills the fields and columns and restores the remembered block, Start builds
 * the rows and starts acquisition, and OnCancel writes block, placement and widths back. The
 * remembered block belongs to the caller and may be null. Columns are found by their title text,
 * so the title list must be filled before columns are touched.
 */
#include "CWordBlockMonitorDlg.h"

#include <algorithm>
#include <commctrl.h>

#include "MessageParam.h"
#include "SlotTable.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Monitor/MonitorPlacementRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/DWordListRecord.h"

#include "MonitorDataTypes.h"
#include "SeriesTable.h"

namespace
{
constexpr DWORD kWordBlockHelpId = 204613;
const char* const kWordBlockPlacementName = "DEBUGGER_LUMP_MONITOR";
const char* const kWordBlockWidthsKey = "LUMP_MONITOR";
constexpr uint8_t kWordBlockWidthsInSettingsFile = 1;
constexpr int kWordBlockHeaderButtonId = 2;
// The binary column has a fixed width, unlike the others, which are sized from their titles.
constexpr int kWordBlockBinaryColumnWidth = 100;

// The column titles in title order: address, value, two this monitor does not show, hex, binary.
const UINT kWordBlockTitles[] = {TXT_UI_MONITOR_COLUMN_ADDRESS, TXT_UI_MONITOR_COLUMN_VALUE,
                                 TXT_UI_MONITOR_COLUMN_TYPE,   TXT_UI_MONITOR_COLUMN_COMMENT,
                                 TXT_UI_MONITOR_COLUMN_HEX,     TXT_UI_MONITOR_COLUMN_BINARY};
// Indexes into kWordBlockTitles and into m_titles, which is filled from it in the same order; a
// change of that order must be made here too.
constexpr int kTitleAddress = 0;
constexpr int kTitleValue = 1;
constexpr int kTitleThird = 3;
constexpr int kTitleHex = 4;
constexpr int kTitleBinary = 5;

// The series' protocols whose devices are reached only through the panel (connection mode 1).
bool OffersOnlyPanelConnection(const CString& protocol)
{
    // The match ignores case, so the project's spelling of the protocol need not equal the
    // table's.
    const CoreOnlineSeries& online = CoreSeries().online;
    for (int32_t index = 0; index < online.panelOnlyProtocolCount; ++index)
        if (protocol.CompareNoCase(online.panelOnlyProtocols[index]) == 0)
            return true;
    return false;
}

// Word order from the model byte: 2 means by device, resolved per row.
int WordOrderOfModelByte(BYTE modelByte)
{
    // Model bytes 0, 1 and 2 pass through as word orders; anything larger becomes -1.
    return modelByte <= 2 ? modelByte : -1;
}

// Turns a text number into an index of the title list, or -1 for a text that is no column title.
int TitleIndexOf(UINT titleText)
{
    for (int i = 0; i < static_cast<int>(sizeof(kWordBlockTitles) / sizeof(kWordBlockTitles[0])); ++i)
        if (kWordBlockTitles[i] == titleText)
            return i;
    return -1;
}
} // namespace

BEGIN_MESSAGE_MAP(CWordBlockMonitorDlg, CMonitorDlg)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SIZING, OnSizing)
    ON_MESSAGE(WM_EXITSIZEMOVE, OnExitSizeMove)
    ON_MESSAGE(WM_ACTIVATE, OnActivate)
    ON_MESSAGE(WM_MONLIST_VSCROLLED, OnListScrolled)
    ON_MESSAGE(WM_MONLIST_MOUSE_OVER, OnListMouseOver)
    ON_MESSAGE(WM_MONLIST_CELL_CHANGED, OnCellChanged)
    ON_COMMAND(ID_WORD_BLOCK_HEX_COLUMN, OnToggleHexColumn)
    ON_COMMAND(ID_WORD_BLOCK_BINARY_COLUMN, OnToggleBinaryColumn)
    ON_UPDATE_COMMAND_UI(ID_WORD_BLOCK_HEX_COLUMN, OnUpdateHexColumn)
    ON_UPDATE_COMMAND_UI(ID_WORD_BLOCK_BINARY_COLUMN, OnUpdateBinaryColumn)
END_MESSAGE_MAP()

CWordBlockMonitorDlg::CWordBlockMonitorDlg(int kind, BYTE modelByte, LmAreaRecord* rememberedBlock, CWnd* parent)
    : CMonitorDlg(kind, IDD_SEVA_WORD_BLOCK_MONITOR, parent), m_modelByte(modelByte),
      m_wordOrder(WordOrderOfModelByte(modelByte)), m_block(rememberedBlock)
{
}

CWordBlockMonitorDlg::~CWordBlockMonitorDlg()
{
    // OnCancel frees the row data too, so this must work on data already freed; it covers a
    // monitor destroyed without that call.
    DeleteRowData();
}

// ---- life cycle -----------------------------------------------------------------------------------

BOOL CWordBlockMonitorDlg::CreateMonitor()
{
    return CreateDialogWindow(IDD_SEVA_WORD_BLOCK_MONITOR, ParentWindow());
}

void CWordBlockMonitorDlg::DoDataExchange(CDataExchange* pDX)
{
    CMonitorDlg::DoDataExchange(pDX);
    // Data exchange can run more than once for a dialog, while a list control may be subclassed
    // just once.
    if (m_list.GetSafeHwnd() == nullptr)
        m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_WORD_BLOCK_LIST));
}

// The order matters: titles before columns, project settings before the connection modes that use
// the station setting, data types and columns before the remembered block that selects among them
// and builds rows.
BOOL CWordBlockMonitorDlg::OnInitDialog()
{
    CMonitorDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kWordBlockHelpId);
    m_titles.RemoveAll();
    for (UINT title : kWordBlockTitles)
        m_titles.Add(UiText(title));
    ReadProjectSettings();
    FillConnectionModes();
    FillDataTypes();
    SetUpDownRanges();
    SetWindowText(UiText(TXT_UI_WORD_BLOCK_MONITOR_TITLE));
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_BIT, EM_LIMITTEXT, 2, 0);
    SetFieldText(IDC_WORD_BLOCK_COUNT, "1");
    UpdateDataTypeEnabling();
    RestorePlacementAndColumns();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_list.SetDrawMode(1);
    m_list.SetOptionByte(1);
    // Device number 0 marks a block in which nothing has been remembered yet.
    if (m_block != nullptr && m_block->m_DeviceNumber != 0)
        RestoreBlock();
    ShowAddressEntryButton();
    return TRUE;
}

// Rows are built before the layout, which measures the height of row 0, and before acquisition of
// this kind is started.
BOOL CWordBlockMonitorDlg::Start()
{
    RebuildRows();
    Layout();
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RUN_KIND, m_kind, 0);
    return TRUE;
}

void CWordBlockMonitorDlg::SuspendMonitor()
{
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SUSPEND_KIND, m_kind, 0);
    // OnCancel reads this flag to decide whether the window's placement is fit to store.
    m_minimized = TRUE;
}

void CWordBlockMonitorDlg::ResumeMonitor()
{
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RESUME_KIND, m_kind, 0);
    m_minimized = FALSE;
}

void CWordBlockMonitorDlg::OnCancel()
{
    // Set first, so that size messages during closing no longer request values in OnSize.
    m_closing = TRUE;
    if (GetSafeHwnd() != nullptr)
    {
        // Without a selected device there is no block to remember, and placement and widths are
        // not stored either.
        if (SelectedDevice() != nullptr)
        {
            StoreBlock();
            // A minimised monitor keeps its stored placement; its suspended kind is resumed
            // instead.
            if (!m_minimized)
                StorePlacementAndColumns();
            else
                SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RESUME_KIND, m_kind, 0);
        }
        // Stored separately from the rest, so the chosen mode is remembered even when StoreBlock
        // rejects the address.
        if (m_block != nullptr)
            m_block->m_ConnectionMode = m_connectionMode;
        DeleteRowData();
        m_list.DeleteAllItems();
    }
    CMonitorDlg::OnCancel();
}

// ---- initialisation -------------------------------------------------------------------------------

void CWordBlockMonitorDlg::ReadProjectSettings()
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_LINK_FLAG_AND_BASE, reinterpret_cast<WPARAM>(&m_stationEntry),
               Ptr(m_stationRadix));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTING_A, 0, Ptr(m_structuredAddresses));
}

// Offers direct connection when it is allowed and connection through the panel in any case, then
// applies the first entry. If the device list cannot be read, the box stays empty and no mode is
// applied.
void CWordBlockMonitorDlg::FillConnectionModes()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_MODE, CB_RESETCONTENT, 0, 0);
    m_projectDevices.m_Entries.DeleteAll();
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_DEVICES, 0, Ptr(m_projectDevices)) != 1)
        return;
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(settings));
    CString protocol = settings.m_ProtocolName;
    // Stays 0 if the project database gives no answer, which leaves direct connection on offer.
    int32_t onlyPanel = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CONNECTION_MODE, reinterpret_cast<WPARAM>(&protocol), Ptr(onlyPanel));
    // Either source can rule out direct connection: the series' protocol table or the project
    // database.
    if (!OffersOnlyPanelConnection(protocol) && onlyPanel != 1)
        AddComboEntry(IDC_WORD_BLOCK_MODE, UiText(TXT_UI_CONNECTION_MODE_DIRECT), 0);
    // The entry's data holds the mode, because positions vary: with direct connection missing, the
    // panel's mode 1 stands at position 0.
    AddComboEntry(IDC_WORD_BLOCK_MODE, UiText(TXT_UI_CONNECTION_MODE_PANEL), 1);
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_MODE, CB_SETCURSEL, 0, 0);
    ApplyConnectionMode();
}

// Reloads the device box for the selected mode. Other code must not keep device pointers across
// this call, since the entries behind them are deleted.
void CWordBlockMonitorDlg::ApplyConnectionMode()
{
    const int selected = ComboSelection(IDC_WORD_BLOCK_MODE);
    // With nothing selected the panel connection, mode 1, is assumed.
    m_connectionMode = selected < 0 ? 1 : static_cast<int>(ComboData(IDC_WORD_BLOCK_MODE, selected));
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_DEVICE, CB_RESETCONTENT, 0, 0);
    // The box was emptied first because its entries point into this list; the pointers added below
    // hold until the next reload.
    m_modeDevices.m_Devices.DeleteAll();
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_DEVICES_FOR_BROWSER, m_connectionMode, Ptr(m_modeDevices));
    for (int i = 0; i < m_modeDevices.m_Devices.GetSize(); ++i)
    {
        const auto* device = static_cast<const DeviceListEntry*>(m_modeDevices.m_Devices[i]);
        AddComboEntry(IDC_WORD_BLOCK_DEVICE, device->m_Symbol, reinterpret_cast<DWORD_PTR>(device));
    }
    if (m_modeDevices.m_Devices.GetSize() > 0)
    {
        ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_DEVICE, CB_SETCURSEL, 0, 0);
        ApplyDevice();
        // An empty bit field on a word device means the whole word.
        if (IsWordDevice(SelectedDevice()))
            SetFieldText(IDC_WORD_BLOCK_BIT, "");
    }
    // A station can be entered just for a direct connection, and when the project allows it.
    SetUpStationField(m_stationEntry == 1 && m_connectionMode == 0);
}

void CWordBlockMonitorDlg::FillDataTypes()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_TYPE, CB_RESETCONTENT, 0, 0);
    // Type number, box position and entry data are the same here, so m_dataTypeIndex can be used
    // directly as the selection below.
    for (int type = 0; type < kMonitorDataTypeCount; ++type)
        AddComboEntry(IDC_WORD_BLOCK_TYPE, m_dataTypeNames[type], static_cast<DWORD_PTR>(type));
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_TYPE, CB_SETCURSEL, m_dataTypeIndex, 0);
}

void CWordBlockMonitorDlg::SetUpDownRanges()
{
    // One entry with an increment of 1 keeps the step at 1 however long an arrow is held.
    UDACCEL step = {1, 1};
    for (UINT spin : {IDC_WORD_BLOCK_ADDRESS_SPIN, IDC_WORD_BLOCK_BIT_SPIN, IDC_WORD_BLOCK_STATION_SPIN,
                      IDC_WORD_BLOCK_COUNT_SPIN})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    // The address up-down's range 0 to -1 makes its up arrow report -1, as the stepping expects.
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_ADDRESS_SPIN, UDM_SETRANGE32, 0, -1);
}

// Restores the window, then builds the columns, then applies the widths, which are stored by
// position and so need the optional columns in place.
void CWordBlockMonitorDlg::RestorePlacementAndColumns()
{
    MonitorPlacementRecord placement(kWordBlockPlacementName);
    const bool placed = RestoreWindowPlacement(placement) != FALSE;
    auto twiceTitle = [&](int title)
    {
        SIZE extent = {};
        HDC hdc = ::GetDC(m_list.GetSafeHwnd());
        ::GetTextExtentPoint32A(hdc, m_titles[title], m_titles[title].GetLength(), &extent);
        ::ReleaseDC(m_list.GetSafeHwnd(), hdc);
        // Text narrower than 16 pixels counts as 16: a title of 30 gives 60, one of 5 gives 32.
        return 2 * std::max<int>(extent.cx, 16);
    };
    m_list.InsertColumn(0, m_titles[kTitleAddress], LVCFMT_LEFT, twiceTitle(kTitleAddress));
    m_list.InsertColumn(1, m_titles[kTitleValue], LVCFMT_RIGHT, twiceTitle(kTitleValue));
    CUIntArray bitmaps;
    bitmaps.Add(IDB_SEVA_MONITOR_COLUMN_BUTTON);
    bitmaps.Add(IDB_SEVA_MONITOR_COLUMN_BUTTON_PRESSED);
    m_list.Header().AddColumnButton(
        1, m_titles[kTitleValue],
        ColumnMenuButton(kWordBlockHeaderButtonId, IDR_SEVA_MONITOR_COLUMN_MENU, bitmaps, this));
    // The flags count just when a placement was restored; otherwise the monitor opens with address
    // and value alone.
    if (placed && placement.m_HexColumn == 1)
        ToggleColumn(TXT_UI_MONITOR_COLUMN_HEX);
    if (placed && placement.m_BinaryColumn == 1)
        ToggleColumn(TXT_UI_MONITOR_COLUMN_BINARY);
    DWordListRecord widths;
    widths.m_Kind = kWordBlockWidthsInSettingsFile;
    widths.m_Key = kWordBlockWidthsKey;
    if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_COLUMN_WIDTHS, 0, Ptr(widths)) != 0)
    {
        const int columns = m_list.Header().GetItemCount();
        for (int column = 0; column < columns && column < widths.m_Values.GetSize(); ++column)
            if (widths.m_Values[column] > 0)
                m_list.SetColumnWidth(column, static_cast<int>(widths.m_Values[column]));
    }
    Layout();
}

// Counterpart of RestorePlacementAndColumns; it reads the live header, so it must run before the
// window is closed.
void CWordBlockMonitorDlg::StorePlacementAndColumns()
{
    MonitorPlacementRecord placement(kWordBlockPlacementName);
    placement.m_HexColumn = ShowsColumn(TXT_UI_MONITOR_COLUMN_HEX) ? 1 : 0;
    placement.m_BinaryColumn = ShowsColumn(TXT_UI_MONITOR_COLUMN_BINARY) ? 1 : 0;
    StoreWindowPlacement(placement);
    DWordListRecord widths;
    widths.m_Kind = kWordBlockWidthsInSettingsFile;
    widths.m_Key = kWordBlockWidthsKey;
    const int columns = m_list.Header().GetItemCount();
    for (int column = 0; column < columns; ++column)
        widths.m_Values.Add(static_cast<DWORD>(m_list.GetColumnWidth(column)));
    SendToSlot(SLOT_CORE, WM_CORE_SAVE_COLUMN_WIDTHS, 0, Ptr(widths));
}

// The remembered block: connection mode, device, address, bit, data type and count of the last
// closing (the station field starts empty).
void CWordBlockMonitorDlg::RestoreBlock()
{
    // A remembered count of 0 or less becomes one row.
    m_rowCount = std::max<int>(1, m_block->m_Count);
    CString count;
    count.Format("%d", m_rowCount);
    SetFieldText(IDC_WORD_BLOCK_COUNT, count);
    const int modes = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_MODE, CB_GETCOUNT, 0, 0));
    // The mode is matched by entry data, not position. If it is no longer offered, the mode
    // applied by FillConnectionModes stays.
    for (int i = 0; i < modes; ++i)
        if (static_cast<int>(ComboData(IDC_WORD_BLOCK_MODE, i)) == m_block->m_ConnectionMode)
        {
            ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_MODE, CB_SETCURSEL, i, 0);
            // Reloads the device list for this mode, so the device is searched for afterwards.
            ApplyConnectionMode();
        }
    int found = -1;
    for (int i = 0; i < m_modeDevices.m_Devices.GetSize() && found < 0; ++i)
        if (static_cast<const DeviceListEntry*>(m_modeDevices.m_Devices[i])->m_DeviceNumber == m_block->m_DeviceNumber)
            found = i;
    // The remembered device may be missing from this mode's list; count and mode are then
    // restored, and the other fields keep their initial contents.
    if (found < 0)
        return;
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_DEVICE, CB_SETCURSEL, found, 0);
    const DeviceListEntry* device = SelectedDevice();
    CString address;
    // The address is shown in hexadecimal: number 256 appears as 100.
    address.Format("%lX", static_cast<unsigned long>(m_block->m_AddressNumber));
    SetFieldText(IDC_WORD_BLOCK_ADDRESS, address);
    const bool word = IsWordDevice(device);
    EnableField(IDC_WORD_BLOCK_BIT, word);
    EnableField(IDC_WORD_BLOCK_BIT_SPIN, word);
    CString bit;
    // Bit number 255 means the whole word and is shown as an empty field.
    if (word && m_block->m_BitNumber != 255)
        bit.Format("%d", m_block->m_BitNumber);
    SetFieldText(IDC_WORD_BLOCK_BIT, bit);
    SetFieldText(IDC_WORD_BLOCK_STATION, "");
    // The last values start from the restored block; a whole word is held as bit -1 here, not as
    // 255.
    m_lastAddress = static_cast<int32_t>(m_block->m_AddressNumber);
    m_lastStation = m_block->m_StationNumber;
    m_lastBit = m_block->m_BitNumber == 255 ? -1 : static_cast<int16_t>(m_block->m_BitNumber);
    // A type number outside the table is ignored and the present selection stays.
    if (m_block->m_DataType >= 0 && m_block->m_DataType < kMonitorDataTypeCount)
    {
        m_dataTypeIndex = m_block->m_DataType;
        ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_TYPE, CB_SETCURSEL, m_dataTypeIndex, 0);
    }
    UpdateDataTypeEnabling();
    RebuildRows();
    m_lastDeviceIndex = found;
    // Converted after the rows are built; StoreBlock converts back before it reads the fields.
    ToStructuredAddress();
}

// Closing: the block goes into the online window's record when the device manager accepts it.
void CWordBlockMonitorDlg::StoreBlock()
{
    if (m_block == nullptr)
        return;
    // The fields are read in plain form, so a structured address is turned back first.
    FromStructuredAddress();
    DeviceAddress address;
    int count = 1;
    // Fields that cannot be read, or an address that fails the check, leave the previously
    // remembered block unchanged.
    if (!ReadAddressFields(address, count, false) || CheckAddress(address) != 1)
        return;
    m_block->m_DeviceNumber = address.m_DeviceNumber;
    m_block->m_AddressNumber = address.m_AddressNumber;
    // An empty bit field is stored as 255, the mark RestoreBlock turns back into an empty field.
    m_block->m_BitNumber = FieldText(IDC_WORD_BLOCK_BIT).IsEmpty() ? 255 : static_cast<uint16_t>(address.m_BitNumber);
    m_block->m_StationNumber = address.m_StationNumber;
    m_block->m_DataType = DataType();
    m_block->m_Count = count;
}

// The list keeps its top-left corner and fills the client area, never taller than 32 rows.
void CWordBlockMonitorDlg::Layout()
{
    HWND list = m_list.GetSafeHwnd();
    if (list == nullptr)
        return;
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    RECT rect = {};
    ::GetWindowRect(list, &rect);
    POINT corner = {rect.left, rect.top};
    ::ScreenToClient(m_hWnd, &corner);
    RECT row = {};
    // Used until there is a row to measure, so an empty list is capped as well.
    int rowHeight = 16;
    if (m_list.GetItemCount() > 0 && ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS))
        rowHeight = row.bottom - row.top;
    RECT header = {};
    ::GetWindowRect(ListView_GetHeader(list), &header);
    // With the assumed 16-pixel rows, a border of 1 and a header of 20, the cap is 32 * 16 + 2 +
    // 20 = 534.
    const int tallest = kWordBlockVisibleRowLimit * rowHeight + 2 * ::GetSystemMetrics(SM_CYBORDER) +
                        (header.bottom - header.top);
    // A client area that ends above the list makes this negative; the move below then uses 0.
    const int height = std::min<int>(client.bottom - corner.y, tallest);
    ::MoveWindow(list, corner.x, corner.y, std::max<int>(0, client.right - corner.x), std::max(0, height), TRUE);
}

void CWordBlockMonitorDlg::OnSize(UINT, int, int)
{
    Default();
    // Counted before the layout, while the list still has its old size. Values are requested again
    // just when the number of rows in view changes, so a purely horizontal resize asks for
    // nothing.
    const int before = VisibleWindowRows();
    Layout();
    if (VisibleWindowRows() != before && !m_closing)
        RequestValues();
}

LRESULT CWordBlockMonitorDlg::OnSizing(WPARAM, LPARAM)
{
    return TRUE;
}

LRESULT CWordBlockMonitorDlg::OnExitSizeMove(WPARAM, LPARAM)
{
    // Nothing is left to do at the end of a drag, because OnSize has already requested values for
    // the rows in view.
    return 0;
}

LRESULT CWordBlockMonitorDlg::OnActivate(WPARAM, LPARAM)
{
    return 0;
}

// ---- columns --------------------------------------------------------------------------------------

BOOL CWordBlockMonitorDlg::ShowsColumn(UINT titleText) const
{
    const int title = TitleIndexOf(titleText);
    // The title list is empty until OnInitDialog has filled it, hence the check against its size.
    return title >= 0 && title < m_titles.GetSize() && HasColumn(m_titles[title]);
}

// Removes or inserts the hexadecimal or binary column; a request for another title is ignored, so
// address and value cannot be removed.
void CWordBlockMonitorDlg::ToggleColumn(UINT titleText)
{
    const int title = TitleIndexOf(titleText);
    if (title != kTitleHex && title != kTitleBinary)
        return;
    const int existing = FindColumn(m_titles[title]);
    if (existing >= 0)
    {
        m_list.DeleteColumn(existing);
        return;
    }
    SIZE extent = {};
    HDC hdc = ::GetDC(m_list.GetSafeHwnd());
    ::GetTextExtentPoint32A(hdc, m_titles[title], m_titles[title].GetLength(), &extent);
    ::ReleaseDC(m_list.GetSafeHwnd(), hdc);
    if (title == kTitleHex)
    {
        // Places the column directly after address and value, or one further if the title at index
        // 3 has a column. A binary column already shown moves right, so hexadecimal stays before
        // it.
        const int at = HasColumn(m_titles[kTitleThird]) ? 3 : 2;
        m_list.InsertColumn(at, m_titles[kTitleHex], LVCFMT_RIGHT, 2 * std::max<int>(extent.cx, 16));
    }
    else
    {
        // Binary goes right after hexadecimal, or to the end when that is hidden.
        const int hex = FindColumn(m_titles[kTitleHex]);
        const int at = hex >= 0 ? hex + 1 : m_list.Header().GetItemCount();
        m_list.InsertColumn(at, m_titles[kTitleBinary], LVCFMT_RIGHT, kWordBlockBinaryColumnWidth);
    }
    // The inserted column has empty cells until the derived texts are written.
    UpdateDerivedColumns();
}

void CWordBlockMonitorDlg::OnToggleHexColumn()
{
    ToggleColumn(TXT_UI_MONITOR_COLUMN_HEX);
}

void CWordBlockMonitorDlg::OnToggleBinaryColumn()
{
    ToggleColumn(TXT_UI_MONITOR_COLUMN_BINARY);
}

void CWordBlockMonitorDlg::OnUpdateHexColumn(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(ShowsColumn(TXT_UI_MONITOR_COLUMN_HEX) ? 1 : 0);
}

void CWordBlockMonitorDlg::OnUpdateBinaryColumn(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(ShowsColumn(TXT_UI_MONITOR_COLUMN_BINARY) ? 1 : 0);
}

// The value column is looked up by title because its position is not guaranteed; the result is -1
// while the titles are not yet filled.
int CWordBlockMonitorDlg::ValueColumn() const
{
    return m_titles.GetSize() > kTitleValue ? FindColumn(m_titles[kTitleValue]) : -1;
}
