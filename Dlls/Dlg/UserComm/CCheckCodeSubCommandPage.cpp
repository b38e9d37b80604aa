#include "UserComm/CCheckCodeSubCommandPage.h"

#include "Contracts/ResourceLibrary/SevaUserCommDialogIds.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "UserComm/SubCommandKinds.h"
#include "UserComm/SubCommandSteps.h"

namespace
{
const int kMethodTexts[] = {TXT_UI_CHECK_METHOD_0, TXT_UI_SER_CHECK_METHOD_1, TXT_UI_SER_CHECK_METHOD_2,
                            TXT_UI_CHECK_METHOD_3, TXT_UI_CHECK_METHOD_4};
constexpr int kMethodCount = 5;

CheckCodeSubCommand* CheckCodeOf(SubCommand* record)
{
    return record != nullptr && record->m_Kind == SUBCMD_CHECK_CODE ? static_cast<CheckCodeSubCommand*>(record) : nullptr;
}
} // namespace

CCheckCodeSubCommandPage::CCheckCodeSubCommandPage(CSubPageHostDlg* host)
    : CSubCommandPage(IDD_SEVA_SUBCMD_CHECK_CODE, host)
{
}

int CCheckCodeSubCommandPage::FirstControl() const
{
    return IDC_CHKCODE_START;
}

int CCheckCodeSubCommandPage::LastControl() const
{
    const int method = Method();
    if (method == 3 || method == 4)
        return IDC_CHKCODE_METHOD;
    return m_sizeIndex == 1 ? IDC_CHKCODE_SIZE_2 : IDC_CHKCODE_SIZE_1;
}

int CCheckCodeSubCommandPage::Method() const
{
    return static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_CHKCODE_METHOD, CB_GETCURSEL, 0, 0));
}

BOOL CCheckCodeSubCommandPage::OnInitDialog()
{
    CSubCommandPage::OnInitDialog();
    GeneralPageSteps::SetSpinRange(*this, IDC_CHKCODE_START_SPIN, 1, 15);
    GeneralPageSteps::SetSpinRange(*this, IDC_CHKCODE_END_SPIN, 0, 15);
    ::SendDlgItemMessageA(m_hWnd, IDC_CHKCODE_START, EM_LIMITTEXT, 2, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_CHKCODE_END, EM_LIMITTEXT, 2, 0);
    SetDlgItemText(IDC_CHKCODE_START, "1");
    SetDlgItemText(IDC_CHKCODE_END, "0");
    for (int text : kMethodTexts)
        ::SendDlgItemMessageA(m_hWnd, IDC_CHKCODE_METHOD, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_CHKCODE_METHOD, CB_SETCURSEL, 0, 0);
    m_optionIndex = 1;
    m_sizeIndex = 1;
    ShowIndexes();
    return FALSE;
}

void CCheckCodeSubCommandPage::ShowIndexes()
{
    ::CheckRadioButton(m_hWnd, IDC_CHKCODE_OPTION_1, IDC_CHKCODE_OPTION_0, m_optionIndex == 0 ? IDC_CHKCODE_OPTION_1 : IDC_CHKCODE_OPTION_0);
    ::CheckRadioButton(m_hWnd, IDC_CHKCODE_SIZE_1, IDC_CHKCODE_SIZE_2, m_sizeIndex == 0 ? IDC_CHKCODE_SIZE_1 : IDC_CHKCODE_SIZE_2);
}

void CCheckCodeSubCommandPage::ReadIndexes()
{
    m_optionIndex = GeneralPageSteps::IsChecked(*this, IDC_CHKCODE_OPTION_1) ? 0 : 1;
    m_sizeIndex = GeneralPageSteps::IsChecked(*this, IDC_CHKCODE_SIZE_1) ? 0 : 1;
}

void CCheckCodeSubCommandPage::ApplyMethod(int method)
{
    const bool fixed = method == 3 || method == 4;
    GeneralPageSteps::Enable(*this,
                             {IDC_CHKCODE_OPTION_1, IDC_CHKCODE_OPTION_0, IDC_CHKCODE_SIZE_1, IDC_CHKCODE_SIZE_2,
                              IDC_CHKCODE_OPTION_GROUP, IDC_CHKCODE_SIZE_GROUP},
                             !fixed);
    m_optionIndex = method == 3 ? 0 : 1;
    m_sizeIndex = 1;
    ShowIndexes();
}

BOOL CCheckCodeSubCommandPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_CHKCODE_METHOD && HIWORD(wParam) == CBN_SELCHANGE)
    {
        ApplyMethod(Method());
        return TRUE;
    }
    return CSubCommandPage::OnCommand(wParam, lParam);
}

void CCheckCodeSubCommandPage::LoadRecord(SubCommand* record)
{
    CSubCommandPage::LoadRecord(record);
    const CheckCodeSubCommand* code = CheckCodeOf(record);
    if (code == nullptr)
        return;
    GeneralPageSteps::SetNumber(*this, IDC_CHKCODE_START, code->m_StartPosition);
    GeneralPageSteps::SetNumber(*this, IDC_CHKCODE_END, code->m_EndPosition);
    const bool known = code->m_CheckMethod < static_cast<uint32_t>(kMethodCount);
    ::SendDlgItemMessageA(m_hWnd, IDC_CHKCODE_METHOD, CB_SETCURSEL, known ? code->m_CheckMethod : 0, 0);
    if (known)
    {
        const bool fixed = code->m_CheckMethod == 3 || code->m_CheckMethod == 4;
        GeneralPageSteps::Enable(*this,
                                 {IDC_CHKCODE_OPTION_1, IDC_CHKCODE_OPTION_0, IDC_CHKCODE_SIZE_1, IDC_CHKCODE_SIZE_2,
                                  IDC_CHKCODE_OPTION_GROUP, IDC_CHKCODE_SIZE_GROUP},
                                 !fixed);
    }
    m_optionIndex = code->m_CheckOption == 1 ? 0 : 1;
    m_sizeIndex = code->m_CheckSize == 1 ? 0 : 1;
    ShowIndexes();
    EnableHostOk(true);
}

int CCheckCodeSubCommandPage::Validate()
{
    const int start = SubCommandSteps::DecimalOf(*this, IDC_CHKCODE_START);
    if (start < 1 || start > 15)
        return SubCommandSteps::RefuseRange(*this, IDC_CHKCODE_START, 1, 15);
    const CString end = GeneralPageSteps::TextOf(*this, IDC_CHKCODE_END);
    const int last = SubCommandSteps::DecimalOf(end);
    if (end.IsEmpty() || last < 0 || last > 15)
        return SubCommandSteps::RefuseRange(*this, IDC_CHKCODE_END, 0, 15);
    return 1;
}

void CCheckCodeSubCommandPage::StoreRecord()
{
    CheckCodeSubCommand* code = CheckCodeOf(m_record);
    if (code == nullptr)
        return;
    ReadIndexes();
    code->m_StartPosition = static_cast<uint16_t>(SubCommandSteps::DecimalOf(*this, IDC_CHKCODE_START));
    code->m_EndPosition = static_cast<uint16_t>(SubCommandSteps::DecimalOf(*this, IDC_CHKCODE_END));
    const int method = Method();
    if (method >= 0 && method < kMethodCount)
        code->m_CheckMethod = static_cast<uint32_t>(method);
    code->m_CheckOption = m_optionIndex == 1 ? 0 : 1;
    code->m_CheckSize = m_sizeIndex == 0 ? 1 : 2;
}

void CCheckCodeSubCommandPage::BuildDescription()
{
    CheckCodeSubCommand* code = CheckCodeOf(m_record);
    if (code == nullptr)
        return;
    CString method;
    if (code->m_CheckMethod == 3)
        method = UiText(TXT_UI_SER_CHECK_METHOD_3);
    else if (code->m_CheckMethod == 4)
        method = UiText(TXT_UI_SER_CHECK_METHOD_4);
    else if (code->m_CheckMethod < 3)
        method = UiText(kMethodTexts[code->m_CheckMethod]);
    const CString option = MessageText(code->m_CheckOption == 1 ? TXT_MSG_SER_UC_CODE_1 : TXT_MSG_SER_UC_CODE_0);
    code->m_DescriptionText.Format(MessageText(TXT_MSG_SER_UC_CHECK_VALUE), static_cast<int>(code->m_StartPosition),
                                   static_cast<int>(code->m_EndPosition), static_cast<LPCSTR>(method),
                                   static_cast<LPCSTR>(option), static_cast<int>(code->m_CheckSize));
}
