#include "ObjectPages/Switch/CLinkEntryTableDlg.h"

#include <commctrl.h>

#include <climits>
#include <cstdlib>
#include <set>
#include <string>

#include "Frame/AddressCheck.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/OptionsSetting.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr WPARAM kAddressHelpFromLinkTable = 35;
constexpr int kEntryAddressKind = 5;
constexpr int kChannelAddressKind = 11;
// The level values are read from word addresses, and each level has a bit address of its own: the
// kinds the entry dialog checks them with and the project file reads them with.
constexpr int kValueAddressKind = 7;
constexpr int kLevelAddressKind = 10;
constexpr uint32_t kBin32Type = 2;
// The constant values a channel of each data type takes (0 means not set).
constexpr int64_t kBin16Highest = 65535;
constexpr int64_t kBin32Highest = UINT32_MAX;
constexpr int kBlockFirstColumn = 2;
constexpr int kSecondBlockColumn = 10;
constexpr int kBlockColumns = 8;
constexpr int kNumberEditorKind = 3;
const int kModeTexts[] = {TXT_UI_LINKTABLE_MODE_FIRST, TXT_UI_LINKTABLE_MODE_SECOND, TXT_UI_LINKTABLE_MODE_BOTH};
const int kBlockTexts[] = {TXT_UI_LINKTABLE_COLUMN_DATA_TYPE, TXT_UI_LINKTABLE_COLUMN_VALUE_1,
                           TXT_UI_LINKTABLE_COLUMN_VALUE_2,   TXT_UI_LINKTABLE_COLUMN_VALUE_3,
                           TXT_UI_LINKTABLE_COLUMN_FURTHER_1, TXT_UI_LINKTABLE_COLUMN_FURTHER_2,
                           TXT_UI_LINKTABLE_COLUMN_FURTHER_3};
// The three value checks of a channel: value 1 always, values 2 and 3 when used.
const int kValueRefusals[] = {TXT_MSG_LINKTABLE_VALUE1_INVALID, TXT_MSG_LINKTABLE_VALUE2_INVALID,
                              TXT_MSG_LINKTABLE_VALUE3_INVALID};

CString Unsigned(uint32_t value)
{
    CString text;
    text.Format("%u", value);
    return text;
}
} // namespace

CLinkEntryTableDlg::CLinkEntryTableDlg(RecordArraySetting* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_LINK_ENTRY_TABLE, pParentWnd), m_record(record)
{
}

void CLinkEntryTableDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
}

bool CLinkEntryTableDlg::IsTagProject() const
{
    return m_tagProject;
}

BOOL CLinkEntryTableDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    m_tagProject = AddressCheck::IsTagNameProject();
    // The entries' tag names show from the start: an entry the detail dialog names by tag alone would
    // otherwise look empty and be dropped on OK.
    AskTagProtocolKind(m_tagKind);
    // A damaged table longer than the dialog holds keeps its first entries.
    if (m_record->m_Options.GetSize() > kMostEntries)
        m_record->m_Options.SetSize(kMostEntries);
    m_rowCount = m_record->m_Options.GetSize();
    ShowCount();
    GeneralPageSteps::SetSpinRange(*this, IDC_LINKTABLE_COUNT_SPIN, 0, kMostEntries);
    UDACCEL acceleration = {1, 1};
    ::SendDlgItemMessageA(m_hWnd, IDC_LINKTABLE_COUNT_SPIN, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&acceleration));
    HWND mode = ::GetDlgItem(m_hWnd, IDC_LINKTABLE_MODE);
    for (int text : kModeTexts)
        ::SendMessageA(mode, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    if (m_record->TableMode() > 2)
        m_record->TableMode() = 0;
    ::SendMessageA(mode, CB_SETCURSEL, m_record->TableMode(), 0);
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_LINKTABLE_LIST));
    m_grid.PreSubclassWindow(); // the template's list: its header joins the grid here, not on creation
    m_grid.SetDrawMode(2);
    m_grid.CreateEditors(FALSE);
    BuildColumns();
    FillRows();
    EnableRowButtons(false);
    return TRUE;
}

void CLinkEntryTableDlg::ShowCount()
{
    GeneralPageSteps::SetNumber(*this, IDC_LINKTABLE_COUNT, m_rowCount);
}

CLinkEntryTableDlg::ColumnField CLinkEntryTableDlg::FieldOf(int column) const
{
    if (column < kBlockFirstColumn)
        return {-1, column};
    if (m_record->TableMode() == 2)
        return {column < kSecondBlockColumn ? 0 : 1, (column - kBlockFirstColumn) % kBlockColumns};
    return {static_cast<int>(m_record->TableMode()), column - kBlockFirstColumn};
}

void CLinkEntryTableDlg::BuildColumns()
{
    while (m_grid.DeleteColumn(0))
    {
    }
    const bool both = m_record->TableMode() == 2;
    const int columns = both ? kSecondBlockColumn + kBlockColumns : kSecondBlockColumn;
    for (int column = 0; column < columns; ++column)
    {
        const ColumnField field = FieldOf(column);
        int text = TXT_UI_LINKTABLE_COLUMN_NUMBER, width = 100;
        if (field.channel < 0)
        {
            text = column == 0 ? TXT_UI_LINKTABLE_COLUMN_NUMBER : TXT_UI_LINKTABLE_COLUMN_ENTRY;
            width = column == 0 ? 50 : 100;
        }
        else if (field.offset == 0)
        {
            text = field.channel == 0 ? TXT_UI_LINKTABLE_COLUMN_FIRST_ADDRESS : TXT_UI_LINKTABLE_COLUMN_SECOND_ADDRESS;
            width = column == kBlockFirstColumn ? 150 : 100;
        }
        else
            text = kBlockTexts[field.offset - 1];
        m_grid.InsertColumn(column, UiText(text), LVCFMT_LEFT, width);
    }
}

CString CLinkEntryTableDlg::AddressText(uint32_t handle) const
{
    CString text;
    SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return text;
}

CString CLinkEntryTableDlg::CellText(OptionsSetting& entry, int column) const
{
    const ColumnField field = FieldOf(column);
    if (field.channel < 0)
    {
        if (column == 0)
            return CString();
        if (m_tagKind == 2 && !entry.m_TagName.IsEmpty())
            return entry.m_TagName;
        return AddressText(entry.m_FirstAddress);
    }
    const int channel = field.channel;
    if (field.offset == 0)
        return AddressText(entry.LinkChannelAddress(channel));
    if (field.offset == 1)
        return UiText(entry.LinkDataType(channel) == kBin32Type ? TXT_UI_MONITOR_TYPE_UINT32 : TXT_UI_MONITOR_TYPE_UINT16);
    if (field.offset <= 4)
    {
        const int number = field.offset - 1;
        if (entry.LinkValueSource(channel) == 1)
            return AddressText(entry.LinkValueAddress(channel, number));
        const uint32_t value = entry.LinkConstant(channel, number);
        return value != 0 ? Unsigned(value) : CString();
    }
    return AddressText(entry.LinkFurtherAddress(channel, field.offset - 4));
}

void CLinkEntryTableDlg::FillRows()
{
    m_grid.DeleteAllItems();
    const int columns = m_grid.GetHeaderCtrl() != nullptr ? m_grid.GetHeaderCtrl()->GetItemCount() : 0;
    for (int row = 0; row < m_record->m_Options.GetSize(); ++row)
    {
        OptionsSetting& entry = m_record->m_Options[row];
        m_grid.InsertItem(row, Unsigned(static_cast<uint32_t>(row + 1)));
        for (int column = 1; column < columns; ++column)
            m_grid.SetItemText(row, column, CellText(entry, column));
    }
}

int CLinkEntryTableDlg::SelectedRow() const
{
    return m_grid.GetNextItem(-1, LVNI_SELECTED);
}

void CLinkEntryTableDlg::SelectRow(int row)
{
    if (row >= 0 && row < m_grid.GetItemCount())
        m_grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CLinkEntryTableDlg::EnableRowButtons(bool enable)
{
    GeneralPageSteps::Enable(*this, {IDC_LINKTABLE_DETAIL, IDC_LINKTABLE_UP, IDC_LINKTABLE_DOWN, IDC_LINKTABLE_DELETE}, enable);
}

void CLinkEntryTableDlg::ApplySelectionRule()
{
    const int row = SelectedRow();
    if (row < 0)
    {
        EnableRowButtons(false);
        return;
    }
    const int last = m_grid.GetItemCount() - 1;
    GeneralPageSteps::Enable(*this, {IDC_LINKTABLE_DETAIL, IDC_LINKTABLE_DELETE}, true);
    GeneralPageSteps::Enable(*this, {IDC_LINKTABLE_UP}, row > 0);
    GeneralPageSteps::Enable(*this, {IDC_LINKTABLE_DOWN}, row < last && !m_grid.GetItemText(last, 1).IsEmpty());
}

// 1 to 256 entries: the table grows by copies of its last entry (a fresh one for an empty table) or
// shrinks; 0 empties it; any other number changes nothing.
void CLinkEntryTableDlg::ApplyCount(int count)
{
    auto& entries = m_record->m_Options;
    if (count == 0)
        entries.RemoveAll();
    else if (count > 0 && count <= kMostEntries)
    {
        if (entries.GetSize() == 0)
            entries.Add(OptionsSetting());
        const OptionsSetting last = entries[entries.GetSize() - 1];
        while (entries.GetSize() < count)
            entries.Add(last);
        entries.SetSize(count);
    }
    else
        return;
    m_rowCount = entries.GetSize();
    FillRows();
}

// The count stays within 0 to 256 whichever way the spin steps.
void CLinkEntryTableDlg::Step(int delta)
{
    const CString typed = GeneralPageSteps::TextOf(*this, IDC_LINKTABLE_COUNT);
    ApplyCount(typed.IsEmpty() ? 0 : std::atoi(typed));
    auto& entries = m_record->m_Options;
    if (delta <= 0 && entries.GetSize() > 0)
        entries.RemoveAt(entries.GetSize() - 1);
    else if (delta > 0 && entries.GetSize() < kMostEntries)
        entries.Add(entries.GetSize() > 0 ? OptionsSetting(entries[entries.GetSize() - 1]) : OptionsSetting());
    m_rowCount = entries.GetSize();
    FillRows();
    ShowCount();
}

void CLinkEntryTableDlg::OnDoubleClick()
{
    // The cell under the double click; a click beside the first column selects no row.
    const int row = m_grid.GetEditRow();
    const int column = m_grid.GetEditColumn();
    if (row < 0 || row >= m_record->m_Options.GetSize() || column < 0)
        return;
    m_currentRow = row;
    m_savedText = m_grid.GetItemText(row, column);
    const ColumnField field = FieldOf(column);
    const bool detailOnly = column == 0 || (field.channel >= 0 && field.offset == 1);
    if (detailOnly || m_savedText.IsEmpty())
    {
        RunDetail(row);
        return;
    }
    if (field.channel < 0)
        BrowseCell(row, column, kEntryAddressKind);
    else if (field.offset == 0)
        BrowseCell(row, column, kChannelAddressKind);
    else if (field.offset <= 4 && m_record->m_Options[row].LinkValueSource(field.channel) == 0)
        EditConstant(row, column);
    else
        BrowseCell(row, column, field.offset <= 4 ? kValueAddressKind : kLevelAddressKind);
}

void CLinkEntryTableDlg::BrowseCell(int row, int column, int kind)
{
    const bool entryColumn = column == 1;
    TagNameMode tagMode(entryColumn && IsTagProject());
    AddressTextRequest request;
    request.m_Usage = kind;
    request.m_AddressText = m_grid.GetItemText(row, column);
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelpFromLinkTable,
                   reinterpret_cast<LPARAM>(&request)) != 1)
        return;
    AskTagProtocolKind(m_tagKind);
    m_grid.SetItemText(row, column, request.m_AddressText);
    OptionsSetting& entry = m_record->m_Options[row];
    if (entryColumn && IsTagProject())
    {
        entry.m_TagName = request.m_AddressText;
        return;
    }
    const ColumnField field = FieldOf(column);
    uint32_t* target = &entry.m_FirstAddress;
    if (field.offset == 0 && field.channel >= 0)
        target = &entry.LinkChannelAddress(field.channel);
    else if (field.channel >= 0 && field.offset <= 4)
        target = &entry.LinkValueAddress(field.channel, field.offset - 1);
    else if (field.channel >= 0)
        target = &entry.LinkFurtherAddress(field.channel, field.offset - 4);
    uint32_t handle = 0;
    SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle));
    *target = handle;
}

bool CLinkEntryTableDlg::IsBin16(OptionsSetting& entry, int channel) const
{
    return entry.LinkDataType(channel) != kBin32Type;
}

// The grid's editor holds whole numbers; the value's own check follows at the end of the edit. The
// editor opens once the double click is handled, as the list takes the focus back on it.
void CLinkEntryTableDlg::EditConstant(int row, int column)
{
    PostMessage(kBeginConstantEdit, static_cast<WPARAM>(row), column);
}

void CLinkEntryTableDlg::BeginConstantEdit(int row, int column)
{
    if (row < 0 || row >= m_record->m_Options.GetSize() || FieldOf(column).channel < 0)
        return;
    const bool bin16 = IsBin16(m_record->m_Options[row], FieldOf(column).channel);
    m_grid.SetNumberRange(1, bin16 ? kBin16Highest : kBin32Highest, 10);
    m_grid.BeginEdit(row, column, kNumberEditorKind);
}

int CLinkEntryTableDlg::RefusalOf(OptionsSetting& entry) const
{
    const bool both = m_record->TableMode() == 2;
    for (int channel = 0; channel < OptionsSetting::kLinkChannels; ++channel)
    {
        if ((!both && channel != static_cast<int>(m_record->TableMode())) || entry.LinkValueSource(channel) != 0)
            continue;
        for (int number = 1; number <= 3; ++number)
        {
            if (number > 1 && entry.LinkValueUsed(channel, number) != 1)
                continue;
            const uint32_t value = entry.LinkConstant(channel, number);
            if (value == 0 || (IsBin16(entry, channel) && value > kBin16Highest))
                return kValueRefusals[number - 1];
        }
        const uint32_t first = entry.LinkConstant(channel, 1), second = entry.LinkConstant(channel, 2),
                       third = entry.LinkConstant(channel, 3);
        if (second != 0 && second <= first)
            return TXT_MSG_LINKTABLE_VALUE2_NOT_ABOVE_1;
        if (third != 0 && third <= first)
            return TXT_MSG_LINKTABLE_VALUE3_NOT_ABOVE_1;
        if (third != 0 && third <= second)
            return TXT_MSG_LINKTABLE_VALUE3_NOT_ABOVE_2;
    }
    return 0;
}

void CLinkEntryTableDlg::OnConstantEdited(int row, int column)
{
    if (row < 0 || row >= m_record->m_Options.GetSize())
        return;
    const ColumnField field = FieldOf(column);
    if (field.channel < 0 || field.offset < 2 || field.offset > 4)
        return;
    const CString text = m_grid.GetItemText(row, column);
    OptionsSetting edited = m_record->m_Options[row];
    edited.LinkConstant(field.channel, field.offset - 1) = static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
    const int refusal = RefusalOf(edited);
    if (refusal != 0)
    {
        AfxShowMessageBox(m_hWnd, MessageText(refusal), nullptr, MB_OK | MB_ICONERROR, 0);
        m_grid.SetItemText(row, column, m_savedText);
        return;
    }
    m_record->m_Options[row] = edited;
    m_grid.SetItemText(row, column, CellText(m_record->m_Options[row], column));
}

void CLinkEntryTableDlg::RunDetail(int row)
{
    if (row < 0)
        return;
    TagNameMode tagMode(IsTagProject());
    m_record->SelectedEntryIndex() = static_cast<uint32_t>(row);
    RecordArraySetting copy(*m_record);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_LINK_ENTRY_DETAIL, reinterpret_cast<LPARAM>(&copy)) == 1)
        *m_record = copy;
    if (m_record->m_Options.GetSize() > kMostEntries)
        m_record->m_Options.SetSize(kMostEntries);
    m_rowCount = m_record->m_Options.GetSize();
    FillRows();
    ShowCount();
    SelectRow(row);
}

void CLinkEntryTableDlg::Move(int from, int to)
{
    auto& entries = m_record->m_Options;
    if (from < 0 || to < 0 || from >= entries.GetSize() || to >= entries.GetSize())
        return;
    const OptionsSetting kept = entries[from];
    entries[from] = entries[to];
    entries[to] = kept;
    FillRows();
    SelectRow(to);
    EnableRowButtons(true);
}

void CLinkEntryTableDlg::DeleteSelected()
{
    const int row = SelectedRow();
    if (row < 0 || row >= m_record->m_Options.GetSize())
        return;
    m_record->m_Options.RemoveAt(row);
    FillRows();
    m_rowCount = m_record->m_Options.GetSize();
    ShowCount();
    ApplySelectionRule();
}

// A device is named by the entry address's text up to its first "-".
bool CLinkEntryTableDlg::TooManyDevices() const
{
    std::set<std::string> devices;
    for (int row = 0; row < m_grid.GetItemCount(); ++row)
    {
        const CString text = m_grid.GetItemText(row, 1);
        if (text.IsEmpty())
            continue;
        const int dash = text.Find('-');
        devices.insert(static_cast<LPCSTR>(dash >= 0 ? text.Left(dash) : text));
    }
    return static_cast<int>(devices.size()) > kMostDevices;
}

void CLinkEntryTableDlg::OnOK()
{
    if (m_record == nullptr)
    {
        EndDialog(IDOK);
        return;
    }
    if (TooManyDevices())
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LINKTABLE_TOO_MANY_DEVICES), nullptr, MB_OK | MB_ICONERROR, 0);
        return;
    }
    const RecordArraySetting taken(*m_record);
    m_record->m_Options.RemoveAll();
    for (int row = 0; row < m_grid.GetItemCount() && row < taken.m_Options.GetSize(); ++row)
    {
        if (m_grid.GetItemText(row, 1).IsEmpty())
            continue;
        OptionsSetting entry = taken.m_Options[row];
        if (IsTagProject())
        {
            AddressTextRequest request;
            request.m_Usage = kEntryAddressKind;
            request.m_AddressText = entry.m_TagName;
            uint32_t handle = 0;
            if (SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                           reinterpret_cast<LPARAM>(&handle)) != 1)
                handle = 0;
            entry.m_FirstAddress = handle;
            entry.m_TagName.Empty();
        }
        m_record->m_Options.Add(entry);
    }
    // The count edit loses the focus as the window goes: it must name the table as it now is.
    m_rowCount = m_record->m_Options.GetSize();
    ShowCount();
    EndDialog(IDOK);
}

BOOL CLinkEntryTableDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_record == nullptr)
        return CBaseDlg::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_LINKTABLE_COUNT && code == EN_KILLFOCUS)
    {
        const CString typed = GeneralPageSteps::TextOf(*this, IDC_LINKTABLE_COUNT);
        if (!typed.IsEmpty())
            ApplyCount(std::atoi(typed));
        return TRUE;
    }
    if (id == IDC_LINKTABLE_MODE && code == CBN_SELCHANGE)
    {
        const LRESULT mode = ::SendDlgItemMessageA(m_hWnd, IDC_LINKTABLE_MODE, CB_GETCURSEL, 0, 0);
        m_record->TableMode() = mode >= 0 && mode <= 2 ? static_cast<uint32_t>(mode) : 0;
        BuildColumns();
        FillRows();
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_LINKTABLE_DETAIL:
        RunDetail(SelectedRow());
        return TRUE;
    case IDC_LINKTABLE_UP:
        Move(SelectedRow(), SelectedRow() - 1);
        return TRUE;
    case IDC_LINKTABLE_DOWN:
        Move(SelectedRow(), SelectedRow() + 1);
        return TRUE;
    case IDC_LINKTABLE_DELETE:
        DeleteSelected();
        return TRUE;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}

BOOL CLinkEntryTableDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record == nullptr || header == nullptr)
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    if (header->idFrom == IDC_LINKTABLE_COUNT_SPIN && header->code == UDN_DELTAPOS)
    {
        Step(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        *pResult = 1; // the count is shown already; the spin's own step would pass the limits
        return TRUE;
    }
    if (header->idFrom == IDC_LINKTABLE_LIST && header->code == NM_DBLCLK)
    {
        OnDoubleClick();
        *pResult = 0;
        return TRUE;
    }
    if (header->idFrom == IDC_LINKTABLE_LIST && header->code == LVN_ITEMCHANGED)
        ApplySelectionRule();
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

LRESULT CLinkEntryTableDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LISTGRID_CELL_EDITED && m_record != nullptr)
    {
        OnConstantEdited(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    }
    if (message == kBeginConstantEdit && m_record != nullptr)
    {
        BeginConstantEdit(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    }
    return CBaseDlg::WindowProc(message, wParam, lParam);
}
