// The format-2.40 rows of the usage update (1043): the 2.30 pass without its screens, whose list this
// format leaves to the current-format serializer's own save, so the pass starts with the recipe file;
// the binary project file is read by this format's worker and "Project.dat" rebuilt with its keys,
// "CT" and "AT" read from the old file and the host number written.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Service/CProjectFilesRebuilder.h"

class CCrossRefRegistry;
struct FormatProfile;

namespace ser240
{
extern const RebuildFormat kRebuild240;

// The binary project file read whole and its uses collected (at screen number 0, kind -1), then
// "Project.dat" rebuilt; 0 when the file does not read (told) or "Project.dat" cannot be written.
LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector);
} // namespace ser240
