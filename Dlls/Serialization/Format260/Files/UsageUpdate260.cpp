#include "Format260/Files/UsageUpdate260.h"

#include <memory>

#include "CCrossRefRegistry.h"
#include "Format260/Files/CProjectDatFile.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Format270/Files/CrossReferenceRebuild270.h"
#include "Format470/CProjectDatFile.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettings.h"

namespace ser260
{
namespace
{
constexpr int16_t kProjectFileScreen = -1;
constexpr int32_t kProjectFileScreenKind = 0;

RebuildFormat Rebuild260()
{
    RebuildFormat rows = ser270::kRebuild270;
    rows.projectFileStep = &RebuildProjectFileStep;
    rows.readsCommSettings = false;
    return rows;
}
} // namespace

const RebuildFormat kRebuild260 = Rebuild260();

LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector)
{
    auto settings = std::make_unique<ProjectSettings>();
    settings->m_ProjectFolder = folder;
    settings->m_ProjectName = projectName;
    const CString path = ::CProjectDatFile::BinaryFilePath(*settings);
    collector.SetPosition(kProjectFileScreen, kProjectFileScreenKind);
    auto projectFile = std::make_unique<CProjectDatFile>();
    if (projectFile->ReadFile(path) != 1)
    {
        CProjectFilesRebuilder::ReportUnreadable(path);
        return 0;
    }
    projectFile->CollectAddresses(collector, *profile.series);
    const int32_t counters[] = {collector.GetHighestAob(), collector.GetHighestAoss()};
    return ser270::CProjectDatFile::RebuildProjectDat(folder, counters, profile);
}
} // namespace ser260
