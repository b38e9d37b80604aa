// One print operation of a multi-function part (dialog code 125, template 7976): the name, what is
// printed (kind 0 or 1), the print mode (0 or 2) and the print option. The kind and the mode reach the
// record as they are clicked, the name and the option at OK; the caller drops its copy on Cancel.
#pragma once
#include "COperationDlg.h"

class PrintCommandRecord;

class CPrintCommandOperationDlg : public COperationDlg
{
public:
    explicit CPrintCommandOperationDlg(PrintCommandRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    bool OnControl(int id, int code) override;

private:
    PrintCommandRecord* m_record;
    int m_optionChecked;
};
