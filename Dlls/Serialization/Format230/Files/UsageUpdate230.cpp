#include "Format230/Files/UsageUpdate230.h"

#include "Format230/Files/CProjectDatFile.h"
#include "Format260/Files/UsageUpdate260.h"
#include "Format270/Files/CrossReferenceRebuild270.h"
#include "FormatProfile.h"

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
} // namespace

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

const RebuildFormat kRebuild230 = Rebuild230();

LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder,
                               const CString& projectName, CCrossRefRegistry& collector)
{
    return ser270::RebuildFromProjectFile(
        profile, folder, projectName, collector, kProjectFileScreen, kProjectFileScreenKind,
        &ser260::ProjectFileUses<CProjectDatFile, &CProjectDatFile::CollectUses>);
}
} // namespace ser230
