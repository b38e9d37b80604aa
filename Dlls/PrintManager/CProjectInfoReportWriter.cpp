/*
 * Prints the project information through one settings section: the system settings first, then the
 * recipes if there are any, then the trigger, message, limit and account blocks.
 */
#include "CProjectInfoReportWriter.h"

#include "CSystemSettingsSection.h"
#include "Records/Project/ProjectSettingsBundle.h"

void CProjectInfoReportWriter::Write(ProjectSettingsBundle& project, CRecipeSettings* recipe,
                                     const PrintManagerSeries* series)
{
    // One section prints all blocks, so their order follows these calls.
    CSystemSettingsSection section(series);
    section.Print(project);
    if (recipe != nullptr)
        section.PrintRecipeBlock(*recipe);
    // The global scripts the project's scripts window sets are the project's triggers.
    section.PrintProjectTriggerBlock(project.m_Settings.m_TriggerTable);
    section.PrintMessageDefaultsBlock();
    section.PrintLimitsBlock(project);
    section.PrintUserAccountBlock(project.m_UserAccountSettings);
    section.PrintGroupBlock(project.m_UserAccountSettings);
}
