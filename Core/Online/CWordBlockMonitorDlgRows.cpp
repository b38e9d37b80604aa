// The word-block monitor's rows: building them from the entry row with the device manager, the
// visible window (at most 32 rows) registered with the data-acquisition library and refreshed from its
// values, and the derived hexadecimal and binary columns; a cell is written only when its text changed.
#include "CWordBlockMonitorDlg.h"

#include <algorithm>
#include <commctrl.h>

#include "MessageParam.h"
#include "SlotTable.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/FollowingAddressesRequest.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Devices/DeviceListEntry.h"

#include "MonitorDataTypes.h"
#include "MonitorValueRules.h"

namespace
{
const char* const kWordBlockUnknownValue = "????";

AddressNode KeyOf(const MonitorValueRecord& entry)
{
    AddressNode key;
    key.m_DeviceNumber = entry.m_DeviceNumber;
    key.m_BitNumber = static_cast<uint8_t>(entry.m_BitNumber);
    key.m_AddressNumber = entry.m_AddressNumber;
    key.m_StationNumber = entry.m_StationNumber;
    return key;
}

// The acquired words of an entry and their validity, as the library delivered them.
void TakeWords(MonitorValueRecord& target, const MonitorValueRecord& source)
{
    target.m_FirstWordValue = source.m_FirstWordValue;
    target.m_SecondWordValue = source.m_SecondWordValue;
    target.m_FirstWordValid = source.m_FirstWordValid;
    target.m_SecondWordValid = source.m_SecondWordValid;
}
} // namespace

// ---- building the rows ----------------------------------------------------------------------------

int CWordBlockMonitorDlg::RebuildRows(bool showErrors)
{
    const DeviceListEntry* device = SelectedDevice();
    if (device == nullptr || m_list.GetSafeHwnd() == nullptr)
        return 0;
    m_busy = TRUE;
    const CString shown = FieldText(IDC_WORD_BLOCK_ADDRESS);
    const bool structured = UsesStructuredAddress() && !shown.IsEmpty() && shown.SpanIncluding("0123456789ABCDEFabcdef") != shown;
    if (structured)
        FromStructuredAddress();
    DeviceAddress address;
    int count = 1;
    ReadAddressFields(address, count, showErrors);
    if (structured)
        SetFieldText(IDC_WORD_BLOCK_ADDRESS, shown);
    const int answer = CheckAddress(address);
    if (answer != 1)
    {
        m_busy = FALSE;
        return answer;
    }
    OwnedPtrArray<MonitorValueRecord> entries;
    auto* first = entries.AddNew();
    first->m_DeviceNumber = address.m_DeviceNumber;
    first->m_AddressNumber = address.m_AddressNumber;
    first->m_BitNumber = static_cast<uint16_t>(address.m_BitNumber);
    first->m_StationNumber = address.m_StationNumber;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&address), Ptr(first->m_AddressText));
    if (count > 1)
    {
        FollowingAddressesRequest following;
        following.m_Start = address;
        following.m_Count = count - 1;
        const bool wholeWords = IsWordDevice(device) && address.m_BitNumber == DeviceAddress::kWholeWord;
        following.m_StepAddresses = IsWordDevice(device) && !wholeWords ? 0 : 1;
        const int type = DataType();
        const WPARAM step = wholeWords && type >= 0 && MonitorDataType(type).m_Width == 32 ? 2 : 1;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_FOLLOWING_ADDRESSES, step, Ptr(following));
        for (int i = 0; i < following.m_Entries.GetSize(); ++i)
            entries.Add(following.m_Entries.ReleaseAt(i));
    }
    m_items.RemoveAll();
    for (int i = 0; i < entries.GetSize(); ++i)
    {
        const MonitorValueRecord* entry = entries[i];
        m_items.SetAt(KeyOf(*entry), new MonitorValueRecord(*entry));
    }
    MatchListToItems(entries.Pointers());
    m_rowCount = m_list.GetItemCount();
    // What the rows are built for: a field left unchanged then rebuilds nothing (a rebuild would end
    // an edit the user just began in the list).
    m_lastAddress = static_cast<int32_t>(address.m_AddressNumber);
    m_lastBit = FieldText(IDC_WORD_BLOCK_BIT).IsEmpty() ? -1 : address.m_BitNumber;
    m_lastStation = address.m_StationNumber;
    m_list.Invalidate();
    UpdateDerivedColumns();
    RequestValues();
    m_busy = FALSE;
    return m_rowCount;
}

// Surplus rows go with their keys, kept rows take the new key, missing rows are added; every row
// shows its address and an unknown value.
void CWordBlockMonitorDlg::MatchListToItems(const CPtrArray& entries)
{
    const int wanted = static_cast<int>(entries.GetSize());
    const int valueColumn = ValueColumn();
    // Up to 1000 rows change at once: the list is drawn once, afterwards.
    ::SendMessageA(m_list.GetSafeHwnd(), WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(m_list.GetSafeHwnd(), LVM_SETITEMCOUNT, wanted, 0);
    for (int row = m_list.GetItemCount() - 1; row >= wanted; --row)
    {
        delete reinterpret_cast<AddressNode*>(m_list.GetItemData(row));
        m_list.DeleteItem(row);
    }
    for (int row = 0; row < wanted; ++row)
    {
        const auto* entry = static_cast<const MonitorValueRecord*>(entries[row]);
        if (row >= m_list.GetItemCount())
            m_list.InsertItem(row, entry->m_AddressText);
        else
        {
            delete reinterpret_cast<AddressNode*>(m_list.GetItemData(row));
            m_list.SetItemText(row, 0, entry->m_AddressText);
        }
        m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(new AddressNode(KeyOf(*entry))));
        SetCellText(row, valueColumn, kWordBlockUnknownValue);
    }
    ::SendMessageA(m_list.GetSafeHwnd(), WM_SETREDRAW, TRUE, 0);
}

void CWordBlockMonitorDlg::DeleteRowData()
{
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    for (int row = 0; row < m_list.GetItemCount(); ++row)
    {
        delete reinterpret_cast<AddressNode*>(m_list.GetItemData(row));
        m_list.SetItemData(row, 0);
    }
}

const MonitorValueRecord* CWordBlockMonitorDlg::FindItem(const AddressNode& key) const
{
    return m_items.Find(key);
}

// ---- the visible window ---------------------------------------------------------------------------

int CWordBlockMonitorDlg::VisibleWindowRows() const
{
    if (m_list.GetSafeHwnd() == nullptr)
        return 0;
    const int rows = m_list.GetItemCount() - m_list.GetTopIndex();
    const int fit = std::max(1, m_list.GetCountPerPage());
    return std::max(0, std::min({rows, fit, kWordBlockVisibleRowLimit}));
}

void CWordBlockMonitorDlg::RequestValues()
{
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    const BOOL wasBusy = m_busy;
    m_busy = TRUE;
    m_topRow = m_list.GetTopIndex();
    ValueMapRecord request;
    const int last = m_topRow + VisibleWindowRows();
    for (int row = m_topRow; row < last; ++row)
    {
        const auto* key = reinterpret_cast<const AddressNode*>(m_list.GetItemData(row));
        const MonitorValueRecord* item = key != nullptr ? FindItem(*key) : nullptr;
        if (item != nullptr)
            request.SetAt(*key, new MonitorValueRecord(*item));
    }
    if (!m_typeTold)
    {
        int32_t code = DataType();
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_DATA_TYPE, m_kind, Ptr(code));
        m_typeTold = TRUE;
    }
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_ADDRESSES, m_kind, Ptr(request));
    m_busy = wasBusy;
}

LRESULT CWordBlockMonitorDlg::OnListScrolled(WPARAM, LPARAM)
{
    RequestValues();
    return 0;
}

LRESULT CWordBlockMonitorDlg::OnListMouseOver(WPARAM, LPARAM)
{
    if (m_list.GetSafeHwnd() != nullptr && m_list.GetTopIndex() != m_topRow)
        RequestValues();
    return 0;
}

void CWordBlockMonitorDlg::FetchVisibleValues(ValueMapRecord& values)
{
    SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_GET_VALUES, m_kind, Ptr(values));
}

// The library's new data: the visible rows take their values (the data itself is not read; the
// values are fetched), then the derived columns follow.
BOOL CWordBlockMonitorDlg::MonitorData(int, DataRecord*)
{
    if (GetSafeHwnd() == nullptr || m_busy)
        return TRUE;
    const int valueColumn = ValueColumn();
    const int selected = ComboSelection(IDC_WORD_BLOCK_TYPE);
    if (valueColumn < 0 || selected < 0)
        return FALSE;
    // The type is read once a report: each look at the box costs a round trip per row.
    const int type = static_cast<int>(ComboData(IDC_WORD_BLOCK_TYPE, selected));
    ValueMapRecord values;
    FetchVisibleValues(values);
    const int top = m_list.GetTopIndex();
    const int last = top + VisibleWindowRows();
    m_list.BeginCellRefresh();
    for (int row = top; row < last; ++row)
    {
        const auto* key = reinterpret_cast<const AddressNode*>(m_list.GetItemData(row));
        MonitorValueRecord* value = nullptr;
        if (key == nullptr || !values.m_Values.Lookup(*key, value) || value == nullptr)
            continue;
        MonitorValueRecord* item = nullptr;
        if (m_items.m_Values.Lookup(*key, item) && item != nullptr)
            TakeWords(*item, *value);
        SetCellText(row, valueColumn, MonitorValueRules::FormatMonitorValue(type, m_wordOrder, *value));
    }
    UpdateDerivedColumns();
    m_list.EndCellRefresh();
    return TRUE;
}

void CWordBlockMonitorDlg::SetCellText(int row, int column, const CString& text)
{
    if (column < 0 || row < 0 || row >= m_list.GetItemCount())
        return;
    m_list.RefreshCellText(row, column, text);
}

void CWordBlockMonitorDlg::UpdateDerivedColumns()
{
    if (m_list.GetSafeHwnd() == nullptr || m_titles.GetSize() <= 5)
        return;
    const int hexColumn = FindColumn(m_titles[4]);
    const int binaryColumn = FindColumn(m_titles[5]);
    const int valueColumn = ValueColumn();
    if ((hexColumn < 0 && binaryColumn < 0) || valueColumn < 0)
        return;
    const int type = DataType();
    const int top = m_list.GetTopIndex();
    const int last = std::min(m_list.GetItemCount(), top + kWordBlockVisibleRowLimit + 1);
    for (int row = top; row < last; ++row)
    {
        const CString value = m_list.CellText(row, valueColumn);
        const auto* key = reinterpret_cast<const AddressNode*>(m_list.GetItemData(row));
        const MonitorValueRecord* current = key != nullptr ? FindItem(*key) : nullptr;
        if (hexColumn >= 0)
            SetCellText(row, hexColumn, MonitorValueRules::HexColumnText(value, type, m_wordOrder, current));
        if (binaryColumn >= 0)
            SetCellText(row, binaryColumn, MonitorValueRules::BinaryColumnText(value, type, m_wordOrder, current));
    }
}

// ---- writing a value ------------------------------------------------------------------------------

int CWordBlockMonitorDlg::WriteCell(int row, int editMode, const CString& text)
{
    const auto* key = row >= 0 && row < m_list.GetItemCount()
                          ? reinterpret_cast<const AddressNode*>(m_list.GetItemData(row))
                          : nullptr;
    const MonitorValueRecord* item = key != nullptr ? FindItem(*key) : nullptr;
    if (item == nullptr)
        return 0;
    m_busy = TRUE;
    const int selected = ComboSelection(IDC_WORD_BLOCK_TYPE);
    const int type = selected < 0 ? 0 : static_cast<int>(ComboData(IDC_WORD_BLOCK_TYPE, selected));
    const bool bitRow = item->m_BitNumber != 255;
    double number = 0;
    bool accepted = ParseValueText(number, text, bitRow ? MONITOR_TYPE_INT16 : type, editMode) != 0;
    if (accepted && bitRow)
        accepted = (number == 0 || number == 1) && MonitorValueRules::IsValueInRange(MONITOR_TYPE_INT16, number);
    else if (accepted)
        accepted = MonitorValueRules::IsValueInRange(type, number);
    if (accepted)
    {
        ValueMapRecord written;
        auto* copy = new MonitorValueRecord(*item);
        copy->m_FirstWordValue = number;
        written.SetAt(*key, copy);
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_WRITE_VALUES, m_kind, Ptr(written));
        // The next report of the library then carries the written value.
        ::Sleep(250);
    }
    m_busy = FALSE;
    return accepted ? 1 : 0;
}
