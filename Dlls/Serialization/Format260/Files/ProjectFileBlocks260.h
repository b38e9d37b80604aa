// The blocks of the format-2.60 binary project file, which this format only reads: the fixed part of
// 1400 bytes (blocks 1 to 32), then N alarm channels of 16 bytes and 16N alarm-bit message pairs of 4
// bytes, N being the alarm settings' channel count: 1400 + 80N bytes in all. An address is the later
// formats' 8-byte address whose station byte this format leaves unused. The blocks whose bytes are
// format 2.70's (the general options, the serial ports, system flags, option bits, codes, logging
// entries and an alarm channel's masks and an alarm bit's pair) are its blocks; so is the later formats' message format.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Format270/Files/ProjectFileBlocks270.h"
#include "Format470/ProjectFileBlocks.h"

namespace ser260
{
#pragma pack(push, 1)

// Block 23, at 1328.
struct StartupScriptBlock
{
    uint16_t enabled = 0; // 1: on
    uint16_t number = 0;
};

// Block 24, at 1332: the address's first four bytes are the time value of mode 7.
struct ProjectTriggerBlock
{
    TagRefSpec address;
    uint8_t mode = 0;
    uint8_t condition = 0; // low four bits
    uint8_t reserved10[2] = {};
};

// Block 25, at 1344.
struct AlarmSettingsBlock
{
    uint8_t channelCount = 0;
    uint8_t bits1 = 0;
    uint16_t values[5] = {};
};

// Blocks 29 and 31, at 1376 and 1388, each followed by its address.
struct AlarmOptionGroup
{
    uint8_t bits0 = 0; // bits 0 and 1
    uint8_t bits1 = 0; // bits 0 to 2
    uint8_t reserved2[2] = {};
    TagRefSpec address;
};

// The fixed part: blocks 1 to 32 in the file's order.
struct FixedPart
{
    ProjectFileHeader header;           // 1, at 0
    ser270::SystemBlock general;        // 2, at 24: byte 13 unused
    // 3, at 44: serial port 2, format 2.70's short serial block byte for byte (2.60 names its bytes 2
    // and 3 the stop bits and the parity codes, and maps them as 2.70 maps those bytes).
    ser270::SerialBlock1 serial2;
    // 4, at 52: serial port 1, format 2.70's long serial block but for its bytes 8 to 11, unused here,
    // ending in the value that goes with address A.
    ser270::SerialBlock2Head serial1;
    TagRefSpec addressA;                // 5, at 72
    uint8_t reserved80[12] = {};        // 6
    uint8_t flags92[2] = {};            // 7, at 92
    uint8_t reserved94[2] = {};
    TagRefSpec addressB;                // 8, at 96
    uint8_t reserved104[4] = {};        // 9
    ser270::OptionWordBlock system;     // 10, at 108
    uint8_t block116[56] = {};          // 11, at 116: byte 49 a value
    uint8_t reserved172[8] = {};        // 12, at 172
    uint32_t ethernetValues[3] = {};    // at 180
    uint8_t reserved192[8] = {};
    uint8_t portBlock[32] = {};         // 13, at 200
    ser270::OptionBlock optionBits;     // 14, at 232: byte 6 address C used
    TagRefSpec addressC;                // 15, at 240
    char text248[8] = {};               // 16, at 248: eight characters fill it without a zero
    ser270::CodeBlock codes;            // 17, at 256
    TagRefSpec addressD;                // 18, at 264
    uint8_t block272[4] = {};           // 19, at 272: byte 3 bits 0 and 1
    ser270::ListEntry logging[20];      // 20, at 276: mode 0 keeps a plain byte at 12
    ser270::ProjectInfoBlock identity;  // 21, at 1156: name, password, two texts, a value
    MessageFormatBlock messageFormat;   // 22, at 1316: the later formats' block
    StartupScriptBlock startupScript;   // 23, at 1328
    ProjectTriggerBlock trigger;        // 24, at 1332
    AlarmSettingsBlock alarm;           // 25, at 1344
    TagRefSpec addressE;                // 26, at 1356
    TagRefSpec addressF;                // 27, at 1364
    uint8_t block1372[4] = {};          // 28, at 1372: byte 2 a code
    AlarmOptionGroup alarmOptions1;     // 29 and 30, at 1376
    AlarmOptionGroup alarmOptions2;     // 31 and 32, at 1388
};

// Block 33: one alarm channel, its masks and code as format 2.70's alarm-log block, then its address.
struct AlarmChannel
{
    ser270::AlarmLogBlockRecord record;
    TagRefSpec address;
};

#pragma pack(pop)

static_assert(offsetof(FixedPart, addressA) == 72, "block 5");
static_assert(sizeof(AlarmOptionGroup) == 12, "blocks 29 and 30");
static_assert(offsetof(FixedPart, system) == 108, "block 10");
static_assert(offsetof(FixedPart, addressD) == 264, "block 18");
static_assert(offsetof(FixedPart, portBlock) == 200, "block 13");
static_assert(offsetof(FixedPart, logging) == 276, "block 20");
static_assert(offsetof(FixedPart, identity) == 1156, "block 21");
static_assert(offsetof(FixedPart, alarm) == 1344, "block 25");
static_assert(sizeof(FixedPart) == 1400, "the fixed part");
// Block 34: the message pair of alarm bit k = 16i + bit, format 2.70's channel values.
using AlarmBitPair = ser270::ChannelValues;
static_assert(sizeof(AlarmChannel) == 16 && sizeof(AlarmBitPair) == 4, "blocks 33 and 34");

// The most alarm channels a file may hold: the 1024 message pairs of 64 channels of 16 bits.
constexpr uint32_t kMostAlarmChannels = 64;
} // namespace ser260
