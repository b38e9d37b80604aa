// The blocks of the format-2.00 transfer project file (".t2f"), which this format only reads: the
// 24-byte header, a fixed body of 932 bytes (the system block to the alarm settings block, each right
// after the one before), then n alarm words of 16 bytes and their 16n alarm bit items of 4 bytes, n
// being the alarm header's word count. The format-2.30 binary project file grew out of these blocks:
// where their bytes are the same they are its structs, so that a read body is laid into its blocks.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Format230/Files/ProjectFileBlocks230.h"

namespace ser200
{
#pragma pack(push, 1)

// A trigger entry: its two codes, its address and a second field that is an address when the second
// code is not 0, else a 32-bit value in its first four bytes.
struct TriggerEntry
{
    uint8_t modeCode = 0;
    uint8_t secondCode = 0;
    uint8_t reserved2[2] = {};
    TagRefSpec address;
    TagRefSpec second;
};

// The body before the alarm words, in file order.
struct TransferBody
{
    ser270::SystemBlock system;            // at 0: the password number at 4
    ser270::SerialBlock1 firstPort;        // at 20
    ser270::SerialBlock2Head secondPort;   // at 28: byte 16 the first system address's companion
    uint8_t portExtension[8] = {};         // at 48
    TagRefSpec firstAddress;               // at 56
    uint8_t secondPortExtension[8] = {};   // at 64
    uint8_t reserved72[4] = {};            // at 72
    uint8_t switchesA[4] = {1, 0, 0, 0};   // at 76
    TagRefSpec secondAddress;              // at 80
    uint8_t switchesB[4] = {};             // at 88
    ser270::OptionWordBlock option;        // at 92: bits 1 to 15 of the option flags
    ser270::OptionBlock display;           // at 100: byte 6 says whether the third address is used
    TagRefSpec thirdAddress;               // at 108
    ser230::OptionCodeBlock panel;         // at 116
    TriggerEntry triggers[20];             // at 124
    ser230::IdentityBlock texts;           // at 524: text mode, the 256-byte and two 44-byte texts, a value
    ser260::AlarmSettingsBlock alarm;      // at 876: the word count n, the flags, five values
    TagRefSpec firstAlarmAddress;          // at 888
    TagRefSpec secondAlarmAddress;         // at 896
    uint8_t alarmSettings[4] = {};         // at 904: byte 2 the alarm code
    ser260::AlarmOptionGroup alarmOutput1; // at 908
    ser260::AlarmOptionGroup alarmOutput2; // at 920
};

#pragma pack(pop)

static_assert(sizeof(TriggerEntry) == 20, "a trigger entry");
static_assert(offsetof(TransferBody, firstAddress) == 56, "the first system address");
static_assert(offsetof(TransferBody, option) == 92, "the option block");
static_assert(offsetof(TransferBody, triggers) == 124, "the trigger entries");
static_assert(offsetof(TransferBody, texts) == 524, "the text block");
static_assert(offsetof(TransferBody, alarm) == 876, "the alarm block header");
static_assert(sizeof(TransferBody) == 932, "the fixed body");

// The most alarm words a body may hold: the 1024 bit items of 64 words of 16 bits.
constexpr uint32_t kMostAlarmWords = 64;
} // namespace ser200
