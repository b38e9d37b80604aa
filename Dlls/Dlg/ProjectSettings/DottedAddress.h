// The packed form of a dotted address: a.b.c.d as one word with the first field in the lowest byte.
#pragma once
#include <cstdint>

#include "CString.h"

class DottedAddress
{
public:
    // Each part between the dots read as a decimal number, its low 8 bits kept; a missing part or one
    // that is not a number counts as 0.
    static uint32_t Pack(const CString& text);
    // The four bytes, lowest first, as "%d.%d.%d.%d".
    static CString Unpack(uint32_t word);
    // Whether a part reads as a number above 255, which packing would wrap (300 to 44).
    static bool HasFieldAbove255(const CString& text);
};
