#include "Transfer/CWebServerUnitDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaWebServerUnitIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ProjectSettings/DottedAddress.h"
#include "MessageBox.h"
#include "Records/Communication/CommunicationSettings.h"
#include "SlotTable.h"

namespace
{
constexpr int kAddressWord = 0;
constexpr int kSubnetMaskWord = 1;
constexpr int kGatewayWord = 2;

void InsertColumn(HWND list, int index, int text)
{
    const CString title = UiText(text);
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    column.fmt = LVCFMT_LEFT;
    column.cx = CWebServerUnitDlg::kColumnWidth;
    column.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(title));
    ::SendMessageA(list, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
}
} // namespace

CWebServerUnitDlg::CWebServerUnitDlg(CommunicationPortList* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_WEB_SERVER_UNIT, pParentWnd), m_record(record), m_settings(new CommunicationSettings)
{
}

CWebServerUnitDlg::~CWebServerUnitDlg() = default;

HWND CWebServerUnitDlg::List() const
{
    return ::GetDlgItem(m_hWnd, IDC_WSU_LIST);
}

bool CWebServerUnitDlg::WebServerUnitMode() const
{
    return m_settings->m_RouteCode == kWebServerUnitRoute;
}

BOOL CWebServerUnitDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, reinterpret_cast<LPARAM>(m_settings.get()));
    HWND list = List();
    InsertColumn(list, 0, TXT_UI_WSU_COLUMN_IP_ADDRESS);
    if (m_settings->m_PortName == "EthernetViaWebServerUnit")
    {
        m_settings->m_RouteCode = kWebServerUnitRoute;
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_WSU_REPLACE), SW_HIDE);
        InsertColumn(list, 1, TXT_UI_WSU_COLUMN_PORT);
    }
    else
    {
        InsertColumn(list, 1, TXT_UI_WSU_COLUMN_ADDRESS);
        InsertColumn(list, 2, TXT_UI_WSU_COLUMN_SUBNET_MASK);
        InsertColumn(list, 3, TXT_UI_WSU_COLUMN_GATEWAY);
    }
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    if (m_record != nullptr)
    {
        // A list written before the texts were kept carries only the packed words.
        NetworkAddressSetting* first = m_record->m_Entries.GetSize() > 0
                                           ? static_cast<NetworkAddressSetting*>(m_record->m_Entries[0])
                                           : nullptr;
        if (first != nullptr && first->m_IpAddress.IsEmpty() && first->m_SetIpAddress.IsEmpty() &&
            first->m_SubnetMask.IsEmpty() && first->m_DefaultGateway.IsEmpty())
        {
            first->m_IpAddress = DottedAddress::Unpack(first->m_field7[kAddressWord]);
            first->m_SetIpAddress = first->m_IpAddress;
            first->m_SubnetMask = DottedAddress::Unpack(first->m_field7[kSubnetMaskWord]);
            first->m_DefaultGateway = DottedAddress::Unpack(first->m_field7[kGatewayWord]);
        }
        AddEntries(*m_record, false);
    }
    UpdateButtons();
    return TRUE;
}

int CWebServerUnitDlg::RowCount() const
{
    return static_cast<int>(::SendMessageA(List(), LVM_GETITEMCOUNT, 0, 0));
}

CString CWebServerUnitDlg::Cell(int row, int column) const
{
    char text[256] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    ::SendMessageA(List(), LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}

void CWebServerUnitDlg::SetCell(int row, int column, const CString& text)
{
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(text));
    ::SendMessageA(List(), LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

void CWebServerUnitDlg::AddEntries(const CommunicationPortList& entries, bool picked)
{
    HWND list = List();
    for (int i = 0; i < entries.m_Entries.GetSize(); ++i)
    {
        const NetworkAddressSetting& entry = *static_cast<const NetworkAddressSetting*>(entries.m_Entries[i]);
        bool duplicate = false;
        for (int row = 0; row < RowCount() && !duplicate; ++row)
            duplicate = Cell(row, 0) == entry.m_IpAddress;
        if (duplicate)
        {
            CString text;
            text.Format(MessageText(TXT_MSG_WSU_DUPLICATE_ADDRESS), static_cast<LPCSTR>(entry.m_IpAddress));
            AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK, 0);
            continue;
        }
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = RowCount();
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(entry.m_IpAddress));
        const int row =
            static_cast<int>(::SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        if (row < 0)
            continue;
        m_rows.insert(m_rows.begin() + row, entry);
        if (WebServerUnitMode())
        {
            CString port;
            port.Format("%d", static_cast<int>(entry.m_PortNumber));
            SetCell(row, 1, port);
            continue;
        }
        SetCell(row, 1, picked ? entry.m_IpAddress : entry.m_SetIpAddress);
        SetCell(row, 2, entry.m_SubnetMask);
        SetCell(row, 3, entry.m_DefaultGateway);
    }
}

int CWebServerUnitDlg::TargetLimit() const
{
    int limit = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TARGET_LIMIT, 0, reinterpret_cast<LPARAM>(&limit));
    return limit;
}

bool CWebServerUnitDlg::PickUnits(CommunicationPortList& picked) const
{
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_UNIT_PICKER,
               reinterpret_cast<LPARAM>(&picked));
    return picked.m_Entries.GetSize() > 0;
}

void CWebServerUnitDlg::OnAdd()
{
    const int rows = RowCount();
    const int limit = TargetLimit();
    CString tooMany;
    tooMany.Format(MessageText(TXT_MSG_WSU_TOO_MANY_TARGETS), limit);
    if (rows >= limit)
    {
        AfxShowMessageBox(m_hWnd, tooMany, nullptr, MB_OK | MB_ICONERROR, 0);
        UpdateButtons();
        return;
    }
    CommunicationPortList picked;
    if (PickUnits(picked))
    {
        if (rows + picked.m_Entries.GetSize() > limit)
            AfxShowMessageBox(m_hWnd, tooMany, nullptr, MB_OK | MB_ICONERROR, 0);
        else
            AddEntries(picked, true);
    }
    UpdateButtons();
}

void CWebServerUnitDlg::OnReplace()
{
    CommunicationPortList picked;
    if (!PickUnits(picked))
        return;
    const NetworkAddressSetting& unit = *static_cast<const NetworkAddressSetting*>(picked.m_Entries[0]);
    for (int row = -1;
         (row = static_cast<int>(::SendMessageA(List(), LVM_GETNEXTITEM, row, LVNI_SELECTED))) >= 0;)
    {
        SetCell(row, 1, unit.m_IpAddress);
        SetCell(row, 2, unit.m_SubnetMask);
        SetCell(row, 3, unit.m_DefaultGateway);
    }
}

void CWebServerUnitDlg::OnDelete()
{
    for (int row = RowCount() - 1; row >= 0; --row)
    {
        if ((::SendMessageA(List(), LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED) == 0)
            continue;
        ::SendMessageA(List(), LVM_DELETEITEM, row, 0);
        if (row < static_cast<int>(m_rows.size()))
            m_rows.erase(m_rows.begin() + row);
    }
    UpdateButtons();
}

void CWebServerUnitDlg::UpdateButtons()
{
    const int selected = static_cast<int>(::SendMessageA(List(), LVM_GETSELECTEDCOUNT, 0, 0));
    HWND replace = ::GetDlgItem(m_hWnd, IDC_WSU_REPLACE);
    HWND remove = ::GetDlgItem(m_hWnd, IDC_WSU_DELETE);
    if (selected == 1)
    {
        ::EnableWindow(replace, TRUE);
        ::EnableWindow(remove, TRUE);
    }
    else
    {
        ::EnableWindow(replace, FALSE);
        if (selected == 0)
            ::EnableWindow(remove, FALSE);
    }
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), RowCount() > 0);
}

// Each row is written over the entry it came from, so its comment and whatever the mode does not show
// stay; an address field above 255 is refused rather than packed as its low byte.
void CWebServerUnitDlg::OnOK()
{
    if (m_record == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    const int rows = RowCount();
    std::vector<NetworkAddressSetting> entries;
    for (int row = 0; row < rows; ++row)
    {
        NetworkAddressSetting entry =
            row < static_cast<int>(m_rows.size()) ? m_rows[row] : NetworkAddressSetting();
        entry.m_IpAddress = Cell(row, 0);
        if (WebServerUnitMode())
        {
            entry.m_PortNumber = static_cast<int32_t>(std::strtol(Cell(row, 1), nullptr, 10));
        }
        else
        {
            entry.m_SetIpAddress = Cell(row, 1);
            entry.m_SubnetMask = Cell(row, 2);
            entry.m_DefaultGateway = Cell(row, 3);
            for (const CString* text : {&entry.m_SetIpAddress, &entry.m_SubnetMask, &entry.m_DefaultGateway})
            {
                if (!DottedAddress::HasFieldAbove255(*text))
                    continue;
                AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_WSU_ADDRESS_INCOMPLETE), nullptr,
                                  MB_OK | MB_ICONERROR, 0);
                LVITEMA state = {};
                state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
                ::SendMessageA(List(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(&state));
                state.state = LVIS_SELECTED | LVIS_FOCUSED;
                ::SendMessageA(List(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
                ::SetFocus(List());
                UpdateButtons();
                return;
            }
            entry.m_field7[kAddressWord] = DottedAddress::Pack(entry.m_SetIpAddress);
            entry.m_field7[kSubnetMaskWord] = DottedAddress::Pack(entry.m_SubnetMask);
            entry.m_field7[kGatewayWord] = DottedAddress::Pack(entry.m_DefaultGateway);
        }
        entries.push_back(entry);
    }
    m_record->RemoveAll();
    for (const NetworkAddressSetting& entry : entries)
        m_record->m_Entries.Add(std::make_unique<NetworkAddressSetting>(entry));
    EndDialog(IDOK);
}

BOOL CWebServerUnitDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
    {
        switch (LOWORD(wParam))
        {
        case IDC_WSU_ADD:
            OnAdd();
            return TRUE;
        case IDC_WSU_REPLACE:
            OnReplace();
            return TRUE;
        case IDC_WSU_DELETE:
            OnDelete();
            return TRUE;
        default:
            break;
        }
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

BOOL CWebServerUnitDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == IDC_WSU_LIST)
    {
        if (header->code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_DELETE)
            OnDelete();
        else if (header->code == NM_CLICK || header->code == LVN_ITEMCHANGED)
            UpdateButtons();
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}
