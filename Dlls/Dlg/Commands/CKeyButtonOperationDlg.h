// One key operation of a multi-function part (dialog code 126, the key button page's template 209 as
// a dialog): the name, the key chosen through the key choice with its keypad font, its repeat count or
// two-way choice, and the folders and controller link of the file keys, all on the key button page's
// own steps. The extra button shows the extended settings (the stepping keys' count). The key and its
// label and the choice reach the record as they change, every other field at OK.
#pragma once
#include "CButton.h"
#include "Commands/COperationDlg.h"
#include "ObjectPages/Key/KeyChoiceSteps.h"

class KeyButtonRecord;

class CKeyButtonOperationDlg : public COperationDlg
{
public:
    explicit CKeyButtonOperationDlg(KeyButtonRecord* record, CWnd* pParentWnd = nullptr);
    ~CKeyButtonOperationDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnExtendedToggled() override;

private:
    void StoreCondition();

    KeyButtonRecord* m_record;
    KeyChoiceSteps m_key;
};
