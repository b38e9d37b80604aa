#include "CValueMonitorDlg.h"
#include "SeriesTable.h"

#include "MessageParam.h"
#include "MonitorDataTypes.h"
#include "MonitorValueRules.h"
#include "SlotTable.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
// The data-type text of a new word row; it names type 0 only when type 0's name reads the same.
LPCSTR const kNewWordRowType = "Bin16(+)";
LPCSTR const kBitRowType = "-";
LPCSTR const kUnknownValue = "????";

// Header texts of the columns, in MonitorColumn order.
const UINT kColumnTexts[kMonitorColumnCount] = {
    TXT_UI_MONITOR_COLUMN_ADDRESS, TXT_UI_MONITOR_COLUMN_VALUE, TXT_UI_MONITOR_COLUMN_TYPE,
    TXT_UI_MONITOR_COLUMN_COMMENT, TXT_UI_MONITOR_COLUMN_HEX,   TXT_UI_MONITOR_COLUMN_BINARY,
};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CValueMonitorDlg, CMonitorDlg)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SIZING, OnSizing)
    ON_MESSAGE(WM_ENTERSIZEMOVE, OnEnterSizeMove)
    ON_MESSAGE(WM_EXITSIZEMOVE, OnExitSizeMove)
    ON_MESSAGE(WM_MONLIST_VSCROLLED, OnListScrolled)
    ON_MESSAGE(WM_MONLIST_CELL_CHANGED, OnCellEdited)
    ON_MESSAGE(WM_MONLIST_MOUSE_OVER, OnListHit)
    ON_COMMAND(ID_MONITOR_TOGGLE_COMMENT, OnToggleComment)
    ON_COMMAND(ID_MONITOR_TOGGLE_HEX, OnToggleHex)
    ON_COMMAND(ID_MONITOR_TOGGLE_BINARY, OnToggleBinary)
    ON_UPDATE_COMMAND_UI(ID_MONITOR_TOGGLE_COMMENT, OnUpdateToggleComment)
    ON_UPDATE_COMMAND_UI(ID_MONITOR_TOGGLE_HEX, OnUpdateToggleHex)
    ON_UPDATE_COMMAND_UI(ID_MONITOR_TOGGLE_BINARY, OnUpdateToggleBinary)
END_MESSAGE_MAP()
// clang-format on

CValueMonitorDlg::CValueMonitorDlg(int kind, UINT templateId, int wordOrder, CWnd* parent,
                                   const MonitorSettingsNames& names)
    : CMonitorDlg(kind, templateId, parent), m_wordOrder(wordOrder), m_names(names), m_parent(parent)
{
}

CValueMonitorDlg::~CValueMonitorDlg()
{
    if (m_list.GetSafeHwnd() != nullptr)
        DeleteAllRows();
}

BOOL CValueMonitorDlg::OnInitDialog()
{
    CMonitorDlg::OnInitDialog();
    m_columnNames.RemoveAll();
    for (UINT text : kColumnTexts)
        m_columnNames.Add(UiText(text));
    return TRUE;
}

BOOL CValueMonitorDlg::PreTranslateMessage(MSG* pMsg)
{
    // The window closes only by its caption button or the online window.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return TRUE;
    if (pMsg->message == WM_SYSCOMMAND && (pMsg->wParam & 0xFFF0) == SC_CLOSE)
        return TRUE;
    return CMonitorDlg::PreTranslateMessage(pMsg);
}

// --- columns

int CValueMonitorDlg::ColumnOf(MonitorColumn column) const
{
    if (column < 0 || column >= m_columnNames.GetSize())
        return -1;
    return FindColumn(m_columnNames[column]);
}

// --- rows

int CValueMonitorDlg::RowCount() const
{
    const int count = m_list.GetSafeHwnd() != nullptr ? m_list.GetItemCount() : 0;
    if (count > 0 && HasTrailingRow() && m_list.GetItemText(count - 1, 0).IsEmpty())
        return count - 1;
    return count;
}

AddressNode* CValueMonitorDlg::RowNode(int row) const
{
    if (row < 0 || row >= m_list.GetItemCount())
        return nullptr;
    return reinterpret_cast<AddressNode*>(m_list.GetItemData(row));
}

int CValueMonitorDlg::DeviceAddressKind(int deviceNumber)
{
    if (!CoreSeries().online.monitorsAskAddressKind)
        return 0; // every bit number as parsed
    int32_t kind = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_ADDRESS_KIND, deviceNumber, Ptr(kind));
    return kind;
}

AddressNode CValueMonitorDlg::KeyForLibrary(const AddressNode& node)
{
    AddressNode key(node);
    if (key.m_BitNumber >= 16 && key.m_BitNumber <= 31 && DeviceAddressKind(key.m_DeviceNumber) == 3)
        key.m_BitNumber = static_cast<uint8_t>(key.m_BitNumber - 16);
    return key;
}

CString CValueMonitorDlg::NewRowTypeText(const AddressNode& node)
{
    return node.m_BitNumber != 255 ? kBitRowType : kNewWordRowType;
}

int CValueMonitorDlg::AppendRow(const AddressNode& node, LPCSTR addressText, LPCSTR comment)
{
    const int row = RowCount();
    InsertRowAt(row, node, addressText, comment);
    return row;
}

void CValueMonitorDlg::InsertRowAt(int row, const AddressNode& node, LPCSTR addressText, LPCSTR comment)
{
    auto* owned = new AddressNode(node);
    const CString typeText = NewRowTypeText(node);
    owned->m_DataType = static_cast<uint32_t>(DataTypeFromName(typeText));
    const int inserted = m_list.InsertItem(row, addressText);
    m_list.SetItemData(inserted, reinterpret_cast<DWORD_PTR>(owned));
    for (MonitorColumn column : {COLUMN_VALUE, COLUMN_TYPE, COLUMN_COMMENT, COLUMN_HEX, COLUMN_BINARY})
    {
        const int at = ColumnOf(column);
        if (at >= 0)
            m_list.SetItemText(inserted, at, column == COLUMN_TYPE ? typeText : column == COLUMN_COMMENT ? CString(comment) : CString(kUnknownValue));
    }
}

void CValueMonitorDlg::DeleteRow(int row)
{
    AddressNode* node = RowNode(row);
    if (node != nullptr)
        m_values.RemoveKey(*node);
    delete node;
    m_list.DeleteItem(row);
}

void CValueMonitorDlg::DeleteAllRows()
{
    for (int row = m_list.GetItemCount() - 1; row >= 0; --row)
        delete RowNode(row);
    m_list.DeleteAllItems();
    m_values.RemoveAll();
}

int CValueMonitorDlg::FindRow(const AddressNode& key) const
{
    for (int row = 0; row < RowCount(); ++row)
        if (const AddressNode* node = RowNode(row); node != nullptr && *node == key)
            return row;
    return -1;
}

void CValueMonitorDlg::EnsureTrailingRow()
{
    if (!HasTrailingRow())
        return;
    const int count = m_list.GetItemCount();
    if (count > 0 && m_list.GetItemText(count - 1, 0).IsEmpty())
        return;
    const int row = m_list.InsertItem(count, "");
    m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(new AddressNode));
}

void CValueMonitorDlg::ToClient(CRect& rect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(static_cast<RECT*>(&rect)), 2);
}

CString CValueMonitorDlg::RowComment(int row) const
{
    const AddressNode* node = RowNode(row);
    return node != nullptr ? node->m_Comment : CString();
}

void CValueMonitorDlg::FillCommentColumn()
{
    const int column = ColumnOf(COLUMN_COMMENT);
    if (column < 0)
        return;
    for (int row = 0; row < RowCount(); ++row)
        if (const AddressNode* node = RowNode(row); node != nullptr && m_values.Find(*node) != nullptr)
            m_list.SetItemText(row, column, RowComment(row));
}

// --- acquisition

int CValueMonitorDlg::PageRowCount() const
{
    return VisibleRowCount();
}

bool CValueMonitorDlg::VisibleRange(int& first, int& last) const
{
    first = m_list.GetSafeHwnd() != nullptr ? m_list.GetTopIndex() : 0;
    const int below = RowCount() - first;
    if (below <= 0)
    {
        last = first - 1;
        return false;
    }
    int count = PageRowCount();
    if (count > below)
        count = below;
    if (count > kMonitorRowLimit)
        count = kMonitorRowLimit;
    // The rows first to first + count - 1: never more than the library's limit.
    last = first + count - 1;
    return count > 0;
}

void CValueMonitorDlg::RegisterVisibleRows()
{
    m_busy = TRUE;
    int first = 0;
    int last = -1;
    const bool any = VisibleRange(first, last);
    m_registeredTop = first;
    ValueMapRecord request;
    for (int row = first; any && row <= last; ++row)
    {
        const AddressNode* node = RowNode(row);
        const MonitorValueRecord* record = node != nullptr ? m_values.Find(*node) : nullptr;
        if (record == nullptr)
            continue;
        const AddressNode key = KeyForLibrary(*node);
        if (request.Find(key) != nullptr)
            continue;
        auto* copy = new MonitorValueRecord(*record);
        copy->m_BitNumber = key.m_BitNumber;
        request.SetAt(key, copy);
    }
    m_registeredFirst = any ? first : -1;
    m_registeredLast = any ? last : -1;
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_ADDRESSES, m_kind, Ptr(request));
    m_busy = FALSE;
}

void CValueMonitorDlg::RefreshMonitorValues()
{
    int first = 0;
    int last = -1;
    if (!VisibleRange(first, last))
        return;
    ValueMapRecord current;
    if (SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_GET_VALUES, m_kind, Ptr(current)) == 0)
        return;
    const int valueColumn = ColumnOf(COLUMN_VALUE);
    const int typeColumn = ColumnOf(COLUMN_TYPE);
    m_list.BeginCellRefresh();
    for (int row = first; row <= last; ++row)
    {
        const AddressNode* node = RowNode(row);
        const MonitorValueRecord* acquired = node != nullptr ? current.Find(KeyForLibrary(*node)) : nullptr;
        if (acquired == nullptr)
            continue;
        const int dataType = DataTypeFromName(m_list.GetItemText(row, typeColumn));
        m_list.RefreshCellText(row, valueColumn,
                               MonitorValueRules::FormatMonitorValue(dataType, m_wordOrder, *acquired));
    }
    // Only the rows in view took new values.
    RefreshDerivedColumns(first, last);
    m_list.EndCellRefresh();
}

BOOL CValueMonitorDlg::MonitorData(int, DataRecord*)
{
    if (GetSafeHwnd() == nullptr || m_busy)
        return FALSE;
    RefreshMonitorValues();
    return TRUE;
}

void CValueMonitorDlg::SuspendMonitor()
{
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SUSPEND_KIND, m_kind, 0);
    m_minimized = TRUE;
}

void CValueMonitorDlg::ResumeMonitor()
{
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_RESUME_KIND, m_kind, 0);
    m_minimized = FALSE;
}

// --- derived columns

CString CValueMonitorDlg::DerivedText(MonitorColumn column, int row, const CString& valueText) const
{
    const int dataType = DataTypeFromName(m_list.GetItemText(row, ColumnOf(COLUMN_TYPE)));
    const MonitorValueRecord* current = nullptr;
    ValueMapRecord values;
    const AddressNode* node = RowNode(row);
    // A real's columns show its raw words, so they are asked for again.
    if (dataType == MONITOR_TYPE_REAL && node != nullptr && valueText.Find('?') < 0 &&
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_GET_VALUES, m_kind, Ptr(values)) != 0)
        current = values.Find(KeyForLibrary(*node));
    if (column == COLUMN_HEX)
        return MonitorValueRules::HexColumnText(valueText, dataType, m_wordOrder, current);
    return MonitorValueRules::BinaryColumnText(valueText, dataType, m_wordOrder, current);
}

void CValueMonitorDlg::FillDerivedColumn(MonitorColumn column, int first, int last)
{
    const int target = ColumnOf(column);
    if (target < 0)
        return;
    const int valueColumn = ColumnOf(COLUMN_VALUE);
    if (last < 0 || last >= RowCount())
        last = RowCount() - 1;
    for (int row = first; row <= last; ++row)
    {
        m_list.RefreshCellText(row, target, DerivedText(column, row, m_list.CellText(row, valueColumn)));
    }
}

void CValueMonitorDlg::RefreshDerivedColumns(int first, int last)
{
    FillDerivedColumn(COLUMN_HEX, first, last);
    FillDerivedColumn(COLUMN_BINARY, first, last);
}

void CValueMonitorDlg::SendValueRecord(UINT message, const AddressNode& node,
                                       const MonitorValueRecord& record)
{
    const AddressNode key = KeyForLibrary(node);
    ValueMapRecord request;
    auto* copy = new MonitorValueRecord(record);
    copy->m_BitNumber = key.m_BitNumber;
    request.SetAt(key, copy);
    SendToSlot(SLOT_DATA_ACQUISITION, message, m_kind, Ptr(request));
}
