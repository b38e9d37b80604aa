// The fixed blocks of the format-4.10 binary project file that differ from the later format's: the
// single option word at 64, the option bytes and text of 112 to 131, and the one project script with
// its trigger at 288. The other blocks are laid out as the later format's and shared with it.
#pragma once
#include <cstdint>

#include "Format470/ProjectFileBlocks.h"

namespace ser410
{
#pragma pack(push, 1)

struct ShortOptionBlock
{
    int16_t opt64 = 0;
    uint8_t reserved66[10] = {};
};

struct NameOptionBlock
{
    uint8_t bits112 = 0;
    uint8_t bits113 = 255;
    uint8_t bits114 = 255;
    uint8_t bits115 = 255;
    TagRefSpec addr116;
    char text124[8] = {}; // eight characters fill it without a terminating zero
};

struct ProjectScriptBlock
{
    uint16_t enabled = 1;
    uint16_t number = 0;
    uint8_t operand[8] = {}; // an address for trigger kinds 4 and 5, the value times ten for kind 7
    uint8_t kind = 255;
    uint8_t reserved301 = 0;
    uint16_t edge = 0;
};

#pragma pack(pop)

static_assert(sizeof(ShortOptionBlock) == 12, "ShortOptionBlock layout");
static_assert(sizeof(NameOptionBlock) == 20, "NameOptionBlock layout");
static_assert(sizeof(ProjectScriptBlock) == 16, "ProjectScriptBlock layout");
} // namespace ser410
