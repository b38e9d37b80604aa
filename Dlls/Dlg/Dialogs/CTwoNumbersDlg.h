// Two numbers that the project database supplies (dialog code 66): shown only when the database
// filled them; OK writes both edits back as decimal integers and ends with 1, Cancel with 2.
#pragma once
#include "Frame/CBaseDlg.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"

class CTwoNumbersDlg : public CBaseDlg
{
public:
    explicit CTwoNumbersDlg(TwoNumbersRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    TwoNumbersRecord* m_record;
};
