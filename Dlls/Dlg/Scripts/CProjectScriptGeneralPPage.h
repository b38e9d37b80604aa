// The project script sheet's General page (template 7998): whether the project script is on and the
// script it runs, with the script's name and text, the browser and the editor, run by the steps of
// the script command's pages. The switch reaches the record at once; Apply checks the number only
// while the script is on.
#pragma once
#include "CPropertyPage.h"
#include "Scripts/ScriptNumberSteps.h"

class ProjectTriggerSetting;

class CProjectScriptGeneralPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CProjectScriptGeneralPPage)
public:
    // construction: for run-time class creation only (no record)
    CProjectScriptGeneralPPage();
    explicit CProjectScriptGeneralPPage(ProjectTriggerSetting* record);
    ~CProjectScriptGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 204603;
    void EnableScriptControls();

    ProjectTriggerSetting* m_record;
    ScriptNumberSteps m_script;
};

extern "C" CPropertyPage* __cdecl CreateProjectScriptGeneralPPage(void* record);
