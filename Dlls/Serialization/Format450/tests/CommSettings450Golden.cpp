#include "CommSettings450Golden.h"

#include "ExpectedBytes.h"

namespace golden450
{
namespace
{
// A port block: port code, use, enabled flag, the record's offset and its use's settings record's.
std::string Block(uint16_t code, uint16_t use, uint8_t enabled, uint32_t record, uint32_t settings)
{
    return ExpectedBytes().U16(code).U16(use).U8(enabled).U8(0).U16(0).U32(record).U32(settings).Bytes();
}

// The Ethernet record of 148 bytes: its head 1, on (byte 52), a mode (byte 54), a port number (bytes 56
// to 59), a count (bytes 82 and 83), "eth0" at 120 and the three addresses at 128.
std::string EthernetRecord(uint8_t mode, uint32_t portNumber, uint16_t count)
{
    ExpectedBytes bytes;
    bytes.U32(1)
        .Raw(std::string(48, '\0'))
        .U8(1)
        .U8(0)
        .U8(mode)
        .U8(0)
        .U32(portNumber)
        .Raw(std::string(22, '\0'));
    bytes.U16(count).Raw(std::string(36, '\0')).Raw("eth0").U32(0);
    bytes.U32(kCommAddressA).U32(kCommAddressB).U32(kCommAddressC).Raw(std::string(8, '\0'));
    return bytes.Bytes();
}

// A stored device address of none: device 0, station 0, the whole word (bit 255), address 0.
std::string NoAddress()
{
    return ExpectedBytes().U8(0).U8(0).U8(255).U8(0).U32(0).Bytes();
}

// A further port's 64-byte record: its mode byte, its 32-bit value and no linked address.
std::string LinkRecord(uint8_t mode, uint32_t value)
{
    return ExpectedBytes()
        .U8(mode)
        .U8(0)
        .U16(0)
        .U32(value)
        .Raw(std::string(16, '\0'))
        .Raw(NoAddress())
        .Raw(std::string(32, '\0'))
        .Bytes();
}

// The older model's 12-byte network options: the host byte in byte 10.
std::string OlderNetworkOptions(uint8_t hostByte)
{
    return ExpectedBytes().Raw(std::string(8, '\0')).U8(0).U8(0).U8(hostByte).U8(0).Bytes();
}
} // namespace

std::string CommSettingsFile(uint8_t code, uint8_t hostByte, bool constructedEthernet,
                             const golden410::CommPanel& panel)
{
    constexpr uint32_t kPorts = 8 + 8 + 8 + 148 + 4 + 4 + 4 + 64 + 64 + 64;
    constexpr uint32_t kNetwork = kPorts, kOption = kNetwork + 604, kPrinter = kOption + 4;
    // The printer record of 32 bytes, the sub-host record of 24, then the trigger lists (uses 16, 32, 64).
    constexpr uint32_t kFirstTriggerList = kPrinter + 32 + 24;
    const bool printer = panel.printerPort;
    const bool further = panel.furtherPorts;
    // A port's second offset is its use's record, 0 where the file holds none.
    const uint32_t use16Record = panel.triggerLists > 0 ? kFirstTriggerList : 0;
    ExpectedBytes bytes;
    bytes.U32(164)
        .Raw(Block(0, 1, 1, 0, kNetwork))
        .Raw(Block(1, 2, 0, 8, kOption))
        .Raw(Block(2, 0, 1, 16, 0))
        .Raw(Block(3, 0, 1, 24, 0))
        .Raw(Block(4, 0, panel.parallelPort ? 1 : 0, 172, 0))
        .Raw(Block(5, 0, 0, 176, 0))
        .Raw(Block(6, printer ? 8 : 0, 0, 180, printer ? kPrinter : 0))
        .Raw(Block(7, 0, further ? 1 : 0, 184, 0))
        .Raw(Block(8, further ? 16 : 0, further ? 1 : 0, 248, further ? use16Record : 0))
        .Raw(Block(9, 0, further ? 1 : 0, 312, 0));
    // SERIAL1 and SERIAL2 of no line codes; the O/I link port's sixth code, which it does not convert, as
    // a record is made.
    bytes.Raw(std::string(16, '\0')).Raw(std::string(5, '\0')).U8(1).U16(0);
    bytes.Raw(constructedEthernet ? EthernetRecord(0, 80, 5) : EthernetRecord(2, 9999, 7))
        .Raw(std::string(12, '\0'));
    if (further)
        bytes.Raw(LinkRecord(0, 0)).Raw(LinkRecord(1, kCommLinkValue)).Raw(LinkRecord(2, 0));
    else
        bytes.Raw(LinkRecord(0, 0)).Raw(LinkRecord(0, 0)).Raw(LinkRecord(0, 0));
    // The network record: its 52-byte options (the character code in byte 8, the host byte in byte 50),
    // the host table's head and its 32 hosts of 16 bytes, those after the sixteenth of no address and no
    // port with the panel's station block.
    bytes.Raw(std::string(8, '\0')).U8(code).Raw(std::string(15, '\0')).Raw(NoAddress()).Raw(NoAddress());
    bytes.U16(16).Raw(std::string(8, '\0')).U8(hostByte).U8(0);
    bytes.Raw(std::string(32, '\0')).U16(0).U16(16).U16(16).U16(0).Raw(std::string(16 * 16, '\0'));
    for (int host = 16; host < 32; ++host)
        bytes.Raw(golden410::CommHostOfDatabase(panel));
    bytes.Raw(std::string(4 + 32, '\0')).I32(0).U32(0).Raw(NoAddress()).Raw(NoAddress());
    for (int i = 0; i < panel.triggerLists; ++i)
        bytes.Raw(golden410::CommTriggerListOfNoCommand());
    return bytes.Bytes();
}

std::string CommSettingsFileOfOwnValues(const golden410::CommPanel& panel)
{
    return CommSettingsFile(6, 1, true, panel);
}

std::string CommSettingsFile470OfOwnValues(const golden410::CommPanel& panel)
{
    return golden450::CommSettingsFileOfOwnValues(panel);
}

std::string SixPortCommSettingsFile(uint8_t hostByte)
{
    constexpr uint32_t kPorts = 8 + 8 + 8 + 84 + 4 + 4;
    constexpr uint32_t kNetwork = kPorts, kOption = kNetwork + 564;
    ExpectedBytes bytes;
    bytes.U32(100)
        .Raw(Block(0, 1, 1, 0, kNetwork))
        .Raw(Block(1, 2, 0, 8, kOption))
        .Raw(Block(2, 0, 1, 16, 0))
        .Raw(Block(3, 0, 1, 24, 0))
        .Raw(Block(4, 0, 1, 108, 0))
        .Raw(Block(5, 0, 0, 112, 0));
    bytes.Raw(std::string(24, '\0'));
    bytes.Raw(std::string(52, '\0')).U8(1).Raw(std::string(11, '\0'));
    bytes.U32(kCommAddressA).U32(kCommAddressB).U32(kCommAddressC);
    bytes.Raw(std::string(8, '\0'));
    bytes.Raw(std::string(8, '\0'));
    bytes.Raw(OlderNetworkOptions(hostByte)).Raw(std::string(32 + 8 + 512, '\0'));
    bytes.Raw(std::string(4 + 8 + 24, '\0'));
    return bytes.Bytes();
}
} // namespace golden450
