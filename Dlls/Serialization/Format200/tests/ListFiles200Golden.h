// The list files of a format-2.00 project folder as their layout tables give them, for the tests and for
// a generated 2.00 project: "Screens.dat" and "Message.dat" as sections and keys (written through the
// section/key file class, scrambled), the binary message file as bytes, and the sections and keys
// "Device.dat" holds for a device list.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ExpectedBytes.h"
#include "LostEntryFiles.h"
#include "SectionKeyImage.h"

namespace golden200
{
// A scrambled section/key file of the keys, as another program would have written it.
inline bool WriteSectionFile(const std::string& path, const SectionKeys& sections)
{
    return LostEntryFiles::WriteSectionKeys(path, sections);
}

// "Screens.dat": four groups of five screens. Group 1 holds two base screens (file type 1), the first
// with every key and the part-type entries 3,12 and 25,1, the second without "ZF" or "CPT"; group 2 one
// popup screen (file type 7); group 3 has neither "C" nor "STV" and takes group 2's (one popup
// screen); group 4 is of file type 2, no screen kind.
inline SectionKeys ScreensDat()
{
    return {
        {"SCR", {{"SC", "5"}, {"STC", "4"}}},
        {"T1", {{"C", "2"}, {"STV", "1"}}},
        {"T1-1",
         {{"SNO", "1"},     {"ST", "Main"},    {"ZF", "1.5"},      {"Width", "320"},  {"Height", "240"},
          {"SD", "1"},      {"CVD", "2"},      {"COOS", "3"},      {"CSS", "4"},      {"CPM", "5"},
          {"CLD", "6"},     {"CND", "7"},      {"CALD", "8"},      {"CALGD", "9"},    {"CCIAE", "10"},
          {"CICI", "11"},   {"CINI", "12"},    {"CIND", "13"},     {"CNIAE", "14"},   {"CP", "15"},
          {"CPA", "16"},    {"CTD", "17"},     {"CTS", "18"},      {"VPN", "Panel"},  {"CPT", "2"},
          {"CPT-1", "3,12"}, {"CPT-2", "25,1"}}},
        {"T1-2", {{"SNO", "2"}, {"ST", "Second"}, {"Width", "640"}, {"Height", "480"}}},
        {"T2", {{"C", "1"}, {"STV", "7"}}},
        {"T2-1", {{"SNO", "100"}, {"ST", "Popup"}, {"Width", "200"}, {"Height", "100"}}},
        {"T3-1", {{"SNO", "101"}, {"Width", "210"}, {"Height", "110"}}},
        {"T4", {{"C", "1"}, {"STV", "2"}}},
        {"T4-1", {{"SNO", "900"}, {"Width", "10"}, {"Height", "10"}}},
    };
}

// One message of the binary message file: its entry's fields and its text as stored (no terminator).
struct StoredMessage
{
    int16_t number;
    uint8_t attribute;
    uint8_t font;
    std::string text;
};

// The binary message file: C = 4 + 8 x E, the entry table (entry 0 first, its text the text area's
// leading four bytes, read and not used), then the texts, each entry's start relative to C.
inline std::string MessageFile(const std::vector<StoredMessage>& messages,
                               const StoredMessage& entryZero = {77, 9, 9, "ZERO"})
{
    ExpectedBytes table, texts;
    table.U32(static_cast<uint32_t>(4 + 8 * (messages.size() + 1)));
    table.I16(entryZero.number).U8(entryZero.attribute).U8(entryZero.font).U32(0);
    texts.Raw(entryZero.text);
    for (const StoredMessage& message : messages)
    {
        table.I16(message.number).U8(message.attribute).U8(message.font);
        table.U32(static_cast<uint32_t>(texts.Bytes().size()));
        texts.Raw(message.text);
    }
    return table.Bytes() + texts.Bytes();
}

// Three messages, not in number order, the last's text running to the end of the file.
inline std::vector<StoredMessage> Messages()
{
    return {{8, 4, 105, "Pump on"}, {2, 2, 103, "Valve"}, {30, 1, 101, "Tank full"}};
}

// "Message.dat" over those messages: section 1 goes to the first message read whatever its "MID"
// says, section 2 to the second, and section 5 names no message. Codes 1 and 7 are the base and
// popup screens; 5 is no screen type.
inline SectionKeys MessageDat()
{
    return {
        {"MSG", {{"MC", "5"}}},
        {"M1", {{"MID", "30"}, {"OC", "2"}, {"1", "7,1,2,3,4,Lamp 1"}, {"2", "5,6,7,8,9,Other"}}},
        {"M2", {{"MID", "8"}, {"OC", "1"}, {"1", "1,20,0,5,4,Switch"}}},
        {"M5", {{"MID", "1"}, {"OC", "1"}, {"1", "1,1,1,1,1,Lost"}}},
    };
}

// One device of a device list, as "Device.dat" keeps it.
struct StoredDevice
{
    uint8_t device;
    uint32_t address;
    int16_t bit;
    std::string comment;
};

// "Device.dat" of the devices, each with the use lines given (already in their stored form): "DD" the
// device number, the address number in upper-case hexadecimal and the bit number; "COM" only for a
// comment; "OC" the number of uses.
inline SectionKeys DeviceDat(const std::vector<StoredDevice>& devices,
                             const std::vector<std::vector<std::string>>& uses)
{
    SectionKeys sections = {{"DEV", {{"DC", std::to_string(devices.size())}}}};
    for (size_t i = 0; i < devices.size(); ++i)
    {
        char address[40];
        snprintf(address, sizeof address, "%u,%X,%u", devices[i].device, devices[i].address,
                 static_cast<unsigned>(static_cast<uint16_t>(devices[i].bit)));
        auto& keys = sections["D" + std::to_string(i + 1)];
        keys["DD"] = address;
        if (!devices[i].comment.empty())
            keys["COM"] = devices[i].comment;
        const std::vector<std::string> none;
        const std::vector<std::string>& lines = i < uses.size() ? uses[i] : none;
        keys["OC"] = std::to_string(lines.size());
        for (size_t m = 0; m < lines.size(); ++m)
            keys[std::to_string(m + 1)] = lines[m];
    }
    return sections;
}
} // namespace golden200
