#include "Accounts/CUserPasswordOptionsPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/AddressListSetting.h"
#include "Accounts/UserAccountRules.h"
#include "Frame/DialogLibraryState.h"

IMPLEMENT_DYNCREATE(CUserPasswordOptionsPPage, CPropertyPage)

namespace
{
constexpr int kAddressKind = 2;
constexpr int kBrowseFlag = 35;
constexpr int kShownTime = 5;
constexpr AddressField kFirstField = {IDC_UOPT_FIRST, IDC_UOPT_FIRST_BROWSE, kAddressKind, kBrowseFlag};
constexpr AddressField kSecondField = {IDC_UOPT_SECOND, IDC_UOPT_SECOND_BROWSE, kAddressKind, kBrowseFlag};
} // namespace

CUserPasswordOptionsPPage::CUserPasswordOptionsPPage() : CUserPasswordOptionsPPage(nullptr) {}

CUserPasswordOptionsPPage::CUserPasswordOptionsPPage(AddressListSetting* record)
    : CPropertyPage(IDD_SEVA_USER_OPTIONS_PAGE), m_record(record)
{
}

CUserPasswordOptionsPPage::~CUserPasswordOptionsPPage() = default;

BOOL CUserPasswordOptionsPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    m_firstEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_UOPT_FIRST));
    m_secondEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_UOPT_SECOND));
    GeneralPageSteps::Check(*this, IDC_UOPT_PASSWORD_ON, HasPassword() && m_record->m_PasswordEnabled == 1);
    GeneralPageSteps::Show(*this, {IDC_UOPT_PASSWORD_ON, IDC_UOPT_PASSWORD}, HasPassword());
    ::SendDlgItemMessageA(m_hWnd, IDC_UOPT_PASSWORD, EM_LIMITTEXT, UserAccountRules::kPasswordMaximum, 0);
    GeneralPageSteps::Check(*this, IDC_UOPT_FIRST_ON, m_record->m_ListFlag1 == 1);
    if (m_record->m_ListFlag1 == 1)
        GeneralPageSteps::ShowAddress(*this, IDC_UOPT_FIRST, m_record->m_ListAddress1);
    GeneralPageSteps::ApplyImeSetting({&m_firstEdit, &m_secondEdit});
    GeneralPageSteps::Check(*this, IDC_UOPT_TIME_ON, m_record->m_ListFlag2 == 1);
    ShowTime(m_record->m_ListFlag2 == 1 ? static_cast<int16_t>(m_record->m_ListValue2) : kShownTime);
    GeneralPageSteps::Check(*this, IDC_UOPT_SECOND_ON, m_record->m_ListFlag3 == 1);
    if (m_record->m_ListFlag3 == 1)
        GeneralPageSteps::ShowAddress(*this, IDC_UOPT_SECOND, m_record->m_ListAddress2);
    GeneralPageSteps::Check(*this, IDC_UOPT_OPTION, m_record->m_ListFlag4 == 1);
    ::SendDlgItemMessageA(m_hWnd, IDC_UOPT_TIME, EM_LIMITTEXT, kTimeTextLength, 0);
    EnablePairs();
    return TRUE;
}

bool CUserPasswordOptionsPPage::HasPassword()
{
    return DialogLibraryState::Series().accountOptionsPassword;
}

void CUserPasswordOptionsPPage::EnablePairs()
{
    GeneralPageSteps::Enable(*this, {IDC_UOPT_PASSWORD},
                             GeneralPageSteps::IsChecked(*this, IDC_UOPT_PASSWORD_ON));
    GeneralPageSteps::Enable(*this, {IDC_UOPT_FIRST, IDC_UOPT_FIRST_BROWSE},
                             GeneralPageSteps::IsChecked(*this, IDC_UOPT_FIRST_ON));
    GeneralPageSteps::Enable(*this, {IDC_UOPT_TIME, IDC_UOPT_TIME_SPIN},
                             GeneralPageSteps::IsChecked(*this, IDC_UOPT_TIME_ON));
    GeneralPageSteps::Enable(*this, {IDC_UOPT_SECOND, IDC_UOPT_SECOND_BROWSE},
                             GeneralPageSteps::IsChecked(*this, IDC_UOPT_SECOND_ON));
}

void CUserPasswordOptionsPPage::ShowTime(int value)
{
    CString text;
    text.Format("%d %s", value, static_cast<LPCSTR>(UiText(TXT_UI_LOGOUT_TIME_UNIT)));
    SetDlgItemText(IDC_UOPT_TIME, text);
}

bool CUserPasswordOptionsPPage::ReadTime(const CString& text, int& value)
{
    CString number = text;
    number.Trim(' ');
    const int blank = number.ReverseFind(' ');
    if (blank > 0)
        number = number.Left(blank);
    number.Trim(' ');
    LPCSTR start = number;
    char* end = nullptr;
    const long read = std::strtol(start, &end, 10);
    if (end == start)
    {
        value = 0;
        return DialogLibraryState::Series().accountTimeWithoutNumberIsZero;
    }
    value = read < -1000 ? -1000 : read > 1000 ? 1000 : static_cast<int>(read);
    return true;
}

void CUserPasswordOptionsPPage::StepTime(int delta)
{
    int value = 0;
    ReadTime(GeneralPageSteps::TextOf(*this, IDC_UOPT_TIME), value);
    value += delta > 0 ? -1 : 1;
    ShowTime(value < 0 ? 0 : value > kTimeMaximum ? kTimeMaximum : value);
}

BOOL CUserPasswordOptionsPPage::OnSetActive()
{
    if (m_record != nullptr)
        GeneralPageSteps::Show(*this,
                               {IDC_UOPT_FIRST_ON, IDC_UOPT_TIME_ON, IDC_UOPT_SECOND_ON, IDC_UOPT_OPTION,
                                IDC_UOPT_TIME, IDC_UOPT_FIRST, IDC_UOPT_SECOND, IDC_UOPT_FIRST_BROWSE,
                                IDC_UOPT_SECOND_BROWSE, IDC_UOPT_TIME_SPIN},
                               m_record->m_AccountsEnabled == 1);
    return CPropertyPage::OnSetActive();
}

BOOL CUserPasswordOptionsPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (id == IDC_UOPT_PASSWORD && HIWORD(wParam) == EN_CHANGE)
    {
        m_passwordTyped = true;
        return TRUE;
    }
    if (m_record != nullptr && HIWORD(wParam) == BN_CLICKED)
    {
        if (id == IDC_UOPT_FIRST_ON || id == IDC_UOPT_TIME_ON || id == IDC_UOPT_SECOND_ON ||
            id == IDC_UOPT_PASSWORD_ON)
        {
            EnablePairs();
            return TRUE;
        }
        if (id == IDC_UOPT_FIRST_BROWSE || id == IDC_UOPT_SECOND_BROWSE)
        {
            m_tagFileKind = GeneralPageSteps::Browse(
                *this, nullptr, id == IDC_UOPT_FIRST_BROWSE ? kFirstField : kSecondField);
            return TRUE;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CUserPasswordOptionsPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record != nullptr && header->idFrom == IDC_UOPT_TIME_SPIN &&
        header->code == static_cast<UINT>(UDN_DELTAPOS))
    {
        StepTime(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        *pResult = 1;
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

bool CUserPasswordOptionsPPage::CheckAndRegister(int editId, int browseId, uint32_t& handle)
{
    const AddressField field = {editId, browseId, kAddressKind, kBrowseFlag};
    if (!GeneralPageSteps::CheckAddress(*this, field, false, m_tagFileKind))
        return false;
    // Tag names are registered when the sheet commits.
    if (m_tagFileKind != 2)
        handle = GeneralPageSteps::StoreAddress(*this, nullptr, field);
    return true;
}

// A switched-on password must be one: an empty one would leave the protection without a key.
bool CUserPasswordOptionsPPage::ApplyPassword()
{
    if (!GeneralPageSteps::IsChecked(*this, IDC_UOPT_PASSWORD_ON))
    {
        SetDlgItemText(IDC_UOPT_PASSWORD, "");
        m_record->m_PasswordEnabled = 0;
        m_record->m_Password.Empty();
        return true;
    }
    // The stored password is never shown: it stays unless one is typed.
    const CString password = m_passwordTyped ? GeneralPageSteps::TextOf(*this, IDC_UOPT_PASSWORD) : m_record->m_Password;
    if (!UserAccountRules::IsPasswordFormed(password))
    {
        UserAccountRules::RefuseField(
            *this, IDC_UOPT_PASSWORD,
            UserAccountRules::MessageWithRange(TXT_MSG_PASSWORD_FORM, UserAccountRules::kPasswordMinimum,
                                               UserAccountRules::kPasswordMaximum));
        return false;
    }
    m_record->m_PasswordEnabled = 1;
    m_record->m_Password = password;
    return true;
}

BOOL CUserPasswordOptionsPPage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    if (HasPassword() && !ApplyPassword())
        return FALSE;
    if (GeneralPageSteps::IsChecked(*this, IDC_UOPT_FIRST_ON))
    {
        uint32_t handle = m_record->m_ListAddress1;
        if (!CheckAndRegister(IDC_UOPT_FIRST, IDC_UOPT_FIRST_BROWSE, handle))
            return FALSE;
        m_record->m_ListFlag1 = 1;
        m_record->m_ListAddress1 = handle;
    }
    else
    {
        m_record->m_ListFlag1 = 0;
        m_record->m_ListAddress1 = 0;
    }
    if (GeneralPageSteps::IsChecked(*this, IDC_UOPT_TIME_ON))
    {
        int value = 0;
        if (!ReadTime(GeneralPageSteps::TextOf(*this, IDC_UOPT_TIME), value) || value < 0 ||
            value > kTimeMaximum)
        {
            UserAccountRules::RefuseField(
                *this, IDC_UOPT_TIME,
                UserAccountRules::MessageWithRange(TXT_MSG_LOGOUT_TIME_RANGE, 0, kTimeMaximum));
            return FALSE;
        }
        m_record->m_ListFlag2 = 1;
        m_record->m_ListValue2 = static_cast<uint16_t>(value);
    }
    else
        m_record->m_ListFlag2 = 0;
    if (GeneralPageSteps::IsChecked(*this, IDC_UOPT_SECOND_ON))
    {
        uint32_t handle = m_record->m_ListAddress2;
        if (!CheckAndRegister(IDC_UOPT_SECOND, IDC_UOPT_SECOND_BROWSE, handle))
            return FALSE;
        m_record->m_ListFlag3 = 1;
        m_record->m_ListAddress2 = handle;
    }
    else
    {
        m_record->m_ListFlag3 = 0;
        m_record->m_ListAddress2 = 0;
    }
    m_record->m_ListFlag4 = GeneralPageSteps::IsChecked(*this, IDC_UOPT_OPTION) ? 1 : 0;
    OnOK();
    return TRUE;
}

void CUserPasswordOptionsPPage::OnOK()
{
    if (m_record == nullptr || m_hWnd == nullptr || !AddressCheck::IsTagNameProject())
        return;
    if (GeneralPageSteps::IsChecked(*this, IDC_UOPT_FIRST_ON))
        m_record->m_ListAddress1 = GeneralPageSteps::StoreAddress(*this, nullptr, kFirstField);
    if (GeneralPageSteps::IsChecked(*this, IDC_UOPT_SECOND_ON))
        m_record->m_ListAddress2 = GeneralPageSteps::StoreAddress(*this, nullptr, kSecondField);
}

CPropertyPage* __cdecl CreateUserPasswordOptionsPPage(void* record)
{
    return new CUserPasswordOptionsPPage(static_cast<AddressListSetting*>(record));
}
