// The format-2.60 rows of the usage update (1043): the later formats' pass over the project folder with
// this format's binary project file (one that does not read fails the update, which then puts back
// what it wrote) and no communication settings file, which this format does not keep.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Service/CProjectFilesRebuilder.h"

class CCrossRefRegistry;
struct FormatProfile;

namespace ser260
{
extern const RebuildFormat kRebuild260;

// The binary project file read whole and its addresses collected (at screen kind 0, number -1), then
// "Project.dat" rebuilt from its header with the highest object and second numbers the screens gave.
LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector);
} // namespace ser260
