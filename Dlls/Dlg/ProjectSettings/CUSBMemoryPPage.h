// The USB memory page of the project settings sheet (template 5048): two switches and, while the
// second is on, three values within their spins' ranges.
#pragma once
#include "ProjectSettings/CProjectSettingsPage.h"

class CUSBMemoryPPage : public CProjectSettingsPage
{
    DECLARE_DYNCREATE(CUSBMemoryPPage)
public:
    static constexpr DWORD kHelpContext = 204690;

    // construction: for run-time class creation only (no record)
    CUSBMemoryPPage();
    explicit CUSBMemoryPPage(ProjectSettings* record);
    ~CUSBMemoryPPage() override;

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void RuleSwitch1();
    void RuleSwitch2();

    bool m_switch1 = false;
    bool m_switch2 = false;
    int m_values[3] = {1, 0, 0};
};

extern "C" CPropertyPage* __cdecl CreateUSBMemoryPPage(void* record);
