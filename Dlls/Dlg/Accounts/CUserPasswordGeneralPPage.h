// The account list page of the operator account sheet (template 8022): the accounts in a list with
// their groups, a default account, adding and editing through the account settings sheet (code 105
// on a copy kept only on OK) and deleting; or, with the list switched off, one account's name and
// password. A stored password is never shown: the list masks it, and the single account keeps it
// unless one is typed. The mode reaches the record when the page is left, so that
// the options page shows or hides its options.
#pragma once
#include "CPropertyPage.h"
#include "Controls/CListGridCtrl.h"

class AddressListSetting;

class CUserPasswordGeneralPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CUserPasswordGeneralPPage)
public:
    static constexpr DWORD kHelpContext = 204641;
    static constexpr const char* kWidthsKey = "USERS_PASSWORDS_KEY";

    CUserPasswordGeneralPPage();
    explicit CUserPasswordGeneralPPage(AddressListSetting* record);
    ~CUserPasswordGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;
    BOOL OnKillActive() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    bool ListMode() const { return m_listMode != 0; }
    // The account of group 1 whose name and password the single-account form shows: the last one.
    int SingleAccountIndex() const;
    void FillSingleAccount();
    void FillAccountList();
    void FillDefaultAccountList();
    void UpdateControls();
    int CurrentRow() const;
    void SelectRow(int row);
    void SortAccountsByNumber();
    // Opens code 105 on the copy; true when it answered OK.
    static bool RunAccountSheet(AddressListSetting& copy);
    void OnAddAccount();
    void OnEditAccount();
    void OnDeleteAccount();

    AddressListSetting* m_record;
    uint32_t m_listMode = 0;
    // The single account's password edit: filled by the page, or typed by the user.
    bool m_filling = false;
    bool m_passwordTyped = false;
    CListGridCtrl m_list;
};

extern "C" CPropertyPage* __cdecl CreateUserPasswordGeneralPPage(void* record);
