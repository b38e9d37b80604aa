// The Rask build's default screen library file "<project name>.U2F" in the project folder: a fixed
// 40-byte block that the panel reads when the project has no screen library of its own.
#pragma once
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)
struct DefaultScreenLibraryBlock
{
    uint32_t headerSize = 36;
    uint32_t width = 40;
    uint32_t height = 40;
    uint32_t reserved1 = 0;
    uint8_t flag = 0;
    uint8_t padding1[3] = {};
    uint32_t foreground = 16711680;
    uint32_t reserved2 = 0;
    uint32_t background = 16711680;
    uint32_t reserved3 = 0;
    uint16_t count = 0;
    uint8_t padding2[2] = {};
};
#pragma pack(pop)
static_assert(sizeof(DefaultScreenLibraryBlock) == 40, "the default screen library file is 40 bytes");

class DefaultScreenLibraryFile
{
public:
    static CString PathFor(const CString& projectFolder, const CString& projectName);
    // true when the whole file was written.
    static bool Write(const CString& path);
};
