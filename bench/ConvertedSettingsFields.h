// The settings of a converted project against those the 4.10 files gave: every field the 4.10 binary
// project file, communication settings file and logging-settings file hold, one row each, so that a field
// joins as one more row. A tag is compared by the address the device manager gives it in the project then
// open, so the fields are taken while their project is open. A field the 4.70 files cannot hold is compared
// with the value its named rule gives.
#pragma once
#include <string>
#include <utility>
#include <vector>

class ProjectSettingsBundle;

namespace ConvertedSettingsFields
{
struct Field
{
    std::string name;
    std::string value;
    const char* convertedRule;  // the rule a converted project's field follows, null for none
    std::string convertedValue; // the value that rule gives
};
using Fields = std::vector<Field>;

// The fields of the bundle, tags as their addresses.
Fields Of(const ProjectSettingsBundle& bundle);
// Each field that differs, named with both values; a field of a rule differs when the converted one
// is not the rule's value.
std::vector<std::string> Differences(const Fields& by410, const Fields& converted);
// The rules the fields were compared by, each with its reason.
std::vector<std::string> Rules();
} // namespace ConvertedSettingsFields
