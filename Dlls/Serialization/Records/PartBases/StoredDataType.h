// The editor's data type (0 to 6) of a data type code the older formats store in the low four bits of
// a byte or word: 1 -> 4, 2 -> 0, 3 -> 1, 9 -> 5, 10 -> 2, 11 -> 3, 13 -> 6; any other code -1.
#pragma once
#include <cstdint>

inline int32_t EditorDataTypeOfCode(uint32_t stored)
{
    switch (stored & 0xF)
    {
    case 1:
        return 4;
    case 2:
        return 0;
    case 3:
        return 1;
    case 9:
        return 5;
    case 10:
        return 2;
    case 11:
        return 3;
    case 13:
        return 6;
    default:
        return -1;
    }
}
