// One use of a tag in the project: a screen and object, an identified item, or a project setting
// whose sub-kind is in Number. Value1 and Value2 travel only inside the location text of a few
// setting sub-kinds.
#pragma once
#include <cstdint>

#include "CString.h"

struct CrossReferenceEntry
{
    int32_t Kind = -1;
    int32_t Number = 0;
    int32_t ObjectNo = 0;
    CString PartName;
    int32_t Used = 0;
    int32_t Value1 = 0;
    int32_t Value2 = 0;
};
