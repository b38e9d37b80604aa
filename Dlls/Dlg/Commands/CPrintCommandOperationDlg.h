// One print operation of a multi-function part (dialog code 125, template 7976): the print command's
// settings, run by the steps the print command's General page shares; the caller drops its copy on
// Cancel.
#pragma once
#include <memory>

#include "Commands/COperationDlg.h"
#include "ObjectPages/Button/PrintCommandSteps.h"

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
    // none without a record
    std::unique_ptr<PrintCommandSteps> m_steps;
};
