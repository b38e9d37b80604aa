#include "CProjectInfoReportWriter.h"

#include "CSystemSettingsSection.h"
#include "Records/Project/ProjectSettingsBundle.h"

void CProjectInfoReportWriter::Write(ProjectSettingsBundle& project, CRecipeSettings* recipe)
{
    CSystemSettingsSection section;
    section.Print(project);
    if (recipe != nullptr)
        section.PrintRecipeBlock(*recipe);
    section.PrintProjectTriggerBlock(project.m_Settings.m_Trigger);
    section.PrintMessageDefaultsBlock();
    section.PrintLimitsBlock(project);
    section.PrintUserAccountBlock(project.m_UserAccountSettings);
    section.PrintGroupBlock(project.m_UserAccountSettings);
}
