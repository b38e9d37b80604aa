/*
 * Looks up a type code in a series' kind lists; a list with count 0 is never read, so its pointer
 * may be null.
 */
#include "ScreenEntitiesSeries.h"

bool HasKind(const ScreenEntitiesSeries& series, int32_t typeCode)
{
    for (int32_t i = 0; i < series.figureKindCount; ++i)
        if (series.figureKinds[i] == typeCode)
            return true;
    return false;
}

bool HasOwnPart(const ScreenEntitiesSeries& series, int32_t typeCode)
{
    for (int32_t i = 0; i < series.ownPartKindCount; ++i)
        if (series.ownPartKinds[i] == typeCode)
            return true;
    return false;
}

bool MakesFromRecord(const ScreenEntitiesSeries& series, int32_t typeCode)
{
    // This list names exceptions: a code found gives false, and an empty list gives true for every
    // code.
    for (int32_t i = 0; i < series.typeCodeOnlyKindCount; ++i)
        if (series.typeCodeOnlyKinds[i] == typeCode)
            return false;
    return true;
}
