#include "ObjectPages/Button/CBitButtonGeneralPPage.h"

#include "ObjectPages/Button/OperationButtonMode.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/BitButtonRecord.h"

IMPLEMENT_DYNAMIC(CBitButtonGeneralPPage, CPartGeneralPage)

namespace
{
// The list places of the bit button's sheet: the trigger-condition and option pages, the comment page.
const std::vector<int> kDetailOnlyPlaces = {4, 5};
constexpr int kCommentPlace = 3;

BitActionControls Controls()
{
    return {IDC_BITBTN_NAME,
            IDC_BITBTN_ACTION,
            IDC_BITBTN_ADDRESS,
            IDC_BITBTN_ADDRESS_BROWSE,
            IDC_BITBTN_WORD_ADDRESS,
            IDC_BITBTN_WORD_BROWSE,
            IDC_BITBTN_WORD_COUNT,
            IDC_BITBTN_WORD_COUNT_SPIN,
            {IDC_BITBTN_WORD_CAPTION, IDC_BITBTN_WORD_COUNT_CAPTION, IDC_BITBTN_WORD_ADDRESS_CAPTION},
            IDC_BITBTN_BIT_COUNT,
            IDC_BITBTN_BIT_COUNT_SPIN,
            IDC_BITBTN_BIT_COUNT_CAPTION};
}

constexpr ButtonLampControls kLampControls = {IDC_BITBTN_NAME,         IDC_BITBTN_LAMP_CAPTION, IDC_BITBTN_LAMP_OWN,
                                              IDC_BITBTN_LAMP_ADDRESS_MODE, IDC_BITBTN_LAMP_NONE, IDC_BITBTN_LAMP_ADDRESS,
                                              IDC_BITBTN_LAMP_BROWSE,  IDC_BITBTN_COPY_FIRST,   IDC_BITBTN_COPY_SECOND};
} // namespace

CBitButtonGeneralPPage::CBitButtonGeneralPPage(BitButtonRecord* record)
    : CPartGeneralPage(IDD_SEVA_BIT_BUTTON_PAGE, record, kDetailOnlyPlaces, kCommentPlace),
      m_actions(Controls(), {0, 1, 2, 3, 4, 5}), m_lamp(kLampControls, ButtonLampGroup::NameRule::ViewKindFirst)
{
}

CBitButtonGeneralPPage::~CBitButtonGeneralPPage() = default;

BitButtonRecord& CBitButtonGeneralPPage::Button() const
{
    return *static_cast<BitButtonRecord*>(Record());
}

BOOL CBitButtonGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    BitButtonRecord& button = Button();
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_BIT_BUTTON);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_BITBTN_ADDRESS));
    m_wordAddressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_BITBTN_WORD_ADDRESS));
    m_lamp.Attach(*this);
    ::SetDlgItemTextA(m_hWnd, IDC_BITBTN_NAME, button.m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_BITBTN_NAME, EM_LIMITTEXT, BitActionSteps::kNameLength, 0);
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit, &m_wordAddressEdit, &m_lamp.LampEdit()});
    m_lamp.ApplyLabelRule(*this, button);
    m_actions.FillActions(*this,
                          {TXT_UI_BIT_ACTION_SET, TXT_UI_BIT_ACTION_RESET, TXT_UI_BIT_ACTION_MOMENTARY,
                           TXT_UI_BIT_ACTION_MOMENTARY_RESET, TXT_UI_BIT_ACTION_INVERT, TXT_UI_BIT_ACTION_COPY_WORDS},
                          button.OperationCode());
    m_actions.PrepareCounts(*this);
    GeneralPageSteps::ShowAddress(*this, IDC_BITBTN_ADDRESS, button.OperationAddress());
    GeneralPageSteps::ShowAddress(*this, IDC_BITBTN_LAMP_ADDRESS, button.m_ReferenceHandle);
    GeneralPageSteps::ShowAddress(*this, IDC_BITBTN_WORD_ADDRESS, button.WordAddress());
    m_lamp.ApplyLampMode(*this, button, button.m_CommonAddressMode);
    GeneralPageSteps::SetNumber(*this, IDC_BITBTN_WORD_COUNT, button.WordCount());
    GeneralPageSteps::SetNumber(*this, IDC_BITBTN_BIT_COUNT, button.OperationOption());
    ShowInitialView(button.m_CommentFlag);
    ShowDetailControls(IsDetail());
    OnActionChange();
    return TRUE;
}

void CBitButtonGeneralPPage::ShowDetailControls(bool detail)
{
    m_lamp.EnableLamp(*this, detail);
    m_lamp.ShowLamp(*this, detail);
    if (detail)
        m_lamp.ApplyLampMode(*this, Button(), Button().m_CommonAddressMode);
    m_actions.ShowBitCount(*this, detail);
    m_actions.EnableForAction(*this, m_actions.SelectedAction(*this), detail);
}

bool CBitButtonGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        OnViewSwitch();
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (id == IDC_BITBTN_ACTION && code == CBN_SELCHANGE)
        OnActionChange();
    else if (id == IDC_BITBTN_ADDRESS_BROWSE && code == BN_CLICKED)
        Browse(m_actions.FirstAddress());
    else if (id == IDC_BITBTN_WORD_BROWSE && code == BN_CLICKED)
        Browse(m_actions.WordAddress());
    else
    {
        int32_t protocolKind = TagProtocolKind();
        return m_lamp.HandleCommand(*this, m_sheet, Button(), id, code, protocolKind);
    }
    return true;
}

// The action is stored at once, so that the other pages see it.
void CBitButtonGeneralPPage::OnActionChange()
{
    const int32_t action = m_actions.SelectedAction(*this);
    Button().OperationCode() = action;
    m_actions.EnableForAction(*this, action, IsDetail());
}

void CBitButtonGeneralPPage::OnViewSwitch()
{
    ToggleView();
    ShowDetailControls(IsDetail());
}

BOOL CBitButtonGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    m_actions.ShowBitCount(*this, IsDetail());
    m_actions.EnableForAction(*this, m_actions.SelectedAction(*this), IsDetail());
    m_lamp.ApplyLabelRule(*this, Button());
    m_lamp.EnableRadios(*this, IsDetail());
    return CPartGeneralPage::OnSetActive();
}

BOOL CBitButtonGeneralPPage::OnKillActive()
{
    Button().m_CommentFlag = IsDetail() ? 1 : 0;
    RefreshExtraButton();
    return TRUE;
}

// What only the detail view edits: the lamp, the trigger condition, the options and the bit count.
void CBitButtonGeneralPPage::ResetDetailSettings()
{
    BitButtonRecord& button = Button();
    GeneralPageSteps::ResetDetailTrigger(button.m_Trigger);
    button.m_CheckOption = 0;
    button.m_NumberEnabled = 0;
    button.m_Number = 0;
    button.m_FirstUserGroup = 0;
    button.m_SecondUserGroup = 0;
    button.OperationOption() = 1;
    GeneralPageSteps::SetNumber(*this, IDC_BITBTN_BIT_COUNT, 1);
    int32_t protocolKind = TagProtocolKind();
    m_lamp.HandleCommand(*this, m_sheet, button, IDC_BITBTN_LAMP_OWN, BN_CLICKED, protocolKind);
}

BOOL CBitButtonGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    if (!CheckAddress(m_actions.FirstAddress(), true))
        return FALSE;
    if (GeneralPageSteps::IsChecked(*this, IDC_BITBTN_LAMP_ADDRESS_MODE) && !CheckAddress(m_lamp.LampField()))
        return FALSE;
    const int32_t action = m_actions.SelectedAction(*this);
    if (action == BitActionSteps::kWordAction &&
        (!GeneralPageSteps::CheckCount(*this, IDC_BITBTN_WORD_COUNT) || !CheckAddress(m_actions.WordAddress())))
        return FALSE;
    if (IsDetail() && BitActionSteps::UsesBitCount(action) && !GeneralPageSteps::CheckCount(*this, IDC_BITBTN_BIT_COUNT))
        return FALSE;
    return TRUE;
}

void CBitButtonGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    BitButtonRecord& button = Button();
    button.m_KindName = GeneralPageSteps::TextOf(*this, IDC_BITBTN_NAME);
    button.m_ReferenceHandle = StoreAddress(m_lamp.LampField());
    button.OperationAddress() = StoreAddress(m_actions.FirstAddress());
    const int32_t action = m_actions.SelectedAction(*this);
    button.OperationCode() = action;
    OperationButtonMode::Follow(action, button.m_ButtonMode);
    const int mode = m_lamp.CheckedMode(*this);
    if (mode >= 0)
        button.m_CommonAddressMode = mode;
    button.m_CommentFlag = IsDetail() ? 1 : 0;
    if (IsDetail())
        button.OperationOption() = BitActionSteps::UsesBitCount(action)
                                       ? static_cast<uint8_t>(GeneralPageSteps::NumberOf(*this, IDC_BITBTN_BIT_COUNT))
                                       : 1;
    // The word source is checked, browsed and stored under one kind, so that an accepted text is kept.
    const bool word = action == BitActionSteps::kWordAction;
    button.WordAddress() = word ? StoreAddress(m_actions.WordAddress()) : 0;
    button.WordCount() = word ? static_cast<uint8_t>(GeneralPageSteps::NumberOf(*this, IDC_BITBTN_WORD_COUNT)) : 1;
}

void CBitButtonGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateBitButtonGeneralPage(void* record)
{
    return new CBitButtonGeneralPPage(static_cast<BitButtonRecord*>(record));
}
