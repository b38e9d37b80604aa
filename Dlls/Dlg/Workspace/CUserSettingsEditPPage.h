// The user settings' Edit page (template 8017): the operation, property-setting and notation modes,
// the address and station-number increments with their switches, the editing switches and the
// workspace settings (code 103 on a copy, taken on OK). The station-number increment is offered only
// where the project manager says it is available; the space option can be changed only where the
// device manager allows it, and is stored either way.
#pragma once
#include "CPropertyPage.h"

class ProjectFlagsSetting;

class CUserSettingsEditPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CUserSettingsEditPPage)
public:
    static constexpr int kAddressLimit = 999;
    static constexpr int kStationLimit = 255;

    CUserSettingsEditPPage();
    explicit CUserSettingsEditPPage(ProjectFlagsSetting* record);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr DWORD kHelpContext = 204617;

    // The edit's text as an increment: not empty, a decimal integer to the hub, within -limit to limit.
    bool ValidIncrement(int editId, int limit, int& value);
    // Message 179 with the range, the focus into the edit.
    void Refuse(int editId, int limit);
    void EnableAddress();
    void EnableStation();
    void OnWorkspaceSettings();

    ProjectFlagsSetting* m_record;
    bool m_stationAvailable = false;
    int m_operation = 0;
    int m_property = 0;
    int m_notation = 0;
};

extern "C" CPropertyPage* __cdecl CreateUserSettingsEditPPage(void* record);
