#include "Accounts/CUserPasswordSettingsGeneralPPage.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/AddressListSetting.h"
#include "Accounts/UserAccountRules.h"
#include "Frame/DialogLibraryState.h"

IMPLEMENT_DYNCREATE(CUserPasswordSettingsGeneralPPage, CPropertyPage)

CUserPasswordSettingsGeneralPPage::CUserPasswordSettingsGeneralPPage()
    : CUserPasswordSettingsGeneralPPage(nullptr)
{
}

CUserPasswordSettingsGeneralPPage::CUserPasswordSettingsGeneralPPage(AddressListSetting* record)
    : CPropertyPage(IDD_SEVA_ACCOUNT_SETTINGS_PAGE), m_record(record),
      m_current(record != nullptr ? record->m_CurrentAccountIndex : -1), m_startIndex(m_current)
{
}

CUserPasswordSettingsGeneralPPage::~CUserPasswordSettingsGeneralPPage() = default;

bool CUserPasswordSettingsGeneralPPage::Adding() const
{
    return m_record->m_ListFlag5 == UserAccountRules::kAddAccount;
}

PortAddressEntry* CUserPasswordSettingsGeneralPPage::Current() const
{
    return m_record != nullptr ? UserAccountRules::Account(*m_record, m_current) : nullptr;
}

BOOL CUserPasswordSettingsGeneralPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Current() == nullptr)
        return TRUE;
    GeneralPageSteps::SetSpinRange(*this, IDC_USET_NUMBER_SPIN, 1, UserAccountRules::kMaxAccounts);
    ::SendDlgItemMessageA(m_hWnd, IDC_USET_NUMBER, EM_LIMITTEXT, kNumberLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_USET_NAME, EM_LIMITTEXT, UserAccountRules::kNameLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_USET_PASSWORD, EM_LIMITTEXT, UserAccountRules::kPasswordMaximum, 0);
    int number = Current()->m_Number;
    if (Adding())
    {
        number = UserAccountRules::FirstFreeAccountNumber(*m_record);
        if (number < 1)
            number = 1;
    }
    GeneralPageSteps::SetNumber(*this, IDC_USET_NUMBER, number);
    GeneralPageSteps::Enable(*this, {IDC_USET_NUMBER, IDC_USET_NUMBER_SPIN}, Adding());
    SwitchToAccountNumber(number);
    return TRUE;
}

bool CUserPasswordSettingsGeneralPPage::RefusesUsedLevel() const
{
    return Adding() && DialogLibraryState::Series().accountAddRefusesUsedLevel;
}

// A stored password is never shown: the edit starts empty, and the account keeps its password unless
// one is typed.
void CUserPasswordSettingsGeneralPPage::ClearPassword()
{
    m_filling = true;
    SetDlgItemText(IDC_USET_PASSWORD, "");
    m_filling = false;
    m_passwordTyped = false;
}

void CUserPasswordSettingsGeneralPPage::SwitchToAccountNumber(int number)
{
    // Where a used level is refused, the level is the new account's alone: nothing of another is shown.
    if (RefusesUsedLevel())
        return;
    const int found = UserAccountRules::FindAccountByNumber(*m_record, number);
    m_current = found >= 0 ? found : m_startIndex;
    m_record->m_CurrentAccountIndex = m_current;
    if (const PortAddressEntry* account = Current())
        SetDlgItemText(IDC_USET_NAME, account->m_Name);
    if (m_current != m_shown)
    {
        m_shown = m_current;
        ClearPassword();
    }
}

BOOL CUserPasswordSettingsGeneralPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_USET_PASSWORD && HIWORD(wParam) == EN_CHANGE)
    {
        if (!m_filling)
            m_passwordTyped = true;
        return TRUE;
    }
    if (Current() != nullptr && LOWORD(wParam) == IDC_USET_NUMBER && HIWORD(wParam) == EN_CHANGE &&
        ::GetDlgItem(m_hWnd, IDC_USET_NUMBER) != nullptr)
    {
        SwitchToAccountNumber(GeneralPageSteps::NumberOf(*this, IDC_USET_NUMBER));
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CUserPasswordSettingsGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Current() != nullptr && header->idFrom == IDC_USET_NUMBER_SPIN &&
        header->code == static_cast<UINT>(UDN_DELTAPOS))
    {
        int number = GeneralPageSteps::NumberOf(*this, IDC_USET_NUMBER) +
                     reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        number = number < 1                                ? 1
                 : number > UserAccountRules::kMaxAccounts ? UserAccountRules::kMaxAccounts
                                                           : number;
        GeneralPageSteps::SetNumber(*this, IDC_USET_NUMBER, number);
        SwitchToAccountNumber(number);
        *pResult = 1;
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CUserPasswordSettingsGeneralPPage::OnKillActive()
{
    if (PortAddressEntry* account = Current())
    {
        CString name = GeneralPageSteps::TextOf(*this, IDC_USET_NAME);
        name.Trim(' ');
        account->m_Name = name;
    }
    return CPropertyPage::OnKillActive();
}

int CUserPasswordSettingsGeneralPPage::Validate()
{
    if (Current() == nullptr)
        return 0;
    const int number = GeneralPageSteps::NumberOf(*this, IDC_USET_NUMBER);
    if (Adding())
    {
        if (number < 1 || number > UserAccountRules::kMaxAccounts)
        {
            UserAccountRules::RefuseField(*this, IDC_USET_NUMBER,
                                          UserAccountRules::MessageWithRange(TXT_MSG_ACCOUNT_NUMBER_RANGE, 1,
                                                                             UserAccountRules::kMaxAccounts));
            return 0;
        }
        const int existing = UserAccountRules::FindAccountByNumber(*m_record, number);
        if (existing >= 0 && RefusesUsedLevel())
        {
            CString text;
            text.Format(MessageText(TXT_MSG_ACCOUNT_LEVEL_USED), number);
            UserAccountRules::RefuseField(*this, IDC_USET_NUMBER, text);
            return 0;
        }
        if (existing >= 0)
        {
            CString question;
            question.Format(MessageText(TXT_MSG_ACCOUNT_NUMBER_TAKEN), number);
            const int answer = AfxShowMessageBox(m_hWnd, question, nullptr, MB_YESNOCANCEL | MB_ICONSTOP, 0);
            if (answer == IDNO)
            {
                Current()->m_Name.Empty();
                return IDNO;
            }
            if (answer != IDYES)
            {
                GeneralPageSteps::FocusAndSelect(*this, IDC_USET_NUMBER);
                return 0;
            }
            m_current = existing;
            m_record->m_CurrentAccountIndex = existing;
        }
    }
    CString name = GeneralPageSteps::TextOf(*this, IDC_USET_NAME);
    name.Trim(' ');
    if (!UserAccountRules::IsNameAccepted(name))
    {
        UserAccountRules::RefuseField(
            *this, IDC_USET_NAME,
            UserAccountRules::MessageWithRange(TXT_MSG_ACCOUNT_NAME_FORM, 1, UserAccountRules::kNameLength));
        return 0;
    }
    for (int i = 0; i < UserAccountRules::AccountCount(*m_record); ++i)
        if (i != m_current && UserAccountRules::Account(*m_record, i)->m_Name == name)
        {
            UserAccountRules::RefuseField(
                *this, IDC_USET_NAME, UserAccountRules::MessageWithText(TXT_MSG_ACCOUNT_NAME_TAKEN, name));
            return 0;
        }
    const CString password = m_passwordTyped ? GeneralPageSteps::TextOf(*this, IDC_USET_PASSWORD) : Current()->m_Password;
    if (m_passwordTyped && !UserAccountRules::IsPasswordAccepted(password))
    {
        UserAccountRules::RefuseField(*this, IDC_USET_PASSWORD,
                                      UserAccountRules::MessageWithRange(TXT_MSG_PASSWORD_FORM,
                                                                         UserAccountRules::kPasswordMinimum,
                                                                         UserAccountRules::kPasswordMaximum));
        return 0;
    }
    PortAddressEntry& account = *Current();
    if (Adding())
        account.m_Number = static_cast<int16_t>(number);
    account.m_Name = name;
    account.m_Password = password;
    return 1;
}

BOOL CUserPasswordSettingsGeneralPPage::OnApply()
{
    return Validate() == 1 ? TRUE : FALSE;
}

CPropertyPage* __cdecl CreateUserPasswordSettingsGeneralPPage(void* record)
{
    return new CUserPasswordSettingsGeneralPPage(static_cast<AddressListSetting*>(record));
}
