// The logging-settings file of format 4.50 as its layout tables give it, field by field, never by the
// code under test. Addresses are word addresses of device 1 whose texts are "D<number>".
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace golden450
{
// A logging entry in use: title "Log" and the columns "A" (data format 0) and "Temp" (format 4, shown).
struct LoggingEntry
{
    int slot = 1;        // 0 to 19
    uint32_t method = 0; // 0 fixed period, 1 event bit, 2 event word
    uint32_t source = 100;
    uint32_t event = 0; // methods 1 and 2
    uint16_t period = 3600;
    uint32_t loggingNumber = 0;
    // Named by number: the title 5, the columns 21 (format 1) and 22 (format 2, shown), texts empty.
    bool numbered = false;
    // Options A to D on with the addresses optionBase to + 3 and the values 9 (D) and 8 (C); the flags F1
    // to F4 on and X1 to X3 the addresses optionBase + 4 to + 6. Else all off and X1 to X3 empty.
    bool options = false;
    uint32_t optionBase = 0;
    // The extension on in mode 2 with every flag but G0 set, its six slots the addresses extensionBase to
    // + 5; else the extension's defaults.
    bool extension = false;
    uint32_t extensionBase = 0;
};

struct LoggingFile
{
    // One default entry, made in place: the optimised build's copy from a list warns falsely.
    std::vector<LoggingEntry> entries = std::vector<LoggingEntry>(1);
    // Alarm groups of one address (D102 for all), or of sixteen (each alarm its own: 0x200 + 16 g + c);
    // alarm c of group g names the message 16 g + c + 1.
    uint8_t groups = 0;
    bool sixteen = false;
    // The logging list's address 99 and the large options record's address 118 on, the common titles
    // by number (the first two switched on in the operation log: 11 and 12).
    bool general = false;
    // The operation log on in mode 1 with its address 119, seven empty titles and its header.
    bool operationLog = false;
    // One option record of key address 100: its first half on with data format 1 and the constant 7,
    // its second off.
    bool optionRecord = false;
    std::string project = "PRJ";
    // the header template's label of a section's key; none: every label empty
    std::function<std::string(const std::string& section, const std::string& key)> label;
    // the alarm log's ten column titles (user-interface texts 40059 to 40068); empty: "text N"
    std::vector<std::string> alarmColumns;
    // the device manager's text of an address in a header; none: "D<number>"
    std::function<std::string(uint32_t number)> addressText;
    // The third byte of every stored address of device 1: its bit, 255 for a whole word.
    uint8_t bitByte = 255;
    // The device, third byte and number an address number is stored as on another device; missing:
    // device 1, the bit byte above and the number itself.
    struct Place
    {
        uint8_t device;
        uint8_t bit;
        uint32_t number;
    };
    std::map<uint32_t, Place> otherDevices;
    // The Seva build's file: the project database's version (none here: "0.0000") in place of "V1.00", an
    // empty third line in an entry's header, and the output names an entry with options switches on
    // stored with their default texts and the suffix.
    bool seva = false;
    // The Seva build's version text: the project database's version, "%.4f".
    std::string sevaVersion = "0.0000";
};

std::string LoggingSettingsFile(const LoggingFile& file);
// Entries of every kind: slot 1 the default (fixed period); slot 4 event bit with the extension and
// numbered columns, logging number 7; slot 19 event word with the options, logging number 0. Two alarm
// groups of sixteen addresses, the general block, the operation log and an option record.
LoggingFile EveryEntryKind();
// Every address number of device 1 the file names.
std::vector<uint32_t> Addresses(const LoggingFile& file);
// The stored bytes of a text item.
uint32_t ItemSize(const std::string& text);
// The Rask 4.70 file of one entry in use (slot 0: title "Log", the column "Flow" of data format 0, sampled
// every 10 seconds, logging number 0), no operation log and no alarm channels, with every label empty,
// as the 4.70 layout table and the Rask row give it: "V1.00" and six header lines, the slot's number
// for 0, record sizes of 68 and no names.
std::string RaskLoggingFile470();
} // namespace golden450
