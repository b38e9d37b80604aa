#include "PrintManagerSeries.h"

const PrintOwnPartKind* OwnPartKindOf(const PrintManagerSeries& series, int32_t typeCode)
{
    for (size_t i = 0; i < series.ownPartKindCount; ++i)
        if (series.ownPartKinds[i].typeCode == typeCode)
            return &series.ownPartKinds[i];
    return nullptr;
}
