// The one project script of the binary project files of formats 4.10 and 2.70 and the project settings'
// trigger: its number, trigger kind and operand (an address for kinds 4 and 5, the value in tenths for
// kind 7), with the trigger-condition library that keeps the condition and the script manager told of
// the script's use.
#pragma once
#include "Format410/Files/ProjectFileBlocks410.h"

class ProjectSettings;
struct SerializerSeries;

namespace ser410
{
namespace ProjectScriptConversions
{
// The settings' trigger into the block: the switch word 0 and nothing else when no trigger is set.
void Save(ProjectScriptBlock& script, ProjectSettings& settings, const SerializerSeries& series);
// The block into the settings' trigger, the condition handed to the trigger-condition library; a kind
// the library or the device manager refuses becomes 0.
void Load(const ProjectScriptBlock& script, ProjectSettings& settings, const SerializerSeries& series);
} // namespace ProjectScriptConversions
} // namespace ser410
