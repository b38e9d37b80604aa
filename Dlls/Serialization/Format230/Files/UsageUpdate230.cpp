#include "Format230/Files/UsageUpdate230.h"

#include "CCrossRefRegistry.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Format270/Files/CrossReferenceRebuild270.h"
#include "FormatProfile.h"

namespace ser230
{
namespace
{
// This format's number of the recipe file read (the later formats' 1055).
constexpr UINT kRecipeFileRead = 1053;

// Built from the 2.70 rows, which are constant data, so that no other unit's start comes first.
RebuildFormat Rebuild230()
{
    RebuildFormat rows = ser270::kRebuild270;
    rows.projectFileStep = &RebuildProjectFileStep;
    rows.readsCommSettings = false;
    rows.readsRecipes = true;
    rows.recipeFileRequest = kRecipeFileRead;
    rows.readsScripts = false;
    rows.readsMessages = false;
    rows.screenListThroughCurrentSerializer = true;
    return rows;
}
} // namespace

const RebuildFormat kRebuild230 = Rebuild230();

LRESULT RebuildProjectFileStep(const FormatProfile& profile, const CString& folder, const CString&,
                               CCrossRefRegistry& collector)
{
    const int32_t counters[] = {collector.GetHighestAob(), collector.GetHighestAoss()};
    return ser270::CProjectDatFile::RebuildProjectDat(folder, counters, profile);
}
} // namespace ser230
