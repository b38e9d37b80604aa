// What a series changes in the screen-object library: the kinds of drawing figures it has and the
// parts that exist in some series only. Each series folder defines one constant table; the library
// asks it, never the build.
#pragma once
#include <cstdint>

struct ScreenEntitiesSeries
{
    const char* name;            // "Seva"
    const int32_t* figureKinds;  // the type codes of the drawing figures of the series
    int32_t figureKindCount;
    const int32_t* ownPartKinds = nullptr; // the type codes of the parts only some series have
    int32_t ownPartKindCount = 0;
};

// True when the series has figures of the type code.
bool HasKind(const ScreenEntitiesSeries& series, int32_t typeCode);
// True when the series lists the part of the type code among its own.
bool HasOwnPart(const ScreenEntitiesSeries& series, int32_t typeCode);
