// The writer of the project information section: the project part from the project information, the
// recipe part when the project has recipe settings, and the system settings parts, in the order the
// system settings section gives: its own blocks, the recipes, the project trigger, the message
// defaults, the limits, the accounts and the groups.
#pragma once

#include "CReportWriter.h"

class CRecipeSettings;
class ProjectSettingsBundle;
struct PrintManagerSeries;

class CProjectInfoReportWriter : public CReportWriter
{
public:
    // recipe null: the project has no recipe settings; series null: the pages of the older list.
    void Write(ProjectSettingsBundle& project, CRecipeSettings* recipe,
               const PrintManagerSeries* series = nullptr);
};
