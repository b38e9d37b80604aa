#include "Commands/CBitCommandOperationDlg.h"

#include "Frame/AddressCheck.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/ScreenObjects/BitCommandRecord.h"

IMPLEMENT_DYNAMIC(CBitCommandOperationDlg, COperationDlg)

namespace
{
constexpr size_t kFirstTagName = BitActionSteps::kFirstTagName;
constexpr size_t kSecondTagName = BitActionSteps::kWordTagName;
} // namespace

CBitCommandOperationDlg::CBitCommandOperationDlg(BitCommandRecord* record)
    : COperationDlg(IDD_SEVA_BIT_COMMAND_PAGE, kHelpContext, TXT_UI_BIT_OPERATION_TITLE, IDC_BITCMD_NOTE),
      m_record(*record), m_actions(BitActionControls::OfBitCommandTemplate(), {0, 1, 2, 4, 5})
{
}

CBitCommandOperationDlg::~CBitCommandOperationDlg() = default;

BOOL CBitCommandOperationDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    BeginInit(m_record.m_CommentFlag == 1);
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_BITCMD_ADDRESS));
    m_secondAddressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_BITCMD_WORD_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit, &m_secondAddressEdit});
    ::SendDlgItemMessageA(m_hWnd, IDC_BITCMD_NAME, EM_LIMITTEXT, BitActionSteps::kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_BITCMD_NAME, m_record.m_KindName);
    // The operation's momentary action has a text of its own; a stored action 3 or one outside the
    // list opens on item 0.
    m_actions.FillActions(*this,
                          {TXT_UI_BIT_ACTION_SET, TXT_UI_BIT_ACTION_RESET, TXT_UI_BIT_OPERATION_MOMENTARY,
                           TXT_UI_BIT_ACTION_INVERT, TXT_UI_BIT_ACTION_COPY_WORDS},
                          m_record.OperationCode());
    m_actions.PrepareCounts(*this);
    GeneralPageSteps::SetNumber(*this, IDC_BITCMD_WORD_COUNT, m_record.WordCount());
    GeneralPageSteps::SetNumber(*this, IDC_BITCMD_BIT_COUNT, m_record.OperationOption());
    m_tagProject = AddressCheck::IsTagNameProject();
    ShowAddress(IDC_BITCMD_ADDRESS, m_record.OperationAddress(), m_record.m_Texts[kFirstTagName],
                m_tagProject);
    ShowAddress(IDC_BITCMD_WORD_ADDRESS, m_record.WordAddress(), m_record.m_Texts[kSecondTagName],
                m_tagProject);
    m_actions.ShowBitCount(*this, IsExtended());
    OnActionChange();
    ShowButtons();
    return TRUE;
}

bool CBitCommandOperationDlg::OnControl(int id, int code)
{
    if (id == IDC_BITCMD_ACTION && code == CBN_SELCHANGE)
        OnActionChange();
    else if (id == IDC_BITCMD_ADDRESS_BROWSE && code == BN_CLICKED)
        Browse(m_actions.FirstAddress());
    else if (id == IDC_BITCMD_WORD_BROWSE && code == BN_CLICKED)
        Browse(m_actions.WordAddress());
    else
        return false;
    return true;
}

void CBitCommandOperationDlg::OnExtendedToggled()
{
    m_actions.ShowBitCount(*this, IsExtended());
}

// The record holds the chosen action at once; the caller drops the copy on Cancel.
void CBitCommandOperationDlg::OnActionChange()
{
    const int32_t action = m_actions.SelectedAction(*this);
    m_record.OperationCode() = action;
    m_actions.EnableForAction(*this, action, true);
}

void CBitCommandOperationDlg::OnOK()
{
    if (!m_actions.CheckCommand(*this, IsExtended(),
                                [this](const AddressField& field) { return CheckAddress(field); }))
        return;
    m_actions.CommitCommand(*this, m_record, IsExtended(),
                            [this](const AddressField& field, size_t tagName)
                            { return StoreAddress(field, m_record.m_Texts[tagName], m_tagProject); });
    // Only the word copy reads a second address.
    if (m_record.OperationCode() != BitActionSteps::kWordAction)
        m_record.m_Texts[BitActionSteps::kWordTagName].Empty();
    EndDialog(IDOK);
}
