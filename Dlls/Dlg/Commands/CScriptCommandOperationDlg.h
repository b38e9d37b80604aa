// One script operation of a multi-function part (dialog code 127, template 7997): the name and the
// number of the project script it runs (1 to 32000), with the script's name and text shown as the
// script manager keeps them; the browser chooses a script and a double click on the text opens the
// script editor. OK stores the number only when the script manager knows it.
#pragma once
#include "Commands/COperationDlg.h"
#include "Scripts/ScriptNumberSteps.h"

class ScriptCommandRecord;

class CScriptCommandOperationDlg : public COperationDlg
{
public:
    explicit CScriptCommandOperationDlg(ScriptCommandRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The browser on the typed number (button 5062).
    virtual void ChooseScript();

private:
    ScriptCommandRecord* m_record;
    ScriptNumberSteps m_script;
};
