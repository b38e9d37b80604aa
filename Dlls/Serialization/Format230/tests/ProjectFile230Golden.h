// The bytes of the format-2.30 binary project file, built from its layout table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Goldens260.h"

namespace golden230
{
// The binary project file: the 24-byte header, the fixed blocks up to 1448 and the N alarm channels
// (16 bytes each) with their 16N alarm-bit message pairs (4 bytes each), 1448 + 80N bytes in all. The
// places of the blocks a reader takes:
struct ProjectFileLayout
{
    static constexpr size_t kOptions = 24; // its password word at 4
    static constexpr size_t kAddressA = 72;
    static constexpr size_t kAddressB = 96;
    static constexpr size_t kUsesAddressC = 116 + 6;
    static constexpr size_t kAddressC = 124;
    static constexpr size_t kLogging = 160; // 20 entries of 44 bytes
    static constexpr size_t kLoggingEntry = 44;
    static constexpr size_t kIdentity = 1040;
    static constexpr size_t kAlarmSettings = 1392; // the channel count, then the bit set
    static constexpr size_t kAddressE = 1404;
    static constexpr size_t kAddressF = 1412;
    static constexpr size_t kAddressG = 1428;
    static constexpr size_t kAddressH = 1440;
    static constexpr size_t kChannels = 1448;
    static constexpr size_t kChannelBytes = 16;
    static constexpr size_t kPairBytes = 4;
};

// An alarm channel: its two masks, code and word address on device 1.
struct AlarmChannel
{
    uint16_t firstMask = 0;
    uint16_t secondMask = 0;
    uint8_t code = 0;
    uint32_t address = 0;
};
// Every block zero but the header, the password word, the alarm-channel count and the channels; pair
// k's first value is its message number, k + 1.
std::string ProjectFile(const golden260::HeaderBytes& header, const std::vector<AlarmChannel>& channels,
                        uint16_t passwordWord = 0);
} // namespace golden230
