// The format-2.60 rows of the usage update (1043): the later formats' pass over the project folder with
// this format's binary project file (one that does not read fails the update, which then puts back
// what it wrote) and no communication settings file, which this format does not keep.
#pragma once
#include <windows.h>

#include <memory>

#include "CString.h"
#include "FormatProfile.h"
#include "Service/CProjectFilesRebuilder.h"

class CCrossRefRegistry;
struct SerializerSeries;

namespace ser260
{
extern const RebuildFormat kRebuild260;

// The binary project file read whole and its addresses collected (at screen kind 0, number -1), then
// "Project.dat" rebuilt from its header with the highest object and second numbers the screens gave.
LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector);

// The reader of this format's binary project file, or of the format it grew out of, as the rebuild's
// project file: read whole, then its uses collected by the reader's own walk.
template <class ProjectFile, void (ProjectFile::*Collect)(CCrossRefRegistry&, const SerializerSeries&) const>
bool ProjectFileUses(const FormatProfile& profile, const CString& path, CCrossRefRegistry& collector)
{
    auto projectFile = std::make_unique<ProjectFile>();
    if (projectFile->ReadFile(path) != 1)
        return false;
    (projectFile.get()->*Collect)(collector, *profile.series);
    return true;
}
} // namespace ser260
