// The blocks the project-information writer prints after the system settings: the recipe settings,
// the project trigger with its condition, the message defaults and the limit values.
#pragma once

#include "CSettingsBlockWriter.h"

class CRecipeChannelRecord;
class CRecipeSettings;
class ProjectSettingsBundle;
class ProjectTriggerSetting;
class TriggerConditionSetting;

class CRecipeTriggerSection : public CSettingsBlockWriter
{
public:
    void PrintRecipeBlock(CRecipeSettings& recipes);
    void PrintProjectTriggerBlock(ProjectTriggerSetting& trigger);
    void PrintTriggerCondition(TriggerConditionSetting& condition);
    void PrintMessageDefaultsBlock();
    void PrintLimitsBlock(ProjectSettingsBundle& bundle);

private:
    void PrintRecipe(const CRecipeChannelRecord& block, int number, int itemCount);
};
