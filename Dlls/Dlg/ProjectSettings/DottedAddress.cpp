#include "ProjectSettings/DottedAddress.h"

#include <cstdlib>

namespace
{
// The value of each of the first four parts (0 where missing or not a number).
void PartsOf(const CString& text, unsigned long (&parts)[4])
{
    const char* p = text;
    for (unsigned long& part : parts)
    {
        char* end = nullptr;
        part = (*p >= '0' && *p <= '9') ? std::strtoul(p, &end, 10) : 0;
        while (*p != '\0' && *p != '.')
            ++p;
        if (*p == '.')
            ++p;
    }
}
} // namespace

uint32_t DottedAddress::Pack(const CString& text)
{
    unsigned long parts[4];
    PartsOf(text, parts);
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word |= static_cast<uint32_t>(parts[i] & 0xFF) << (8 * i);
    return word;
}

CString DottedAddress::Unpack(uint32_t word)
{
    CString text;
    text.Format("%d.%d.%d.%d", static_cast<int>(word & 0xFF), static_cast<int>((word >> 8) & 0xFF),
                static_cast<int>((word >> 16) & 0xFF), static_cast<int>((word >> 24) & 0xFF));
    return text;
}

bool DottedAddress::HasFieldAbove255(const CString& text)
{
    unsigned long parts[4];
    PartsOf(text, parts);
    for (unsigned long part : parts)
        if (part > 255)
            return true;
    return false;
}
