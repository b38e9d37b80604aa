// The workspace settings' Part page (template 8024): whether part pictures are shown with their names.
#pragma once
#include "CPropertyPage.h"

class OrderedIndexSetting;

class CWorkspaceSettingsPartPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CWorkspaceSettingsPartPPage)
public:
    CWorkspaceSettingsPartPPage();
    explicit CWorkspaceSettingsPartPPage(OrderedIndexSetting* record);

    BOOL OnInitDialog() override;
    // also the apply step: the pages have no checks
    void OnOK() override;

private:
    static constexpr DWORD kHelpContext = 196705;
    OrderedIndexSetting* m_record;
};

extern "C" CPropertyPage* __cdecl CreateWorkspaceSetupPartPPage(void* record);
