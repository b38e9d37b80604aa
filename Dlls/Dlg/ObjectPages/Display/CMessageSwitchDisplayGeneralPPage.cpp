#include "ObjectPages/Display/CMessageSwitchDisplayGeneralPPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

IMPLEMENT_DYNCREATE(CMessageSwitchDisplayGeneralPPage, CPartGeneralPage)

namespace
{
constexpr DWORD kHelpContext = 185;
constexpr int kNameLength = 20;
// page list 3021 (places from 0): the Trigger condition (6) and Option (5) pages only in the detail
// view, in that order before the Comment page (4)
const std::vector<int> kDetailOnlyPlaces = {6, 5};
constexpr int kCommentPlace = 4;
constexpr AddressField kAddressField = {IDC_MSGSWITCH_ADDRESS, IDC_MSGSWITCH_ADDRESS_BROWSE, 6, 0};
constexpr uint8_t kDisplayOptionDefault = 3;
} // namespace

CMessageSwitchDisplayGeneralPPage::CMessageSwitchDisplayGeneralPPage() : CMessageSwitchDisplayGeneralPPage(nullptr) {}

CMessageSwitchDisplayGeneralPPage::CMessageSwitchDisplayGeneralPPage(MessageSwitchRecord* record)
    : CPartGeneralPage(IDD_SEVA_MSGSWITCH_GENERAL, record, kDetailOnlyPlaces, kCommentPlace)
{
}

CMessageSwitchDisplayGeneralPPage::~CMessageSwitchDisplayGeneralPPage() = default;

BOOL CMessageSwitchDisplayGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    MessageSwitchRecord* part = Switch();
    if (part == nullptr)
        return TRUE;
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_MESSAGE_SWITCH);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MSGSWITCH_ADDRESS));
    ::SendDlgItemMessageA(m_hWnd, IDC_MSGSWITCH_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_MSGSWITCH_NAME, part->m_KindName);
    // any mode but 0 is the large table, as the record's entry limit counts it
    GeneralPageSteps::Check(*this, IDC_MSGSWITCH_MODE_16, part->m_EntryMode == 0);
    GeneralPageSteps::Check(*this, IDC_MSGSWITCH_MODE_1000, part->m_EntryMode != 0);
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit});
    GeneralPageSteps::ShowAddressWithCase(*this, IDC_MSGSWITCH_ADDRESS, part->m_Address);
    // out first, so that the detail view puts the pages back before the Comment page
    ShowInitialView(0);
    if (part->m_CommentFlag == 1)
        ShowInitialView(1);
    return TRUE;
}

bool CMessageSwitchDisplayGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleView();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (code == BN_CLICKED && id == IDC_MSGSWITCH_ADDRESS_BROWSE)
    {
        Browse(kAddressField);
        GeneralPageSteps::ApplyCaseStyle(*this, IDC_MSGSWITCH_ADDRESS);
    }
    else
        return false;
    return true;
}

BOOL CMessageSwitchDisplayGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    return TRUE;
}

// The Message page sizes its table by the mode at its next activation.
BOOL CMessageSwitchDisplayGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    if (MessageSwitchRecord* part = Switch())
        part->m_EntryMode = GeneralPageSteps::IsChecked(*this, IDC_MSGSWITCH_MODE_16) ? 0 : 1;
    return CPartGeneralPage::OnKillActive();
}

// The trigger condition, the Option page's groups and the Display page's option with its value.
void CMessageSwitchDisplayGeneralPPage::ResetDetailSettings()
{
    MessageSwitchRecord& part = *Switch();
    GeneralPageSteps::ResetDetailTrigger(part.m_Trigger);
    part.m_FirstUserGroup = 0;
    part.m_SecondUserGroup = 0;
    part.m_MessageOption = 0;
    part.m_MessageOptionValue = kDisplayOptionDefault;
}

BOOL CMessageSwitchDisplayGeneralPPage::OnApply()
{
    if (Switch() == nullptr)
        return TRUE;
    // a refusal shows its message on this page, whichever page was active
    if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
        m_sheet->SetActivePage(0);
    if (!CheckAddress(kAddressField))
        return FALSE;
    return ConfirmSimpleView([this] { ResetDetailSettings(); }) ? TRUE : FALSE;
}

void CMessageSwitchDisplayGeneralPPage::CommitToRecord()
{
    MessageSwitchRecord* part = Switch();
    if (part == nullptr || m_hWnd == nullptr)
        return;
    part->m_KindName = GeneralPageSteps::TextOf(*this, IDC_MSGSWITCH_NAME);
    part->m_EntryMode = GeneralPageSteps::IsChecked(*this, IDC_MSGSWITCH_MODE_16) ? 0 : 1;
    part->m_Address = StoreAddress(kAddressField);
    part->m_CommentFlag = IsDetail() ? 1 : 0;
}

void CMessageSwitchDisplayGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateMessageSwitchingDisplayGeneralPage(void* record)
{
    return new CMessageSwitchDisplayGeneralPPage(static_cast<MessageSwitchRecord*>(record));
}
