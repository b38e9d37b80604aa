/*
 * Prepares the property sheet for one project script entry and hands its OK button to the base
 * class's apply step.
 */
#include "Scripts/CProjectScriptSettingPSheet.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/TriggerConditionSetting.h"

IMPLEMENT_DYNAMIC(CProjectScriptSettingPSheet, CBasePSheet)

BEGIN_MESSAGE_MAP(CProjectScriptSettingPSheet, CBasePSheet)
    ON_COMMAND(IDOK, OnOKButtonOfSheet)
END_MESSAGE_MAP()

CProjectScriptSettingPSheet::CProjectScriptSettingPSheet() = default;

CProjectScriptSettingPSheet::~CProjectScriptSettingPSheet() = default;

void CProjectScriptSettingPSheet::SetData(ProjectTriggerSetting* record)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_HASHELP;
    SetTitle(UiText(TXT_UI_PROJECT_SCRIPT_TITLE));
    m_StartPage = 0;
    // The list's pages are built on this one record, so a page sees what another has already
    // written to it.
    AddPagesFromList(CountIdOf(kListIndex), record);
}

void CProjectScriptSettingPSheet::OnOKButtonOfSheet()
{
    ApplyAllPages();
}
