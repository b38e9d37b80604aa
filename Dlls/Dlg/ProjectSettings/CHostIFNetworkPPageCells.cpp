// The cells of the station list: the values' texts, the editor a double click starts, the check and
// store of an edited cell, the choices of a choice cell, the ports of every row, the ROC defaults.
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

#include "ProjectSettings/CHostIFNetworkPPage.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ProjectSettings/RadixNumber.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
constexpr int kAddressColumn = 1;
constexpr int kPortColumn = 2;
constexpr int kEditorNumber = 0;
constexpr int kEditorChoice = 1;
constexpr int kEditorText = 2;

bool HubTakesInteger(const CString& text)
{
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}

int ValueOfColumn(int column)
{
    return column - CHostIFNetworkPPage::kFirstValueColumn + 1;
}

void ShowError(HWND owner, const CString& text)
{
    AfxShowMessageBox(owner, text, nullptr, MB_OK | MB_ICONSTOP, 0);
}
} // namespace

// A value the host type lacks is locked and empty; value 2's column also holds a tag-name host
// type's tag files, so it is left as it stands.
void CHostIFNetworkPPage::FillValueColumns()
{
    const int columns = m_list.GetHeaderCtrl() != nullptr ? m_list.GetHeaderCtrl()->GetItemCount() : 0;
    for (int n = 1; n <= HostStationValues::kValueCount; ++n)
    {
        const int column = n + 2;
        if (column >= columns)
            break;
        if (!m_values.IsShown(n))
        {
            if (n == 2)
                continue;
            m_list.AddGreyColumn(column);
            for (int row = 0; row < m_rows; ++row)
                m_list.SetItemText(row, column, "");
            continue;
        }
        const int32_t kind = m_values.Kind(n);
        if (kind == HostStationValues::kKindNumber)
            m_list.RemoveGreyColumn(column);
        for (int row = 0; row < m_rows; ++row)
        {
            const uint16_t value = m_values.StationValues(row)[static_cast<size_t>(n - 1)];
            if (kind == HostStationValues::kKindChoice)
            {
                const CString name = m_values.NameOf(n, value);
                if (!name.IsEmpty())
                    m_list.SetItemText(row, column, name);
            }
            else
                m_list.SetItemText(row, column, m_values.CellText(n, value));
        }
    }
}

void CHostIFNetworkPPage::OnDoubleClick()
{
    const int row = m_list.GetEditRow();
    const int column = m_list.GetEditColumn();
    if (row < 0 || row >= m_rows)
        return;
    if (column == 0)
    {
        if (!IsRoc())
            OnStationDialog(row);
        return;
    }
    const int n = ValueOfColumn(column);
    if (column == kAddressColumn || column == kPortColumn)
    {
        m_list.SetEditTextLimit(column == kAddressColumn ? 15 : 6);
        m_list.BeginEdit(row, column, kEditorText);
        return;
    }
    if (column < kFirstValueColumn || column >= kColumnCount || !m_values.IsShown(n))
        return;
    const int32_t kind = m_values.Kind(n);
    if (kind == HostStationValues::kKindChoice)
        m_list.BeginEdit(row, column, kEditorChoice);
    else if (kind == HostStationValues::kKindNumber)
    {
        int lowest = 0;
        int highest = HostStationValues::kHighest;
        NumberBounds(column, lowest, highest);
        m_list.SetNumberRange(lowest, highest, m_values.Radix(n));
        m_list.BeginEdit(row, column, kEditorNumber);
    }
    else
    {
        // ON/OFF toggles at once, without an editor.
        uint16_t& value = m_values.StationValues(row)[static_cast<size_t>(n - 1)];
        value = value == 0 ? 1 : 0;
        m_list.SetItemText(row, column, m_values.CellText(n, value));
    }
}

LRESULT CHostIFNetworkPPage::OnChoicesWanted(CStringArray* choices, int column)
{
    if (choices != nullptr && column >= kFirstValueColumn && column < kColumnCount)
        choices->Copy(m_values.Names(ValueOfColumn(column)));
    return 0;
}

// The bounds of a number column: a tag-name host type's every number column from list 1's first
// two names, a ROC host type's values 1 and 2 from their own lists, else the 16-bit range.
bool CHostIFNetworkPPage::NumberBounds(int column, int& lowest, int& highest) const
{
    lowest = 0;
    highest = HostStationValues::kHighest;
    if (IsLogix())
        return m_values.BoundsFromNames(1, lowest, highest);
    if (IsRoc() && (column == kFirstValueColumn || column == kFirstValueColumn + 1))
        return m_values.BoundsFromNames(ValueOfColumn(column), lowest, highest);
    return false;
}

void CHostIFNetworkPPage::RefuseValue(int column, int lowest, int highest)
{
    const int radix = m_values.Radix(ValueOfColumn(column));
    CString text;
    text.Format(MessageText(TXT_MSG_HOST_VALUE_RANGE), static_cast<LPCSTR>(RadixNumber::Format(lowest, radix)),
                static_cast<LPCSTR>(RadixNumber::Format(highest, radix)));
    ShowError(m_hWnd, text);
}

// Four decimal fields of at most 255 between three dots, nothing else.
bool CHostIFNetworkPPage::CheckAddress(const CString& text)
{
    CString digits = text;
    digits.Replace(".", "0");
    bool valid = HubTakesInteger(digits) && text.Find("..") < 0;
    int dots = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        dots += text[i] == '.' ? 1 : 0;
    valid = valid && dots == 3 && text[0] != '.' && text[text.GetLength() - 1] != '.';
    for (int start = 0; valid && start < text.GetLength();)
    {
        int end = text.Find('.', start);
        if (end < 0)
            end = text.GetLength();
        valid = std::atoi(text.Mid(start, end - start)) <= 255;
        start = end + 1;
    }
    if (!valid)
    {
        CString message;
        message.Format(MessageText(TXT_MSG_HOST_ADDRESS_INVALID), 0, 255);
        ShowError(m_hWnd, message);
    }
    return valid;
}

BOOL CHostIFNetworkPPage::CheckPorts()
{
    for (int row = 0; row < m_rows; ++row)
    {
        const CString text = m_list.GetItemText(row, kPortColumn);
        const long port = std::strtol(text, nullptr, 10);
        if (text.IsEmpty() || !HubTakesInteger(text) || port < 0 || port > HostStationValues::kHighest)
        {
            CString message;
            message.Format(MessageText(TXT_MSG_HOST_PORT_RANGE), 0, HostStationValues::kHighest);
            ShowError(m_hWnd, message);
            return FALSE;
        }
    }
    return TRUE;
}

bool CHostIFNetworkPPage::CheckCell(int row, int column, const CString& text, uint16_t& value)
{
    if (column == kAddressColumn)
        return CheckAddress(text);
    if (column == kPortColumn)
        return CheckPorts() != FALSE;
    const int n = ValueOfColumn(column);
    const int32_t kind = m_values.Kind(n);
    if (kind == HostStationValues::kKindNumber)
    {
        int lowest = 0;
        int highest = HostStationValues::kHighest;
        NumberBounds(column, lowest, highest);
        int number = 0;
        if (!RadixNumber::Read(text, m_values.Radix(n), number) || number < lowest || number > highest)
        {
            RefuseValue(column, lowest, highest);
            return false;
        }
        value = static_cast<uint16_t>(number);
        return true;
    }
    if (kind == HostStationValues::kKindChoice)
    {
        const int position = m_values.FindName(n, text, n != 1);
        if (position < 0 || position >= m_values.Values(n).GetSize())
            return false;
        value = static_cast<uint16_t>(m_values.Values(n)[position]);
        return true;
    }
    if (text != "ON" && text != "OFF")
        return false;
    value = text == "ON" ? 1 : 0;
    (void)row;
    return true;
}

void CHostIFNetworkPPage::StoreCell(int row, int column, const CString& text, uint16_t value)
{
    HostTextEntry& station = m_record->m_HostTexts[static_cast<size_t>(row)];
    if (column == kAddressColumn)
        station.m_Text = text;
    else if (column == kPortColumn)
        station.m_Port = static_cast<uint16_t>(std::atoi(text));
    else
    {
        const int n = ValueOfColumn(column);
        m_values.StationValues(row)[static_cast<size_t>(n - 1)] = value;
        m_list.SetItemText(row, column, m_values.CellText(n, value));
    }
}

void CHostIFNetworkPPage::RestoreCell(int row, int column)
{
    if (column == kAddressColumn || column == kPortColumn)
    {
        const HostTextEntry& station = m_record->m_HostTexts[static_cast<size_t>(row)];
        CString port;
        port.Format("%d", station.m_Port);
        m_list.SetItemText(row, column, column == kAddressColumn ? station.m_Text : port);
    }
    else
        FillValueColumns();
}

LRESULT CHostIFNetworkPPage::OnCellEdited(int row, int column)
{
    if (row < 0 || row >= m_rows || column < kAddressColumn || column >= kColumnCount)
        return 0;
    if (IsLogix() && column == kTagFileColumn && !m_values.IsShown(2))
        return 0;
    const CString text = m_list.GetItemText(row, column);
    uint16_t value = 0;
    if (CheckCell(row, column, text, value))
        StoreCell(row, column, text, value);
    else
        RestoreCell(row, column);
    return 0;
}

void CHostIFNetworkPPage::OnRocDefaults()
{
    for (int row : SelectedRows())
        for (int n = 1; n <= 2; ++n)
        {
            CString text;
            int radix = 10;
            if (!m_values.DefaultText(n, text, radix))
                text.Format("%d", n);
            const int column = n + 2;
            m_list.SetItemText(row, column, text);
            OnCellEdited(row, column);
        }
}
