// The word operation of a multi-function part (dialog code 123, template 169): the word command's
// settings, run by the steps the word write command's page shares, in a dialog with its own OK,
// Cancel, Help and extra button.
#pragma once
#include "CustomControls/CImeControlEdit.h"
#include "Commands/COperationDlg.h"
#include "ObjectPages/Button/WordCommandSteps.h"

class WordCommandRecord;

class CWordCommandOperationDlg : public COperationDlg
{
    DECLARE_DYNAMIC(CWordCommandOperationDlg)
public:
    explicit CWordCommandOperationDlg(WordCommandRecord* record);
    ~CWordCommandOperationDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void OnOK() override;
    bool OnControl(int id, int code) override;
    void OnExtendedToggled() override;

private:
    static constexpr DWORD kHelpContext = 204672;

    WordCommandRecord& m_record;
    WordCommandSteps m_steps;
    CImeControlEdit m_edits[6];
};
