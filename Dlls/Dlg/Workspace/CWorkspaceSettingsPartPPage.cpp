/*
 * Carries one flag between the record's m_ShowImageName and a check box, read in OnInitDialog and
 * written back in OnOK.
 */
#include "Workspace/CWorkspaceSettingsPartPPage.h"

#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectFlagsSetting.h"

IMPLEMENT_DYNCREATE(CWorkspaceSettingsPartPPage, CPropertyPage)

CWorkspaceSettingsPartPPage::CWorkspaceSettingsPartPPage() : CWorkspaceSettingsPartPPage(nullptr) {}

CWorkspaceSettingsPartPPage::CWorkspaceSettingsPartPPage(OrderedIndexSetting* record)
    : CPropertyPage(IDD_SEVA_WORKSPACE_PART), m_record(record)
{
}

BOOL CWorkspaceSettingsPartPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // Any nonzero value counts as set, and OnOK writes back 1 or 0, so a stored 5 becomes 1.
    if (m_record != nullptr)
        GeneralPageSteps::Check(*this, IDC_WORKSPACE_IMAGE_NAMES, m_record->m_ShowImageName != 0);
    return TRUE;
}

void CWorkspaceSettingsPartPPage::OnOK()
{
    // A page that was never opened has no window, and its flag stays as it was.
    if (m_record != nullptr && m_hWnd != nullptr)
        m_record->m_ShowImageName = GeneralPageSteps::IsChecked(*this, IDC_WORKSPACE_IMAGE_NAMES) ? 1 : 0;
}

CPropertyPage* __cdecl CreateWorkspaceSetupPartPPage(void* record)
{
    return new CWorkspaceSettingsPartPPage(static_cast<OrderedIndexSetting*>(record));
}
