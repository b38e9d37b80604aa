// The expansion module page of the project settings sheet (template 8039): whether the expansion
// module is on, the project script it runs (looked up and chosen through the script manager) and
// its numeric value.
#pragma once
#include "ProjectSettings/CProjectSettingsPage.h"

class CExpansionModulePPage : public CProjectSettingsPage
{
    DECLARE_DYNCREATE(CExpansionModulePPage)
public:
    static constexpr DWORD kHelpContext = 204694;
    static constexpr int kLowestValue = 1;
    static constexpr int kHighestValue = 100;

    // construction: for run-time class creation only (no record)
    CExpansionModulePPage();
    explicit CExpansionModulePPage(ProjectSettings* record);
    ~CExpansionModulePPage() override;

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyCheckState(bool fromClick);
    void OnNumberChange();
    void Browse();
    BOOL Validate();

    int32_t m_inUse = 0;
    int32_t m_scriptNumber = 0;
    CString m_scriptName = "Script1";
    int32_t m_value = 10;
    // set while the page writes the number field itself, whose change notice then looks nothing up
    bool m_settingNumber = false;
};

extern "C" CPropertyPage* __cdecl CreateExpansionModulePPage(void* record);
