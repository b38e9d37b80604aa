// The format-2.80 row of the project rebuild (1043): 2.70's steps, but that the project file is the
// shortened one, whose logging settings are a file of their own (its uses read by the profile's codec),
// "Project.dat" is written anew under the project name the request's record gives (with "PATH"), and
// "Picture.dat" keeps the pictures' file types.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Service/CProjectFilesRebuilder.h"

class CCrossRefRegistry;
struct FormatProfile;

namespace ser280
{
extern const RebuildFormat kRebuild280;

// The device addresses of the binary project file, then those of the logging-settings file, then
// "Project.dat" rebuilt from the old one and the project file's header: 1, or 0 at the first file that
// does not read (told) or write.
LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder, const CString& projectName,
                               CCrossRefRegistry& collector);
} // namespace ser280
