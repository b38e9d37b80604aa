#include "ObjectPages/Lamp/CMultiStateLampGeneralPPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/MultiLampRecord.h"

IMPLEMENT_DYNAMIC(CMultiStateLampGeneralPPage, CPartGeneralPage)

namespace
{
// page list 5161 (places from 0): the Trigger condition page (6) comes back before the Option page (5)
const std::vector<int> kDetailOnlyPlaces = {6, 5};
constexpr int kCommentPlace = 4;
constexpr int kNameLength = 20;
constexpr AddressField kAddressField = {IDC_MLAMP_ADDRESS, IDC_MLAMP_BROWSE, 6, 0};
} // namespace

CMultiStateLampGeneralPPage::CMultiStateLampGeneralPPage(MultiLampRecord* record)
    : CPartGeneralPage(IDD_SEVA_MULTI_LAMP_GENERAL, record, kDetailOnlyPlaces, kCommentPlace)
{
}

MultiLampRecord& CMultiStateLampGeneralPPage::Lamp() const
{
    return *static_cast<MultiLampRecord*>(Record());
}

BOOL CMultiStateLampGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    MultiLampRecord& lamp = Lamp();
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MLAMP_ADDRESS));
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_MULTI_LAMP);
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit});
    GeneralPageSteps::Check(*this, IDC_MLAMP_SELECTOR_0, lamp.m_Selector == 0);
    GeneralPageSteps::Check(*this, IDC_MLAMP_SELECTOR_1, lamp.m_Selector != 0);
    GeneralPageSteps::ShowAddress(*this, IDC_MLAMP_ADDRESS, lamp.m_MonitoredAddress);
    ::SetDlgItemTextA(m_hWnd, IDC_MLAMP_NAME, lamp.m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_MLAMP_NAME, EM_LIMITTEXT, kNameLength, 0);
    ShowInitialView(lamp.m_CommentFlag);
    return TRUE;
}

bool CMultiStateLampGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleView();
    else if (id == IDC_MLAMP_BROWSE && code == BN_CLICKED)
        Browse(kAddressField);
    else if ((id == IDC_MLAMP_SELECTOR_0 || id == IDC_MLAMP_SELECTOR_1) && code == BN_CLICKED)
        Lamp().m_Selector = id == IDC_MLAMP_SELECTOR_1 ? 1 : 0;
    else
        return false;
    return true;
}

BOOL CMultiStateLampGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    return CPartGeneralPage::OnSetActive();
}

BOOL CMultiStateLampGeneralPPage::OnKillActive()
{
    Lamp().m_CommentFlag = IsDetail() ? 1 : 0;
    RefreshExtraButton();
    return CPartGeneralPage::OnKillActive();
}

// What only the detail view edits: the lamp mode, the second trigger condition, the security groups.
void CMultiStateLampGeneralPPage::ResetDetailSettings()
{
    MultiLampRecord& lamp = Lamp();
    lamp.m_CommonAddressMode = 0;
    lamp.m_Trigger.m_SecondConditionKind = 65; // no second condition
    lamp.m_Trigger.m_SecondModeWord = 0;
    lamp.m_Trigger.m_ConditionNumbers[1] = 0;
    lamp.m_FirstUserGroup = 0;
    lamp.m_SecondUserGroup = 0;
}

BOOL CMultiStateLampGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    return CheckAddress(kAddressField);
}

void CMultiStateLampGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    MultiLampRecord& lamp = Lamp();
    lamp.m_KindName = GeneralPageSteps::TextOf(*this, IDC_MLAMP_NAME);
    lamp.m_MonitoredAddress = StoreAddress(kAddressField);
    lamp.m_CommentFlag = IsDetail() ? 1 : 0;
}

void CMultiStateLampGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateMultiStateLampGeneralPPage(void* record)
{
    return new CMultiStateLampGeneralPPage(static_cast<MultiLampRecord*>(record));
}
