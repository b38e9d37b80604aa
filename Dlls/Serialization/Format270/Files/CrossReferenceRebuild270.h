// The format-2.70 rows of the project rebuild (1043): the later format's pass over the project folder,
// with this format's project file and "Project.dat", and the files whose 2.70 reader is not built
// yet passed over and left as they are.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Service/CProjectFilesRebuilder.h"

class CCrossRefRegistry;
struct FormatProfile;

namespace ser270
{
extern const RebuildFormat kRebuild270;

// The binary project file read whole and its addresses collected, then "Project.dat" rebuilt from
// its header with the highest object and second numbers the screens gave; open to the tests.
LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector);
} // namespace ser270
