// The O/I link page of the project settings sheet (template 7966): as link master (a port of use 2)
// the stations 1 to 15 on the link, as link slave (use 4) the panel's own station number.
#pragma once
#include "ProjectSettings/CProjectSettingsPage.h"

class COILinkPPage : public CProjectSettingsPage
{
    DECLARE_DYNCREATE(COILinkPPage)
public:
    static constexpr DWORD kHelpContext = 204574;

    // construction: for run-time class creation only (no record)
    COILinkPPage();
    explicit COILinkPPage(ProjectSettings* record);
    ~COILinkPPage() override;

    // overridables
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;

private:
    void WriteBack();
    enum class Role
    {
        None,
        Master,
        Slave
    };
    Role LinkRole();
    void FillControls(Role role);
    void ShowStations(bool shown, bool enabled, bool fromRecord);

    int m_selected = -1;
};

extern "C" CPropertyPage* __cdecl CreateOILinkPage(void* record);
