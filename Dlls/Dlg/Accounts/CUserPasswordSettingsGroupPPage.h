// The group page of the account settings sheet (template 5027): every named group, the account's
// memberships, adding and ending memberships, deleting groups nothing uses, renaming a group
// (code 107) and adding groups (code 106), each dialog on a copy of which only the group slots come
// back on OK. A group already chosen, and a built-in group some account is in, show grey and cannot
// be added. Deleting a group also ends every account's membership in it, so that a group made later
// in the freed slot starts without members.
#pragma once
#include <vector>

#include "CustomControls/CColorListBox.h"
#include "CPropertyPage.h"
#include "CustomControls/CSeparatorStatic.h"
#include "CString.h"

class AddressListSetting;
class PortAddressEntry;

class CUserPasswordSettingsGroupPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CUserPasswordSettingsGroupPPage)
public:
    static constexpr DWORD kHelpContext = 204644;
    static constexpr COLORREF kGrey = 0xB5B5B5;

    CUserPasswordSettingsGroupPPage();
    explicit CUserPasswordSettingsGroupPPage(AddressListSetting* record);
    ~CUserPasswordSettingsGroupPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    PortAddressEntry* Account() const;
    // The named groups: the built-in slots first, the others by name.
    std::vector<CString> DisplayOrder() const;
    void FillGroupLists();
    void RefillAllGroupsList();
    void GreyBuiltInInUse(int item, const CString& name);
    void UpdateGroupButtons();
    void ShowGroupDescription(int listId);
    void CollectMemberships();
    void OnAddGroups();
    void OnRemoveGroups();
    void OnRenameGroup();
    void OnGroupListDialog();

    // The list boxes by their messages.
    HWND List(int id) const { return ::GetDlgItem(m_hWnd, id); }
    int Count(int id) const;
    CString ItemText(int id, int item) const;
    std::vector<int> Selected(int id) const;
    int FindExact(int id, const CString& text) const;
    bool IsGrey(int item) const;
    void SetGrey(int item, bool grey);

    AddressListSetting* m_record;
    int m_current = -1;
    CColorListBox m_all;
    CSeparatorStatic m_separator;
};

extern "C" CPropertyPage* __cdecl CreateUserPasswordGroupMembershipPPage(void* record);
