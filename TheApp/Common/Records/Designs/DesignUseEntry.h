// How often one design is used, and the type code of the part that last reported it.
#pragma once
#include <cstdint>

struct DesignUseEntry
{
    int32_t UseCount = 0;
    int32_t TypeCode = -1;
};

static_assert(sizeof(DesignUseEntry) == 8, "DesignUseEntry is two words");
