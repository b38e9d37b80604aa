// The account settings sheet (code 105) on a copy of the security record: the account that the
// record's current account index names, added (mode 160) or edited (161), from page list 5267
// (string 542). OK ends with IDOK once both pages applied, or with 7 when the user declined to
// overwrite an existing account. A record whose index names no account opens nothing.
#pragma once
#include "Frame/CBasePSheet.h"

class AddressListSetting;

class CUserPasswordSettingsPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CUserPasswordSettingsPSheet)
public:
    static constexpr int kListIndex = 542;
    static constexpr int kDeclined = IDNO;

    CUserPasswordSettingsPSheet();
    ~CUserPasswordSettingsPSheet() override;

    void SetData(AddressListSetting* record);
    INT_PTR DoModal() override;

protected:
    afx_msg void OnOKButtonOfSheet();
    DECLARE_MESSAGE_MAP()

private:
    AddressListSetting* m_record = nullptr;
};
