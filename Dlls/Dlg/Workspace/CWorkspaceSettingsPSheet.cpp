/*
 * Works like the user settings sheet but hands its pages an OrderedIndexSetting; SetData comes
 * before the sheet is shown, and OK leads to ApplyAllPages.
 */
#include "Workspace/CWorkspaceSettingsPSheet.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/ProjectFlagsSetting.h"

IMPLEMENT_DYNAMIC(CWorkspaceSettingsPSheet, CBasePSheet)

BEGIN_MESSAGE_MAP(CWorkspaceSettingsPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
END_MESSAGE_MAP()

CWorkspaceSettingsPSheet::CWorkspaceSettingsPSheet() = default;

CWorkspaceSettingsPSheet::~CWorkspaceSettingsPSheet() = default;

void CWorkspaceSettingsPSheet::SetData(OrderedIndexSetting* record)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    SetTitle(UiText(TXT_UI_WORKSPACE_SETTINGS_TITLE));
    // Zero-based, so 1 is the second page; reordering the page list would change which one opens.
    m_StartPage = 1;
    AddPagesFromList(CountIdOf(kListIndex), record);
}

void CWorkspaceSettingsPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages();
}
