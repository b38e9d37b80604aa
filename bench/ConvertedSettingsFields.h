// The project settings of a converted project against those its 4.10 project file gave: every member
// the 4.10 binary project file holds, one row each, so that a member joins as one more row.
#pragma once
#include <string>
#include <vector>

class ProjectSettings;

namespace ConvertedSettingsFields
{
// Each member that differs, named with both values.
std::vector<std::string> Differences(const ProjectSettings& by410, const ProjectSettings& converted);
} // namespace ConvertedSettingsFields
