// The workspace settings' Screen page (template 8025): the zoom of the screen thumbnails, by its index
// in the list 100 to 400 percent.
#pragma once
#include "CPropertyPage.h"

class OrderedIndexSetting;

class CWorkspaceSettingsScreenPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CWorkspaceSettingsScreenPPage)
public:
    CWorkspaceSettingsScreenPPage();
    explicit CWorkspaceSettingsScreenPPage(OrderedIndexSetting* record);

    BOOL OnInitDialog() override;
    // also the apply step: the pages have no checks
    void OnOK() override;

private:
    static constexpr DWORD kHelpContext = 196703;
    OrderedIndexSetting* m_record;
};

extern "C" CPropertyPage* __cdecl CreateWorkspaceSetupScreenPPage(void* record);
