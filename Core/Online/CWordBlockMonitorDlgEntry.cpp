// The word-block monitor's entry row: connection mode, device, address (hexadecimal), bit, station
// (in the station radix) and count, each accepted on its focus loss, on Return and by its up-down; a
// change rebuilds the rows only when it differs from what they were built for.
#include "CWordBlockMonitorDlg.h"

#include <algorithm>
#include <commctrl.h>
#include <cstdio>
#include <cstdlib>

#include "MessageBox.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Devices/DeviceListEntry.h"

#include "MonitorDataTypes.h"
#include "StationNumberText.h"

namespace
{
constexpr int kDeviceUnitBit = 0;
constexpr int kCountLimitWords = 1000;
constexpr int kCountLimitBits = 16;
constexpr int kStationLimit = 255;

bool IsHexDigits(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (!isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

bool IsDecimalDigits(const CString& text, char highest)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > highest)
            return false;
    return true;
}

bool HubAccepts(UINT check, const CString& text)
{
    CString copy = text;
    int32_t valid = 0;
    if (SendToSlot(SLOT_HUB, check, reinterpret_cast<WPARAM>(&copy), Ptr(valid)) == 0)
        return check == WM_HUB_VALIDATE_HEX ? IsHexDigits(text) : IsDecimalDigits(text, '9');
    return valid == 1;
}
} // namespace

// ---- small control helpers ------------------------------------------------------------------------

CString CWordBlockMonitorDlg::FieldText(UINT id) const
{
    CString text;
    const HWND field = ::GetDlgItem(m_hWnd, static_cast<int>(id));
    if (field != nullptr)
    {
        char buffer[64] = {};
        ::GetWindowTextA(field, buffer, sizeof(buffer));
        text = buffer;
    }
    text.Trim();
    return text;
}

void CWordBlockMonitorDlg::SetFieldText(UINT id, const CString& text)
{
    ::SetDlgItemTextA(m_hWnd, static_cast<int>(id), text);
}

void CWordBlockMonitorDlg::EnableField(UINT id, bool enable)
{
    if (HWND field = ::GetDlgItem(m_hWnd, static_cast<int>(id)))
        ::EnableWindow(field, enable ? TRUE : FALSE);
}

int CWordBlockMonitorDlg::ComboSelection(UINT id) const
{
    return static_cast<int>(::SendDlgItemMessageA(m_hWnd, static_cast<int>(id), CB_GETCURSEL, 0, 0));
}

DWORD_PTR CWordBlockMonitorDlg::ComboData(UINT id, int index) const
{
    return static_cast<DWORD_PTR>(::SendDlgItemMessageA(m_hWnd, static_cast<int>(id), CB_GETITEMDATA, index, 0));
}

int CWordBlockMonitorDlg::AddComboEntry(UINT id, LPCSTR text, DWORD_PTR data)
{
    const int index = static_cast<int>(
        ::SendDlgItemMessageA(m_hWnd, static_cast<int>(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    if (index >= 0)
        ::SendDlgItemMessageA(m_hWnd, static_cast<int>(id), CB_SETITEMDATA, index, static_cast<LPARAM>(data));
    return index;
}

void CWordBlockMonitorDlg::ShowError(UINT messageText, UINT focusId)
{
    AfxMessageBox(MessageText(messageText), MB_OK | MB_ICONERROR);
    if (HWND field = ::GetDlgItem(m_hWnd, static_cast<int>(focusId)))
    {
        ::SetFocus(field);
        ::SendMessageA(field, EM_SETSEL, 0, -1);
    }
}

// ---- structured addresses -------------------------------------------------------------------------

bool CWordBlockMonitorDlg::UsesStructuredAddress() const
{
    const DeviceListEntry* device = SelectedDevice();
    return m_structuredAddresses == 1 && device != nullptr && TakesStation(device->m_DeviceNumber);
}

void CWordBlockMonitorDlg::ShowAddressEntryButton()
{
    const bool structured = UsesStructuredAddress();
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_WORD_BLOCK_ADDRESS_ENTRY), structured ? SW_SHOW : SW_HIDE);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_WORD_BLOCK_ADDRESS_SPIN), structured ? SW_HIDE : SW_SHOW);
    EnableField(IDC_WORD_BLOCK_ADDRESS_SPIN, !structured);
}

// "station:" (when the project addresses stations; "0" while the field is off) and the device name.
CString CWordBlockMonitorDlg::NotationPrefix() const
{
    CString prefix;
    if (m_stationEntry == 1)
    {
        const CString station = FieldText(IDC_WORD_BLOCK_STATION);
        prefix = (::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_WORD_BLOCK_STATION)) && !station.IsEmpty() ? station
                                                                                                      : CString("0")) +
                 ":";
    }
    const DeviceListEntry* device = SelectedDevice();
    return prefix + (device != nullptr ? device->m_Symbol : CString()) + " ";
}

// The device manager rewrites the address part; the monitor keeps what follows the first blank.
void CWordBlockMonitorDlg::ToStructuredAddress()
{
    if (!UsesStructuredAddress())
        return;
    CString text = NotationPrefix() + FieldText(IDC_WORD_BLOCK_ADDRESS);
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_TO_DISPLAY_NOTATION, 0, Ptr(text)) == 0)
        return;
    const int blank = text.Find(' ');
    if (blank >= 0)
    {
        CString address = text.Mid(blank + 1);
        address.Trim();
        SetFieldText(IDC_WORD_BLOCK_ADDRESS, address);
    }
}

void CWordBlockMonitorDlg::FromStructuredAddress()
{
    if (!UsesStructuredAddress())
        return;
    const CString bit = FieldText(IDC_WORD_BLOCK_BIT);
    CString text = NotationPrefix() + FieldText(IDC_WORD_BLOCK_ADDRESS);
    if (!bit.IsEmpty())
        text += "-" + bit;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FROM_DISPLAY_NOTATION, 0, Ptr(text)) == 0)
        return;
    const int blank = text.Find(' ');
    if (blank < 0)
        return;
    CString address = text.Mid(blank + 1);
    const int dash = bit.IsEmpty() ? -1 : address.ReverseFind('-');
    if (dash >= 0)
        address = address.Left(dash);
    address.Trim();
    SetFieldText(IDC_WORD_BLOCK_ADDRESS, address);
}

// ---- devices and data types -----------------------------------------------------------------------

const DeviceListEntry* CWordBlockMonitorDlg::SelectedDevice() const
{
    const int selected = ComboSelection(IDC_WORD_BLOCK_DEVICE);
    if (selected < 0)
        return nullptr;
    return reinterpret_cast<const DeviceListEntry*>(ComboData(IDC_WORD_BLOCK_DEVICE, selected));
}

bool CWordBlockMonitorDlg::IsWordDevice(const DeviceListEntry* device) const
{
    return device != nullptr && device->m_Unit >= 1 && device->m_Unit <= 3;
}

bool CWordBlockMonitorDlg::TakesStation(int deviceNumber)
{
    return deviceNumber < 112 || (deviceNumber >= 128 && deviceNumber <= 239);
}

bool CWordBlockMonitorDlg::StationApplies() const
{
    const DeviceListEntry* device = SelectedDevice();
    return m_stationEntry == 1 && device != nullptr && TakesStation(device->m_DeviceNumber) &&
           ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_WORD_BLOCK_STATION));
}

int CWordBlockMonitorDlg::DataType() const
{
    if (!::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_WORD_BLOCK_TYPE)))
        return -1;
    const int selected = ComboSelection(IDC_WORD_BLOCK_TYPE);
    return selected < 0 ? -1 : static_cast<int>(ComboData(IDC_WORD_BLOCK_TYPE, selected));
}

CString CWordBlockMonitorDlg::StationText(int station, bool hexPrefix) const
{
    return StationNumberText(station, m_stationRadix == 8 || m_stationRadix == 16 ? m_stationRadix : 10, hexPrefix);
}

void CWordBlockMonitorDlg::SetUpStationField(bool enabled)
{
    for (UINT id : {IDC_WORD_BLOCK_STATION, IDC_WORD_BLOCK_STATION_SPIN, IDC_WORD_BLOCK_STATION_LABEL})
        EnableField(id, enabled);
    if (!enabled)
    {
        SetFieldText(IDC_WORD_BLOCK_STATION, "");
        return;
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_STATION_SPIN, UDM_SETBASE, m_stationRadix == 16 ? 16 : 10, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_STATION_SPIN, UDM_SETRANGE32, 0, kStationLimit);
    ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_STATION, EM_LIMITTEXT, m_stationRadix == 16 ? 6 : 3, 0);
    SetFieldText(IDC_WORD_BLOCK_STATION, StationText(0));
}

void CWordBlockMonitorDlg::ApplyDevice()
{
    const DeviceListEntry* device = SelectedDevice();
    if (device == nullptr)
        return;
    UpdateDataTypeEnabling();
    const bool word = IsWordDevice(device);
    EnableField(IDC_WORD_BLOCK_BIT, word);
    EnableField(IDC_WORD_BLOCK_BIT_SPIN, word);
    CString address;
    address.Format("%lX", static_cast<unsigned long>(device->m_FirstRangeStart));
    SetFieldText(IDC_WORD_BLOCK_ADDRESS, address);
    SetFieldText(IDC_WORD_BLOCK_BIT, "");
    m_lastBit = -1;
    m_lastAddress = -1;
    m_lastStation = 255;
    if (m_stationEntry == 1)
    {
        const bool takes = TakesStation(device->m_DeviceNumber) && m_connectionMode == 0;
        const bool wasEnabled = ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_WORD_BLOCK_STATION)) != FALSE;
        if (takes && !wasEnabled)
            SetUpStationField(true);
        else if (!takes)
            SetUpStationField(false);
    }
    const int index = ComboSelection(IDC_WORD_BLOCK_DEVICE);
    if (index != m_lastDeviceIndex || m_list.GetItemCount() == 0)
        RebuildAndShowCount(false);
    m_lastDeviceIndex = index;
    UpdateDataTypeEnabling();
    ShowAddressEntryButton();
    ToStructuredAddress();
}

// The data type applies to whole words of a word device; a bit (or a bit device) shows bit values.
void CWordBlockMonitorDlg::UpdateDataTypeEnabling()
{
    const bool enable = IsWordDevice(SelectedDevice()) && FieldText(IDC_WORD_BLOCK_BIT).IsEmpty();
    EnableField(IDC_WORD_BLOCK_TYPE, enable);
    if (!enable)
        ::SendDlgItemMessageA(m_hWnd, IDC_WORD_BLOCK_TYPE, CB_SETCURSEL, 0, 0);
    else if (!m_typeBoxWasEnabled)
    {
        int32_t code = DataType();
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_DATA_TYPE, m_kind, Ptr(code));
        m_typeTold = TRUE;
    }
    m_typeBoxWasEnabled = enable ? TRUE : FALSE;
}

void CWordBlockMonitorDlg::OnDataTypeChosen()
{
    const int index = ComboSelection(IDC_WORD_BLOCK_TYPE);
    if (index < 0 || index == m_dataTypeIndex)
        return;
    const bool wasWide = MonitorDataType(m_dataTypeIndex).m_Width == 32;
    m_typeTold = FALSE;
    m_dataTypeIndex = index;
    if ((MonitorDataType(index).m_Width == 32) != wasWide)
    {
        RebuildRows();
        RequestValues();
    }
    if (!m_typeTold)
    {
        int32_t code = DataType();
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_DATA_TYPE, m_kind, Ptr(code));
        m_typeTold = TRUE;
    }
}

// ---- reading and checking the entry ---------------------------------------------------------------

bool CWordBlockMonitorDlg::ReadStation(int& station, bool showErrors)
{
    station = 0;
    CString text = FieldText(IDC_WORD_BLOCK_STATION);
    bool valid = false;
    if (m_stationRadix == 8)
        valid = IsDecimalDigits(text, '7') && HubAccepts(WM_HUB_VALIDATE_INTEGER, text) &&
                sscanf(text, "%o", reinterpret_cast<unsigned*>(&station)) == 1;
    else if (m_stationRadix == 16)
    {
        text.MakeUpper();
        text.Replace("X", "0");
        valid = HubAccepts(WM_HUB_VALIDATE_HEX, text) && sscanf(text, "%X", reinterpret_cast<unsigned*>(&station)) == 1;
    }
    else
        valid = HubAccepts(WM_HUB_VALIDATE_INTEGER, text) && sscanf(text, "%d", &station) == 1;
    valid = valid && station >= 0 && station <= kStationLimit;
    if (!valid && showErrors)
        ShowError(TXT_MSG_MONITOR_STATION_INVALID, IDC_WORD_BLOCK_STATION);
    if (!valid)
        station = std::clamp(station, 0, kStationLimit);
    return valid;
}

// The address of the entry row: device, station (where it applies), address, bit (255 for whole
// words; a bit device always bit 0) and the count.
bool CWordBlockMonitorDlg::ReadAddressFields(DeviceAddress& address, int& count, bool showErrors)
{
    const DeviceListEntry* device = SelectedDevice();
    if (device == nullptr)
        return false;
    address.m_DeviceNumber = device->m_DeviceNumber;
    int station = 0;
    if (StationApplies())
        ReadStation(station, showErrors);
    address.m_StationNumber = static_cast<uint8_t>(station);
    address.m_AddressNumber = static_cast<uint32_t>(strtoul(FieldText(IDC_WORD_BLOCK_ADDRESS), nullptr, 16));
    const CString bit = FieldText(IDC_WORD_BLOCK_BIT);
    if (!IsWordDevice(device))
        address.m_BitNumber = 0;
    else
        address.m_BitNumber = bit.IsEmpty() ? DeviceAddress::kWholeWord : static_cast<int16_t>(atoi(bit));
    count = std::max(1, atoi(FieldText(IDC_WORD_BLOCK_COUNT)));
    return true;
}

int CWordBlockMonitorDlg::CheckAddress(DeviceAddress& address)
{
    return static_cast<int>(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_CHECK_ADDRESS_DEVICE, 0, Ptr(address)));
}

// A refused address: the bit edit for a bit out of range, else the address edit, and the device's
// defaults again for an address outside its ranges.
void CWordBlockMonitorDlg::ReportRefusedAddress(int answer)
{
    if (answer == DM_BAD_BIT_NUMBER)
    {
        ShowError(TXT_MSG_SER_SUBHOST_ADDRESS_INVALID, IDC_WORD_BLOCK_BIT);
        return;
    }
    ShowError(TXT_MSG_SER_SUBHOST_ADDRESS_INVALID, IDC_WORD_BLOCK_ADDRESS);
    if (answer == DM_OUTSIDE_RANGE)
        ApplyDevice();
}

// Rebuilds the rows and shows the answer in the count field. For a typed address, bit or station the
// refusals are shown and the count changes only when rows were built; a device or count change
// writes whatever the rebuild answered.
int CWordBlockMonitorDlg::RebuildAndShowCount(bool typedField)
{
    const int rows = RebuildRows(typedField);
    if (!typedField || rows >= 1)
    {
        CString text;
        text.Format("%d", rows);
        SetFieldText(IDC_WORD_BLOCK_COUNT, text);
    }
    return rows;
}

void CWordBlockMonitorDlg::AcceptAddress()
{
    if (FieldText(IDC_WORD_BLOCK_ADDRESS).IsEmpty())
    {
        ShowError(TXT_MSG_SER_SUBHOST_ADDRESS_INVALID, IDC_WORD_BLOCK_ADDRESS);
        ApplyDevice();
        return;
    }
    FromStructuredAddress();
    DeviceAddress address;
    int count = 1;
    if (!ReadAddressFields(address, count, true))
        return;
    const int answer = CheckAddress(address);
    if (answer != 1)
    {
        ReportRefusedAddress(answer);
        return;
    }
    if (static_cast<int32_t>(address.m_AddressNumber) == m_lastAddress)
        return;
    if (RebuildAndShowCount(true) >= 1)
        m_lastAddress = static_cast<int32_t>(address.m_AddressNumber);
    else
        SetFieldText(IDC_WORD_BLOCK_ADDRESS, "0");
}

void CWordBlockMonitorDlg::AcceptBit()
{
    if (!IsHexDigits(FieldText(IDC_WORD_BLOCK_ADDRESS)))
        FromStructuredAddress();
    DeviceAddress address;
    int count = 1;
    if (!ReadAddressFields(address, count, true))
        return;
    const int answer = CheckAddress(address);
    if (answer == DM_BAD_BIT_NUMBER)
    {
        ShowError(TXT_MSG_SER_SUBHOST_ADDRESS_INVALID, IDC_WORD_BLOCK_BIT);
        SetFieldText(IDC_WORD_BLOCK_BIT, "0");
        return;
    }
    if (answer != 1)
    {
        ReportRefusedAddress(answer);
        return;
    }
    const int16_t bit = FieldText(IDC_WORD_BLOCK_BIT).IsEmpty() ? -1 : address.m_BitNumber;
    if (bit != m_lastBit)
    {
        UpdateDataTypeEnabling();
        if (RebuildAndShowCount(true) >= 1)
            m_lastBit = bit;
    }
    UpdateDataTypeEnabling();
}

void CWordBlockMonitorDlg::AcceptStation()
{
    int station = 0;
    if (!ReadStation(station, true))
        return;
    if (FieldText(IDC_WORD_BLOCK_ADDRESS).IsEmpty())
    {
        ShowError(TXT_MSG_SER_SUBHOST_ADDRESS_INVALID, IDC_WORD_BLOCK_ADDRESS);
        ApplyDevice();
        return;
    }
    DeviceAddress address;
    int count = 1;
    ReadAddressFields(address, count, false);
    const int answer = CheckAddress(address);
    if (answer != 1)
    {
        ShowError(TXT_MSG_SER_SUBHOST_ADDRESS_INVALID,
                  answer == DM_BAD_BIT_NUMBER ? IDC_WORD_BLOCK_BIT : IDC_WORD_BLOCK_ADDRESS);
        return;
    }
    if (station == m_lastStation)
        return;
    if (RebuildAndShowCount(true) >= 1)
        m_lastStation = static_cast<uint8_t>(station);
    else
    {
        SetFieldText(IDC_WORD_BLOCK_ADDRESS, "0");
        m_lastStation = 0;
    }
}

// The count: 1 to 1000 words, or 1 to 16 bits of one word.
void CWordBlockMonitorDlg::AcceptCount()
{
    const int limit = FieldText(IDC_WORD_BLOCK_BIT).IsEmpty() ? kCountLimitWords : kCountLimitBits;
    const int count = std::clamp(atoi(FieldText(IDC_WORD_BLOCK_COUNT)), 1, limit);
    CString text;
    text.Format("%d", count);
    SetFieldText(IDC_WORD_BLOCK_COUNT, text);
    if (count != m_rowCount)
        RebuildAndShowCount(false);
}

// An up-down arrow: the device manager steps address, bit and station; the count steps by one
// within its range.
void CWordBlockMonitorDlg::StepField(UINT spinId, int delta)
{
    if (spinId == IDC_WORD_BLOCK_COUNT_SPIN)
    {
        const int limit = FieldText(IDC_WORD_BLOCK_BIT).IsEmpty() ? kCountLimitWords : kCountLimitBits;
        const int count = atoi(FieldText(IDC_WORD_BLOCK_COUNT)) + (delta > 0 ? 1 : -1);
        if (count < 1 || count > limit)
            return;
        CString text;
        text.Format("%d", count);
        SetFieldText(IDC_WORD_BLOCK_COUNT, text);
        RebuildAndShowCount(false);
        return;
    }
    DeviceAddress address;
    int count = 1;
    if (!ReadAddressFields(address, count, false))
        return;
    if (spinId == IDC_WORD_BLOCK_BIT_SPIN && address.m_BitNumber == DeviceAddress::kWholeWord)
        address.m_BitNumber = 0;
    UINT request = 0;
    if (spinId == IDC_WORD_BLOCK_ADDRESS_SPIN)
        request = delta < 0 ? WM_DM_NEXT_ADDRESS : WM_DM_PREVIOUS_ADDRESS; // its up arrow reports -1
    else if (spinId == IDC_WORD_BLOCK_BIT_SPIN)
        request = delta > 0 ? WM_DM_NEXT_BIT : WM_DM_PREVIOUS_BIT;
    else if (spinId == IDC_WORD_BLOCK_STATION_SPIN)
        request = delta > 0 ? WM_DM_NEXT_STATION : WM_DM_PREVIOUS_STATION;
    if (request == 0 || SendToSlot(SLOT_DEVICE_MANAGER, request, 0, Ptr(address)) == 0)
        return;
    CString text;
    if (spinId == IDC_WORD_BLOCK_ADDRESS_SPIN)
    {
        text.Format("%lX", static_cast<unsigned long>(address.m_AddressNumber));
        SetFieldText(IDC_WORD_BLOCK_ADDRESS, text);
        AcceptAddress();
    }
    else if (spinId == IDC_WORD_BLOCK_BIT_SPIN)
    {
        text.Format("%d", address.m_BitNumber);
        SetFieldText(IDC_WORD_BLOCK_BIT, text);
        AcceptBit();
    }
    else
    {
        const int station = std::clamp<int>(address.m_StationNumber, 0, kStationLimit);
        SetFieldText(IDC_WORD_BLOCK_STATION, StationText(station, false));
        AcceptStation();
    }
}

// ---- control notifications ------------------------------------------------------------------------

BOOL CWordBlockMonitorDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (lParam != 0 && code == CBN_SELCHANGE)
    {
        if (id == IDC_WORD_BLOCK_MODE)
            ApplyConnectionMode();
        else if (id == IDC_WORD_BLOCK_DEVICE)
            ApplyDevice();
        else if (id == IDC_WORD_BLOCK_TYPE)
            OnDataTypeChosen();
        return TRUE;
    }
    if (lParam != 0 && code == EN_KILLFOCUS && !m_closing && !m_entryGuard)
    {
        m_entryGuard = TRUE;
        if (id == IDC_WORD_BLOCK_ADDRESS && !m_addressReturn)
            AcceptAddress();
        else if (id == IDC_WORD_BLOCK_BIT)
            AcceptBit();
        else if (id == IDC_WORD_BLOCK_STATION)
            AcceptStation();
        else if (id == IDC_WORD_BLOCK_COUNT)
            AcceptCount();
        m_entryGuard = FALSE;
        return TRUE;
    }
    return CMonitorDlg::OnCommand(wParam, lParam);
}

// Return applies the address, bit or count field; every other Return or Escape is swallowed, so the
// dialog never closes by a key, and a posted close command is dropped.
BOOL CWordBlockMonitorDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSCOMMAND && (pMsg->wParam & 0xFFF0) == SC_CLOSE)
        return TRUE;
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE))
        return CMonitorDlg::PreTranslateMessage(pMsg);
    if (pMsg->wParam == VK_RETURN)
    {
        const int id = ::GetDlgCtrlID(pMsg->hwnd);
        m_entryGuard = TRUE;
        if (id == static_cast<int>(IDC_WORD_BLOCK_ADDRESS))
        {
            m_addressReturn = TRUE;
            AcceptAddress();
            m_addressReturn = FALSE;
        }
        else if (id == static_cast<int>(IDC_WORD_BLOCK_BIT))
            AcceptBit();
        else if (id == static_cast<int>(IDC_WORD_BLOCK_COUNT))
            AcceptCount();
        m_entryGuard = FALSE;
    }
    return TRUE;
}
