// The format-2.30 rows of the usage update (1043): the screen list handed to the current-format
// serializer, which writes it (an empty slot or a refused list ends the update), then the recipe file
// under this format's number of its read, the binary project file's uses with "Project.dat" rebuilt
// with the serial counters, the device list and the pictures as in format 2.60 (in the picture files
// the profile names), and the messages: the text set read with the uses collected and handed to this
// format's message save, which writes nothing. This format keeps no communication settings, scripts
// or logging settings.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Service/CProjectFilesRebuilder.h"

class CCrossRefRegistry;
struct FormatProfile;

namespace ser230
{
extern const RebuildFormat kRebuild230;
// The rows, for a format built on this one to start from while the units start in any order.
RebuildFormat Rebuild230();

// The binary project file read whole and its uses collected (at screen number 0, kind -1), then
// "Project.dat" rebuilt from its header, its counters one above the highest object and second numbers
// registered; 0 when the file does not read (told) or "Project.dat" cannot be written.
LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector);
} // namespace ser230
