// The communication settings file of format 4.10 as its layout tables give it, field by field, never by
// the code under test: the header 100, six index blocks in the port order 1, 2, 0, 4, 5, 3, the six port
// bodies (8, 8, 8, 84, 4 and 4 bytes), the 564-byte network section, the 4-byte O/I link section, the
// 8-byte block of four codes and the sub-host entry.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace golden410
{
constexpr uint32_t kCommPortBytes = 8 + 8 + 8 + 84 + 4 + 4;
constexpr uint32_t kCommNetworkBytes = 564;
// The Ethernet port's address, mask and gateway of a project of its own values, as the communication
// page shows them, and as the file stores each: one 32-bit value with the dotted address's first field
// in its lowest byte (the network-address order).
inline constexpr const char* kCommEthernetDotted[3] = {"192.168.0.10", "255.255.255.0", "192.168.0.1"};
constexpr uint32_t kCommEthernetAddresses[3] = {0x0A00A8C0, 0x00FFFFFF, 0x0100A8C0};

// An index block: port code, connection type, flag, the body's offset and the data end.
std::string CommIndex(uint16_t code, uint16_t type, uint8_t flag, uint32_t offset, uint32_t dataEnd);
// What of the panel the file holds: its trigger lists, one for each of the trigger types 16, 32 and
// 64 the project database offers; whether it has a parallel port; the station block the project
// database gives the hosts 16 to 31.
struct CommPanel
{
    int triggerLists = 0;
    bool parallelPort = true;
    std::array<uint16_t, 4> databaseStation = {};
    // The host entries the network section stores: 32 in format 4.10, 16 in format 3.30.
    int storedHosts = 32;
    // The later layout's ports 6 (the printer port) and 7, 8 and 9 (the further ports), which format 4.50
    // stores; a port the panel lacks is stored as a new record of no use.
    bool printerPort = true;
    bool furtherPorts = true;
    // The first of the four codes, which format 4.20 always stores as 6; 0: the project's own code.
    uint8_t fixedFirstCode = 0;
};
// The network section's bytes with that many hosts.
constexpr uint32_t CommNetworkBytes(int storedHosts)
{
    return 12 + 32 + 8 + 16 * static_cast<uint32_t>(storedHosts);
}

// SERIAL1 for the host (type 1) at 9600 baud, 8 data bits, one stop bit, even parity, ER and option
// 2; no SERIAL2; the O/I link port of type 2; the Ethernet port of type 8 switched on; the parallel
// port without a type; no USB port. A new project's network, O/I link and code settings. Then the
// trigger lists of a project without user protocols: no commands, the protocol value 5, no version
// and no name.
std::string CommSettingsFile(const CommPanel& panel = CommPanel());
// The same file with a value of the project's own in each section a project sets: SERIAL1 at 19200
// baud, 7 data bits, two stop bits, odd parity, no ER, option 1; SERIAL2 (of no connection type)
// at 38400 baud, 8 data bits, no second stop bit, even parity, ER; the O/I link port at 4800 baud,
// 8 data bits, two stop bits, even parity, ER; the Ethernet port's three addresses
// kCommEthernetAddresses; the network section's link block switched on with the values 7, 30,
// 2, 3, 0 and 4, its first flag off and its second on, the host table's mode 1 and option D on;
// hosts 0 and 1 at 10.0.0.2 port 2101 with the station
// block 1, 2, 3, 4 and at 44.1.2.3 port 2102; the O/I link number 3 with its flags 8 and 15; the
// codes 5, 1, 1 and 3.
std::string CommSettingsFileOfOwnValues(const CommPanel& panel = CommPanel());

// A port (index code 0 SERIAL1, 1 SERIAL2, 2 the O/I link) in a use (master 2, slave 4, the host use 1,
// the Ethernet use 8 or no use 0), and whether format 4.10's port rule sets the project's shared port
// flag for it: on SERIAL1 for an O/I link use alone, on the O/I link port for an O/I link use or none.
struct SerialPortUse
{
    uint16_t code;
    uint16_t use;
    bool sharesPort;
};
std::vector<SerialPortUse> SerialPortUses410();
// CommSettingsFile with the port in the use, its data the host's after the ports, the O/I link's after
// the network section or none; the O/I link port, unless it is the one, in the Ethernet use 8, which sets
// no flag.
std::string CommSettingsFileWithSerialUse(const CommPanel& panel, const SerialPortUse& port);

// A host after the sixteenth: no address, no port, the station block the project database gives.
std::string CommHostOfDatabase(const CommPanel& panel);
// A trigger list of no command and no protocol, as a new project stores one: the table size of no entry,
// the list values (a size 0, the protocol value 5, three reserved bytes, no version, a reserved byte), an
// empty name.
std::string CommTriggerListOfNoCommand();
// A trigger list named "Old" of version 4.10 and setting byte 20 without entries: the table size of
// none, the list values (their length, the setting byte, three reserved bytes, the version), the name.
std::string CommTriggerListWithoutEntries();
// A host after the sixteenth: no address, no port, the station block the project database gives.
std::string CommHostOfDatabase(const CommPanel& panel);
// A trigger list of no command and no protocol, as a new project stores one: the table size of no entry,
// the list values (a size 0, the protocol value 5, three reserved bytes, no version, a reserved byte), an
// empty name.
std::string CommTriggerListOfNoCommand();
// A trigger list named "Old" of version 4.10 and setting byte 20 holding three entries, their heads
// numbered from 1 with the offsets of their bodies, each body its two tag references, its 8-byte
// block, the size of its condition part, the condition block, its texts, its action items, the end
// marker and its name:
// "Tmr": a timer condition (code 7) of 2 seconds, stored as 20, one action item: device data read
//        into D100 in format 3, which this format stores as its own code 3;
// "Dev": first tag D100 (device 3, station 1, address 0x1234), a device condition (code 0, editor
//        kind 4) on D100 with the comment "note", two action items: the character key "XY" and a
//        hex-data table into D100 of one entry, number 7 for the bytes 0A 1B 2C;
// "Exp": an expression condition (code 2, editor kind 3) of data type 2 (code 10) on "D100 1",
//        whose compiled form is its text.
std::string CommTriggerListOfThreeEntries();
// Where the condition code of the first entry's body lies in that list.
constexpr size_t kFirstTriggerConditionCode = 4 + 3 * 8 + 16 + 24 + 4 + 8;
} // namespace golden410
