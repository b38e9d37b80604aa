// The format-2.90 binary project file of the 4.10 tests' settings on the Mivo model, byte for byte
// from the file's layout table, for the entries in stored order.
#pragma once
#include <string>
#include <vector>

#include "ProjectFile410Golden.h"

namespace golden290
{
enum class ProjectTrigger
{
    Off,
    OnValue127 // trigger number 12 on the value 12.7
};

std::string ExpectedProjectImage290(const std::vector<golden410::User>& entries, ProjectTrigger trigger,
                                    uint8_t model = 19);
} // namespace golden290
