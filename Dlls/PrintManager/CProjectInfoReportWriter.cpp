#include "CProjectInfoReportWriter.h"

#include "CSystemSettingsSection.h"

void CProjectInfoReportWriter::Write(ProjectSettingsBundle& project, CRecipeSettings*)
{
    CSystemSettingsSection().Print(project);
}
