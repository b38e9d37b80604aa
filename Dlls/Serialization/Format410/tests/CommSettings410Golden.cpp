#include "CommSettings410Golden.h"

#include "ExpectedBytes.h"

namespace golden410
{
std::string CommIndex(uint16_t code, uint16_t type, uint8_t flag, uint32_t offset, uint32_t dataEnd)
{
    return ExpectedBytes().U16(code).U16(type).U8(flag).U8(0).U16(0).U32(offset).U32(dataEnd).Bytes();
}

namespace
{
std::string File(const CommPanel& panel, bool ownValues)
{
    constexpr uint32_t kPorts = kCommPortBytes, kNetwork = kCommNetworkBytes;
    ExpectedBytes bytes;
    bytes.U32(100);
    bytes.Raw(CommIndex(0, 1, 1, 0, kPorts));                       // SERIAL1: data end after the ports
    bytes.Raw(CommIndex(1, 0, 0, 8, 0));                            // SERIAL2: no entry
    bytes.Raw(CommIndex(2, 2, 1, 16, kPorts + kNetwork));           // O/I link: after the network section
    bytes.Raw(CommIndex(3, 8, 1, 24, kPorts + kNetwork + 4));       // Ethernet: after the O/I link section
    bytes.Raw(CommIndex(4, 0, panel.parallelPort ? 1 : 0, 108, 0)); // parallel: no type
    bytes.Raw(CommIndex(5, 0, 0, 112, 0));                          // USB: no entry
    if (ownValues)
        bytes.U8(5).U8(0).U8(1).U8(1).U8(0).U8(1).U8(0).U8(0); // SERIAL1
    else
        bytes.U8(4).U8(1).U8(0).U8(2).U8(1).U8(2).U8(0).U8(0);
    if (ownValues)
        bytes.U8(6).U8(1).U8(0).U8(2).U8(1).U8(0).U8(0).U8(0); // SERIAL2: its sixth code is never stored
    else
        bytes.U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0); // SERIAL2's defaults
    if (ownValues) // the O/I link port converts five codes: the sixth keeps its default
        bytes.U8(3).U8(1).U8(1).U8(2).U8(1).U8(1).U8(0).U8(0);
    else
        bytes.U8(0).U8(1).U8(0).U8(0).U8(0).U8(1).U8(0).U8(0); // O/I link's defaults
    // Ethernet: 1, 32 zero bytes, three zero words, two bytes, a word, the flag 1, a word and a byte,
    // "eth0", the three exchanged values, a byte, a word, a byte, a word
    bytes.U32(1).Raw(std::string(32, '\0')).U32(0).U32(0).U32(0).U8(0).U8(0).U16(0).U8(1).U16(0).U8(0);
    bytes.Raw(std::string("eth0\0\0\0\0", 8));
    if (ownValues) // the three addresses
        bytes.U32(0xC0A8000A).U32(0xFFFFFF00).U32(0xC0A80001);
    else
        bytes.U32(0).U32(0).U32(0);
    bytes.U8(0).U16(0).U8(0).U32(0);
    bytes.U32(0).U32(0); // parallel, USB
    // network section: the link block of a new project, no typed values, the reserved block, 32 hosts
    if (ownValues) // on, the six values, flag 1 off, flag 2 on, the host table's mode 1, option D on
        bytes.U8(1).U8(7).U8(30).U8(2).U8(3).U8(0).U8(4).U8(0).U8(1).U8(1).U8(1).U8(0);
    else
        bytes.U8(0).U8(5).U8(20).U8(0).U8(0).U8(1).U8(0).U8(1).U8(0).U8(0).U8(0).U8(0);
    bytes.Raw(std::string(32, '\0')).U16(0).U16(16).U16(16).U16(0);
    int ownHosts = 0;
    // hosts: the dotted address, its first number in the lowest byte, the port, 0, the stations
    if (ownValues)
    {
        bytes.U8(10).U8(0).U8(0).U8(2).U16(2101).U16(0).U16(1).U16(2).U16(3).U16(4);
        bytes.U8(44).U8(1).U8(2).U8(3).U16(2102).U16(0).U16(0).U16(0).U16(0).U16(0);
        ownHosts = 2;
    }
    bytes.Raw(std::string(16 * (16 - ownHosts), '\0'));
    for (int host = 16; host < 32; ++host) // no address, no port, the database's station block
        bytes.U32(0)
            .U32(0)
            .U16(panel.databaseStation[0])
            .U16(panel.databaseStation[1])
            .U16(panel.databaseStation[2])
            .U16(panel.databaseStation[3]);
    // O/I link: number 3 with flags 8 and 15, then the codes; or number 0 with flag 1, no codes
    if (ownValues)
        bytes.U8(3).U8(0).U16(0x8100).U8(5).U8(1).U8(1).U8(3).U32(0);
    else
        bytes.U8(0).U8(0).U16(0x0002).Raw(std::string(8, '\0'));
    bytes.I32(0).U8(0).U8(0).U8(0).U8(0); // sub-host: none
    bytes.U8(0).U8(0).U8(255).U8(0).U32(0).U8(0).U8(0).U8(255).U8(0).U32(0);
    // a trigger list of no command and no protocol: the table size of no entry, the list values (a
    // size 0, the protocol value 5, three reserved bytes, no version, a reserved byte), an empty name
    for (int i = 0; i < panel.triggerLists; ++i)
        bytes.U32(4).U32(0).U8(5).U8(0).U16(0).U32(0).PaddedText("");
    return bytes.Bytes();
}
} // namespace

std::string CommSettingsFile(const CommPanel& panel)
{
    return File(panel, false);
}

std::string CommSettingsFileOfOwnValues(const CommPanel& panel)
{
    return File(panel, true);
}
} // namespace golden410
