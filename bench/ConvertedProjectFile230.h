// The settings of a converted 2.30 project against the values its generated binary project file placed
// in the 2.30 layout: the model code, the alarm settings' channel count and address E, every alarm item
// of the channels (its code through the swap map, the two mask bits, its channel's address, the message
// number of its pair), the twenty logging entries with the two in use and their sampling values, and the
// operator's password from the password word ("%04x"), told only as kept or not, as it is a secret.
#pragma once
#include <string>
#include <vector>

#include "ConvertedSettingsFields.h"
#include "Project410Generator.h"

class ProjectSettingsBundle;

namespace ConvertedProjectFile230
{
// Each field of the converted settings that is not the generated file's value, named with both values.
std::vector<std::string> Differences(const GeneratedProjectFile230& file, int model,
                                     const ConvertedSettingsFields::Fields& converted,
                                     const ProjectSettingsBundle& bundle);
} // namespace ConvertedProjectFile230
