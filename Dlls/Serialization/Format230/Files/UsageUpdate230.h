// The format-2.30 rows of the usage update (1043): the screen list handed to the current-format
// serializer, which writes it (an empty slot or a refused list ends the update), then the recipe file
// under this format's number of its read, "Project.dat" with the serial counters, the device list and
// the pictures as in format 2.60 (in the picture files the profile names). This format keeps no communication settings, scripts or logging
// settings. Its text sets are written by nothing (its message save touches no file), so the message
// step has nothing to write; its binary project file's own uses join when the reader of its layout
// comes.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Service/CProjectFilesRebuilder.h"

class CCrossRefRegistry;
struct FormatProfile;

namespace ser230
{
extern const RebuildFormat kRebuild230;

// "Project.dat" rebuilt from the binary project file's header, its counters one above the highest object
// and second numbers the screens gave; 0 when the header cannot be read or the file written.
LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector);
} // namespace ser230
