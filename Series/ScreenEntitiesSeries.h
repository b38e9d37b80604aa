// What a series changes in the screen-object library: the kinds of drawing figures it has. Each series
// folder defines one constant table; the library asks it, never the build.
#pragma once
#include <cstdint>

struct ScreenEntitiesSeries
{
    const char* name;            // "Seva"
    const int32_t* figureKinds;  // the type codes of the drawing figures of the series
    int32_t figureKindCount;
};

// True when the series has objects of the type code.
bool HasKind(const ScreenEntitiesSeries& series, int32_t typeCode);
