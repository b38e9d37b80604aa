#include "ProjectSettings/CUSBMemoryPPage.h"

#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectSettings.h"

IMPLEMENT_DYNCREATE(CUSBMemoryPPage, CProjectSettingsPage)

namespace
{
using Steps = GeneralPageSteps;

// The three values: edit, spin, text limit, range and the message of a refused one.
struct UsbValue
{
    int edit;
    int spin;
    int limit;
    int lowest;
    int highest;
    int message;
    int16_t ProjectSettings::*member;
};
const UsbValue kValues[3] = {
    {IDC_USB_VALUE1, IDC_USB_VALUE1_SPIN, 4, 1, 3015, TXT_MSG_USB_VALUE1_RANGE,
     &ProjectSettings::m_UsbMemoryValue1},
    {IDC_USB_VALUE2, IDC_USB_VALUE2_SPIN, 3, 0, 799, TXT_MSG_USB_VALUE2_RANGE,
     &ProjectSettings::m_UsbMemoryValue2},
    {IDC_USB_VALUE3, IDC_USB_VALUE3_SPIN, 3, 0, 599, TXT_MSG_USB_VALUE3_RANGE,
     &ProjectSettings::m_UsbMemoryValue3},
};
} // namespace

CUSBMemoryPPage::CUSBMemoryPPage() : CProjectSettingsPage(IDD_SEVA_USB_MEMORY_PAGE, nullptr, kHelpContext) {}

CUSBMemoryPPage::CUSBMemoryPPage(ProjectSettings* record)
    : CProjectSettingsPage(IDD_SEVA_USB_MEMORY_PAGE, record, kHelpContext)
{
    if (record == nullptr)
        return;
    m_switch1 = record->m_UsbMemorySwitch1 == 1;
    m_switch2 = record->m_UsbMemorySwitch2 == 1;
    if (m_switch2)
        for (int i = 0; i < 3; ++i)
            m_values[i] = record->*kValues[i].member;
}

CUSBMemoryPPage::~CUSBMemoryPPage() = default;

BOOL CUSBMemoryPPage::OnInitDialog()
{
    const BOOL result = CProjectSettingsPage::OnInitDialog();
    for (int i = 0; i < 3; ++i)
    {
        const UsbValue& value = kValues[i];
        ::SendDlgItemMessageA(m_hWnd, value.edit, EM_LIMITTEXT, static_cast<WPARAM>(value.limit), 0);
        Steps::SetSpinRange(*this, value.spin, value.lowest, value.highest);
    }
    ShowDetailsFromRecord();
    for (int i = 0; i < 3; ++i)
        Steps::SetNumber(*this, kValues[i].edit, m_values[i]);
    Steps::Check(*this, IDC_USB_SWITCH1, m_switch1);
    Steps::Check(*this, IDC_USB_SWITCH2, m_switch2);
    RuleSwitch1();
    RuleSwitch2();
    return result;
}

// The first switch only ever enables the second.
void CUSBMemoryPPage::RuleSwitch1()
{
    m_switch1 = Steps::IsChecked(*this, IDC_USB_SWITCH1);
    if (m_switch1)
        Steps::Enable(*this, {IDC_USB_SWITCH2}, true);
}

void CUSBMemoryPPage::RuleSwitch2()
{
    m_switch2 = Steps::IsChecked(*this, IDC_USB_SWITCH2);
    Steps::Enable(*this, {IDC_USB_SWITCH2}, true);
    Steps::Enable(*this,
                  {IDC_USB_VALUE1, IDC_USB_VALUE1_SPIN, IDC_USB_VALUE2, IDC_USB_VALUE2_SPIN, IDC_USB_VALUE3,
                   IDC_USB_VALUE3_SPIN, IDC_USB_LABEL_5241, IDC_USB_LABEL_5242, IDC_USB_LABEL_5245},
                  m_switch2);
}

BOOL CUSBMemoryPPage::OnApply()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return TRUE;
    if (Steps::IsChecked(*this, IDC_USB_SWITCH2))
        for (int i = 0; i < 3; ++i)
        {
            int number = 0, lowest = 0, highest = 0;
            if (!NumberInSpinRange(kValues[i].edit, kValues[i].spin, number, lowest, highest))
                return Refuse(kValues[i].edit, kValues[i].message, lowest, highest);
            m_values[i] = number;
        }
    OnOK();
    return TRUE;
}

void CUSBMemoryPPage::OnOK()
{
    if (m_record != nullptr && GetSafeHwnd() != nullptr)
    {
        m_switch1 = Steps::IsChecked(*this, IDC_USB_SWITCH1);
        m_switch2 = Steps::IsChecked(*this, IDC_USB_SWITCH2);
        m_record->m_UsbMemorySwitch1 = m_switch1 ? 1 : 0;
        m_record->m_UsbMemorySwitch2 = m_switch2 ? 1 : 0;
        if (m_switch2)
            for (int i = 0; i < 3; ++i)
                m_record->*kValues[i].member = static_cast<int16_t>(m_values[i]);
    }
    CProjectSettingsPage::OnOK();
}

BOOL CUSBMemoryPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_USB_SWITCH1)
    {
        RuleSwitch1();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_USB_SWITCH2)
    {
        RuleSwitch2();
        return TRUE;
    }
    return CProjectSettingsPage::OnCommand(wParam, lParam);
}

CPropertyPage* __cdecl CreateUSBMemoryPPage(void* record)
{
    return new CUSBMemoryPPage(static_cast<ProjectSettings*>(record));
}
