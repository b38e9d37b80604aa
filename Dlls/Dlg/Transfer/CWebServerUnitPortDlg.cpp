#include "Transfer/CWebServerUnitPortDlg.h"

#include <commctrl.h>

#include "CIniFile.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaWebServerUnitIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ProjectSettings/DottedAddress.h"
#include "MessageBox.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/EthernetSetting.h"
#include "SlotTable.h"

namespace
{
constexpr uint8_t kEthernetRoute = 3;
constexpr uint8_t kWebServerUnitRoute = 4;
constexpr int kPortLength = 5;
constexpr int kHighestPort = 65535;
constexpr int kHighestStation = 15;
const char kSection[] = "WebServerUnitSettings";
const char kPortKey[] = "Port Number";

// A decimal number of at most the given digits; -1 for anything else (empty, a sign, a letter).
int DecimalOf(const CString& text, int digits)
{
    if (text.IsEmpty() || text.GetLength() > digits)
        return -1;
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

CString TextOf(HWND dialog, int id)
{
    char text[64] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void Show(HWND dialog, std::initializer_list<int> ids, bool show)
{
    for (int id : ids)
        ::ShowWindow(::GetDlgItem(dialog, id), show ? SW_SHOW : SW_HIDE);
}
} // namespace

CWebServerUnitPortDlg::CWebServerUnitPortDlg(EthernetSetting* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_WEB_SERVER_UNIT_PORT, pParentWnd), m_record(record)
{
}

bool CWebServerUnitPortDlg::HasMaster() const
{
    return m_record->m_RouteCode == kEthernetRoute || m_record->m_RouteCode == kWebServerUnitRoute;
}

bool CWebServerUnitPortDlg::ThroughUnit() const
{
    return m_record->m_RouteCode == kWebServerUnitRoute;
}

bool CWebServerUnitPortDlg::ParseDotted(const CString& text, BYTE fields[4])
{
    int field = 0;
    int value = -1;
    for (int i = 0; i <= text.GetLength(); ++i)
    {
        const char c = i < text.GetLength() ? text[i] : '.';
        if (c == '.')
        {
            if (value < 0 || field == 4)
                return false;
            fields[field++] = static_cast<BYTE>(value);
            value = -1;
        }
        else if (c >= '0' && c <= '9')
        {
            value = (value < 0 ? 0 : value) * 10 + (c - '0');
            if (value > 255)
                return false;
        }
        else
            return false;
    }
    return field == 4;
}

CString CWebServerUnitPortDlg::SettingsFile()
{
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return folder.IsEmpty() ? CString() : folder + "VQ.INI";
}

// An address the control cannot hold as it is (a field above 255 would wrap) leaves it blank, so OK
// asks for one.
void CWebServerUnitPortDlg::ShowMaster(const CString& text)
{
    HWND control = ::GetDlgItem(m_hWnd, IDC_WSUP_MASTER_ADDRESS);
    BYTE fields[4] = {};
    if (ParseDotted(text, fields))
        ::SendMessageA(control, IPM_SETADDRESS, 0, MAKEIPADDRESS(fields[0], fields[1], fields[2], fields[3]));
    else
        ::SendMessageA(control, IPM_CLEARADDRESS, 0, 0);
}

BOOL CWebServerUnitPortDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    if (ThroughUnit())
    {
        ::SendDlgItemMessageA(m_hWnd, IDC_WSUP_PORT, EM_LIMITTEXT, kPortLength, 0);
        ::SendDlgItemMessageA(m_hWnd, IDC_WSUP_PORT_SPIN, UDM_SETBUDDY,
                              reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, IDC_WSUP_PORT)), 0);
        ::SendDlgItemMessageA(m_hWnd, IDC_WSUP_PORT_SPIN, UDM_SETRANGE32, 0, kHighestPort);
        CString port = "0";
        const CString file = SettingsFile();
        if (!file.IsEmpty())
        {
            CIniFile settings(file, 0);
            port = settings.GetString(kPortKey, "0", kSection);
        }
        ::SetDlgItemTextA(m_hWnd, IDC_WSUP_PORT, port);
    }
    else
        Show(m_hWnd, {IDC_WSUP_PORT_LABEL, IDC_WSUP_PORT, IDC_WSUP_PORT_SPIN}, false);
    if (HasMaster())
    {
        Show(m_hWnd, {IDC_WSUP_MASTER_LABEL, IDC_WSUP_MASTER_ADDRESS, IDC_WSUP_PICK}, true);
        ShowMaster(m_record->m_MasterIpAddress.IsEmpty() ? DottedAddress::Unpack(m_record->m_MasterAddressWord)
                                                         : m_record->m_MasterIpAddress);
    }
    else
        Show(m_hWnd, {IDC_WSUP_MASTER_LABEL, IDC_WSUP_MASTER_ADDRESS, IDC_WSUP_PICK}, false);
    for (int i = 0; i < kSlaves; ++i)
        ::SendDlgItemMessageA(m_hWnd, IDC_WSUP_NUMBER_1_SPIN + i, UDM_SETRANGE32, 1, kHighestStation);
    ::SetDlgItemTextA(m_hWnd, IDC_WSUP_NOTE, UiText(TXT_UI_WSU_SLAVES_NOTE));
    for (int i = 0; i < kSlaves; ++i)
    {
        const bool selected = m_record->m_SlaveSelected[static_cast<size_t>(i)] == 1;
        ::CheckDlgButton(m_hWnd, IDC_WSUP_SLAVE_1 + i, selected ? BST_CHECKED : BST_UNCHECKED);
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_WSUP_NUMBER_1 + i), selected);
        if (selected)
        {
            CString number;
            number.Format("%d", static_cast<int>(m_record->m_SlaveNumbers[static_cast<size_t>(i)]));
            ::SetDlgItemTextA(m_hWnd, IDC_WSUP_NUMBER_1 + i, number);
        }
    }
    // The always-selected slave takes part whatever its flag says; any other value than 1 to 15 is slave 1.
    const uint32_t always = m_record->m_AlwaysSelectedSlave;
    if (always != 0)
    {
        const int slave = always <= static_cast<uint32_t>(kSlaves) ? static_cast<int>(always) - 1 : 0;
        if (::IsDlgButtonChecked(m_hWnd, IDC_WSUP_SLAVE_1 + slave) != BST_CHECKED)
        {
            ::CheckDlgButton(m_hWnd, IDC_WSUP_SLAVE_1 + slave, BST_CHECKED);
            ::EnableWindow(::GetDlgItem(m_hWnd, IDC_WSUP_NUMBER_1 + slave), TRUE);
            const int stored = m_record->m_SlaveNumbers[static_cast<size_t>(slave)];
            CString number;
            number.Format("%d", stored != 0 ? stored : slave + 1);
            ::SetDlgItemTextA(m_hWnd, IDC_WSUP_NUMBER_1 + slave, number);
        }
    }
    UpdateOk();
    return TRUE;
}

int CWebServerUnitPortDlg::CheckedSlaves() const
{
    int count = 0;
    for (int i = 0; i < kSlaves; ++i)
        if (::IsDlgButtonChecked(m_hWnd, IDC_WSUP_SLAVE_1 + i) == BST_CHECKED)
            ++count;
    return count;
}

void CWebServerUnitPortDlg::UpdateOk()
{
    bool enable = CheckedSlaves() > 0;
    if (enable && HasMaster())
        enable = ::SendDlgItemMessageA(m_hWnd, IDC_WSUP_MASTER_ADDRESS, IPM_ISBLANK, 0, 0) == 0;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), enable);
}

void CWebServerUnitPortDlg::OnSlaveClicked(int slave)
{
    const bool checked = ::IsDlgButtonChecked(m_hWnd, IDC_WSUP_SLAVE_1 + slave) == BST_CHECKED;
    if (checked && DecimalOf(TextOf(m_hWnd, IDC_WSUP_NUMBER_1 + slave), 5) <= 0)
    {
        CString number;
        number.Format("%d", slave + 1);
        ::SetDlgItemTextA(m_hWnd, IDC_WSUP_NUMBER_1 + slave, number);
    }
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_WSUP_NUMBER_1 + slave), checked);
    UpdateOk();
}

// The picked unit is shown only: the record takes it at OK, so Cancel keeps the old master.
void CWebServerUnitPortDlg::OnPick()
{
    CommunicationPortList picked;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_UNIT_PICKER, reinterpret_cast<LPARAM>(&picked));
    if (picked.m_Entries.GetSize() == 1)
    {
        const auto& unit = *static_cast<const NetworkAddressSetting*>(picked.m_Entries[0]);
        if (ThroughUnit())
        {
            CString port;
            port.Format("%d", unit.m_PortNumber);
            ::SetDlgItemTextA(m_hWnd, IDC_WSUP_PORT, port);
        }
        ShowMaster(unit.m_IpAddress);
    }
    UpdateOk();
}

bool CWebServerUnitPortDlg::Refuse(int control, int message, UINT icon)
{
    AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_OK | icon, 0);
    HWND field = ::GetDlgItem(m_hWnd, control);
    if (control == IDC_WSUP_MASTER_ADDRESS)
    {
        // The address control's first field takes the focus.
        HWND first = ::GetWindow(field, GW_CHILD);
        ::SetFocus(first != nullptr ? first : field);
        return false;
    }
    ::SendMessageA(field, EM_SETSEL, 0, -1);
    ::SetFocus(field);
    return false;
}

void CWebServerUnitPortDlg::OnOK()
{
    if (m_record == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    int numbers[kSlaves] = {};
    bool selected[kSlaves] = {};
    for (int i = 0; i < kSlaves; ++i)
    {
        selected[i] = ::IsDlgButtonChecked(m_hWnd, IDC_WSUP_SLAVE_1 + i) == BST_CHECKED;
        if (!selected[i])
            continue;
        numbers[i] = DecimalOf(TextOf(m_hWnd, IDC_WSUP_NUMBER_1 + i), 2);
        if (numbers[i] < 1 || numbers[i] > kHighestStation)
        {
            Refuse(IDC_WSUP_NUMBER_1 + i, TXT_MSG_WSU_SLAVE_NUMBER_RANGE, MB_ICONEXCLAMATION);
            return;
        }
    }
    DWORD master = 0;
    int port = -1;
    const CString portText = TextOf(m_hWnd, IDC_WSUP_PORT);
    if (HasMaster())
    {
        if (::SendDlgItemMessageA(m_hWnd, IDC_WSUP_MASTER_ADDRESS, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&master)) != 4)
        {
            Refuse(IDC_WSUP_MASTER_ADDRESS, TXT_MSG_WSU_ADDRESS_INCOMPLETE, MB_ICONERROR);
            return;
        }
        if (ThroughUnit())
        {
            port = DecimalOf(portText, kPortLength);
            if (port < 0 || port > kHighestPort)
            {
                Refuse(IDC_WSUP_PORT, TXT_MSG_WSU_PORT_RANGE, MB_ICONERROR);
                return;
            }
        }
    }
    // Every field passed: now the record and the settings file.
    for (int i = 0; i < kSlaves; ++i)
    {
        m_record->m_SlaveSelected[static_cast<size_t>(i)] = selected[i] ? 1 : 0;
        m_record->m_SlaveNumbers[static_cast<size_t>(i)] = static_cast<uint16_t>(selected[i] ? numbers[i] : 0);
    }
    if (HasMaster())
    {
        if (ThroughUnit())
        {
            m_record->m_PortNumber = static_cast<uint32_t>(port);
            const CString file = SettingsFile();
            if (!file.IsEmpty())
            {
                CIniFile settings(file, 0);
                settings.WriteString(kPortKey, portText, kSection);
            }
        }
        m_record->m_MasterIpAddress.Format("%d.%d.%d.%d", static_cast<int>(FIRST_IPADDRESS(master)),
                                           static_cast<int>(SECOND_IPADDRESS(master)),
                                           static_cast<int>(THIRD_IPADDRESS(master)),
                                           static_cast<int>(FOURTH_IPADDRESS(master)));
    }
    EndDialog(IDOK);
}

BOOL CWebServerUnitPortDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (m_record != nullptr && code == BN_CLICKED && id >= IDC_WSUP_SLAVE_1 && id < IDC_WSUP_SLAVE_1 + kSlaves)
    {
        OnSlaveClicked(id - IDC_WSUP_SLAVE_1);
        return TRUE;
    }
    if (m_record != nullptr && code == BN_CLICKED && id == IDC_WSUP_PICK)
    {
        OnPick();
        return TRUE;
    }
    if (m_record != nullptr && id == IDC_WSUP_MASTER_ADDRESS && code == EN_CHANGE)
        UpdateOk();
    return CBaseDlg::OnCommand(wParam, lParam);
}
