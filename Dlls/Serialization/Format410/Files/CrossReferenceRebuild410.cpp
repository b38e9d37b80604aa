// The format-4.10 cross-reference rebuild. A folder without packed pictures has none: it is no
// failure, since a rebuild that answers 0 has the folder cleared.
#include "Format410/Files/CrossReferenceRebuild410.h"

#include <memory>

#include "CCrossRefRegistry.h"
#include "Format410/Files/CLoggingSettingsCodec410.h"
#include "Format410/Files/CPictureTransferFiles.h"
#include "Format410/Files/CProjectDatFile.h"
#include "Format470/CProjectDatFile.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SideFiles/PictureLibraryFiles.h"

namespace ser410
{
namespace
{
constexpr int32_t kOutsideScreens = -1;
} // namespace

const RebuildFormat kRebuild410 = {&RebuildProjectFileStep, &RebuildPictureStep};

LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector)
{
    auto bundle = std::make_unique<ProjectSettingsBundle>();
    ProjectSettings& settings = bundle->m_Settings;
    settings.m_ProjectFolder = folder;
    settings.m_ProjectName = projectName;
    const CString path = CProjectDatFile::BinaryFilePath(settings);
    collector.SetPosition(0, kOutsideScreens);
    auto projectFile = std::make_unique<CProjectDatFile>(profile);
    if (projectFile->ReadStoredProject(*bundle) != 1)
    {
        CProjectFilesRebuilder::ReportUnreadable(path);
        return 0;
    }
    projectFile->CollectReferences(collector);
    // A file stored under another name takes the current one.
    if (settings.m_ProjectName != projectName)
    {
        settings.m_ProjectName = projectName;
        if (projectFile->RewriteWithProjectName(*bundle) != 1)
            return 0;
    }
    std::unique_ptr<CLoggingSettingsCsv> logging = profile.layouts.loggingSettings();
    if (CProjectFilesRebuilder::CollectLoggingUses(*bundle, collector, logging.get()) != 1)
        return 0;
    ProjectScanNumbers scan;
    scan.projectName = projectName;
    scan.highestObject = collector.GetHighestAob();
    scan.highestSecond = collector.GetHighestAoss();
    return projectFile->ResaveProjectDat(folder, scan);
}

LRESULT RebuildPictureStep(const FormatProfile& profile, const CString& folder, const CString& projectName,
                           CCrossRefRegistry& collector)
{
    const CPictureTransferFiles::Layout& layout = CPictureTransferFiles::LayoutOf(profile);
    CPictureLibraryList list;
    if (RestorePackedPictures(layout, folder, projectName, list) != 1 || collector.MergeInto(list) != TRUE)
        return 0;
    PictureLibraryFiles paths;
    paths.SetProject(folder, projectName);
    list.m_LastLibraryName = paths.StoredLastLibraryName(folder);
    return paths.WritePictureDat(folder, list, layout.dat);
}

LRESULT RestorePackedPictures(const CPictureTransferFiles::Layout& layout, const CString& folder,
                              const CString& projectName, CPictureLibraryList& list)
{
    PictureLibraryFiles paths;
    paths.SetProject(folder, projectName);
    // Without an extension the path ends in its point, which the system drops: it would name the plain
    // tag file, which bears the project's name alone.
    const CString packed = paths.PackedContainerPath();
    if (packed.Right(1) == "." || ::GetFileAttributesA(packed) == INVALID_FILE_ATTRIBUTES)
        return 1;
    return CPictureTransferFiles(layout).ImportPackedPictures(folder, list, projectName);
}
} // namespace ser410
