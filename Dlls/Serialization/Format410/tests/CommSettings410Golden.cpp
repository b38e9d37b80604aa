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
    constexpr uint32_t kPorts = kCommPortBytes;
    const uint32_t kNetwork = CommNetworkBytes(panel.storedHosts);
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
    if (ownValues) // the three addresses: 192.168.0.10, 255.255.255.0 and 192.168.0.1, first field lowest
        bytes.U8(192).U8(168).U8(0).U8(10).U8(255).U8(255).U8(255).U8(0).U8(192).U8(168).U8(0).U8(1);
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
    for (int host = 16; host < panel.storedHosts; ++host)
        bytes.Raw(CommHostOfDatabase(panel));
    // O/I link: number 3 with flags 8 and 15, then the codes; or number 0 with flag 1, no codes
    const uint8_t ownFirstCode = ownValues ? 5 : 0;
    const uint8_t firstCode = panel.fixedFirstCode != 0 ? panel.fixedFirstCode : ownFirstCode;
    if (ownValues)
        bytes.U8(3).U8(0).U16(0x8100).U8(firstCode).U8(1).U8(1).U8(3).U32(0);
    else
        bytes.U8(0).U8(0).U16(0x0002).U8(firstCode).Raw(std::string(7, '\0'));
    bytes.I32(0).U8(0).U8(0).U8(0).U8(0); // sub-host: none
    bytes.U8(0).U8(0).U8(255).U8(0).U32(0).U8(0).U8(0).U8(255).U8(0).U32(0);
    for (int i = 0; i < panel.triggerLists; ++i)
        bytes.Raw(CommTriggerListOfNoCommand());
    return bytes.Bytes();
}
} // namespace

std::string CommHostOfDatabase(const CommPanel& panel)
{
    return ExpectedBytes()
        .U32(0)
        .U32(0)
        .U16(panel.databaseStation[0])
        .U16(panel.databaseStation[1])
        .U16(panel.databaseStation[2])
        .U16(panel.databaseStation[3])
        .Bytes();
}

std::string CommTriggerListOfNoCommand()
{
    return ExpectedBytes().U32(4).U32(0).U8(5).U8(0).U16(0).U32(0).PaddedText("").Bytes();
}

std::string CommSettingsFile(const CommPanel& panel)
{
    return File(panel, false);
}

namespace
{
std::string TriggerListValues()
{
    return ExpectedBytes().U32(16).U8(20).U8(0).U16(0).U8(0x10).U8(0).U8(4).U8(0).PaddedText("Old").Bytes();
}
} // namespace

std::string CommTriggerListWithoutEntries()
{
    return ExpectedBytes().U32(4).Raw(TriggerListValues()).Bytes();
}

std::string CommTriggerListOfThreeEntries()
{
    const std::string none = ExpectedBytes().U8(0).U8(0).U8(255).U8(0).U32(0).Bytes();
    const std::string d100 = ExpectedBytes().U8(3).U8(1).U8(255).U8(0).U32(0x1234).Bytes();
    ExpectedBytes timer;
    timer.Raw(none).Raw(none).U8(0).U8(0).U16(2).U32(0).U32(12); // the 8-byte block: data length 2 × 1
    timer.U32(20).U32(0).U8(7).U8(0).U16(0);                       // the time value times 10
    // kind 3 (device data read): format 3 stored as 3, 2 bytes, no flags, once, into D100
    timer.U8(3).U8(3).U8(2).U8(0).U8(1).U8(0).U16(0).Raw(d100).Raw(none).Raw(std::string(8, '\0'));
    timer.I32(-1).PaddedText("Tmr");
    ExpectedBytes device;
    // the 8-byte block: data length 2 + 3, a key starts the frame, its first byte
    device.Raw(d100).Raw(none).U8(0).U8(0).U16(5).U8(0x01).U8('X').U8(0).U8(0);
    device.U32(12 + 4 + 8); // the block, the two lengths and the comment
    device.Raw(d100).U8(0).U8(1).U16(0).U16(0).U16(8).PaddedText("note");
    device.U8(0).U8(0).U16(12).U16(2).U16(0).Raw(std::string("XY\0\0", 4)); // kind 0, sub-kind 0
    // kind 1, sub-kind 1: its size, the 3 bytes of its first data text, one entry, the address D100,
    // the entry's offset, its number 7 and the bytes 0A 1B 2C padded to four
    device.U8(1).U8(1).U16(16 + 4 + 8).U16(3).U8(1).U8(0).Raw(d100).U32(0);
    device.U16(7).U16(0).U8(0x0A).U8(0x1B).U8(0x2C).U8(0);
    device.I32(-1).PaddedText("Dev");
    ExpectedBytes expression;
    expression.Raw(none).Raw(none).Raw(std::string(8, '\0')).U32(8 + 8 + 4 + 16);
    expression.U32(8).U32(0).U8(2).U8(0).U16(10).Raw(std::string("D100 1\0\0", 8));
    expression.U16(8).U16(4).PaddedText("D100 1").PaddedText("");
    expression.I32(-1).PaddedText("Exp");
    const uint32_t timerSize = static_cast<uint32_t>(timer.Bytes().size());
    const uint32_t deviceSize = static_cast<uint32_t>(device.Bytes().size());
    ExpectedBytes list;
    list.U32(4 + 3 * 8);
    list.U16(1).U16(0).U32(0).U16(2).U16(0).U32(timerSize).U16(3).U16(0).U32(timerSize + deviceSize);
    list.Raw(TriggerListValues());
    return list.Raw(timer.Bytes()).Raw(device.Bytes()).Raw(expression.Bytes()).Bytes();
}

std::string CommSettingsFileOfOwnValues(const CommPanel& panel)
{
    return File(panel, true);
}

std::vector<SerialPortUse> SerialPortUses410()
{
    return {{0, 2, true},  {0, 4, true},  {0, 1, false}, {1, 2, false}, {1, 4, false}, {1, 1, false},
            {2, 0, true},  {2, 2, true},  {2, 4, true},  {2, 8, false}};
}

std::string CommSettingsFileWithSerialUse(const CommPanel& panel, const SerialPortUse& port)
{
    constexpr uint16_t kOiLinkCode = 2;
    std::string file = CommSettingsFile(panel);
    file.replace(4 + 16 * kOiLinkCode, 16, CommIndex(kOiLinkCode, 8, 1, 16, 0));
    const uint32_t offsets[] = {0, 8, 16};
    uint32_t data = 0;
    if (port.use == 1)
        data = kCommPortBytes;
    else if (port.use == 2 || port.use == 4)
        data = kCommPortBytes + CommNetworkBytes(panel.storedHosts);
    file.replace(4 + 16 * port.code, 16, CommIndex(port.code, port.use, 1, offsets[port.code], data));
    return file;
}
} // namespace golden410
