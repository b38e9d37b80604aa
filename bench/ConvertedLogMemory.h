// The log memory of a converted project as its memory allocation window and trend channels' window
// count it (the series whose windows divide the panel's 235520 bytes): the samples allocated for the
// logging channels in use, which an older editor allocates as soon as a channel logs (an allocation of
// none makes the channels' OK ask for one), and the five users' bytes within the memory (more makes the
// allocation window cut the samples when it opens).
#pragma once
#include <string>
#include <vector>

class ProjectSettingsBundle;

namespace ConvertedLogMemory
{
// What the windows would ask or cut, each said with its numbers.
std::vector<std::string> Differences(const ProjectSettingsBundle& bundle);
} // namespace ConvertedLogMemory
