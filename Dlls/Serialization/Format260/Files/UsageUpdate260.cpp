#include "Format260/Files/UsageUpdate260.h"

#include <memory>

#include "CCrossRefRegistry.h"
#include "Format260/Files/CProjectDatFile.h"
#include "Format270/Files/CrossReferenceRebuild270.h"
#include "FormatProfile.h"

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
    return ser270::RebuildFromProjectFile(profile, folder, projectName, collector, kProjectFileScreen,
                                          kProjectFileScreenKind,
                                          &ProjectFileUses<CProjectDatFile, &CProjectDatFile::CollectAddresses>);
}
} // namespace ser260
