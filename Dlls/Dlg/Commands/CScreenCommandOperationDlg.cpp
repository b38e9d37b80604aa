#include "Commands/CScreenCommandOperationDlg.h"

#include <commctrl.h>

#include "Frame/AddressCheck.h"
#include "Frame/DialogLibraryState.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"

IMPLEMENT_DYNAMIC(CScreenCommandOperationDlg, COperationDlg)

namespace
{
constexpr int kNameLength = 20;
constexpr int kScreenLength = 4;
constexpr int kCoordinateLength = 3;
// The position spins stop short of the panel's edge by this much.
constexpr int kSpinMargin = 20;
constexpr size_t kScreenTagName = 0;
constexpr size_t kXTagName = 1;
constexpr size_t kYTagName = 2;

constexpr GotoScreenControls kControls = {
    IDC_SCRCMD_NAME,        IDC_SCRCMD_ACTION,    IDC_SCRCMD_SCREEN_CAPTION, IDC_SCRCMD_SCREEN,
    IDC_SCRCMD_SCREEN_SPIN, IDC_SCRCMD_X_CAPTION, IDC_SCRCMD_Y_CAPTION,      IDC_SCRCMD_X,
    IDC_SCRCMD_X_SPIN,      IDC_SCRCMD_Y,         IDC_SCRCMD_Y_SPIN,         IDC_SCRCMD_POSITION_FROM_DEVICE,
    IDC_SCRCMD_X_ADDRESS,   IDC_SCRCMD_X_BROWSE,  IDC_SCRCMD_DEVICE_CAPTION, IDC_SCRCMD_Y_ADDRESS,
    IDC_SCRCMD_Y_BROWSE};

const std::initializer_list<int> kIndirectControls = {IDC_SCREEN_INDIRECT, IDC_SCREEN_INDIRECT_ADDRESS,
                                                      IDC_SCREEN_INDIRECT_BROWSE};

ScreenChangeFields FieldsOf(ScreenCommandRecord& record)
{
    return {record.m_ScreenAction,  record.m_ScreenNumber, record.PopupX(),
            record.PopupY(),        record.m_AddressA,     record.m_UseAddressA,
            record.m_UseAddressesB, record.m_AddressB1,    record.m_AddressB2};
}
} // namespace

CScreenCommandOperationDlg::CScreenCommandOperationDlg(ScreenCommandRecord* record)
    : COperationDlg(IDD_SEVA_SCREEN_COMMAND_PAGE, kHelpContext, TXT_UI_SCREEN_OPERATION_TITLE,
                    IDC_SCRCMD_NOTE),
      m_record(*record),
      m_steps(*this, FieldsOf(*record), kControls,
              {kSpinMargin, DialogLibraryState::Series().screenActionSpinLowest, true, [this] { return IsExtended(); },
               {}})
{
}

CScreenCommandOperationDlg::~CScreenCommandOperationDlg() = default;

BOOL CScreenCommandOperationDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    m_steps.ReadLimits();
    BeginInit(false);
    m_indirectEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCREEN_INDIRECT_ADDRESS));
    m_xEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCRCMD_X_ADDRESS));
    m_yEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCRCMD_Y_ADDRESS));
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRCMD_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_SCRCMD_NAME, m_record.m_KindName);
    m_steps.FillActions();
    GeneralPageSteps::ApplyImeSetting({&m_indirectEdit, &m_xEdit, &m_yEdit});
    m_steps.TakeStoredScreen();
    GeneralPageSteps::SetNumber(*this, IDC_SCRCMD_X, m_record.PopupX());
    GeneralPageSteps::SetNumber(*this, IDC_SCRCMD_Y, m_record.PopupY());
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRCMD_SCREEN, EM_LIMITTEXT, kScreenLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRCMD_X, EM_LIMITTEXT, kCoordinateLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRCMD_Y, EM_LIMITTEXT, kCoordinateLength, 0);
    // An action the model's list lacks (a damaged record, or a keypad action of another model) opens
    // with no item selected.
    m_steps.SelectStoredAction();

    m_tagProject = AddressCheck::IsTagNameProject();
    if (m_record.m_UseAddressA == 1)
        GeneralPageSteps::Check(*this, IDC_SCREEN_INDIRECT,
                                ShowAddress(IDC_SCREEN_INDIRECT_ADDRESS, m_record.m_AddressA,
                                            m_record.m_Texts[kScreenTagName], m_tagProject));
    if (m_record.m_UseAddressesB == 1)
    {
        ShowAddress(IDC_SCRCMD_X_ADDRESS, m_record.m_AddressB1, m_record.m_Texts[kXTagName], m_tagProject);
        GeneralPageSteps::Check(*this, IDC_SCRCMD_POSITION_FROM_DEVICE,
                                ShowAddress(IDC_SCRCMD_Y_ADDRESS, m_record.m_AddressB2,
                                            m_record.m_Texts[kYTagName], m_tagProject));
    }
    if (m_record.m_CommentFlag == 1)
    {
        ToggleExtended();
        OnExtendedToggled();
    }
    else
        GeneralPageSteps::Enable(*this, {IDC_SCRCMD_POSITION_FROM_DEVICE, IDC_SCREEN_INDIRECT}, false);
    if (!IsExtended())
        GeneralPageSteps::Show(*this, kIndirectControls, false);
    m_steps.IndirectStep();
    ShowButtons();
    RunEnablings();
    m_steps.ShowWorkingScreen();
    return TRUE;
}

void CScreenCommandOperationDlg::RunEnablings()
{
    const int action = m_steps.SelectedAction();
    m_steps.ScreenNumberStep(action);
    m_steps.PositionStep(action);
    m_steps.IndirectAvailabilityStep(action);
    m_steps.DeviceAvailabilityStep(action);
}

// Hiding leaves the check boxes checked: what they hold is still checked and stored at OK.
void CScreenCommandOperationDlg::OnExtendedToggled()
{
    GeneralPageSteps::Show(*this, kIndirectControls, IsExtended());
    const int action = m_steps.SelectedAction();
    m_steps.DeviceAvailabilityStep(action);
    m_steps.IndirectAvailabilityStep(action);
    if (!IsExtended())
        GeneralPageSteps::Enable(*this, {IDC_SCRCMD_POSITION_FROM_DEVICE, IDC_SCREEN_INDIRECT}, false);
}

bool CScreenCommandOperationDlg::OnControl(int id, int code)
{
    if (id == IDC_SCRCMD_ACTION && code == CBN_SELCHANGE)
    {
        m_steps.ResetForActionChange();
        RunEnablings();
    }
    else if (code != BN_CLICKED)
        return false;
    else if (id == IDC_SCREEN_INDIRECT)
        m_steps.IndirectStep();
    else if (id == IDC_SCRCMD_POSITION_FROM_DEVICE)
        m_steps.DeviceStep();
    else if (id == IDC_SCREEN_INDIRECT_BROWSE)
        Browse(m_steps.IndirectField());
    else if (id == IDC_SCRCMD_X_BROWSE)
        Browse(m_steps.XField());
    else if (id == IDC_SCRCMD_Y_BROWSE)
        Browse(m_steps.YField());
    else
        return false;
    return true;
}

BOOL CScreenCommandOperationDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS &&
        (header->idFrom == IDC_SCRCMD_X_SPIN || header->idFrom == IDC_SCRCMD_Y_SPIN))
    {
        m_steps.StepCoordinate(static_cast<int>(header->idFrom), reinterpret_cast<NMUPDOWN*>(lParam)->iDelta);
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    return COperationDlg::OnNotify(wParam, lParam, pResult);
}

void CScreenCommandOperationDlg::OnOK()
{
    if (!m_steps.CheckScreenNumber() || !m_steps.CheckPosition())
        return;
    if (GeneralPageSteps::IsChecked(*this, IDC_SCREEN_INDIRECT) && !CheckAddress(m_steps.IndirectField()))
        return;
    if (GeneralPageSteps::IsChecked(*this, IDC_SCRCMD_POSITION_FROM_DEVICE) &&
        (!CheckAddress(m_steps.XField()) || !CheckAddress(m_steps.YField())))
        return;
    m_tagProject = AddressCheck::IsTagNameProject();
    if (m_record.m_UseAddressA == 1)
        m_record.m_AddressA =
            StoreAddress(m_steps.IndirectField(), m_record.m_Texts[kScreenTagName], m_tagProject);
    else
    {
        m_record.m_AddressA = 0;
        m_record.m_Texts[kScreenTagName].Empty();
    }
    m_record.m_KindName = GeneralPageSteps::TextOf(*this, IDC_SCRCMD_NAME);
    m_record.m_ScreenAction = static_cast<uint32_t>(m_steps.SelectedAction());
    m_record.m_ScreenNumber = static_cast<uint16_t>(m_steps.WorkingScreen());
    m_record.PopupX() = static_cast<int16_t>(GeneralPageSteps::NumberOf(*this, IDC_SCRCMD_X));
    m_record.PopupY() = static_cast<int16_t>(GeneralPageSteps::NumberOf(*this, IDC_SCRCMD_Y));
    m_record.m_CommentFlag = IsExtended() ? 1 : 0;
    if (m_record.m_UseAddressesB == 1)
    {
        m_record.m_AddressB1 = StoreAddress(m_steps.XField(), m_record.m_Texts[kXTagName], m_tagProject);
        m_record.m_AddressB2 = StoreAddress(m_steps.YField(), m_record.m_Texts[kYTagName], m_tagProject);
    }
    else
    {
        m_record.m_AddressB1 = m_record.m_AddressB2 = 0;
        m_record.m_Texts[kXTagName].Empty();
        m_record.m_Texts[kYTagName].Empty();
    }
    EndDialog(IDOK);
}
