// The format-2.70 project rebuild. A project of this format keeps no recipe settings, logging settings
// or security file the rebuild reads; its communication settings file is read in this format's layout
// for the uses its records hold (one that does not read fails the rebuild; a project without one has
// none); its message files, its script files (the later formats' "Script.dat") and "Picture.dat" are
// read and their uses written anew, and so is "Device.dat" when the folder has no packed tag archive
// (one that is there is unpacked).
#include "Format270/Files/CrossReferenceRebuild270.h"

#include <memory>

#include "CCrossRefRegistry.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Format270/Files/PictureFileRequests270.h"
#include "Format470/CProjectDatFile.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettings.h"

namespace ser270
{
namespace
{
constexpr int32_t kOutsideScreens = -1;
} // namespace

// clang-format off
const RebuildFormat kRebuild270 = {
    &RebuildProjectFileStep, &RebuildPictureStep,
    /*readsCommSettings*/ true, /*readsRecipes*/ false, /*readsLoggingSettings*/ false,
    /*readsPictures*/ true, /*readsScripts*/ true, /*readsMessages*/ true,
    /*readsSecurityGroups*/ false, /*writesTagFiles*/ true};
// clang-format on

LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector)
{
    return RebuildFromProjectFile(profile, folder, projectName, collector, 0, kOutsideScreens,
                                  [](const FormatProfile& format, const CString& path, CCrossRefRegistry& uses)
                                  {
                                      auto projectFile = std::make_unique<CProjectDatFile>(format);
                                      if (projectFile->ReadFile(path) != 1)
                                          return false;
                                      projectFile->CollectReferences(uses, *format.series);
                                      return true;
                                  });
}

LRESULT RebuildFromProjectFile(const FormatProfile& profile, const CString& folder, const CString& projectName,
                               CCrossRefRegistry& collector, int16_t screenNumber, int32_t screenKind,
                               ProjectFileUses uses)
{
    auto settings = std::make_unique<ProjectSettings>();
    settings->m_ProjectFolder = folder;
    settings->m_ProjectName = projectName;
    const CString path = ::CProjectDatFile::BinaryFilePath(*settings);
    collector.SetPosition(screenNumber, screenKind);
    if (!uses(profile, path, collector))
    {
        CProjectFilesRebuilder::ReportUnreadable(path);
        return 0;
    }
    const int32_t counters[] = {collector.GetHighestAob(), collector.GetHighestAoss()};
    return CProjectDatFile::RebuildProjectDat(folder, counters, profile);
}
} // namespace ser270
