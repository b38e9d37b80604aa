// The project load (1039) of every format: the binary project file through the format's own reader,
// then "Project.dat" and, where the format keeps one, the extra settings file. A refused binary file
// ends the load: the keys of "Project.dat" would fill the settings, the comment, the download list and
// the project and device managers' counters of a project that does not open.
#pragma once
#include <functional>

#include <windows.h>

class ProjectSettingsBundle;
struct FormatProfile;

namespace ProjectLoadRequest
{
// 1 when the binary file and "Project.dat" were read; the extra settings file has no say (without it
// its words keep their defaults). hostNumberContext goes with the host number to the device manager.
LRESULT Run(const FormatProfile& profile, WPARAM hostNumberContext, ProjectSettingsBundle* bundle,
            const std::function<int(ProjectSettingsBundle&)>& readBinaryFile);
} // namespace ProjectLoadRequest
