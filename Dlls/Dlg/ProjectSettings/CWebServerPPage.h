// The web server page of the project settings sheet (template 8040): the web server of the project's
// Ethernet port: the defaults, three options, a value from 0 to 5000 and its port. A project whose
// port list has no Ethernet port has no web server to set: the page is then shown disabled and
// stores nothing.
#pragma once
#include "ProjectSettings/CProjectSettingsPage.h"

class LinkSetting4;

class CWebServerPPage : public CProjectSettingsPage
{
    DECLARE_DYNCREATE(CWebServerPPage)
public:
    static constexpr DWORD kHelpContext = 204695;
    // the ports the panel keeps for itself
    static constexpr int kReservedPort1 = 2537;
    static constexpr int kReservedPort2 = 2538;

    // construction: for run-time class creation only (no record)
    CWebServerPPage();
    explicit CWebServerPPage(ProjectSettings* record);
    ~CWebServerPPage() override;

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    LinkSetting4* Ethernet() const;
    void RuleDefaults();
    void TakePort();

    bool m_defaults = true;
    bool m_options[3] = {false, false, true};
    int m_value = 5;
    int m_port = 80;
};

extern "C" CPropertyPage* __cdecl CreateWebServerPPage(void* record);
