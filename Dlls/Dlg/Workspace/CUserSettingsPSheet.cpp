/*
 * SetData must run before the sheet is shown, since it sets flags, title, start page and pages;
 * the OK command goes to the base class's ApplyAllPages.
 */
#include "Workspace/CUserSettingsPSheet.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/ProjectFlagsSetting.h"

IMPLEMENT_DYNAMIC(CUserSettingsPSheet, CBasePSheet)

BEGIN_MESSAGE_MAP(CUserSettingsPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
END_MESSAGE_MAP()

CUserSettingsPSheet::CUserSettingsPSheet() = default;

CUserSettingsPSheet::~CUserSettingsPSheet() = default;

void CUserSettingsPSheet::SetData(ProjectFlagsSetting* record)
{
    // PSH_NOAPPLYNOW removes the Apply button, which leaves OK as the button that commits.
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    SetTitle(UiText(TXT_UI_USER_SETTINGS_TITLE));
    m_StartPage = 0;
    AddPagesFromList(CountIdOf(kListIndex), record);
}

void CUserSettingsPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages();
}
