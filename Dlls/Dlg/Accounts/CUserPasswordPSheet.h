// The operator account sheet (code 104): the account list and the options of the project's security
// record, from page list 5264 (string 541). No Apply button; OK applies the pages in order and
// commits them only when all applied.
#pragma once
#include "Frame/CBasePSheet.h"

class AddressListSetting;

class CUserPasswordPSheet : public CBasePSheet
{
    DECLARE_DYNAMIC(CUserPasswordPSheet)
public:
    static constexpr int kListIndex = 541;

    CUserPasswordPSheet();
    ~CUserPasswordPSheet() override;

    void SetData(AddressListSetting* record);

protected:
    afx_msg void OnOKButtonOfSheet();
    DECLARE_MESSAGE_MAP()
};
