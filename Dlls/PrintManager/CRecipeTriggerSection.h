// The blocks the project-information writer prints after the system settings: the recipe settings,
// the project trigger with its condition, the message defaults and the limit values.
#pragma once

#include "CSettingsBlockWriter.h"

class CRecipeChannelRecord;
class CRecipeSettings;
class ProjectSettingsBundle;
class ProjectTriggerSetting;
class SixteenEntryTable;
class TriggerConditionSetting;

class CRecipeTriggerSection : public CSettingsBlockWriter
{
public:
    void PrintRecipeBlock(CRecipeSettings& recipes);
    void PrintProjectTriggerBlock(ProjectTriggerSetting& trigger);
    // The project's global scripts as one project trigger block: the rows of each script in use, in
    // the table's order, or one row saying none is when none is.
    void PrintProjectTriggerBlock(SixteenEntryTable& scripts);
    void PrintTriggerCondition(TriggerConditionSetting& condition);
    void PrintMessageDefaultsBlock();
    void PrintLimitsBlock(ProjectSettingsBundle& bundle);

private:
    void PrintTriggerRows(ProjectTriggerSetting& trigger);
    void PrintRecipe(const CRecipeChannelRecord& block, int number, int itemCount);
};
