// The bytes of the format-2.00 project files, built from their layout tables: the transfer project
// file (".t2f": the 24-byte header, the body's blocks one after the other, n alarm words of 16 bytes
// and 16n alarm bit items of 4 bytes) and the workspace file "Project.qenw" (2342 bytes, the comment a
// NUL-terminated text at 1830). Every address is on device 1, station 0.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace golden200
{
// Where the body's blocks begin in the file: the header's 24 bytes, then each block's width.
struct TransferLayout
{
    static constexpr size_t kBody = 24;
    static constexpr size_t kTriggers = kBody + 124;
    static constexpr size_t kTexts = kBody + 524;
    static constexpr size_t kAlarmWordCount = kBody + 876;
    static constexpr size_t kAlarmWords = kBody + 932;
    static constexpr size_t kWordBytes = 16;
    static constexpr size_t kItemBytes = 4;
};

// The numbers of the body's fixed addresses: the three system addresses (the third with a bit) and the
// two alarm addresses.
struct TransferAddresses
{
    static constexpr uint32_t kFirstSystem = 30;
    static constexpr uint32_t kSecondSystem = 31;
    static constexpr uint32_t kThirdSystem = 32;
    static constexpr uint8_t kThirdSystemBit = 3;
    static constexpr uint32_t kFirstAlarm = 40;
    static constexpr uint32_t kSecondAlarm = 41;
};

struct TriggerBytes
{
    uint8_t modeCode = 0;
    uint8_t secondCode = 0;
    uint32_t address = 0;     // the entry address's number; 0 stores device 0 (none)
    uint32_t secondValue = 0; // a value for second code 0, else the second address's number
};

struct AlarmWordBytes
{
    uint16_t firstMask = 0; // a clear bit j enables item j
    uint16_t secondMask = 0;
    uint8_t code = 0;
    uint32_t address = 0;
};

// A project of two alarm words with every block holding values of its own; a test changes the few
// fields its case is about.
struct TransferFileBytes
{
    uint8_t version[3] = {2, 0, 0}; // first, second, third part (stored at 6, 4, 5)
    uint8_t model = 14;
    uint8_t options[3] = {5, 2, 6}; // header bytes 18 to 20
    uint16_t password = 0x0AF3;
    uint8_t systemByte11 = 2; // not 0 or 1
    uint8_t firstPortThreeState = 2;
    uint16_t optionFlags = 0xFFFE;
    uint8_t displayUsesThirdAddress = 1;
    uint8_t panel[8] = {3, 10, 11, 12, 13, 2, 0, 1};
    std::vector<TriggerBytes> triggers = {{0, 0, 60, 500}, {3, 2, 61, 62}};
    uint32_t textMode = 2;
    std::string projectName = "Line";
    uint8_t alarmFlags = 0x03;
    // The alarm block header's three values after its flags (the alarm popup's screen, X and Y).
    uint16_t alarmValues[3] = {1, 2, 3};
    // The device of the first alarm address, and of the alarm words' addresses.
    uint8_t firstAlarmDevice = 1;
    uint8_t alarmWordDevice = 1;
    std::vector<AlarmWordBytes> words = {{0x0002, 0x0001, 1, 50}, {0, 0, 0, 51}};
    // The alarm word count as stored; -1: the number of words.
    int storedWordCount = -1;
    // Every address number as its digits on a device that counts in octal (PartGoldens200::DeviceDigits),
    // else the number itself.
    bool deviceDigits = false;
};

std::string TransferFile(const TransferFileBytes& file);
// The workspace file of the given comment (cut to 511 characters), every other byte 0.
std::string WorkspaceFile(const std::string& comment);
} // namespace golden200
