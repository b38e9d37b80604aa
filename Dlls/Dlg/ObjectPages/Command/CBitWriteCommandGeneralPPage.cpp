#include "ObjectPages/Command/CBitWriteCommandGeneralPPage.h"

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/BitCommandRecord.h"

IMPLEMENT_DYNAMIC(CBitWriteCommandGeneralPPage, CPartGeneralPage)

CBitWriteCommandGeneralPPage::CBitWriteCommandGeneralPPage(BitCommandRecord* record)
    : CPartGeneralPage(IDD_SEVA_BIT_COMMAND_PAGE, record, {}, -1),
      m_actions(BitActionControls::OfBitCommandTemplate(), {0, 1, 2, 4, 5})
{
}

CBitWriteCommandGeneralPPage::~CBitWriteCommandGeneralPPage() = default;

BitCommandRecord& CBitWriteCommandGeneralPPage::Command() const
{
    return *static_cast<BitCommandRecord*>(Record());
}

BOOL CBitWriteCommandGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    BitCommandRecord& command = Command();
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_BIT_COMMAND);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_BITCMD_ADDRESS));
    m_wordAddressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_BITCMD_WORD_ADDRESS));
    ::SendDlgItemMessageA(m_hWnd, IDC_BITCMD_NAME, EM_LIMITTEXT, BitActionSteps::kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_BITCMD_NAME, command.m_KindName);
    m_actions.FillActions(*this,
                          {TXT_UI_BIT_ACTION_SET, TXT_UI_BIT_ACTION_RESET, TXT_UI_BIT_ACTION_MOMENTARY,
                           TXT_UI_BIT_ACTION_INVERT, TXT_UI_BIT_ACTION_COPY_WORDS},
                          command.OperationCode());
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit, &m_wordAddressEdit});
    m_actions.PrepareCounts(*this);
    GeneralPageSteps::ShowAddress(*this, IDC_BITCMD_ADDRESS, command.OperationAddress());
    GeneralPageSteps::ShowAddress(*this, IDC_BITCMD_WORD_ADDRESS, command.WordAddress());
    GeneralPageSteps::SetNumber(*this, IDC_BITCMD_WORD_COUNT, command.WordCount());
    GeneralPageSteps::SetNumber(*this, IDC_BITCMD_BIT_COUNT, command.OperationOption());
    ShowInitialView(command.m_CommentFlag);
    ShowBitCountForView();
    OnActionChange();
    return TRUE;
}

bool CBitWriteCommandGeneralPPage::OnControl(int id, int code)
{
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        ToggleView();
        ShowBitCountForView();
        OnActionChange();
    }
    else if (id == ID_APPLY_NOW)
        return true; // a command's sheet previews nothing
    else if (id == IDC_BITCMD_ACTION && code == CBN_SELCHANGE)
        OnActionChange();
    else if (id == IDC_BITCMD_ADDRESS_BROWSE && code == BN_CLICKED)
        Browse(m_actions.FirstAddress());
    else if (id == IDC_BITCMD_WORD_BROWSE && code == BN_CLICKED)
        Browse(m_actions.WordAddress());
    else
        return false;
    return true;
}

void CBitWriteCommandGeneralPPage::OnActionChange()
{
    const int32_t action = m_actions.SelectedAction(*this);
    Command().OperationCode() = action;
    m_actions.EnableForAction(*this, action, true);
}

void CBitWriteCommandGeneralPPage::ShowBitCountForView()
{
    m_actions.ShowBitCount(*this, IsDetail());
}

BOOL CBitWriteCommandGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    ShowBitCountForView();
    m_actions.EnableForAction(*this, m_actions.SelectedAction(*this), true);
    return CPartGeneralPage::OnSetActive();
}

BOOL CBitWriteCommandGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    return TRUE;
}

BOOL CBitWriteCommandGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { Command().OperationOption() = 1; }))
        return FALSE;
    return m_actions.CheckCommand(*this, IsDetail(), [this](const AddressField& field) { return CheckAddress(field); })
               ? TRUE
               : FALSE;
}

void CBitWriteCommandGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    m_actions.CommitCommand(*this, Command(), IsDetail(),
                            [this](const AddressField& field, size_t) { return StoreAddress(field); });
}

void CBitWriteCommandGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateBitWriteCommandPage(void* record)
{
    return new CBitWriteCommandGeneralPPage(static_cast<BitCommandRecord*>(record));
}
