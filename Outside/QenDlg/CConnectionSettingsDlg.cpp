#include "CConnectionSettingsDlg.h"

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ResourceLibrary/QenDownloadIds.h"
#include "MessageParam.h"
#include "QenInput.h"
#include "SlotTable.h"

const uint32_t CConnectionSettingsDlg::kBaudRates[5] = {9600, 19200, 38400, 57600, 115200};

namespace
{
const char* const kPorts[] = {"COM1", "COM2", "COM3", "COM4", "USB", "Ethernet", "EthernetViaWebServerUnit"};
const int kPartners[] = {IDC_CONNECTION_WITH_PANEL, IDC_CONNECTION_WITH_SLAVE, IDC_CONNECTION_WITH_CARD};
const uint32_t kPartnerValues[] = {0, 2, 3};
} // namespace

CConnectionSettingsDlg::CConnectionSettingsDlg(uint32_t& mode) : CDialog(IDD_QEN_CONNECTION_SETTINGS), m_mode(mode) {}

BOOL CConnectionSettingsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, Ptr(m_settings));
    for (const char* port : kPorts)
        ::SendDlgItemMessageA(m_hWnd, IDC_CONNECTION_PORT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(port));
    SetDlgItemText(IDC_CONNECTION_PORT, m_settings.m_PortName);
    int baud = 0;
    for (int i = 0; i < 5; ++i)
    {
        CString text;
        text.Format("%u", static_cast<unsigned>(kBaudRates[i]));
        ::SendDlgItemMessageA(m_hWnd, IDC_CONNECTION_BAUD_RATE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
        if (kBaudRates[i] == m_settings.m_BaudRate)
            baud = i;
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_CONNECTION_BAUD_RATE, CB_SETCURSEL, baud, 0);
    int partner = 0;
    for (int i = 0; i < 3; ++i)
        if (kPartnerValues[i] == m_settings.m_CommunicateWith)
            partner = i;
    if (m_mode == kRestrictedMode)
        partner = 0;
    ::CheckRadioButton(m_hWnd, IDC_CONNECTION_WITH_PANEL, IDC_CONNECTION_WITH_CARD, kPartners[partner]);
    if (m_mode == kRestrictedMode)
        for (int control : kPartners)
            ::EnableWindow(::GetDlgItem(m_hWnd, control), FALSE);
    return TRUE;
}

void CConnectionSettingsDlg::OnOK()
{
    char typed[64] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_CONNECTION_PORT, typed, sizeof typed);
    CString port = typed;
    port.Trim();
    // The port name becomes a folder name of the device communication: no separators.
    if (port.IsEmpty() || port.FindOneOf("\\/:*?\"<>|") >= 0)
    {
        RefuseField(*this, IDC_CONNECTION_PORT, IDS_QEN_INVALID_PORT_NAME);
        return;
    }
    const LRESULT baud = ::SendDlgItemMessageA(m_hWnd, IDC_CONNECTION_BAUD_RATE, CB_GETCURSEL, 0, 0);
    if (baud < 0 || baud >= 5)
    {
        RefuseField(*this, IDC_CONNECTION_BAUD_RATE, IDS_QEN_INVALID_BAUD_RATE);
        return;
    }
    m_settings.m_PortName = port;
    m_settings.m_BaudRate = kBaudRates[baud];
    for (int i = 0; i < 3; ++i)
        if (::IsDlgButtonChecked(m_hWnd, kPartners[i]) == BST_CHECKED)
            m_settings.m_CommunicateWith = m_mode == kRestrictedMode ? 0 : kPartnerValues[i];
    SendToSlot(SLOT_CORE, WM_CORE_SAVE_COMM_SETTINGS, 0, Ptr(m_settings));
    EndDialog(IDOK);
}
