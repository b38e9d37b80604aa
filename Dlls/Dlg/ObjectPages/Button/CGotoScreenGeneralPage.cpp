#include "ObjectPages/Button/CGotoScreenGeneralPage.h"

#include <commctrl.h>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "ObjectPages/Button/ScreenActionTable.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CGotoScreenGeneralPage, CPartGeneralPage)

namespace
{
const std::vector<int> kDetailOnlyPlaces = {4, 5};
constexpr int kCommentPlace = 3;
constexpr int kNameLength = 20;
constexpr int kScreenLength = 4;
constexpr int kCoordinateLength = 3;
} // namespace

using namespace ScreenActionTable;

CGotoScreenGeneralPage::CGotoScreenGeneralPage(UINT templateId, PartsRecord* record, ScreenChangeFields fields,
                                               const GotoScreenControls& ids, const ButtonLampControls* lamp,
                                               DWORD helpContext, int titleText)
    : CPartGeneralPage(templateId, record, lamp != nullptr ? kDetailOnlyPlaces : std::vector<int>{},
                       lamp != nullptr ? kCommentPlace : -1),
      m_steps(*this, fields, ids,
              {1, 1, false, [this] { return IsDetail(); },
               [this] {
                   if (m_sheet != nullptr)
                       m_sheet->SetActivePage(this);
               }}),
      m_helpContext(helpContext), m_titleText(titleText)
{
    if (lamp != nullptr)
        m_lamp = std::make_unique<ButtonLampGroup>(*lamp, ButtonLampGroup::NameRule::NameOnly);
}

CGotoScreenGeneralPage::~CGotoScreenGeneralPage() = default;

PartsRecord& CGotoScreenGeneralPage::Parts() const
{
    return *static_cast<PartsRecord*>(Record());
}

BOOL CGotoScreenGeneralPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    m_steps.ReadLimits();
    BeginInit(m_helpContext, m_titleText);
    m_indirectEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCREEN_INDIRECT_ADDRESS));
    m_xEdit.SubclassWindow(::GetDlgItem(m_hWnd, Ids().xAddress));
    m_yEdit.SubclassWindow(::GetDlgItem(m_hWnd, Ids().yAddress));
    ::SetDlgItemTextA(m_hWnd, Ids().name, Parts().m_KindName);
    ::SendDlgItemMessageA(m_hWnd, Ids().name, EM_LIMITTEXT, kNameLength, 0);
    if (IsButton())
    {
        m_lamp->Attach(*this);
        m_lamp->ApplyLabelRule(*this, static_cast<ButtonPartsRecord&>(Parts()));
        GeneralPageSteps::ApplyImeSetting({&m_indirectEdit, &m_xEdit, &m_yEdit, &m_lamp->LampEdit()});
        m_steps.FillActions();
    }
    else
    {
        m_steps.FillActions();
        GeneralPageSteps::ApplyImeSetting({&m_indirectEdit, &m_xEdit, &m_yEdit});
    }
    m_steps.TakeStoredScreen();
    GeneralPageSteps::SetNumber(*this, Ids().x, m_steps.Fields().x);
    GeneralPageSteps::SetNumber(*this, Ids().y, m_steps.Fields().y);
    ::SendDlgItemMessageA(m_hWnd, Ids().screen, EM_LIMITTEXT, kScreenLength, 0);
    ::SendDlgItemMessageA(m_hWnd, Ids().x, EM_LIMITTEXT, kCoordinateLength, 0);
    ::SendDlgItemMessageA(m_hWnd, Ids().y, EM_LIMITTEXT, kCoordinateLength, 0);
    m_steps.SelectStoredAction();
    ShowStoredAddresses();
    ShowInitialView(Parts().m_CommentFlag);
    if (!IsDetail())
        GeneralPageSteps::Enable(*this, {Ids().fromDevice, IDC_SCREEN_INDIRECT}, false);
    GeneralPageSteps::Show(*this, {IDC_SCREEN_INDIRECT, IDC_SCREEN_INDIRECT_BROWSE, IDC_SCREEN_INDIRECT_ADDRESS}, IsDetail());
    if (IsButton())
    {
        m_lamp->ShowLamp(*this, IsDetail());
        m_lamp->EnableLamp(*this, IsDetail());
        const uint32_t lampAddress = Parts().m_ReferenceHandle;
        ApplyLampMode(Parts().m_CommonAddressMode);
        if (Parts().m_CommonAddressMode == 2)
            GeneralPageSteps::ShowAddress(*this, m_lamp->Ids().address, lampAddress);
    }
    m_steps.IndirectStep();
    RunActionSteps();
    m_steps.ShowWorkingScreen();
    return TRUE;
}

// The command page takes the check boxes from whether the device manager knows the addresses.
void CGotoScreenGeneralPage::ShowStoredAddresses()
{
    bool indirect = m_steps.Fields().indirectFlag == 1;
    bool device = m_steps.Fields().deviceFlag == 1;
    if (indirect)
    {
        CString text;
        const bool known = SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, m_steps.Fields().indirectAddress,
                                      reinterpret_cast<LPARAM>(&text)) != 0;
        ::SetDlgItemTextA(m_hWnd, IDC_SCREEN_INDIRECT_ADDRESS, text);
        indirect = IsButton() || known;
    }
    if (device)
    {
        GeneralPageSteps::ShowAddress(*this, Ids().xAddress, m_steps.Fields().xAddress);
        CString text;
        const bool known = SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, m_steps.Fields().yAddress,
                                      reinterpret_cast<LPARAM>(&text)) != 0;
        ::SetDlgItemTextA(m_hWnd, Ids().yAddress, text);
        device = IsButton() || known;
    }
    GeneralPageSteps::Check(*this, IDC_SCREEN_INDIRECT, indirect);
    GeneralPageSteps::Check(*this, Ids().fromDevice, device);
}

void CGotoScreenGeneralPage::RunActionSteps()
{
    const int action = SelectedAction();
    if (action < 0)
        return;
    m_steps.ScreenNumberStep(action);
    // The command's position too follows the action: its record keeps a position only for the actions
    // that place a popup, so the fields are not offered for the others.
    m_steps.PositionStep(action);
    if (IsButton())
    {
        m_steps.IndirectAvailabilityStep(action);
        m_steps.DeviceAvailabilityStep(action);
        return;
    }
    m_steps.DeviceAvailabilityStep(action);
    m_steps.IndirectAvailabilityStep(action);
    m_steps.DeviceAvailabilityStep(action);
}

// The action itself is written by OK and Apply only.
void CGotoScreenGeneralPage::OnActionChange()
{
    m_steps.ResetForActionChange();
    RunActionSteps();
}

void CGotoScreenGeneralPage::ApplyLampMode(int mode)
{
    if (IsButton())
        m_lamp->ApplyLampMode(*this, static_cast<ButtonPartsRecord&>(Parts()), mode);
}

void CGotoScreenGeneralPage::OnViewSwitch()
{
    ToggleView();
    const bool detail = IsDetail();
    if (IsButton())
    {
        m_lamp->EnableLamp(*this, detail);
        ApplyLampMode(Parts().m_CommonAddressMode);
        m_lamp->ShowLamp(*this, detail);
    }
    GeneralPageSteps::Show(*this, {IDC_SCREEN_INDIRECT, IDC_SCREEN_INDIRECT_BROWSE, IDC_SCREEN_INDIRECT_ADDRESS}, detail);
    const int action = SelectedAction();
    if (action >= 0)
    {
        if (IsButton())
        {
            m_steps.IndirectAvailabilityStep(action);
            m_steps.DeviceAvailabilityStep(action);
        }
        else
        {
            m_steps.DeviceAvailabilityStep(action);
            m_steps.IndirectAvailabilityStep(action);
        }
    }
    if (!detail)
        GeneralPageSteps::Enable(*this, {Ids().fromDevice, IDC_SCREEN_INDIRECT}, false);
}

bool CGotoScreenGeneralPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        OnViewSwitch();
    else if (id == ID_APPLY_NOW)
    {
        if (IsButton())
            ApplyToPart();
    }
    else if (id == Ids().action && code == CBN_SELCHANGE)
        OnActionChange();
    else if (code != BN_CLICKED && !(IsButton() && code == EN_CHANGE && id == Ids().name))
        return false;
    else if (id == IDC_SCREEN_INDIRECT)
        m_steps.IndirectStep();
    else if (id == Ids().fromDevice)
        m_steps.DeviceStep();
    else if (id == IDC_SCREEN_INDIRECT_BROWSE)
        Browse(m_steps.IndirectField());
    else if (id == Ids().xBrowse)
        Browse(m_steps.XField());
    else if (id == Ids().yBrowse)
        Browse(m_steps.YField());
    else if (IsButton())
    {
        int32_t protocolKind = TagProtocolKind();
        return m_lamp->HandleCommand(*this, m_sheet, static_cast<ButtonPartsRecord&>(Parts()), id, code, protocolKind);
    }
    else
        return false;
    return true;
}

// The spin arrows of the position step the value within the panel and keep their own step back.
BOOL CGotoScreenGeneralPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->code == UDN_DELTAPOS &&
        (static_cast<int>(header->idFrom) == Ids().xSpin || static_cast<int>(header->idFrom) == Ids().ySpin))
    {
        m_steps.StepCoordinate(static_cast<int>(header->idFrom), reinterpret_cast<NMUPDOWN*>(lParam)->iDelta);
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

BOOL CGotoScreenGeneralPage::OnSetActive()
{
    RefreshExtraButton();
    if (IsButton())
    {
        m_lamp->ApplyLabelRule(*this, static_cast<ButtonPartsRecord&>(Parts()));
        m_lamp->EnableRadios(*this, IsDetail());
    }
    return CPartGeneralPage::OnSetActive();
}

BOOL CGotoScreenGeneralPage::OnKillActive()
{
    if (IsButton())
        Parts().m_CommentFlag = IsDetail() ? 1 : 0;
    RefreshExtraButton();
    return TRUE;
}

void CGotoScreenGeneralPage::ResetDetailSettings()
{
    PartsRecord& parts = Parts();
    if (IsButton())
    {
        ApplyLampMode(0);
        GeneralPageSteps::ResetDetailTrigger(parts.m_Trigger);
        parts.m_CheckOption = 0;
        parts.m_FirstUserGroup = 0;
        parts.m_SecondUserGroup = 0;
    }
    else
        parts.m_Trigger.m_ConditionNumbers[0] = 0;
    ScreenChangeFields& fields = m_steps.Fields();
    fields.indirectAddress = fields.indirectFlag = fields.deviceFlag = 0;
    fields.xAddress = fields.yAddress = 0;
    for (int edit : {IDC_SCREEN_INDIRECT_ADDRESS, Ids().xAddress, Ids().yAddress})
        ::SetDlgItemTextA(m_hWnd, edit, "");
    GeneralPageSteps::Check(*this, IDC_SCREEN_INDIRECT, false);
    GeneralPageSteps::Check(*this, Ids().fromDevice, false);
    if (IsButton())
    {
        int32_t protocolKind = TagProtocolKind();
        m_lamp->HandleCommand(*this, m_sheet, static_cast<ButtonPartsRecord&>(parts), m_lamp->Ids().ownState, BN_CLICKED,
                              protocolKind);
    }
}

BOOL CGotoScreenGeneralPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    if (!m_steps.CheckScreenNumber() || !m_steps.CheckPosition())
        return FALSE;
    if (IsButton() && GeneralPageSteps::IsChecked(*this, m_lamp->Ids().fromAddress) && !CheckAddress(m_lamp->LampField()))
        return FALSE;
    if (GeneralPageSteps::IsChecked(*this, IDC_SCREEN_INDIRECT) && !CheckAddress(m_steps.IndirectField()))
        return FALSE;
    if (GeneralPageSteps::IsChecked(*this, Ids().fromDevice) &&
        (!CheckAddress(m_steps.XField()) || !CheckAddress(m_steps.YField())))
        return FALSE;
    return TRUE;
}

void CGotoScreenGeneralPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    PartsRecord& parts = Parts();
    if (IsButton())
        parts.m_ReferenceHandle = StoreAddress(m_lamp->LampField());
    ScreenChangeFields& fields = m_steps.Fields();
    fields.indirectAddress = fields.indirectFlag == 1 ? StoreAddress(m_steps.IndirectField()) : 0;
    const bool device = fields.deviceFlag == 1;
    fields.xAddress = device ? StoreAddress(m_steps.XField()) : 0;
    fields.yAddress = device ? StoreAddress(m_steps.YField()) : 0;
    parts.m_KindName = GeneralPageSteps::TextOf(*this, Ids().name);
    fields.x = static_cast<int16_t>(GeneralPageSteps::NumberOf(*this, Ids().x));
    fields.y = static_cast<int16_t>(GeneralPageSteps::NumberOf(*this, Ids().y));
    fields.screen = static_cast<uint16_t>(m_steps.WorkingScreen());
    if (SelectedAction() >= 0) // an action without item (a damaged record) is kept as it was
        fields.action = static_cast<uint32_t>(SelectedAction());
    if (IsButton())
    {
        const int mode = m_lamp->CheckedMode(*this);
        if (mode >= 0)
            parts.m_CommonAddressMode = mode;
    }
    parts.m_CommentFlag = IsDetail() ? 1 : 0;
}

void CGotoScreenGeneralPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}
