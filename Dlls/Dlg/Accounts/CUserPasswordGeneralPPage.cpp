#include "Accounts/CUserPasswordGeneralPPage.h"

#include <commctrl.h>

#include <utility>

#include "Frame/ColumnWidths.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"
#include "Accounts/UserAccountRules.h"

IMPLEMENT_DYNCREATE(CUserPasswordGeneralPPage, CPropertyPage)

namespace
{
constexpr int kColumns = 4;
constexpr int kStoredColumns = 3;
constexpr int kMinimumWidth = 25;
constexpr int kHeadings[kColumns] = {TXT_UI_USER_COLUMN_NUMBER, TXT_UI_USER_COLUMN_NAME,
                                     TXT_UI_USER_COLUMN_PASSWORD, TXT_UI_USER_COLUMN_GROUPS};
constexpr int kFirstGroup = 1;
} // namespace

CUserPasswordGeneralPPage::CUserPasswordGeneralPPage() : CUserPasswordGeneralPPage(nullptr) {}

CUserPasswordGeneralPPage::CUserPasswordGeneralPPage(AddressListSetting* record)
    : CPropertyPage(IDD_SEVA_USER_ACCOUNTS_PAGE), m_record(record),
      m_listMode(record != nullptr ? record->m_AccountsEnabled : 0)
{
}

CUserPasswordGeneralPPage::~CUserPasswordGeneralPPage() = default;

BOOL CUserPasswordGeneralPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    GeneralPageSteps::Check(*this, IDC_UACC_LIST_MODE, ListMode());
    if (!ListMode())
        FillSingleAccount();
    ::SendDlgItemMessageA(m_hWnd, IDC_UACC_NAME, EM_LIMITTEXT, UserAccountRules::kNameLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_UACC_PASSWORD, EM_LIMITTEXT, UserAccountRules::kPasswordMaximum, 0);
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_UACC_LIST));
    m_list.PreSubclassWindow();
    for (int column = 0; column < kColumns; ++column)
        m_list.InsertColumn(column, UiText(kHeadings[column]), LVCFMT_LEFT, column == 0 ? 200 : 150);
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, kStoredColumns, kMinimumWidth);
    for (int column = 0; column < kStoredColumns && column < static_cast<int>(widths.size()); ++column)
        m_list.SetColumnWidth(column, widths[static_cast<size_t>(column)]);
    m_list.SetDrawMode(2);
    FillAccountList();
    FillDefaultAccountList();
    UpdateControls();
    return TRUE;
}

int CUserPasswordGeneralPPage::SingleAccountIndex() const
{
    int found = -1;
    for (int i = 0; i < UserAccountRules::AccountCount(*m_record); ++i)
        if (UserAccountRules::IsMember(*UserAccountRules::Account(*m_record, i), kFirstGroup))
            found = i;
    return found;
}

void CUserPasswordGeneralPPage::FillSingleAccount()
{
    const PortAddressEntry* account = UserAccountRules::Account(*m_record, SingleAccountIndex());
    SetDlgItemText(IDC_UACC_NAME, account != nullptr ? account->m_Name : CString());
    // A stored password is never shown: the account keeps it unless one is typed.
    m_filling = true;
    SetDlgItemText(IDC_UACC_PASSWORD, "");
    m_filling = false;
    m_passwordTyped = false;
}

void CUserPasswordGeneralPPage::FillAccountList()
{
    m_list.DeleteAllItems();
    for (int i = 0; i < UserAccountRules::AccountCount(*m_record); ++i)
    {
        const PortAddressEntry& account = *UserAccountRules::Account(*m_record, i);
        CString number;
        number.Format("%d", static_cast<int>(account.m_Number));
        const int row = m_list.InsertItem(i, number);
        m_list.SetItemText(row, 1, account.m_Name);
        m_list.SetItemText(row, 2, UserAccountRules::MaskedPassword(account.m_Password));
        m_list.SetItemText(row, 3, UserAccountRules::GroupNamesOf(*m_record, account.m_Name));
        m_list.SetItemData(row, static_cast<DWORD_PTR>(static_cast<int>(account.m_Number)));
    }
    if (m_list.GetItemCount() > 0)
        SelectRow(0);
}

void CUserPasswordGeneralPPage::FillDefaultAccountList()
{
    HWND combo = ::GetDlgItem(m_hWnd, IDC_UACC_DEFAULT);
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    const CString none = UiText(TXT_UI_NO_USER_GROUP);
    ::SendMessageA(
        combo, CB_SETITEMDATA,
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(none))), 0);
    int chosen = 0;
    for (int i = 0; i < UserAccountRules::AccountCount(*m_record); ++i)
    {
        const PortAddressEntry& account = *UserAccountRules::Account(*m_record, i);
        if (account.m_Name.IsEmpty())
            continue;
        const LRESULT item = ::SendMessageA(combo, CB_ADDSTRING, 0,
                                            reinterpret_cast<LPARAM>(static_cast<LPCSTR>(account.m_Name)));
        ::SendMessageA(combo, CB_SETITEMDATA, item, static_cast<LPARAM>(account.m_Number));
        if (m_record->m_ListValue1 >= 1 && account.m_Number == m_record->m_ListValue1 && chosen == 0)
            chosen = static_cast<int>(item);
    }
    ::SendMessageA(combo, CB_SETCURSEL, chosen, 0);
}

// The row most recently selected, which the list keeps from its own change notices.
int CUserPasswordGeneralPPage::CurrentRow() const
{
    return m_list.GetEditRow();
}

void CUserPasswordGeneralPPage::SelectRow(int row)
{
    m_list.SelectOnly(row);
}

void CUserPasswordGeneralPPage::UpdateControls()
{
    const bool list = ListMode();
    GeneralPageSteps::Show(
        *this, {IDC_UACC_NAME_LABEL, IDC_UACC_NAME, IDC_UACC_PASSWORD_LABEL, IDC_UACC_PASSWORD}, !list);
    GeneralPageSteps::Show(*this,
                           {IDC_UACC_LIST, IDC_UACC_LIST_LABEL, IDC_UACC_ADD, IDC_UACC_EDIT, IDC_UACC_DELETE,
                            IDC_UACC_DEFAULT_LABEL, IDC_UACC_DEFAULT},
                           list);
    if (!list)
        return;
    GeneralPageSteps::Enable(*this, {IDC_UACC_DEFAULT, IDC_UACC_DEFAULT_LABEL}, true);
    const int rows = m_list.GetItemCount();
    GeneralPageSteps::Enable(*this, {IDC_UACC_ADD}, rows < UserAccountRules::kMaxAccounts);
    const int row = CurrentRow();
    GeneralPageSteps::Enable(*this, {IDC_UACC_EDIT, IDC_UACC_DELETE},
                             rows > 0 && row >= 0 && row < rows && row < UserAccountRules::kMaxAccounts);
}

void CUserPasswordGeneralPPage::SortAccountsByNumber()
{
    auto& accounts = m_record->m_PortAddresses;
    const int count = static_cast<int>(accounts.GetSize());
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
        {
            if (accounts[j]->m_Number < accounts[i]->m_Number)
                accounts.Swap(i, j);
        }
}

bool CUserPasswordGeneralPPage::RunAccountSheet(AddressListSetting& copy)
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_USER_PASSWORD_SETTINGS_PSHEET,
                      reinterpret_cast<LPARAM>(&copy)) == IDOK;
}

void CUserPasswordGeneralPPage::OnAddAccount()
{
    if (UserAccountRules::AccountCount(*m_record) >= UserAccountRules::kMaxAccounts)
        return;
    AddressListSetting copy(*m_record);
    copy.m_PortAddresses.Add(std::make_unique<PortAddressEntry>());
    copy.m_CurrentAccountIndex = static_cast<int32_t>(copy.m_PortAddresses.GetSize()) - 1;
    copy.m_ListFlag5 = UserAccountRules::kAddAccount;
    if (!RunAccountSheet(copy))
        return;
    const int added = static_cast<int>(copy.m_PortAddresses.GetSize()) - 1;
    const CString name = UserAccountRules::Account(copy, added)->m_Name;
    if (name.IsEmpty())
        UserAccountRules::RemoveAccount(copy, added);
    copy.m_ListFlag5 = 0;
    *m_record = copy;
    SortAccountsByNumber();
    FillAccountList();
    FillDefaultAccountList();
    UpdateControls();
    int found = -1;
    for (int row = 0; row < m_list.GetItemCount() && !name.IsEmpty(); ++row)
        if (m_list.GetItemText(row, 1) == name)
        {
            found = row;
            break;
        }
    SelectRow(found);
    UpdateControls();
}

void CUserPasswordGeneralPPage::OnEditAccount()
{
    const int row = CurrentRow();
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    const CString name = m_list.GetItemText(row, 1);
    AddressListSetting copy(*m_record);
    const int index = UserAccountRules::FindAccountByName(copy, name);
    if (index >= 0)
    {
        copy.m_ListFlag5 = UserAccountRules::kEditAccount;
        copy.m_CurrentAccountIndex = index;
        if (RunAccountSheet(copy))
        {
            if (const PortAddressEntry* edited = UserAccountRules::Account(copy, copy.m_CurrentAccountIndex);
                edited != nullptr && edited->m_Name.IsEmpty())
                UserAccountRules::RemoveAccount(copy, copy.m_CurrentAccountIndex);
            copy.m_ListFlag5 = 0;
            *m_record = copy;
            SortAccountsByNumber();
            FillAccountList();
            FillDefaultAccountList();
            if (row < m_list.GetItemCount())
                SelectRow(row);
        }
    }
    UpdateControls();
}

void CUserPasswordGeneralPPage::OnDeleteAccount()
{
    const int row = CurrentRow();
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    const int index = UserAccountRules::FindAccountByName(*m_record, m_list.GetItemText(row, 1));
    if (index >= 0)
        UserAccountRules::RemoveAccount(*m_record, index);
    FillAccountList();
    FillDefaultAccountList();
    SelectRow(row < m_list.GetItemCount() ? row : row - 1);
    UpdateControls();
}

BOOL CUserPasswordGeneralPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_record == nullptr)
        return CPropertyPage::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == EN_CHANGE && id == IDC_UACC_PASSWORD)
    {
        if (!m_filling)
            m_passwordTyped = true;
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_UACC_LIST_MODE)
    {
        m_listMode = GeneralPageSteps::IsChecked(*this, IDC_UACC_LIST_MODE) ? 1 : 0;
        if (!ListMode())
            FillSingleAccount();
        UpdateControls();
        return TRUE;
    }
    if (code == BN_CLICKED && (id == IDC_UACC_ADD || id == IDC_UACC_EDIT || id == IDC_UACC_DELETE))
    {
        if (id == IDC_UACC_ADD)
            OnAddAccount();
        else if (id == IDC_UACC_EDIT)
            OnEditAccount();
        else
            OnDeleteAccount();
        return TRUE;
    }
    if (code == CBN_SELCHANGE && id == IDC_UACC_DEFAULT)
    {
        const LRESULT item = ::SendDlgItemMessageA(m_hWnd, IDC_UACC_DEFAULT, CB_GETCURSEL, 0, 0);
        if (item != CB_ERR)
            m_record->m_ListValue1 = static_cast<int16_t>(
                ::SendDlgItemMessageA(m_hWnd, IDC_UACC_DEFAULT, CB_GETITEMDATA, item, 0));
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CUserPasswordGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record != nullptr && header->idFrom == IDC_UACC_LIST)
    {
        if (header->code == static_cast<UINT>(NM_DBLCLK))
        {
            OnEditAccount();
            *pResult = 0;
            return TRUE;
        }
        if (header->code == LVN_ITEMCHANGED)
            UpdateControls();
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CUserPasswordGeneralPPage::OnKillActive()
{
    if (m_record != nullptr)
        m_record->m_AccountsEnabled = GeneralPageSteps::IsChecked(*this, IDC_UACC_LIST_MODE) ? 1 : 0;
    return CPropertyPage::OnKillActive();
}

BOOL CUserPasswordGeneralPPage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    if (ListMode())
    {
        if (UserAccountRules::AccountCount(*m_record) == 0)
        {
            UserAccountRules::ShowStop(*this, MessageText(TXT_MSG_NO_ACCOUNT));
            return FALSE;
        }
        if (!UserAccountRules::AnyMember(
                *m_record, UserAccountRules::GroupNumberOf(*m_record, UiText(TXT_UI_GROUP_ADMINISTRATORS))))
        {
            UserAccountRules::ShowStop(*this, MessageText(TXT_MSG_NO_ADMINISTRATOR_ACCOUNT));
            return FALSE;
        }
    }
    else
    {
        CString name = GeneralPageSteps::TextOf(*this, IDC_UACC_NAME);
        name.Trim(' ');
        if (!UserAccountRules::IsNameAccepted(name))
        {
            UserAccountRules::RefuseField(*this, IDC_UACC_NAME,
                                          UserAccountRules::MessageWithRange(TXT_MSG_ACCOUNT_NAME_FORM, 1,
                                                                             UserAccountRules::kNameLength));
            return FALSE;
        }
        if (m_passwordTyped && !UserAccountRules::IsPasswordAccepted(GeneralPageSteps::TextOf(*this, IDC_UACC_PASSWORD)))
        {
            UserAccountRules::RefuseField(
                *this, IDC_UACC_PASSWORD,
                UserAccountRules::MessageWithRange(TXT_MSG_PASSWORD_FORM, UserAccountRules::kPasswordMinimum,
                                                   UserAccountRules::kPasswordMaximum));
            return FALSE;
        }
    }
    OnOK();
    return TRUE;
}

// Runs twice on the sheet's OK (validation ends with it, then the commit of every page): the second
// run finds the account the first one wrote and gives the same record.
void CUserPasswordGeneralPPage::OnOK()
{
    if (m_record == nullptr || m_hWnd == nullptr)
        return;
    if (ListMode())
        ColumnWidths::SaveFrom(kWidthsKey, m_list, kColumns);
    else
    {
        CString name = GeneralPageSteps::TextOf(*this, IDC_UACC_NAME);
        name.Trim(' ');
        const PortAddressEntry* shown = UserAccountRules::Account(*m_record, SingleAccountIndex());
        const CString password = m_passwordTyped ? GeneralPageSteps::TextOf(*this, IDC_UACC_PASSWORD)
                                 : shown != nullptr ? shown->m_Password
                                                    : CString();
        // One account takes the form: the one it showed. Other accounts of group 1 keep their names, so
        // the names stay unique.
        if (PortAddressEntry* account = UserAccountRules::Account(*m_record, SingleAccountIndex()))
        {
            account->m_Name = name;
            account->m_Password = password;
        }
        else
        {
            auto* added = new PortAddressEntry;
            added->m_Number = 1;
            added->m_Name = name;
            added->m_Password = password;
            for (int group = 1; group <= 3; ++group)
                UserAccountRules::SetMember(*added, group);
            m_record->m_PortAddresses.Add(TakeOwnership(added));
        }
    }
    m_record->m_AccountsEnabled = m_listMode;
    const LRESULT item = ::SendDlgItemMessageA(m_hWnd, IDC_UACC_DEFAULT, CB_GETCURSEL, 0, 0);
    m_record->m_ListValue1 =
        item == CB_ERR
            ? 0
            : static_cast<int16_t>(::SendDlgItemMessageA(m_hWnd, IDC_UACC_DEFAULT, CB_GETITEMDATA, item, 0));
}

CPropertyPage* __cdecl CreateUserPasswordGeneralPPage(void* record)
{
    return new CUserPasswordGeneralPPage(static_cast<AddressListSetting*>(record));
}
