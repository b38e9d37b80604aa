// The writer of the project information section: the project part from the project information, the
// recipe part when the project has recipe settings, and the system settings parts. The system settings
// section prints the project, controller, station and port blocks.
#pragma once

#include "CReportWriter.h"

class CRecipeSettings;
class ProjectSettingsBundle;

class CProjectInfoReportWriter : public CReportWriter
{
public:
    // recipe null: the project has no recipe settings.
    void Write(ProjectSettingsBundle& project, CRecipeSettings* recipe);
};
