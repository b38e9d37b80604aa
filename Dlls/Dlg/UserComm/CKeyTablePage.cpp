#include "UserComm/CKeyTablePage.h"

#include <commctrl.h>

#include <set>

#include "Frame/AddressCheck.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "SlotTable.h"
#include "UserComm/SubCommandSteps.h"
#include "Frame/SeriesRequests.h"
#include "Frame/DialogLibraryState.h"

namespace
{
constexpr int kDataAddressKind = 7;
constexpr int kColumns = 3;
constexpr int kNarrowestColumn = 25;
const int kColumnTexts[kColumns] = {TXT_UI_KEY_COLUMN_ROW, TXT_UI_KEY_COLUMN_VALUE, TXT_UI_TABLE_COLUMN_DATA};
} // namespace

CKeyTablePage::CKeyTablePage(const Layout& layout, CSubPageHostDlg* host)
    : CSubCommandPage(layout.templateId, host), m_layout(layout), m_rows(kMostRows)
{
}

KeyTableSubCommand<3>* CKeyTablePage::Table() const
{
    // Both kinds are the same record class but for the kind code.
    if (m_record == nullptr || m_record->m_Kind != m_layout.kind)
        return nullptr;
    return static_cast<KeyTableSubCommand<3>*>(m_record);
}

BOOL CKeyTablePage::OnInitDialog()
{
    CSubCommandPage::OnInitDialog();
    GeneralPageSteps::SetSpinRange(*this, m_layout.countSpin, 1, kMostRows);
    GeneralPageSteps::SetSpinRange(*this, m_layout.valueSpin, 0, 65535);
    ::SendDlgItemMessageA(m_hWnd, m_layout.key, EM_LIMITTEXT, DialogLibraryState::Series().userCommMostCharacters, 0);
    ::SendDlgItemMessageA(m_hWnd, m_layout.count, EM_LIMITTEXT, 3, 0);
    ::SendDlgItemMessageA(m_hWnd, m_layout.value, EM_LIMITTEXT, 5, 0);
    SetDlgItemText(m_layout.value, "0");
    SetDlgItemText(m_layout.count, "1");
    m_address.SubclassWindow(::GetDlgItem(m_hWnd, m_layout.address));
    GeneralPageSteps::ApplyImeSetting({&m_address});
    UDACCEL accel = {1, 1};
    ::SendDlgItemMessageA(m_hWnd, m_layout.countSpin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    GeneralPageSteps::Enable(*this, {m_layout.set, m_layout.insert, m_layout.remove}, false);

    m_list.SubclassWindow(::GetDlgItem(m_hWnd, m_layout.list));
    m_list.PreSubclassWindow();
    const std::vector<int> widths = ColumnWidths::Load(m_layout.listKey, kColumns, kNarrowestColumn);
    for (int column = 0; column < kColumns; ++column)
        m_list.InsertColumn(column, UiText(kColumnTexts[column]), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
    m_list.SetDrawMode(2);
    FillList(0);
    SelectRow(0);
    return FALSE;
}

int CKeyTablePage::RowCount()
{
    return SubCommandSteps::DecimalOf(*this, m_layout.count);
}

int CKeyTablePage::SelectedRow() const
{
    return m_list.GetSafeHwnd() != nullptr ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CKeyTablePage::SelectRow(int row)
{
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
}

void CKeyTablePage::FillList(int count)
{
    m_list.DeleteAllItems();
    if (count <= 0)
    {
        m_list.InsertItem(0, "1");
        return;
    }
    for (int i = 0; i < count && i < kMostRows; ++i)
    {
        const KeyRow& row = m_rows[static_cast<size_t>(i)];
        m_list.InsertItem(i, SubCommandSteps::Number(i + 1));
        m_list.SetItemText(i, 1, row.m_KeyValue == -1 ? CString() : SubCommandSteps::Number(row.m_KeyValue));
        m_list.SetItemText(i, 2, row.m_KeyText);
    }
}

bool CKeyTablePage::LastRowFilled(int count) const
{
    return count >= 1 && count <= kMostRows && IsFilled(m_rows[static_cast<size_t>(count - 1)]);
}

void CKeyTablePage::ResetEdits()
{
    SetDlgItemText(m_layout.value, "0");
    SetDlgItemText(m_layout.key, "");
}

void CKeyTablePage::ShowRow(int row)
{
    if (row < 0 || row >= kMostRows)
        return;
    const KeyRow& entry = m_rows[static_cast<size_t>(row)];
    SetDlgItemText(m_layout.value, entry.m_KeyValue == -1 ? CString("0") : SubCommandSteps::Number(entry.m_KeyValue));
    SetDlgItemText(m_layout.key, entry.m_KeyText);
}

// The selection may lie at most one row past the filled rows.
void CKeyTablePage::RefreshSelection()
{
    int selected = SelectedRow();
    if (selected < 0)
        return;
    int lastFilled = -1;
    for (int i = selected - 1; i >= 0; --i)
        if (IsFilled(m_rows[static_cast<size_t>(i)]))
        {
            lastFilled = i;
            break;
        }
    if (lastFilled + 1 < selected)
    {
        selected = lastFilled + 1;
        SelectRow(selected);
    }
    if (selected < kMostRows && IsFilled(m_rows[static_cast<size_t>(selected)]))
    {
        GeneralPageSteps::Enable(*this, {m_layout.set, m_layout.insert, m_layout.remove}, true);
        ShowRow(selected);
        if (LastRowFilled(RowCount()))
            GeneralPageSteps::Enable(*this, {m_layout.insert}, false);
    }
    else
    {
        GeneralPageSteps::Enable(*this, {m_layout.set, m_layout.insert, m_layout.remove}, false);
        ResetEdits();
    }
}

BOOL CKeyTablePage::TestRowCount()
{
    const CString text = GeneralPageSteps::TextOf(*this, m_layout.count);
    const int count = SubCommandSteps::DecimalOf(text);
    if (!text.IsEmpty() && count >= 1 && count <= kMostRows)
        return TRUE;
    return SubCommandSteps::RefuseRange(*this, m_layout.count, 1, kMostRows);
}

BOOL CKeyTablePage::TestEdits()
{
    const CString key = GeneralPageSteps::TextOf(*this, m_layout.key);
    if (key.IsEmpty() || (m_layout.hexKeys && !SubCommandSteps::IsHexText(key)))
        return SubCommandSteps::Refuse(*this, m_layout.key, TXT_MSG_DATA_TEXT_INVALID);
    const CString value = GeneralPageSteps::TextOf(*this, m_layout.value);
    // Taken as unsigned, a negative value is above 65535 too.
    if (value.IsEmpty() || static_cast<uint32_t>(SubCommandSteps::DecimalOf(value)) > 65535u)
        return SubCommandSteps::RefuseRange(*this, m_layout.value, 0, 65535);
    return TRUE;
}

void CKeyTablePage::Set()
{
    const int selected = SelectedRow();
    if (selected < 0 || selected >= kMostRows || !TestEdits())
        return;
    KeyRow& row = m_rows[static_cast<size_t>(selected)];
    row.m_KeyText = GeneralPageSteps::TextOf(*this, m_layout.key);
    row.m_KeyValue = SubCommandSteps::DecimalOf(*this, m_layout.value);
    m_list.SetItemText(selected, 1, SubCommandSteps::Number(row.m_KeyValue));
    m_list.SetItemText(selected, 2, row.m_KeyText);
    const int count = RowCount();
    GeneralPageSteps::Enable(*this, {m_layout.insert}, !LastRowFilled(count) && count != 1);
    GeneralPageSteps::Enable(*this, {m_layout.remove}, true);
    SelectRow(selected + 1);
    EnableHostOk(LastRowFilled(count));
    ResetEdits();
    RefreshSelection();
}

void CKeyTablePage::Insert()
{
    const int selected = SelectedRow();
    if (selected < 0 || selected >= kMostRows || !TestEdits())
        return;
    KeyRow row;
    row.m_KeyText = GeneralPageSteps::TextOf(*this, m_layout.key);
    row.m_KeyValue = SubCommandSteps::DecimalOf(*this, m_layout.value);
    m_rows.insert(m_rows.begin() + selected, row);
    m_rows.resize(kMostRows); // the row pushed past the hundredth is dropped
    const int count = RowCount();
    FillList(count);
    SelectRow(selected);
    ShowRow(selected);
    const bool full = LastRowFilled(count);
    GeneralPageSteps::Enable(*this, {m_layout.insert}, !full);
    EnableHostOk(full);
}

void CKeyTablePage::Delete()
{
    const int selected = SelectedRow();
    if (selected < 0 || selected >= kMostRows)
        return;
    const int count = RowCount();
    m_rows.erase(m_rows.begin() + selected);
    const int emptyAt = count >= 1 && count <= kMostRows ? count - 1 : kMostRows - 1;
    m_rows.insert(m_rows.begin() + emptyAt, KeyRow());
    m_rows.resize(kMostRows);
    EnableHostOk(LastRowFilled(count));
    FillList(count);
    SelectRow(selected);
    ShowRow(selected);
    GeneralPageSteps::Enable(*this, {m_layout.insert}, count != 1);
    if (!IsFilled(m_rows[static_cast<size_t>(selected)]))
    {
        GeneralPageSteps::Enable(*this, {m_layout.insert, m_layout.remove}, false);
        RefreshSelection();
    }
}

void CKeyTablePage::CountChanged()
{
    const CString text = GeneralPageSteps::TextOf(*this, m_layout.count);
    const int count = SubCommandSteps::DecimalOf(text);
    if (text.IsEmpty() || count < 1 || count > kMostRows)
        return;
    for (int i = count; i < kMostRows; ++i)
        m_rows[static_cast<size_t>(i)] = KeyRow();
    if (count != m_lastCount)
    {
        EnableHostOk(LastRowFilled(count));
        FillList(count);
        RefreshSelection();
    }
    m_lastCount = count;
}

void CKeyTablePage::StepCount(int delta)
{
    int count = RowCount();
    if (delta > 0)
        count = (count <= 0 ? 1 : count) + 1;
    else if (count > 1 && count <= kMostRows)
    {
        m_rows[static_cast<size_t>(count - 1)] = KeyRow();
        count -= 1;
    }
    if (count < 1)
        count = 1;
    if (count > kMostRows)
        count = kMostRows;
    EnableHostOk(LastRowFilled(count));
    FillList(count);
    ResetEdits();
    RefreshSelection();
    m_lastCount = count;
    GeneralPageSteps::SetNumber(*this, m_layout.count, count);
}

void CKeyTablePage::EditsChanged()
{
    const int selected = SelectedRow();
    const bool ready = selected >= 0 && !GeneralPageSteps::TextOf(*this, m_layout.key).IsEmpty() &&
                       !GeneralPageSteps::TextOf(*this, m_layout.value).IsEmpty();
    const int count = RowCount();
    GeneralPageSteps::Enable(*this, {m_layout.set}, ready);
    GeneralPageSteps::Enable(*this, {m_layout.insert}, ready && !LastRowFilled(count) && count != 1);
}

void CKeyTablePage::Browse()
{
    m_tagFileKind = GeneralPageSteps::Browse(*this, nullptr, AddressField{m_layout.address, m_layout.browse, kDataAddressKind, 1});
}

BOOL CKeyTablePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED && id == m_layout.set)
        Set();
    else if (code == BN_CLICKED && id == m_layout.insert)
        Insert();
    else if (code == BN_CLICKED && id == m_layout.remove)
        Delete();
    else if (code == BN_CLICKED && id == m_layout.browse)
        Browse();
    else if (code == EN_KILLFOCUS && id == m_layout.count)
        CountChanged();
    else if ((code == EN_CHANGE || code == EN_KILLFOCUS) && (id == m_layout.key || id == m_layout.value))
    {
        if (m_list.GetSafeHwnd() != nullptr)
            EditsChanged();
    }
    else
        return CSubCommandPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CKeyTablePage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == static_cast<UINT_PTR>(m_layout.countSpin) && header->code == UDN_DELTAPOS)
    {
        StepCount(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        *pResult = 1; // the count is written here
        return TRUE;
    }
    if (header->idFrom != static_cast<UINT_PTR>(m_layout.list))
        return CSubCommandPage::OnNotify(wParam, lParam, pResult);
    if (header->code == NM_CLICK)
        RefreshSelection();
    else if (header->code == LVN_ITEMCHANGED && SelectedRow() < 0)
    {
        GeneralPageSteps::Enable(*this, {m_layout.set, m_layout.insert, m_layout.remove}, false);
        ResetEdits();
    }
    else if (header->code == LVN_KEYDOWN)
    {
        const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey;
        const int selected = SelectedRow();
        if (key == VK_UP || key == VK_DOWN)
        {
            const int next = key == VK_UP ? selected - 1 : selected + 1;
            if (next >= 0 && next < m_list.GetItemCount())
                SelectRow(next);
            *pResult = 1;
        }
        RefreshSelection();
        return TRUE;
    }
    return CSubCommandPage::OnNotify(wParam, lParam, pResult);
}

void CKeyTablePage::LoadRecord(SubCommand* record)
{
    CSubCommandPage::LoadRecord(record);
    const KeyTableSubCommand<3>* table = Table();
    if (table == nullptr)
        return;
    const int count = table->m_RowCount;
    GeneralPageSteps::SetNumber(*this, m_layout.count, count);
    GeneralPageSteps::ShowAddress(*this, m_layout.address, table->m_TargetAddress);
    // A damaged table may hold fewer rows than its count, or a count beyond the page's rows.
    for (int i = 0; i < count && i < kMostRows && i < table->m_KeyTable.GetSize(); ++i)
        m_rows[static_cast<size_t>(i)] = table->m_KeyTable[i];
    GeneralPageSteps::Enable(*this, {m_layout.set, m_layout.insert, m_layout.remove}, false);
    EnableHostOk(LastRowFilled(count));
    FillList(count);
    ResetEdits();
    RefreshSelection();
    m_lastCount = count;
    if (count > 0)
    {
        SelectRow(0);
        RefreshSelection();
    }
}

int CKeyTablePage::CanLeave()
{
    if (!TestRowCount())
        return 0;
    StoreRecord();
    return 1;
}

int CKeyTablePage::Validate()
{
    if (!TestRowCount())
        return 0;
    const int count = RowCount();
    std::set<std::string> seen;
    const int firstLength = m_rows[0].m_KeyText.GetLength();
    for (int i = 0; i < count; ++i)
    {
        const CString& key = m_rows[static_cast<size_t>(i)].m_KeyText;
        // Keys compare byte for byte: "A" and "a" are two keys.
        if (!seen.insert(std::string(key)).second || key.GetLength() != firstLength)
        {
            SelectRow(i);
            ShowRow(i);
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_KEY_DUPLICATE), nullptr, MB_OK | MB_ICONHAND, 0);
            return 0;
        }
    }
    for (int i = 0; i < count; ++i)
        if (!IsFilled(m_rows[static_cast<size_t>(i)]))
        {
            SelectRow(i);
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_DATA_TEXT_INVALID), nullptr, MB_OK | MB_ICONHAND, 0);
            return 0;
        }
    if (!GeneralPageSteps::IsEnabled(*this, m_layout.address))
        return 1;
    int32_t protocolKind = 1;
    if (!GeneralPageSteps::CheckAddress(*this, AddressField{m_layout.address, m_layout.browse, kDataAddressKind, 1},
                                        false, protocolKind))
        return 0;
    m_tagFileKind = protocolKind;
    return 1;
}

void CKeyTablePage::StoreRecord()
{
    KeyTableSubCommand<3>* table = Table();
    if (table == nullptr)
        return;
    int count = RowCount();
    if (count < 0)
        count = 0;
    if (count > kMostRows)
        count = kMostRows;
    table->m_RowCount = static_cast<uint16_t>(count);
    table->m_TargetAddress =
        GeneralPageSteps::StoreAddress(*this, nullptr, AddressField{m_layout.address, m_layout.browse, kDataAddressKind, 1});
    table->m_KeyTable.SetSize(count);
    for (int i = 0; i < count; ++i)
        table->m_KeyTable[i] = m_rows[static_cast<size_t>(i)];
    ColumnWidths::SaveFrom(m_layout.listKey, m_list, kColumns);
}

void CKeyTablePage::BuildDescription()
{
    KeyTableSubCommand<3>* table = Table();
    if (table == nullptr)
        return;
    CString list;
    for (int i = 0; i < table->m_RowCount && i < table->m_KeyTable.GetSize(); ++i)
        list += SubCommandSteps::Number(table->m_KeyTable[i].m_KeyValue) + ":" + m_layout.openQuote + table->m_KeyTable[i].m_KeyText +
                m_layout.closeQuote;
    CString address;
    SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, table->m_TargetAddress, reinterpret_cast<LPARAM>(&address));
    table->m_DescriptionText.Format(MessageText(TXT_MSG_SER_UC_KEY_TABLE), static_cast<LPCSTR>(list),
                                    static_cast<LPCSTR>(address));
}
