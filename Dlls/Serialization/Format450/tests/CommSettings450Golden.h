// The communication settings file of format 4.50 as its layout tables give it, field by field, never by
// the code under test: the later format's frame (header 164, ten port blocks, the port records in the
// order 1, 2, 0, 4, 5, 3, 6, 7, 8, 9, then the network, option, printer and sub-host records), and the
// six-port file of an older model (header 100).
#pragma once
#include <cstdint>
#include <string>

#include "Format410/tests/CommSettings410Golden.h"

namespace golden450
{
// The Ethernet port's three addresses both files hold, those of the 4.10 file.
constexpr uint32_t kCommAddressA = golden410::kCommEthernetAddresses[0];
constexpr uint32_t kCommAddressB = golden410::kCommEthernetAddresses[1];
constexpr uint32_t kCommAddressC = golden410::kCommEthernetAddresses[2];
// The further port 8's value.
constexpr uint32_t kCommLinkValue = 0x1234;

// The whole file: SERIAL1 for the host, SERIAL2 as O/I link master, the O/I link port without a use, the
// Ethernet port on (by default of the mode 2, port number 9999 and count 7 a project does not give it;
// constructedEthernet: mode 0, port number 80 and count 5, as a record is made), the port 5 on where the
// panel has a parallel port; where it has the printer port, that port of use 8; where it has the further
// ports, the further port 8 of use 16 with the value 0x1234 (pointing at the first trigger list where the
// file holds one) and the port 9 of value 0; the network record with its character code and host byte,
// no addresses, the host table's size 16 and its head, the hosts 16 to 31 of the panel's station block;
// the option, printer and sub-host records of a new project; then as many trigger lists of no command as
// the panel offers trigger types (16, 32 and 64), as format 4.10 stores them.
std::string CommSettingsFile(uint8_t code = 6, uint8_t hostByte = 1, bool constructedEthernet = false,
                             const golden410::CommPanel& panel = golden410::CommPanel());
// The whole file a project of its own values on that panel saves: the Ethernet record as a record is
// made.
std::string CommSettingsFileOfOwnValues(const golden410::CommPanel& panel = golden410::CommPanel());
// The file a Rask 4.70 project of the same values saves: format 4.70 keeps this frame byte for byte.
// The two formats part only in what a read takes in (the older models read as six ports, the character
// code a read repairs) and in the host byte of a host word other than 1, which such a project lacks.
std::string CommSettingsFile470OfOwnValues(const golden410::CommPanel& panel = golden410::CommPanel());
// The six-port file of an older model: the header 100, the blocks of the kinds 1, 2, 0, 4, 5 and 3, the
// Ethernet record's 84-byte form (on, its addresses at 64), the network record's 12-byte options, the
// 8-byte printer block.
std::string SixPortCommSettingsFile(uint8_t hostByte = 1);
} // namespace golden450
