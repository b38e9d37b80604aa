// The format-2.40 rows of the usage update (1043): the 2.30 pass, its screens listed through the
// current-format serializer as 2.30's are: a 2.40 list names no screen files, and the conversion opens
// each screen by the name the rebuilt list gives. The binary project file is read by this format's
// worker and "Project.dat" rebuilt with its keys, "CT" and "AT" read from the old file and the host
// number written.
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
