#include "Format330/Files/CrossReferenceRebuild330.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format330/Serializer330Builds.h"
#include "Format410/Files/CrossReferenceRebuild410.h"

namespace ser330
{
// Built from the 4.10 rows and the number table, both constant data, so no other unit's start comes first.
const RebuildFormat kRebuild330 = []
{
    RebuildFormat rows = ser410::kRebuild410;
    rows.recipeFileRequest = NumberOf330(WM_SER_LOAD_RECIPE_FILE);
    return rows;
}();
} // namespace ser330
