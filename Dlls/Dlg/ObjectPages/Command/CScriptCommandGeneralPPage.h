// The General page of the script command (template 7997): the command's name and the number of the
// project script it runs, with the script's name and text, the browser and the editor, run by the
// steps the script command's operation dialog shares. Apply refuses a number the script manager does
// not know; OK writes the name.
#pragma once
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Scripts/ScriptNumberSteps.h"

class ScriptCommandRecord;

class CScriptCommandGeneralPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CScriptCommandGeneralPPage)
public:
    // construction: for run-time class creation only (no record)
    CScriptCommandGeneralPPage();
    explicit CScriptCommandGeneralPPage(ScriptCommandRecord* record);
    ~CScriptCommandGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 204602;
    ScriptCommandRecord* Command() const;

    ScriptNumberSteps m_script;
};

extern "C" CPropertyPage* __cdecl CreateScriptCommandGeneralPage(void* record);
