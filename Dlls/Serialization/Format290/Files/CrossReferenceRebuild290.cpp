#include "Format290/Files/CrossReferenceRebuild290.h"

#include "Format410/Files/CrossReferenceRebuild410.h"

namespace ser290
{
const RebuildFormat kRebuild290 = []
{
    RebuildFormat rebuild = {&ser410::RebuildProjectFileStep, &ser410::RebuildPictureStep};
    rebuild.readsCommSettings = false;
    return rebuild;
}();
} // namespace ser290
