// The logging-settings file of format 4.10 as its layout table gives it, field by field, never by the
// code under test, with the address, value and text item steps of its layout.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ExpectedBytes.h"

namespace golden410
{
// An address reference out of use, and one in use at device 1 of the number.
ExpectedBytes& Empty(ExpectedBytes& bytes);
ExpectedBytes& Ref(ExpectedBytes& bytes, uint32_t number);
// A 16-bit constant in its 8-byte value.
ExpectedBytes& Value16(ExpectedBytes& bytes, uint16_t value);
// The bytes of a text item: its 4-byte head and the text padded to four.
uint32_t ItemSize(const std::string& text);
// What the file's header and column texts take from the installation, and how an address of device 1
// is stored. The defaults are the tests' surroundings: no label file (every caption empty), the
// string double's "text N" column texts, the address texts "D<number>", word addresses with bit 255.
struct LoggingTexts
{
    std::string project = "PRJ";
    // the label file's caption of a section's key; empty when none
    std::function<std::string(const std::string& section, const std::string& key)> caption;
    std::vector<std::string> alarmColumns;        // user-interface texts 40059 to 40068; empty: "text N"
    std::map<uint32_t, std::string> addressTexts; // by address number; missing: "D<number>"
    uint8_t wordBit = 255;                        // the bit byte of a word address
    // The device, bit byte and number an address number is stored as on another device; missing:
    // device 1, wordBit and the number itself.
    struct Place
    {
        uint8_t device;
        uint8_t bit;
        uint32_t number;
    };
    std::map<uint32_t, Place> otherDevices;
};

// Entry 2 in use: fixed period 3600 s, source D100, first optional address D101, title "Log", items
// "A" (type 0) and "Temp" (type 4, shown); every other entry out of use; operation log off; an alarm
// log of `groups` groups with one address each (D102 for all), or with one a channel; no channels
// of the channel block. The headers name the project.
std::string LoggingSettingsFile(uint8_t groups = 0, bool perChannel = false,
                                const std::string& project = "PRJ");
// A logging entry in use: its source address, first optional address 101, title "Log" and items "A"
// and "Temp" as the file's first entry has them, its sampling and logging number its own. With the
// auxiliary addresses on, its eighth optional address holds the code 3 and its ninth address, and
// its three tag-or-values and its tenth address are addresses: the numbers auxiliaryBase to
// auxiliaryBase + 5, in that order.
struct LoggingEntry
{
    int slot = 1;        // 0 to 19
    uint32_t method = 0; // 0 fixed period, 1 event bit, 2 event word
    uint32_t source = 100;
    uint32_t event = 0; // the event address of methods 1 and 2
    uint16_t period = 3600;
    uint32_t loggingNumber = 0;
    bool auxiliary = false;
    uint32_t auxiliaryBase = 0;
    // With the further optional addresses on, its second to fourth optional addresses are
    // optionalBase + 3 to + 5 with the values 9 and 8, and its fifth to seventh optionalBase to + 2.
    bool furtherOptional = false;
    uint32_t optionalBase = 0;
    // Its columns named by number, their texts empty: the title 5, then 21 of type 1 and 22 of type
    // 2, shown.
    bool numbered = false;
};

// The same file of these entries, alarm groups and texts; with a first message number, the channel c
// (from 0) of group g names the message firstMessage + 16 g + c.
constexpr uint32_t kChannelBlockAddress = 100;
struct LoggingFile
{
    // One default entry, made in place: the optimised build's copy from a list warns falsely.
    std::vector<LoggingEntry> entries = std::vector<LoggingEntry>(1);
    uint8_t groups = 0;
    bool perChannel = false;
    uint16_t firstMessage = 0;
    // With an address a channel, each its own (ChannelAddress); else all 102.
    bool ownChannelAddresses = false;
    // The alarm log's four addresses 0x300 to 0x303 on, its values 3, 4, 5 and 30, state flags 0
    // and 2, the code 2 and the flag on, its first further group's address 0x304 and options on;
    // else a new project's alarm log.
    bool alarmAddresses = false;
    // The first group's channels 1 and 3 with their first switch off, 2 and 9 with their second on,
    // 16 with its third off; the second group's channels with their second switch on, channel 1
    // with its third off; the groups' stored codes (0 the editor's 1, 2 its 2); channel c (from 0)
    // of group g with the second value 100 + 16 g + c. Else every switch and value at its default.
    bool channelSwitches = false;
    std::array<uint8_t, 2> storedGroupCodes = {0, 2};
    // The general block's logging address 99 and operation-log address 118 and its flag bits 2 and
    // 3 set (the names numbered); else no addresses. Its names are empty but, with the operation
    // log on, whose block holds their switches, the first two: the numbers 11 and 12.
    bool general = false;
    // The operation log on in its second mode (stored 2) with its address 119, no further switch,
    // seven empty names and its header; else its four zero bytes.
    bool operationLog = false;
    // One channel of address kChannelBlockAddress in the channel block: its first record on with the constant 7 and
    // the type 1 (stored 3), its second off with the type 0 (stored 2); else no channel.
    bool channel = false;
    // The log sample count of the file's head, a new project's unless told.
    uint16_t sampleCount = 8944;
    LoggingTexts texts;
};
std::string LoggingSettingsFile(const LoggingFile& file);
// Entries of each sampling method: the first entry's; in slot 4 an event-bit entry of source 103,
// event 96, logging number 7, auxiliary addresses 112 to 117 and numbered columns; in slot 19 an event-word
// entry of source 97, event 98, logging number 19 and further optional addresses 64 to 69. Two alarm groups
// of an address a channel, each its own, naming the messages 1 to 32, and the alarm log's own
// addresses and values, its channels' switches and values of their own. The general block's addresses and
// flags; the operation log on; a channel. Every address number's hexadecimal digits are 0 to 7, so
// that a device that counts its addresses in octal digits knows them too, and none is another
// station's address of the generated project's tags.
LoggingFile EverySectionKind();
// The own address of channel c (from 0) of group g: 0x200 + 0x40 g + 0x10 (c / 8) + c % 8, whose
// hexadecimal digits are 0 to 7.
uint32_t ChannelAddress(int group, int channel);
// The address numbers of device 1 whose texts the headers hold; every address number the file holds.
std::vector<uint32_t> HeaderAddresses(const LoggingFile& file);
std::vector<uint32_t> Addresses(const LoggingFile& file);
} // namespace golden410
