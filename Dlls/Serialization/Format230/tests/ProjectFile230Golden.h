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

// The file block by block as the layout table places them; the header word is the fixed part's size,
// and pair k (k = 16i + bit) holds the message number k + 1 and the value 1000 + k. Filled, the bytes
// this format does not read hold values of their own (0x33, 0x55, 0xCC ...), which no setting may
// show, and its addresses are of device 1 and bit 255 (address C: bit 3): A 30, B 31, C 32, E 40,
// F 41, G 42, H 43, logging entry 0's 60 and 61 (its byte 1 is 0, so 61 stands at 36), the channels'
// their own. Blank, every block is zero but the header, the password word, the channel count and the
// channels.
struct ProjectFileBytes
{
    golden260::HeaderBytes header = {2, 0x30, 0, 21, 5, 2, 6};
    uint16_t passwordWord = 0x0AF3;
    uint8_t serial2BaudCode = 6;
    uint8_t serialLinkCode = 3;   // serial port 1's byte 5
    uint8_t systemLinkFlag = 1;   // byte 2 of the system flags
    uint32_t nameCode = 2;
    std::string projectName = "Line";
    std::vector<AlarmChannel> alarmChannels = {{0xFFFE, 0x0001, 1, 50}, {0xFFFF, 0x0000, 5, 51}};
    uint8_t alarmBits = 0x0B; // bit 0, address E (bit 1) and bit 3
    bool blank = false;
};
std::string ProjectFile(const ProjectFileBytes& file);
// The blank file of the header, channels and password word.
// The 24-byte header of the binary project file: the header word at 0, the format version bytes at 4, 5 and
// 6, the header number 77 at 8, the model code at 16, its sub-code 4 at 17 and the model triple at 18.
std::string Header(const golden260::HeaderBytes& header, uint16_t headerWord = 1448);
std::string ProjectFile(const golden260::HeaderBytes& header, const std::vector<AlarmChannel>& channels,
                        uint16_t passwordWord = 0);
} // namespace golden230
