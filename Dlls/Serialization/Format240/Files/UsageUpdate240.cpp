#include "Format240/Files/UsageUpdate240.h"

#include <memory>

#include "Format230/Files/UsageUpdate230.h"
#include "Format240/Files/CProjectDatFile.h"
#include "Format270/Files/CrossReferenceRebuild270.h"
#include "FormatProfile.h"

namespace ser240
{
namespace
{
constexpr int16_t kProjectFileScreen = 0;
constexpr int32_t kProjectFileScreenKind = -1;

bool ProjectFileUses(const FormatProfile& profile, const CString& path, CCrossRefRegistry& collector)
{
    auto projectFile = std::make_unique<CProjectDatFile>();
    if (projectFile->ReadFile(path) != 1)
        return false;
    projectFile->CollectUses(collector, *profile.series);
    return true;
}

RebuildFormat Rebuild240()
{
    RebuildFormat rows = ser230::Rebuild230();
    rows.projectFileStep = &RebuildProjectFileStep;
    return rows;
}
} // namespace

const RebuildFormat kRebuild240 = Rebuild240();

LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector)
{
    return ser270::RebuildFromProjectFile(profile, folder, projectName, collector, kProjectFileScreen,
                                          kProjectFileScreenKind, &ProjectFileUses);
}
} // namespace ser240
