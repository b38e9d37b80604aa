#include "ProjectSettings/CWebServerPPage.h"

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "ProjectSettings/CommInterfaceTables.h"
#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectSettings.h"

IMPLEMENT_DYNCREATE(CWebServerPPage, CProjectSettingsPage)

namespace
{
using Steps = GeneralPageSteps;

constexpr int kOptionBoxes[3] = {IDC_WEB_OPTION1, IDC_WEB_OPTION2, IDC_WEB_OPTION3};
constexpr int kDefaultValue = 5;
constexpr int kDefaultPort = 80;
constexpr int kHighestValue = 5000;
constexpr int kHighestPort = 65535;
} // namespace

CWebServerPPage::CWebServerPPage() : CProjectSettingsPage(IDD_SEVA_WEB_SERVER_PAGE, nullptr, kHelpContext) {}

CWebServerPPage::CWebServerPPage(ProjectSettings* record)
    : CProjectSettingsPage(IDD_SEVA_WEB_SERVER_PAGE, record, kHelpContext)
{
    const LinkSetting4* ethernet = Ethernet();
    if (ethernet == nullptr)
        return;
    m_defaults = ethernet->m_WebDefaults == 1;
    m_options[0] = ethernet->m_WebOption1 != 0;
    m_options[1] = ethernet->m_WebOption2 != 0;
    m_options[2] = ethernet->m_WebOption3 != 0;
    m_value = static_cast<int>(ethernet->m_WebValue);
    m_port = static_cast<int>(ethernet->m_WebServerPort);
}

CWebServerPPage::~CWebServerPPage() = default;

LinkSetting4* CWebServerPPage::Ethernet() const
{
    return static_cast<LinkSetting4*>(PortOfKind(CommInterface::PORT_ETHERNET));
}

BOOL CWebServerPPage::OnInitDialog()
{
    const BOOL result = CProjectSettingsPage::OnInitDialog();
    ::SendDlgItemMessageA(m_hWnd, IDC_WEB_VALUE, EM_LIMITTEXT, 5, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_WEB_PORT, EM_LIMITTEXT, 5, 0);
    Steps::SetSpinRange(*this, IDC_WEB_VALUE_SPIN, 0, kHighestValue);
    Steps::SetSpinRange(*this, IDC_WEB_PORT_SPIN, 0, kHighestPort);
    Steps::SetNumber(*this, IDC_WEB_VALUE, m_value);
    CString port;
    port.Format("%u", static_cast<unsigned>(m_port));
    ::SetDlgItemTextA(m_hWnd, IDC_WEB_PORT, port);
    Steps::Check(*this, IDC_WEB_DEFAULTS, m_defaults);
    for (int i = 0; i < 3; ++i)
        Steps::Check(*this, kOptionBoxes[i], m_options[i]);
    RuleDefaults();
    if (Ethernet() == nullptr)
        Steps::Enable(*this,
                      {IDC_WEB_DEFAULTS, IDC_WEB_OPTION1, IDC_WEB_OPTION2, IDC_WEB_OPTION3,
                       IDC_WEB_LABEL_5282, IDC_WEB_LABEL_5283, IDC_WEB_VALUE, IDC_WEB_VALUE_SPIN,
                       IDC_WEB_PORT, IDC_WEB_PORT_SPIN},
                      false);
    ShowDetailsFromRecord();
    return result;
}

// The defaults put off, off, on and 5 and 80 in the fields; unchecked, the options come back from the
// page's values.
void CWebServerPPage::RuleDefaults()
{
    m_defaults = Steps::IsChecked(*this, IDC_WEB_DEFAULTS);
    if (m_defaults)
    {
        m_options[0] = false;
        m_options[1] = false;
        m_options[2] = true;
        ::SetDlgItemTextA(m_hWnd, IDC_WEB_PORT, "80");
        ::SetDlgItemTextA(m_hWnd, IDC_WEB_VALUE, "5");
    }
    for (int i = 0; i < 3; ++i)
        Steps::Check(*this, kOptionBoxes[i], m_options[i]);
    Steps::Enable(*this,
                  {IDC_WEB_OPTION1, IDC_WEB_OPTION2, IDC_WEB_OPTION3, IDC_WEB_LABEL_5282, IDC_WEB_LABEL_5283,
                   IDC_WEB_VALUE_SPIN, IDC_WEB_PORT_SPIN, IDC_WEB_VALUE, IDC_WEB_PORT},
                  !m_defaults);
}

// The other pages check their ports against the web server's: a typed port reaches the entry at once.
void CWebServerPPage::TakePort()
{
    int port = 0;
    if (ReadDecimal(Steps::TextOf(*this, IDC_WEB_PORT), port))
        m_port = port;
    LinkSetting4* ethernet = Ethernet();
    if (ethernet != nullptr && !m_defaults)
        ethernet->m_WebServerPort = static_cast<uint32_t>(m_port);
}

BOOL CWebServerPPage::OnSetActive()
{
    TakeDetailsFlag();
    if (GetSafeHwnd() != nullptr)
        ShowDetailsFromRecord();
    return CPropertyPage::OnSetActive();
}

BOOL CWebServerPPage::OnKillActive()
{
    if (m_record != nullptr && Ethernet() != nullptr)
        m_record->m_Link4.m_WebServerPort = static_cast<uint32_t>(m_port);
    return CProjectSettingsPage::OnKillActive();
}

BOOL CWebServerPPage::OnApply()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr || Ethernet() == nullptr)
        return TRUE;
    if (!Steps::IsChecked(*this, IDC_WEB_DEFAULTS))
    {
        int value = 0, port = 0, lowest = 0, highest = 0;
        if (!NumberInSpinRange(IDC_WEB_VALUE, IDC_WEB_VALUE_SPIN, value, lowest, highest))
            return Refuse(IDC_WEB_VALUE, TXT_MSG_WEB_VALUE_RANGE, lowest, highest);
        if (!NumberInSpinRange(IDC_WEB_PORT, IDC_WEB_PORT_SPIN, port, lowest, highest))
            return Refuse(IDC_WEB_PORT, TXT_MSG_COMM_PORT_RANGE, lowest, highest);
        if (port == kReservedPort1 || port == kReservedPort2)
            return Refuse(IDC_WEB_PORT, TXT_MSG_WEB_PORT_RESERVED);
        if (Sheet() != nullptr && port == Sheet()->HostPortExtensionPort())
            return Refuse(IDC_WEB_PORT, TXT_MSG_WEB_PORT_OF_EXTENSION);
        m_value = value;
        m_port = port;
    }
    OnOK();
    return TRUE;
}

void CWebServerPPage::OnOK()
{
    LinkSetting4* ethernet = Ethernet();
    if (ethernet != nullptr && GetSafeHwnd() != nullptr)
    {
        m_defaults = Steps::IsChecked(*this, IDC_WEB_DEFAULTS);
        ethernet->m_WebDefaults = m_defaults ? 1 : 0;
        if (!m_defaults)
        {
            ethernet->m_WebValue = static_cast<uint32_t>(m_value);
            ethernet->m_WebServerPort = static_cast<uint32_t>(m_port);
            ethernet->m_WebOption1 = Steps::IsChecked(*this, IDC_WEB_OPTION1) ? 1 : 0;
            ethernet->m_WebOption2 = Steps::IsChecked(*this, IDC_WEB_OPTION2) ? 1 : 0;
            ethernet->m_WebOption3 = Steps::IsChecked(*this, IDC_WEB_OPTION3) ? 1 : 0;
        }
    }
    CProjectSettingsPage::OnOK();
}

BOOL CWebServerPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_WEB_DEFAULTS && code == BN_CLICKED)
    {
        RuleDefaults();
        return TRUE;
    }
    if (id == IDC_WEB_PORT && code == EN_KILLFOCUS)
    {
        TakePort();
        return TRUE;
    }
    return CProjectSettingsPage::OnCommand(wParam, lParam);
}

CPropertyPage* __cdecl CreateWebServerPPage(void* record)
{
    return new CWebServerPPage(static_cast<ProjectSettings*>(record));
}
