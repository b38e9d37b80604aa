#include "Workspace/CUserSettingsEditPPage.h"

#include <climits>
#include <cstdlib>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CUserSettingsEditPPage, CPropertyPage)

namespace
{
// The longer of "999" and "-999".
constexpr int kIncrementLength = 4;

int RadioIndex(CWnd& page, int first)
{
    return GeneralPageSteps::IsChecked(page, first + 1) ? 1 : 0;
}

void ShowRadio(CWnd& page, int first, int index)
{
    ::CheckRadioButton(page.GetSafeHwnd(), first, first + 1, first + index);
}
} // namespace

CUserSettingsEditPPage::CUserSettingsEditPPage() : CUserSettingsEditPPage(nullptr) {}

CUserSettingsEditPPage::CUserSettingsEditPPage(ProjectFlagsSetting* record)
    : CPropertyPage(IDD_SEVA_USER_SETTINGS_EDIT), m_record(record)
{
    int32_t first = 0;
    int32_t second = 0;
    SendToProjectManager(WM_PM_GET_LINK_FLAG_AND_BASE, reinterpret_cast<WPARAM>(&first),
               reinterpret_cast<LPARAM>(&second));
    m_stationAvailable = (first & 0xFF) != 0;
    if (m_record != nullptr)
    {
        m_operation = m_record->m_OperationMode != 0 ? 1 : 0;
        m_property = m_record->m_PropertySettingMode != 0 ? 1 : 0;
        m_notation = m_record->m_NotationMode == 1 ? 1 : 0;
    }
}

BOOL CUserSettingsEditPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    const ProjectFlagsSetting& record = *m_record;
    GeneralPageSteps::SetSpinRange(*this, IDC_USEREDIT_ADDRESS_SPIN, -kAddressLimit, kAddressLimit);
    GeneralPageSteps::SetSpinRange(*this, IDC_USEREDIT_STATION_SPIN, -kStationLimit, kStationLimit);
    for (int edit : {IDC_USEREDIT_ADDRESS_INCREMENT, IDC_USEREDIT_STATION_INCREMENT})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kIncrementLength, 0);
    GeneralPageSteps::Check(*this, IDC_USEREDIT_ADDRESS_SWITCH, record.m_AddressIncrementInForce != 0);
    GeneralPageSteps::Check(*this, IDC_USEREDIT_SPACE, record.m_SpaceBetweenSymbolAndAddress != 0);
    if (m_stationAvailable)
    {
        GeneralPageSteps::Check(*this, IDC_USEREDIT_STATION_SWITCH, record.m_StationIncrementInForce != 0);
    }
    else
    {
        GeneralPageSteps::Check(*this, IDC_USEREDIT_STATION_SWITCH, false);
        GeneralPageSteps::Show(*this, {IDC_USEREDIT_STATION_SWITCH, IDC_USEREDIT_STATION_INCREMENT, IDC_USEREDIT_STATION_SPIN},
                               false);
    }
    GeneralPageSteps::Check(*this, IDC_USEREDIT_TEXT_RESIZE, record.m_TextAutoResize != 0);
    GeneralPageSteps::Check(*this, IDC_USEREDIT_MINIMIZE, record.m_MinimizePropertiesOnPreview != 0);
    GeneralPageSteps::Check(*this, IDC_USEREDIT_IME, record.m_ImeInDeviceSettings != 0);
    GeneralPageSteps::SetNumber(*this, IDC_USEREDIT_ADDRESS_INCREMENT, static_cast<int32_t>(record.m_AddressIncrement));
    GeneralPageSteps::SetNumber(*this, IDC_USEREDIT_STATION_INCREMENT,
                                static_cast<int32_t>(record.m_StationNumberIncrement));
    ShowRadio(*this, IDC_USEREDIT_OPERATION_FIRST, m_operation);
    ShowRadio(*this, IDC_USEREDIT_PROPERTY_FIRST, m_property);
    ShowRadio(*this, IDC_USEREDIT_NOTATION_FIRST, m_notation);
    EnableAddress();
    EnableStation();
    int32_t permitted = 0;
    SendToDeviceManager(WM_DM_GET_PERMIT_NO_SPACE, 0, reinterpret_cast<LPARAM>(&permitted));
    if (permitted == 0)
        GeneralPageSteps::Enable(*this, {IDC_USEREDIT_SPACE}, false);
    return TRUE;
}

void CUserSettingsEditPPage::EnableAddress()
{
    GeneralPageSteps::Enable(*this, {IDC_USEREDIT_ADDRESS_INCREMENT, IDC_USEREDIT_ADDRESS_SPIN},
                             GeneralPageSteps::IsChecked(*this, IDC_USEREDIT_ADDRESS_SWITCH));
}

void CUserSettingsEditPPage::EnableStation()
{
    GeneralPageSteps::Enable(*this, {IDC_USEREDIT_STATION_INCREMENT, IDC_USEREDIT_STATION_SPIN},
                             m_stationAvailable && GeneralPageSteps::IsChecked(*this, IDC_USEREDIT_STATION_SWITCH));
}

bool CUserSettingsEditPPage::ValidIncrement(int editId, int limit, int& value)
{
    CString text = GeneralPageSteps::TextOf(*this, editId);
    if (text.IsEmpty())
        return false;
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&valid));
    if (valid != 1)
        return false;
    const long number = std::strtol(text, nullptr, 10);
    if (number < -limit || number > limit)
        return false;
    value = static_cast<int>(number);
    return true;
}

void CUserSettingsEditPPage::Refuse(int editId, int limit)
{
    CString text;
    text.Format(static_cast<LPCSTR>(MessageText(TXT_MSG_VALUE_OUT_OF_RANGE)), -limit, limit);
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONHAND, 0);
    GeneralPageSteps::FocusAndSelect(*this, editId);
}

BOOL CUserSettingsEditPPage::OnApply()
{
    if (m_hWnd == nullptr || m_record == nullptr)
        return TRUE;
    int value = 0;
    if (GeneralPageSteps::IsChecked(*this, IDC_USEREDIT_ADDRESS_SWITCH) &&
        !ValidIncrement(IDC_USEREDIT_ADDRESS_INCREMENT, kAddressLimit, value))
    {
        Refuse(IDC_USEREDIT_ADDRESS_INCREMENT, kAddressLimit);
        return FALSE;
    }
    if (m_stationAvailable && GeneralPageSteps::IsChecked(*this, IDC_USEREDIT_STATION_SWITCH) &&
        !ValidIncrement(IDC_USEREDIT_STATION_INCREMENT, kStationLimit, value))
    {
        Refuse(IDC_USEREDIT_STATION_INCREMENT, kStationLimit);
        return FALSE;
    }
    return TRUE;
}

void CUserSettingsEditPPage::OnOK()
{
    if (m_hWnd == nullptr || m_record == nullptr)
        return;
    ProjectFlagsSetting& record = *m_record;
    m_operation = RadioIndex(*this, IDC_USEREDIT_OPERATION_FIRST);
    m_property = RadioIndex(*this, IDC_USEREDIT_PROPERTY_FIRST);
    m_notation = RadioIndex(*this, IDC_USEREDIT_NOTATION_FIRST);
    record.m_OperationMode = m_operation != 0 ? 1 : 0;
    record.m_PropertySettingMode = m_property != 0 ? 1 : 0;
    record.m_NotationMode = m_notation != 0 ? 1 : 0;
    int value = 0;
    if (ValidIncrement(IDC_USEREDIT_ADDRESS_INCREMENT, kAddressLimit, value))
        record.m_AddressIncrement = static_cast<uint32_t>(value);
    if (GeneralPageSteps::IsEnabled(*this, IDC_USEREDIT_STATION_SPIN) &&
        ValidIncrement(IDC_USEREDIT_STATION_INCREMENT, kStationLimit, value))
        record.m_StationNumberIncrement = static_cast<uint32_t>(value);
    record.m_AddressIncrementInForce = GeneralPageSteps::IsChecked(*this, IDC_USEREDIT_ADDRESS_SWITCH) ? 1 : 0;
    record.m_StationIncrementInForce = GeneralPageSteps::IsChecked(*this, IDC_USEREDIT_STATION_SWITCH) ? 1 : 0;
    record.m_SpaceBetweenSymbolAndAddress = GeneralPageSteps::IsChecked(*this, IDC_USEREDIT_SPACE) ? 1 : 0;
    record.m_TextAutoResize = GeneralPageSteps::IsChecked(*this, IDC_USEREDIT_TEXT_RESIZE) ? 1 : 0;
    record.m_MinimizePropertiesOnPreview = GeneralPageSteps::IsChecked(*this, IDC_USEREDIT_MINIMIZE) ? 1 : 0;
    record.m_ImeInDeviceSettings = GeneralPageSteps::IsChecked(*this, IDC_USEREDIT_IME) ? 1 : 0;
}

void CUserSettingsEditPPage::OnWorkspaceSettings()
{
    if (m_record == nullptr)
        return;
    OrderedIndexSetting copy(m_record->m_OrderedIndex);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_WORKSPACE_SETTINGS_PSHEET,
                   reinterpret_cast<LPARAM>(&copy)) == IDOK)
        m_record->m_OrderedIndex = copy;
}

BOOL CUserSettingsEditPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
    {
        switch (LOWORD(wParam))
        {
        case IDC_USEREDIT_ADDRESS_SWITCH:
            EnableAddress();
            return TRUE;
        case IDC_USEREDIT_STATION_SWITCH:
            EnableStation();
            return TRUE;
        case IDC_USEREDIT_WORKSPACE:
            OnWorkspaceSettings();
            return TRUE;
        default:
            break;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

CPropertyPage* __cdecl CreateUserSettingsEditPPage(void* record)
{
    return new CUserSettingsEditPPage(static_cast<ProjectFlagsSetting*>(record));
}
