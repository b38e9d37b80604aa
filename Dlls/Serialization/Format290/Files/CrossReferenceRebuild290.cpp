#include "Format290/Files/CrossReferenceRebuild290.h"

#include "Format410/Files/CrossReferenceRebuild410.h"

namespace ser290
{
const RebuildFormat kRebuild290 = {&ser410::RebuildProjectFileStep, &ser410::RebuildPictureStep};
} // namespace ser290
