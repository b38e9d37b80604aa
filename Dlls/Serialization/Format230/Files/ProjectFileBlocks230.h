// The blocks of the format-2.30 binary project file, which this format only reads: the fixed part of
// 1448 bytes (blocks 1 to 25), then N alarm channels of 16 bytes and 16N alarm-bit message pairs of 4
// bytes, N being the alarm settings' channel count: 1448 + 80N bytes in all. The file is the one the
// format-2.60 file grew out of, so its blocks bear the 2.60 names and, where their bytes are the same,
// the 2.60 (format 2.70) structs; the identity block has the long project name of this format.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Format260/Files/ProjectFileBlocks260.h"

namespace ser230
{
#pragma pack(push, 1)

// Block 11, at 116: format 2.60's option block at 232, its first byte not read here.
using OptionBlock = ser270::OptionBlock;

// Block 14, at 140: the 2.60 code block's four bytes, then eight not read.
struct CodeBlock
{
    uint8_t code0 = 0; // 1 and 2 kept, else 0
    uint8_t flag1 = 0; // non-zero: on
    uint8_t flag2 = 0; // 1: on
    uint8_t flag3 = 0; // 1: on
    uint8_t reserved4[8] = {};
};

// Block 15, at 152: two codes stored one higher than used, four byte values and a flag.
struct OptionCodeBlock
{
    uint8_t code0 = 0;  // 1 to 10
    uint8_t byte1 = 0;  // what serial port 2's byte 5 holds in the later file
    uint8_t bytes2[3] = {};
    uint8_t code5 = 0;  // 1 or 2
    uint8_t reserved6 = 0;
    uint8_t flag7 = 0;
};

// Block 17, at 1040.
struct IdentityBlock
{
    uint32_t nameCode = 0; // 0 to 5
    char projectName[256] = {};
    char firstText[44] = {};
    char secondText[44] = {};
    int32_t value = 0;
};

// Blocks 22 to 25, at 1424 and 1436: the 2.60 alarm option groups, each followed by its address.
using AlarmOptionGroup = ser260::AlarmOptionGroup;

// The fixed part: blocks 1 to 25 in the file's order.
struct FixedPart
{
    ProjectFileHeader header;            // 1, at 0
    ser270::SystemBlock general;         // 2, at 24: the password word at 4, byte 13 unused
    ser270::SerialBlock1 serial2;        // 3, at 44: bytes 5 to 7 unused
    ser270::SerialBlock2Head serial1;    // 4, at 52: bytes 8 to 11 unused
    TagRefSpec addressA;                 // 5, at 72
    uint8_t reserved80[12] = {};         // 6
    uint8_t flags92[2] = {};             // 7, at 92
    uint8_t reserved94[2] = {};
    TagRefSpec addressB;                 // 8, at 96
    uint8_t reserved104[4] = {};         // 9
    ser270::OptionWordBlock system;      // 10, at 108
    OptionBlock option;                  // 11, at 116: byte 6 address C used
    TagRefSpec addressC;                 // 12, at 124
    char text132[8] = {};                // 13, at 132: eight characters fill it without a zero
    CodeBlock codes;                     // 14, at 140
    OptionCodeBlock optionCodes;         // 15, at 152
    ser270::ListEntry logging[20];       // 16, at 160: bytes 2 and 20 to 31 not kept
    IdentityBlock identity;              // 17, at 1040
    ser260::AlarmSettingsBlock alarm;    // 18, at 1392: bits 0 to 3; the values at 2, 4, 6 and 10
    TagRefSpec addressE;                 // 19, at 1404
    TagRefSpec addressF;                 // 20, at 1412
    uint8_t block1420[4] = {};           // 21, at 1420: byte 2 a code
    AlarmOptionGroup alarmOptions1;      // 22 and 23, at 1424
    AlarmOptionGroup alarmOptions2;      // 24 and 25, at 1436
};

#pragma pack(pop)

static_assert(offsetof(FixedPart, option) == 116, "block 11");
static_assert(offsetof(FixedPart, codes) == 140, "block 14");
static_assert(offsetof(FixedPart, logging) == 160, "block 16");
static_assert(sizeof(IdentityBlock) == 352, "block 17");
static_assert(offsetof(FixedPart, alarm) == 1392, "block 18");
static_assert(offsetof(FixedPart, alarmOptions1) == 1424, "block 22");
static_assert(sizeof(FixedPart) == 1448, "the fixed part");
} // namespace ser230
