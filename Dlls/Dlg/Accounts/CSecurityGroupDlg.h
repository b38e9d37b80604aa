// The security group dialog (dialog code 106, template 5028) on the project's security record: the
// groups in a list (the three built-in groups first, the others by name), adding, and with request
// codes 163 and 167 renaming (through code 107 on a copy) and deleting; code 163 also chooses one
// group. A deleted group leaves no user in it, as its number is free for the next add, and a rename
// is checked as an add is, since every lookup goes by the name.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CString.h"

class AddressListSetting;

class CSecurityGroupDlg : public CBaseDlg
{
public:
    static constexpr uint32_t kAddOnly = 162;
    static constexpr uint32_t kChooseGroup = 163;
    static constexpr uint32_t kEditGroups = 167;

    explicit CSecurityGroupDlg(AddressListSetting* request, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr UINT kHelpContext = 204645;
    static constexpr int kGroupCount = 15;
    static constexpr int kBuiltInCount = 3;
    static constexpr int kNameLength = 15;

    uint32_t RequestCode() const;
    void FillList();
    void SelectByName(const CString& name);
    void ApplyButtonRules();
    bool IsBuiltIn(int item) const;
    int ItemCount() const;
    CString ItemText(int item) const;
    // Whether the name may be given to a group: not the none text, no reserved word and no other
    // group's name (the group at the position itself excepted).
    bool AcceptName(const CString& name, int ownPosition);
    void Add();
    void Rename();
    void Delete();
    // false when the group is in use and stays.
    bool DeleteGroup(int position);
    void FocusName();

    AddressListSetting* m_request;
};
