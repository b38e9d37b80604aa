// The format-2.70 rows of the project rebuild (1043): the later format's pass over the project folder,
// with this format's project file and "Project.dat", and the files whose 2.70 reader is not built
// yet passed over and left as they are.
#pragma once
#include <windows.h>

#include <cstdint>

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

// A format's binary project file for the rebuild: read whole from the path and its uses handed to the
// collector at its current position; false for a file that does not read.
using ProjectFileUses = bool (*)(const FormatProfile& profile, const CString& path, CCrossRefRegistry& collector);
// The step the formats of a binary project file share: the folder's file of the project read by the
// format's reader, its uses collected at the screen number and kind the format gives them, then
// "Project.dat" rebuilt from its header with the highest object and second numbers registered. 0 for a
// file that does not read (told), whose uses would be missing from the files written after it.
LRESULT RebuildFromProjectFile(const FormatProfile& profile, const CString& folder, const CString& projectName,
                               CCrossRefRegistry& collector, int16_t screenNumber, int32_t screenKind,
                               ProjectFileUses uses);
} // namespace ser270
