// The compatibility page of the project settings sheet (template 8034): eight switches, of which the
// page shows those of the workspace's compatibility settings that are on (values 61 and 62).
#pragma once
#include <array>

#include "ProjectSettings/CProjectSettingsPage.h"

class CProjectConfigPinoCompatiblePPage : public CProjectSettingsPage
{
    DECLARE_DYNCREATE(CProjectConfigPinoCompatiblePPage)
public:
    static constexpr DWORD kHelpContext = 204632;

    // construction: for run-time class creation only (no record)
    CProjectConfigPinoCompatiblePPage();
    explicit CProjectConfigPinoCompatiblePPage(ProjectSettings* record);
    ~CProjectConfigPinoCompatiblePPage() override;

    // overridables
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::array<uint32_t, 8> m_switches = {};
};

extern "C" CPropertyPage* __cdecl CreatePinoCompatiblePPage(void* record);
