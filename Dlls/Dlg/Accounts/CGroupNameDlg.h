// The name of one user group (dialog code 107) of the record's group list, the group at its current
// group index: trimmed, not reserved and held by no group (the edited one included) before it is taken.
#pragma once
#include "Frame/CBaseDlg.h"
#include "Records/Project/AddressListSetting.h"

class CGroupNameDlg : public CBaseDlg
{
public:
    static constexpr int kNameLength = 15;

    explicit CGroupNameDlg(AddressListSetting* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    IndexedNameSetting* EditedGroup() const;
    void Refuse(int message);

    AddressListSetting* m_record;
};
