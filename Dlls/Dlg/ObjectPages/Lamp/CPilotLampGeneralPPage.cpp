/*
 * Moves a lamp's name, mode, address and view flag between its record and the page's controls.
 * OnInitDialog fills the controls, OnApply checks them and CommitToRecord writes them back, so
 * edits to the name, mode and address stay in the controls until the commit. The two mode radios
 * drive the address field through ApplyAddressRule, and the field's enabled state then decides
 * whether OnApply checks an address and whether CommitToRecord stores one. Commands the page does
 * not handle itself go on to m_names.
 */
#include "ObjectPages/Lamp/CPilotLampGeneralPPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/LampRecord.h"

IMPLEMENT_DYNAMIC(CPilotLampGeneralPPage, CPartGeneralPage)

namespace
{
// page list 2061 (places from 0): only the Option page (5) moves, before the Comment page (4)
const std::vector<int> kDetailOnlyPlaces = {5};
constexpr int kCommentPlace = 4;
// EM_LIMITTEXT restricts only what the user types, so a longer name already in the record is still
// shown whole.
constexpr int kNameLength = 20;
constexpr uint32_t kNoBit = 0;
constexpr uint32_t kFollowsBit = 2;
constexpr AddressField kBitField = {IDC_PLAMP_ADDRESS, IDC_PLAMP_BROWSE, 5, 0};
// Only the name and the copy buttons: the lamp radios are the page's own (the lamp's mode word).
constexpr ButtonLampControls kNameControls = {IDC_PLAMP_NAME, 0, 0, 0, 0, IDC_PLAMP_ADDRESS, 0,
                                              IDC_PLAMP_COPY_FIRST, IDC_PLAMP_COPY_SECOND};
} // namespace

CPilotLampGeneralPPage::CPilotLampGeneralPPage(LampRecord* record)
    : CPartGeneralPage(IDD_SEVA_PILOT_LAMP_GENERAL, record, kDetailOnlyPlaces, kCommentPlace),
      m_names(kNameControls, ButtonLampGroup::NameRule::NameOnly)
{
}

// Dereferences the record without a test, so a caller needs a non-null Record(). The cast holds
// because the constructor accepts only a LampRecord.
LampRecord& CPilotLampGeneralPPage::Lamp() const
{
    return *static_cast<LampRecord*>(Record());
}

BOOL CPilotLampGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    LampRecord& lamp = Lamp();
    m_names.Attach(*this);
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_LAMP);
    ::SetDlgItemTextA(m_hWnd, IDC_PLAMP_NAME, lamp.m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_PLAMP_NAME, EM_LIMITTEXT, kNameLength, 0);
    m_names.ApplyLabelRule(*this, lamp);
    // A stored kind other than 0 or 2 checks neither radio.
    GeneralPageSteps::Check(*this, IDC_PLAMP_MODE_NONE, lamp.LampKind() == kNoBit);
    GeneralPageSteps::Check(*this, IDC_PLAMP_MODE_BIT, lamp.LampKind() == kFollowsBit);
    GeneralPageSteps::ApplyImeSetting({&m_names.LampEdit()});
    GeneralPageSteps::ShowAddress(*this, IDC_PLAMP_ADDRESS, lamp.m_ReferenceHandle);
    ShowInitialView(lamp.m_CommentFlag);
    // Runs after the radios and the address are set, because it reads the bit radio and may blank
    // the address just shown. A lamp of kind 0 with a stored reference therefore opens with an
    // empty, disabled field.
    ApplyAddressRule();
    return TRUE;
}

void CPilotLampGeneralPPage::ApplyAddressRule()
{
    const bool bit = GeneralPageSteps::IsChecked(*this, IDC_PLAMP_MODE_BIT);
    GeneralPageSteps::Enable(*this, {IDC_PLAMP_ADDRESS, IDC_PLAMP_BROWSE, IDC_PLAMP_ADDRESS_CAPTION}, bit);
    if (!bit)
        ::SetDlgItemTextA(m_hWnd, IDC_PLAMP_ADDRESS, "");
}

bool CPilotLampGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleView();
    else if ((id == IDC_PLAMP_MODE_NONE || id == IDC_PLAMP_MODE_BIT) && code == BN_CLICKED)
        ApplyAddressRule();
    else if (id == IDC_PLAMP_BROWSE && code == BN_CLICKED)
        Browse(kBitField);
    else
    {
        // Also reached by radio and browse notices with a code other than BN_CLICKED. The result
        // of HandleCommand becomes the page's own answer.
        int32_t protocolKind = TagProtocolKind();
        return m_names.HandleCommand(*this, m_sheet, Lamp(), id, code, protocolKind);
    }
    return true;
}

BOOL CPilotLampGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    m_names.ApplyLabelRule(*this, Lamp());
    return CPartGeneralPage::OnSetActive();
}

BOOL CPilotLampGeneralPPage::OnKillActive()
{
    // The view flag goes into the record on leaving the page, without waiting for CommitToRecord.
    Lamp().m_CommentFlag = IsDetail() ? 1 : 0;
    RefreshExtraButton();
    return TRUE;
}

// The words only the detail view edits: the first two of the seven-word block, the trigger
// condition, the security groups.
void CPilotLampGeneralPPage::ResetDetailSettings()
{
    LampRecord& lamp = Lamp();
    lamp.m_PartsOption1 = 0;
    lamp.m_PartsOption2 = 0;
    GeneralPageSteps::ResetDetailTrigger(lamp.m_Trigger);
    lamp.m_FirstUserGroup = 0;
    lamp.m_SecondUserGroup = 0;
}

BOOL CPilotLampGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    // The reset is handed over as a callback, so this page does not clear the detail words itself;
    // a false result stops the apply.
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    // A disabled address field means the bit radio is off, so there is no address to check.
    if (!GeneralPageSteps::IsEnabled(*this, IDC_PLAMP_ADDRESS))
        return TRUE;
    // a refusal shows its message on this page, whichever page was active
    if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
        m_sheet->SetActivePage(0);
    return CheckAddress(kBitField);
}

void CPilotLampGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    LampRecord& lamp = Lamp();
    lamp.m_KindName = GeneralPageSteps::TextOf(*this, IDC_PLAMP_NAME);
    // With neither radio checked, the record keeps the kind it had.
    if (GeneralPageSteps::IsChecked(*this, IDC_PLAMP_MODE_NONE))
        lamp.LampKind() = kNoBit;
    else if (GeneralPageSteps::IsChecked(*this, IDC_PLAMP_MODE_BIT))
        lamp.LampKind() = kFollowsBit;
    // Without the bit mode the handle is set to 0, which drops an earlier reference.
    lamp.m_ReferenceHandle = GeneralPageSteps::IsEnabled(*this, IDC_PLAMP_ADDRESS) ? StoreAddress(kBitField) : 0;
    lamp.m_CommentFlag = IsDetail() ? 1 : 0;
}

void CPilotLampGeneralPPage::OnOK()
{
    // The record is written before the base class finishes its OK handling.
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreatePilotLampGeneralPage(void* record)
{
    return new CPilotLampGeneralPPage(static_cast<LampRecord*>(record));
}
