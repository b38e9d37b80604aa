/*
 * Supplies the 2.80 row of rebuild steps and flags, and the project-file step it points to. That
 * step reads the binary project file, hands its references to the collector, adds the uses in the
 * logging settings, and ends by rewriting "Project.dat" with the collector's highest numbers. A
 * failure in either reading stage returns 0 before "Project.dat" is rewritten.
 */
#include "Format280/Files/CrossReferenceRebuild280.h"

#include <memory>

#include "CCrossRefRegistry.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Format280/Files/PictureFileRequests280.h"
#include "Format410/Files/CProjectDatFile.h"
#include "Format470/CProjectDatFile.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CLoggingSettingsCsv.h"

namespace ser280
{
namespace
{
constexpr int32_t kOutsideScreens = -1;
} // namespace

// clang-format off
const RebuildFormat kRebuild280 = {
    &RebuildProjectFileStep, &RebuildPictureStep,
    /*readsCommSettings*/ true, /*readsRecipes*/ false, /*readsLoggingSettings*/ false,
    /*readsPictures*/ true, /*readsScripts*/ true, /*readsMessages*/ true,
    /*readsSecurityGroups*/ false, /*writesTagFiles*/ true};
// clang-format on

LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder, const CString& projectName,
                               CCrossRefRegistry& collector)
{
    auto bundle = std::make_unique<ProjectSettingsBundle>();
    // A reference into the bundle, so the folder and name set here also reach CollectLoggingUses
    // below.
    ProjectSettings& settings = bundle->m_Settings;
    settings.m_ProjectFolder = folder;
    settings.m_ProjectName = projectName;
    const CString path = ::CProjectDatFile::BinaryFilePath(settings);
    // Set before anything is collected: the references found from here on belong to no screen,
    // which -1 stands for.
    collector.SetPosition(0, kOutsideScreens);
    auto projectFile = std::make_unique<ser270::CProjectDatFile>(profile);
    if (projectFile->ReadFile(path) != 1)
    {
        CProjectFilesRebuilder::ReportUnreadable(path);
        return 0;
    }
    projectFile->CollectReferences(collector, *profile.series);
    std::unique_ptr<CLoggingSettingsCsv> logging = profile.layouts.loggingSettings();
    if (CProjectFilesRebuilder::CollectLoggingUses(*bundle, collector, logging.get()) != 1)
        return 0;
    // The highest numbers are taken only after both collecting stages, so that they take in the
    // logging file's uses as well.
    ProjectScanNumbers scan;
    scan.projectName = projectName;
    scan.highestObject = collector.GetHighestAob();
    scan.highestSecond = collector.GetHighestAoss();
    return ser410::CProjectDatFile(profile).ResaveProjectDat(folder, scan);
}
} // namespace ser280
