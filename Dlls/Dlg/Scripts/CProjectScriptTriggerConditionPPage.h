// The project script sheet's trigger-condition page (template 8001): when the project script runs, as
// a device bit on or off, no condition or an interval of 1 to 3600 seconds. The entry keeps the kind,
// the data type, the trigger-condition library's handle and, for a project of controller-native tags,
// the text; the library checks the condition at Apply and commits it there (but in such a project).
// An entry without a script gets a new condition.
#pragma once
#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"
#include "CString.h"

class ProjectTriggerSetting;

class CProjectScriptTriggerConditionPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CProjectScriptTriggerConditionPPage)
public:
    static constexpr int kIntervalLength = 4;
    static constexpr int kConditionLength = 121;

    // construction: for run-time class creation only (no record)
    CProjectScriptTriggerConditionPPage();
    explicit CProjectScriptTriggerConditionPPage(ProjectTriggerSetting* record);
    ~CProjectScriptTriggerConditionPPage() override;

    const CString& ConditionText() const { return m_text; }

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg LRESULT OnRefusal(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr DWORD kHelpContext = 204580;
    int SelectedKind() const;
    void ApplyEnabling(bool enabled, int kind);
    void OnKindChange();
    void ReadControls();
    void OnBrowse();

    ProjectTriggerSetting* m_record;
    CString m_text;
    int m_previousKind = -1;
    CImeControlEdit m_conditionEdit;
};

extern "C" CPropertyPage* __cdecl CreateProjectScriptTriggerConditionPPage(void* record);
