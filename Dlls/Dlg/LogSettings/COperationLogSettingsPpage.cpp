#include "LogSettings/COperationLogSettingsPpage.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "LogSettings/COperationLogSettingPSheet.h"
#include "LogSettings/COperationLogTitleDlg.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(COperationLogSettingsPpage, CPropertyPage)

using Steps = GeneralPageSteps;

namespace
{
// The address fields in the order they are checked, with their kinds; the kind-10 fields browse with
// mode word 1.
const AddressField kModeField = {IDC_OPLOG_MODE_ADDRESS, IDC_OPLOG_MODE_BROWSE, 10, 1};
const AddressField kGroupAField = {IDC_OPLOG_A_ADDRESS, IDC_OPLOG_A_BROWSE, 2, 1};
const AddressField kGroupADetailField = {IDC_OPLOG_A_DETAIL_ADDRESS, IDC_OPLOG_A_DETAIL_BROWSE, 4, 1};
const AddressField kGroupBField = {IDC_OPLOG_B_ADDRESS, IDC_OPLOG_B_BROWSE, 2, 1};
const AddressField kGroupBDetailField = {IDC_OPLOG_B_DETAIL_ADDRESS, IDC_OPLOG_B_DETAIL_BROWSE, 4, 1};
const AddressField kGroupCField = {IDC_OPLOG_C_ADDRESS, IDC_OPLOG_C_BROWSE, 10, 1};
const AddressField* const kFields[6] = {&kModeField,   &kGroupAField,       &kGroupADetailField,
                                        &kGroupBField, &kGroupBDetailField, &kGroupCField};

// The box of each operation kind 1 to 6 (the template lists them 1, 3, 5, 2, 4, 6).
constexpr int kKindBoxes[6] = {IDC_OPLOG_KIND_1, IDC_OPLOG_KIND_2, IDC_OPLOG_KIND_3,
                               IDC_OPLOG_KIND_4, IDC_OPLOG_KIND_5, IDC_OPLOG_KIND_6};

constexpr int kDetailControls[] = {
    IDC_OPLOG_A_LABEL_5208,     IDC_OPLOG_A_LABEL_5209,     IDC_OPLOG_B_LABEL_5210,
    IDC_OPLOG_B_LABEL_5211,     IDC_OPLOG_B_DETAIL,         IDC_OPLOG_A_NUMBER,
    IDC_OPLOG_B_NUMBER,         IDC_OPLOG_A_SPIN,           IDC_OPLOG_B_SPIN,
    IDC_OPLOG_A_DETAIL,         IDC_OPLOG_A_DETAIL_ADDRESS, IDC_OPLOG_A_DETAIL_BROWSE,
    IDC_OPLOG_B_DETAIL_ADDRESS, IDC_OPLOG_B_DETAIL_BROWSE,
};

constexpr uint32_t kDefaultNumberA = 1;
constexpr uint32_t kDefaultNumberB = 90;

uint32_t Flag(bool on)
{
    return on ? 1u : 0u;
}
} // namespace

COperationLogSettingsPpage::COperationLogSettingsPpage() : CPropertyPage(IDD_SEVA_OPLOG_SETTINGS) {}

COperationLogSettingsPpage::COperationLogSettingsPpage(LargeOptionsSetting* record)
    : CPropertyPage(IDD_SEVA_OPLOG_SETTINGS), m_record(record),
      m_details(record != nullptr && record->m_OpLogMarker == 1)
{
}

COperationLogSettingsPpage::~COperationLogSettingsPpage() = default;

COperationLogSettingPSheet* COperationLogSettingsPpage::Sheet() const
{
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(COperationLogSettingPSheet))
               ? static_cast<COperationLogSettingPSheet*>(parent)
               : nullptr;
}

void COperationLogSettingsPpage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i)
        if (m_addressEdits[i].GetSafeHwnd() == nullptr)
            if (HWND edit = pDX->PrepareCtrl(kFields[i]->edit))
                m_addressEdits[i].SubclassWindow(edit);
}

BOOL COperationLogSettingsPpage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    UpdateData(FALSE);
    if (m_record == nullptr)
        return TRUE;
    LargeOptionsSetting& r = *m_record;
    Steps::ApplyImeSetting({&m_addressEdits[0], &m_addressEdits[1], &m_addressEdits[2], &m_addressEdits[3],
                            &m_addressEdits[4], &m_addressEdits[5]});
    Steps::SetSpinRange(*this, IDC_OPLOG_B_SPIN, 1, kNumberBLimit);
    UDACCEL step = {1, 1};
    ::SendDlgItemMessageA(m_hWnd, IDC_OPLOG_A_SPIN, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    Steps::Check(*this, IDC_OPLOG_ON, r.m_OpLogEnabled == 1);
    Steps::ShowAddress(*this, IDC_OPLOG_A_ADDRESS, r.m_OpLogTag1);
    Steps::ShowAddress(*this, IDC_OPLOG_B_ADDRESS, r.m_OpLogTag2);
    Steps::ShowAddress(*this, IDC_OPLOG_A_DETAIL_ADDRESS, r.m_OpLogTag3);
    Steps::ShowAddress(*this, IDC_OPLOG_B_DETAIL_ADDRESS, r.m_OpLogTag4);
    Steps::Check(*this, IDC_OPLOG_GROUP_A, r.m_OpLogTag1Enabled == 1);
    Steps::Check(*this, IDC_OPLOG_A_DETAIL, r.m_OpLogTag3Enabled == 1);
    Steps::Check(*this, IDC_OPLOG_GROUP_B, r.m_OpLogTag2Enabled == 1);
    Steps::Check(*this, IDC_OPLOG_B_DETAIL, r.m_OpLogTag4Enabled == 1);
    const bool groupC = r.m_OpLogGeneralOption == 1 && r.m_OpLogEnabled == 1;
    Steps::Check(*this, IDC_OPLOG_GROUP_C, r.m_OpLogGeneralOption == 1);
    Steps::Enable(*this, {IDC_OPLOG_C_ADDRESS, IDC_OPLOG_C_BROWSE}, groupC);
    if (groupC)
        Steps::ShowAddress(*this, IDC_OPLOG_C_ADDRESS, r.m_OpLogGeneralTag);
    // Without the project's information the record's own copy of the size stands.
    ProjectSettingsBundle bundle;
    const bool known =
        SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) == 1;
    ShowLogSize(known ? static_cast<int16_t>(bundle.m_Settings.m_OperationLogEntryCount)
                      : static_cast<int>(r.m_LogSize));
    Steps::SetSpinRange(*this, IDC_OPLOG_A_SPIN, 1, kNumberALimit);
    OnLogOn();
    for (int i = 0; i < 6; ++i)
        Steps::Check(*this, kKindBoxes[i], r.m_OutputNameEnabled[i] == 1);
    // The mode follows the record only while the log is on: off, the log-on rule holds mode 0.
    if (r.m_OpLogEnabled == 1 && r.m_OpLogMode <= 1)
    {
        const bool modeOn = r.m_OpLogMode == 1;
        Steps::Check(*this, IDC_OPLOG_MODE_0, !modeOn);
        Steps::Check(*this, IDC_OPLOG_MODE_1, modeOn);
        if (modeOn)
        {
            OnModeOn();
            Steps::ShowAddress(*this, IDC_OPLOG_MODE_ADDRESS, r.m_OpLogModeTag);
        }
        else
            OnModeOff();
    }
    Steps::SetNumber(*this, IDC_OPLOG_B_NUMBER, static_cast<int>(r.m_OpLogValueA));
    Steps::SetNumber(*this, IDC_OPLOG_A_NUMBER, static_cast<int>(r.m_OpLogValueB));
    ShowDetailControls();
    OnGroupADetail();
    OnGroupBDetail();
    return TRUE;
}

void COperationLogSettingsPpage::ShowLogSize(int size)
{
    Steps::SetNumber(*this, IDC_OPLOG_SIZE, size);
}

// Switched on, every operation kind is logged; off, every group and kind is off and the mode is 0.
void COperationLogSettingsPpage::OnLogOn()
{
    const bool on = Steps::IsChecked(*this, IDC_OPLOG_ON);
    if (on)
    {
        if (m_record != nullptr && m_record->m_OpLogModeTag != 0 && Steps::IsChecked(*this, IDC_OPLOG_MODE_1))
            Steps::ShowAddress(*this, IDC_OPLOG_MODE_ADDRESS, m_record->m_OpLogModeTag);
        Steps::Enable(*this,
                      {IDC_OPLOG_LABEL_1131, IDC_OPLOG_LABEL_5177, IDC_OPLOG_MODE_0, IDC_OPLOG_MODE_1,
                       IDC_OPLOG_TITLES, IDC_OPLOG_GROUP_A, IDC_OPLOG_A_ADDRESS, IDC_OPLOG_A_BROWSE,
                       IDC_OPLOG_A_DETAIL, IDC_OPLOG_A_NUMBER, IDC_OPLOG_B_NUMBER, IDC_OPLOG_GROUP_B,
                       IDC_OPLOG_B_ADDRESS, IDC_OPLOG_B_BROWSE, IDC_OPLOG_B_DETAIL, IDC_OPLOG_C_ADDRESS,
                       IDC_OPLOG_GROUP_C, IDC_OPLOG_SIZE, IDC_OPLOG_MEMORY},
                      true);
    }
    else
    {
        Steps::Enable(*this,
                      {IDC_OPLOG_LABEL_1131,       IDC_OPLOG_LABEL_5177,       IDC_OPLOG_A_LABEL_5208,
                       IDC_OPLOG_A_LABEL_5209,     IDC_OPLOG_B_LABEL_5210,     IDC_OPLOG_B_LABEL_5211,
                       IDC_OPLOG_TITLES,           IDC_OPLOG_GROUP_A,          IDC_OPLOG_A_ADDRESS,
                       IDC_OPLOG_A_BROWSE,         IDC_OPLOG_A_DETAIL,         IDC_OPLOG_A_NUMBER,
                       IDC_OPLOG_A_SPIN,           IDC_OPLOG_A_DETAIL_ADDRESS, IDC_OPLOG_A_DETAIL_BROWSE,
                       IDC_OPLOG_GROUP_B,          IDC_OPLOG_B_ADDRESS,        IDC_OPLOG_B_BROWSE,
                       IDC_OPLOG_B_DETAIL,         IDC_OPLOG_B_NUMBER,         IDC_OPLOG_B_SPIN,
                       IDC_OPLOG_B_DETAIL_ADDRESS, IDC_OPLOG_B_DETAIL_BROWSE,  IDC_OPLOG_GROUP_C,
                       IDC_OPLOG_C_ADDRESS,        IDC_OPLOG_C_BROWSE},
                      false);
        for (int box : {IDC_OPLOG_GROUP_A, IDC_OPLOG_A_DETAIL, IDC_OPLOG_GROUP_B, IDC_OPLOG_B_DETAIL,
                        IDC_OPLOG_GROUP_C})
            Steps::Check(*this, box, false);
        Steps::Check(*this, IDC_OPLOG_MODE_0, true);
        Steps::Check(*this, IDC_OPLOG_MODE_1, false);
        OnModeOff();
        Steps::Enable(*this, {IDC_OPLOG_MODE_0, IDC_OPLOG_MODE_1}, false);
    }
    for (int box : kKindBoxes)
    {
        Steps::Enable(*this, {box}, on);
        Steps::Check(*this, box, on);
    }
    OnGroupA();
    OnGroupB();
    OnGroupC();
}

void COperationLogSettingsPpage::OnModeOff()
{
    Steps::Enable(*this, {IDC_OPLOG_MODE_ADDRESS, IDC_OPLOG_MODE_BROWSE}, false);
    SetDlgItemText(IDC_OPLOG_MODE_ADDRESS, "");
}

void COperationLogSettingsPpage::OnModeOn()
{
    Steps::Enable(*this, {IDC_OPLOG_MODE_ADDRESS, IDC_OPLOG_MODE_BROWSE}, true);
}

void COperationLogSettingsPpage::OnGroupA()
{
    if (Steps::IsChecked(*this, IDC_OPLOG_GROUP_A))
    {
        Steps::Enable(*this, {IDC_OPLOG_A_ADDRESS, IDC_OPLOG_A_BROWSE}, true);
        if (m_details)
        {
            Steps::Enable(*this, {IDC_OPLOG_A_DETAIL}, true);
            if (Steps::IsChecked(*this, IDC_OPLOG_A_DETAIL))
                Steps::Enable(*this,
                              {IDC_OPLOG_A_NUMBER, IDC_OPLOG_A_SPIN, IDC_OPLOG_A_LABEL_5208,
                               IDC_OPLOG_A_LABEL_5209, IDC_OPLOG_A_DETAIL_ADDRESS, IDC_OPLOG_A_DETAIL_BROWSE},
                              true);
        }
    }
    else
    {
        Steps::Enable(*this,
                      {IDC_OPLOG_A_ADDRESS, IDC_OPLOG_A_BROWSE, IDC_OPLOG_A_LABEL_5208,
                       IDC_OPLOG_A_LABEL_5209, IDC_OPLOG_A_DETAIL, IDC_OPLOG_A_NUMBER, IDC_OPLOG_A_SPIN,
                       IDC_OPLOG_A_DETAIL_ADDRESS, IDC_OPLOG_A_DETAIL_BROWSE},
                      false);
        SetDlgItemText(IDC_OPLOG_A_ADDRESS, "");
        Steps::Check(*this, IDC_OPLOG_A_DETAIL, false);
    }
    OnGroupADetail();
}

// A detail box checked in the short view leaves its controls as they are.
void COperationLogSettingsPpage::OnGroupADetail()
{
    if (Steps::IsChecked(*this, IDC_OPLOG_GROUP_A))
        Steps::Enable(*this, {IDC_OPLOG_A_DETAIL}, true);
    if (Steps::IsChecked(*this, IDC_OPLOG_A_DETAIL))
    {
        if (!m_details)
            return;
        Steps::Enable(*this,
                      {IDC_OPLOG_A_NUMBER, IDC_OPLOG_A_SPIN, IDC_OPLOG_A_DETAIL_ADDRESS,
                       IDC_OPLOG_A_DETAIL_BROWSE, IDC_OPLOG_A_LABEL_5208, IDC_OPLOG_A_LABEL_5209},
                      true);
        if (m_record != nullptr)
            Steps::SetNumber(*this, IDC_OPLOG_A_NUMBER, static_cast<int>(m_record->m_OpLogValueB));
        return;
    }
    Steps::Enable(*this,
                  {IDC_OPLOG_A_NUMBER, IDC_OPLOG_A_SPIN, IDC_OPLOG_A_DETAIL_ADDRESS,
                   IDC_OPLOG_A_DETAIL_BROWSE, IDC_OPLOG_A_LABEL_5208, IDC_OPLOG_A_LABEL_5209},
                  false);
    SetDlgItemText(IDC_OPLOG_A_NUMBER, "");
    SetDlgItemText(IDC_OPLOG_A_DETAIL_ADDRESS, "");
    if (m_record != nullptr)
        m_record->m_OpLogValueB = kDefaultNumberA;
}

void COperationLogSettingsPpage::OnGroupB()
{
    if (Steps::IsChecked(*this, IDC_OPLOG_GROUP_B))
    {
        Steps::Enable(*this, {IDC_OPLOG_B_ADDRESS, IDC_OPLOG_B_BROWSE}, true);
        if (m_details)
        {
            Steps::Enable(*this, {IDC_OPLOG_B_DETAIL}, true);
            Steps::Enable(*this,
                          {IDC_OPLOG_B_NUMBER, IDC_OPLOG_B_SPIN, IDC_OPLOG_B_LABEL_5211,
                           IDC_OPLOG_B_LABEL_5210, IDC_OPLOG_B_DETAIL_ADDRESS, IDC_OPLOG_B_DETAIL_BROWSE},
                          Steps::IsChecked(*this, IDC_OPLOG_B_DETAIL));
        }
    }
    else
    {
        Steps::Enable(*this,
                      {IDC_OPLOG_B_ADDRESS, IDC_OPLOG_B_BROWSE, IDC_OPLOG_B_DETAIL, IDC_OPLOG_B_NUMBER,
                       IDC_OPLOG_B_SPIN, IDC_OPLOG_B_DETAIL_ADDRESS, IDC_OPLOG_B_DETAIL_BROWSE,
                       IDC_OPLOG_B_LABEL_5211, IDC_OPLOG_B_LABEL_5210},
                      false);
        SetDlgItemText(IDC_OPLOG_B_NUMBER, "");
        SetDlgItemText(IDC_OPLOG_B_DETAIL_ADDRESS, "");
        SetDlgItemText(IDC_OPLOG_B_ADDRESS, "");
        Steps::Check(*this, IDC_OPLOG_B_DETAIL, false);
    }
    OnGroupBDetail();
}

void COperationLogSettingsPpage::OnGroupBDetail()
{
    if (Steps::IsChecked(*this, IDC_OPLOG_GROUP_B))
        Steps::Enable(*this, {IDC_OPLOG_B_DETAIL}, true);
    if (Steps::IsChecked(*this, IDC_OPLOG_B_DETAIL))
    {
        if (!m_details)
            return;
        Steps::Enable(*this,
                      {IDC_OPLOG_B_NUMBER, IDC_OPLOG_B_SPIN, IDC_OPLOG_B_DETAIL_ADDRESS,
                       IDC_OPLOG_B_DETAIL_BROWSE, IDC_OPLOG_B_LABEL_5211, IDC_OPLOG_B_LABEL_5210},
                      true);
        if (m_record != nullptr)
            Steps::SetNumber(*this, IDC_OPLOG_B_NUMBER, static_cast<int>(m_record->m_OpLogValueA));
        return;
    }
    Steps::Enable(*this,
                  {IDC_OPLOG_B_NUMBER, IDC_OPLOG_B_SPIN, IDC_OPLOG_B_DETAIL_ADDRESS,
                   IDC_OPLOG_B_DETAIL_BROWSE, IDC_OPLOG_B_LABEL_5211, IDC_OPLOG_B_LABEL_5210},
                  false);
    SetDlgItemText(IDC_OPLOG_B_DETAIL_ADDRESS, "");
    SetDlgItemText(IDC_OPLOG_B_NUMBER, "");
    if (m_record != nullptr)
        m_record->m_OpLogValueA = kDefaultNumberB;
}

void COperationLogSettingsPpage::OnGroupC()
{
    const bool on = Steps::IsChecked(*this, IDC_OPLOG_GROUP_C);
    Steps::Enable(*this, {IDC_OPLOG_C_ADDRESS, IDC_OPLOG_C_BROWSE}, on);
    if (!on)
        SetDlgItemText(IDC_OPLOG_C_ADDRESS, "");
}

void COperationLogSettingsPpage::ShowDetailControls()
{
    for (int id : kDetailControls)
        Steps::Show(*this, {id}, m_details);
}

void COperationLogSettingsPpage::CaptionDetailButton()
{
    if (COperationLogSettingPSheet* sheet = Sheet())
        sheet->SetDetailButton(TRUE, UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
}

void COperationLogSettingsPpage::ToggleDetails()
{
    m_details = !m_details;
    if (COperationLogSettingPSheet* sheet = Sheet())
        sheet->SetDetailsHidden(m_details ? 0 : 1);
    CaptionDetailButton();
    ShowDetailControls();
}

BOOL COperationLogSettingsPpage::OnSetActive()
{
    if (m_record != nullptr)
    {
        m_details = m_record->m_OpLogMarker == 1;
        CaptionDetailButton();
        m_record->m_OpLogEnabled = Flag(Steps::IsChecked(*this, IDC_OPLOG_ON));
        ShowDetailControls();
    }
    return CPropertyPage::OnSetActive();
}

BOOL COperationLogSettingsPpage::OnKillActive()
{
    if (m_record != nullptr)
    {
        m_record->m_OpLogMarker = Flag(m_details);
        m_record->m_OpLogEnabled = Flag(Steps::IsChecked(*this, IDC_OPLOG_ON));
    }
    return CPropertyPage::OnKillActive();
}

void COperationLogSettingsPpage::TakeOperationKinds()
{
    for (int i = 0; i < 6; ++i)
        m_record->m_OutputNameEnabled[i] = Flag(Steps::IsChecked(*this, kKindBoxes[i]));
}

void COperationLogSettingsPpage::RunColumnTitles()
{
    if (m_record == nullptr)
        return;
    TakeOperationKinds();
    COperationLogTitleDlg dialog(m_record);
    dialog.DoModal();
}

void COperationLogSettingsPpage::RunMemoryDialog()
{
    ProjectSettingsBundle bundle;
    if (SendToProjectManager(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)) != 1)
        return;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MEMORY_ALLOCATION,
                   reinterpret_cast<LPARAM>(&bundle)) != IDOK)
        return;
    const int size = static_cast<int16_t>(bundle.m_Settings.m_OperationLogEntryCount);
    ShowLogSize(size);
    Steps::SetSpinRange(*this, IDC_OPLOG_A_SPIN, 1, size < kNumberALimit ? size : kNumberALimit);
}

BOOL COperationLogSettingsPpage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case COperationLogSettingPSheet::ID_DETAILS_BUTTON:
        ToggleDetails();
        return TRUE;
    case IDC_OPLOG_ON:
        OnLogOn();
        return TRUE;
    case IDC_OPLOG_MODE_0:
        OnModeOff();
        return TRUE;
    case IDC_OPLOG_MODE_1:
        OnModeOn();
        return TRUE;
    case IDC_OPLOG_GROUP_A:
        OnGroupA();
        return TRUE;
    case IDC_OPLOG_A_DETAIL:
        OnGroupADetail();
        return TRUE;
    case IDC_OPLOG_GROUP_B:
        OnGroupB();
        return TRUE;
    case IDC_OPLOG_B_DETAIL:
        OnGroupBDetail();
        return TRUE;
    case IDC_OPLOG_GROUP_C:
        OnGroupC();
        return TRUE;
    case IDC_OPLOG_TITLES:
        RunColumnTitles();
        return TRUE;
    case IDC_OPLOG_MEMORY:
        RunMemoryDialog();
        return TRUE;
    default:
        break;
    }
    for (const AddressField* field : kFields)
        if (LOWORD(wParam) == field->browse)
        {
            m_protocolKind = Steps::Browse(*this, Sheet(), *field);
            return TRUE;
        }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// Asked only when the user switched the detailed view off during this run and it is still off.
bool COperationLogSettingsPpage::ConfirmDetailsReset()
{
    COperationLogSettingPSheet* sheet = Sheet();
    if (sheet == nullptr || sheet->IsDetailsHidden() != 1 || m_details)
        return true;
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CONFIRM_SIMPLE_MODE), nullptr, MB_OKCANCEL, 0) != IDOK)
        return false;
    m_record->m_OpLogTag3Enabled = 0;
    m_record->m_OpLogTag4Enabled = 0;
    m_record->m_OpLogValueB = kDefaultNumberA;
    m_record->m_OpLogValueA = kDefaultNumberB;
    Steps::Check(*this, IDC_OPLOG_A_DETAIL, false);
    Steps::Check(*this, IDC_OPLOG_B_DETAIL, false);
    SetDlgItemText(IDC_OPLOG_A_NUMBER, " ");
    SetDlgItemText(IDC_OPLOG_B_NUMBER, " ");
    SetDlgItemText(IDC_OPLOG_A_DETAIL_ADDRESS, "");
    SetDlgItemText(IDC_OPLOG_B_DETAIL_ADDRESS, "");
    sheet->SetActivePage(this);
    return true;
}

BOOL COperationLogSettingsPpage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    if (!ConfirmDetailsReset())
        return FALSE;
    TakeOperationKinds();
    return ValidateSettings();
}

// A field is checked only while its edit is enabled and visible.
BOOL COperationLogSettingsPpage::CheckField(const AddressField& field)
{
    HWND edit = ::GetDlgItem(m_hWnd, field.edit);
    if (edit == nullptr || !::IsWindowEnabled(edit) || !::IsWindowVisible(edit))
        return TRUE;
    return Steps::CheckAddress(*this, field, false, m_protocolKind);
}

BOOL COperationLogSettingsPpage::ValidateSettings()
{
    for (const AddressField* field : kFields)
        if (!CheckField(*field))
            return FALSE;
    // The box, not the word the page writes when it is left: a log switched on just now counts.
    if (Steps::IsChecked(*this, IDC_OPLOG_ON))
    {
        bool any = false;
        for (uint32_t word : m_record->m_OutputNameEnabled)
            any = any || word != 0;
        if (!any)
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_OPLOG_NO_OPERATION_KIND), nullptr,
                              MB_OK | MB_ICONERROR, 0);
            return FALSE;
        }
    }
    const long numberB = std::atol(Steps::TextOf(*this, IDC_OPLOG_B_NUMBER));
    if (Steps::IsChecked(*this, IDC_OPLOG_B_DETAIL))
    {
        if (numberB > kNumberBLimit || numberB < 0)
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_OPLOG_B_NUMBER_RANGE), nullptr,
                              MB_OK | MB_ICONERROR, 0);
            Steps::FocusAndSelect(*this, IDC_OPLOG_B_NUMBER);
            return FALSE;
        }
        m_record->m_OpLogValueA = static_cast<uint32_t>(numberB);
    }
    if (!m_details || !Steps::IsChecked(*this, IDC_OPLOG_A_DETAIL))
        return TRUE;
    const long numberA = std::atol(Steps::TextOf(*this, IDC_OPLOG_A_NUMBER));
    if (numberA > kNumberALimit || numberA < 1)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_OPLOG_A_NUMBER_RANGE), nullptr, MB_OK | MB_ICONERROR,
                          0);
        Steps::FocusAndSelect(*this, IDC_OPLOG_A_NUMBER);
        return FALSE;
    }
    // The size OK stores is the one shown (the memory dialog may have changed it).
    const long logSize = std::atol(Steps::TextOf(*this, IDC_OPLOG_SIZE));
    if (Steps::IsEnabled(*this, IDC_OPLOG_A_DETAIL) && logSize < numberA &&
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_OPLOG_NUMBER_ABOVE_LOG_SIZE), nullptr,
                          MB_OKCANCEL | MB_ICONEXCLAMATION, 0) != IDOK)
    {
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_OPLOG_A_NUMBER));
        return FALSE;
    }
    m_record->m_OpLogValueB = static_cast<uint32_t>(numberA);
    return TRUE;
}

void COperationLogSettingsPpage::OnOK()
{
    if (m_record == nullptr)
        return;
    LargeOptionsSetting& r = *m_record;
    r.m_OpLogMarker = Flag(m_details);
    r.m_OpLogEnabled = Flag(Steps::IsChecked(*this, IDC_OPLOG_ON));
    if (Steps::IsChecked(*this, IDC_OPLOG_MODE_0))
        r.m_OpLogMode = 0;
    else if (Steps::IsChecked(*this, IDC_OPLOG_MODE_1))
        r.m_OpLogMode = 1;
    r.m_OpLogModeTag = Steps::StoreAddress(*this, Sheet(), kModeField);
    r.m_OpLogTag1Enabled = Flag(Steps::IsChecked(*this, IDC_OPLOG_GROUP_A));
    r.m_OpLogTag3Enabled = Flag(Steps::IsChecked(*this, IDC_OPLOG_A_DETAIL));
    r.m_OpLogTag2Enabled = Flag(Steps::IsChecked(*this, IDC_OPLOG_GROUP_B));
    r.m_OpLogTag4Enabled = Flag(Steps::IsChecked(*this, IDC_OPLOG_B_DETAIL));
    r.m_OpLogTag1 = Steps::StoreAddress(*this, Sheet(), kGroupAField);
    r.m_OpLogTag2 = Steps::StoreAddress(*this, Sheet(), kGroupBField);
    r.m_OpLogTag3 = Steps::StoreAddress(*this, Sheet(), kGroupADetailField);
    r.m_OpLogTag4 = Steps::StoreAddress(*this, Sheet(), kGroupBDetailField);
    r.m_OpLogGeneralOption = Flag(Steps::IsChecked(*this, IDC_OPLOG_GROUP_C));
    r.m_OpLogGeneralTag = Steps::StoreAddress(*this, Sheet(), kGroupCField);
    r.m_LogSize = static_cast<uint32_t>(std::atol(Steps::TextOf(*this, IDC_OPLOG_SIZE)));
    CPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateOperationLogSettingPPage(void* record)
{
    return new COperationLogSettingsPpage(static_cast<LargeOptionsSetting*>(record));
}
