#include "Format230/Files/UsageUpdate230.h"

#include <memory>

#include "CCrossRefRegistry.h"
#include "Format230/Files/CProjectDatFile.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Format270/Files/CrossReferenceRebuild270.h"
#include "Format470/CProjectDatFile.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettings.h"

namespace ser230
{
namespace
{
// This format's numbers of the recipe file read (the later formats' 1055) and of the message save.
constexpr UINT kRecipeFileRead = 1053;
constexpr UINT kMessageSave = 1037;
// The project file's uses stand outside the screens.
constexpr int16_t kProjectFileScreen = 0;
constexpr int32_t kProjectFileScreenKind = -1;

// Built from the 2.70 rows, which are constant data, so that no other unit's start comes first.
RebuildFormat Rebuild230()
{
    RebuildFormat rows = ser270::kRebuild270;
    rows.projectFileStep = &RebuildProjectFileStep;
    rows.readsCommSettings = false;
    rows.readsRecipes = true;
    rows.recipeFileRequest = kRecipeFileRead;
    rows.readsScripts = false;
    rows.textSetMessageSave = kMessageSave;
    rows.screenListThroughCurrentSerializer = true;
    return rows;
}
} // namespace

const RebuildFormat kRebuild230 = Rebuild230();

// A file that does not read fails the step, as in format 2.60: its uses would be missing from the
// device list written after it.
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
    projectFile->CollectUses(collector, *profile.series);
    const int32_t counters[] = {collector.GetHighestAob(), collector.GetHighestAoss()};
    return ser270::CProjectDatFile::RebuildProjectDat(folder, counters, profile);
}
} // namespace ser230
