// The head of every block the clipboard exchange offers: the byte count of the archived object
// after it and the object's layout version. A paste reads nothing before both are checked against
// the block, which any program may have put on the clipboard under a registered name.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct ClipboardBlockHeader
{
    uint32_t m_PayloadSize = 0;
    uint32_t m_Version = 0;
};
#pragma pack(pop)
static_assert(sizeof(ClipboardBlockHeader) == 8, "ClipboardBlockHeader: two words");
