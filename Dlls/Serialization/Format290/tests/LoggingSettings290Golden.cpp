#include "LoggingSettings290Golden.h"

#include "ExpectedBytes.h"

namespace golden290
{
namespace
{
// A tag reference out of use, and one of device 1 at a word address.
ExpectedBytes& Unused(ExpectedBytes& b)
{
    return b.TagRef(0, 0, 255, 0);
}

ExpectedBytes& Tag(ExpectedBytes& b, uint32_t number)
{
    return b.TagRef(1, 0, 255, number);
}

// A channel out of use (kind code 0), its tags out of use, its count 0 and one item of format 0.
void UnusedChannel(ExpectedBytes& b)
{
    b.U8(0).U8(0).U8(0).U8(0);
    Unused(b);
    b.Raw(std::string(8, '\0'));
    Unused(b);
    b.U32(0).U8(0).U8(0).U16(0);
    Unused(b);
    Unused(b);
    Unused(b);
    b.U32(1).U8(0).U8(0x04).U16(0);
}
} // namespace

std::string LoggingSettingsFile290(uint8_t deviceLogs, const LoggingDesignNumbers& numbers)
{
    ExpectedBytes b;
    // 0 head: 8, the global block's offset (21 items), the first device tag, the option block
    // (L1, L2 and L3 on)
    b.U32(8).U32(1300 + 4 * 21);
    Tag(b, numbers.list);
    b.U16(0).U8(1).U8(0x03);
    // 20 channel 0: kind code 1, data format code 1, trigger flag; device tag, second tag, trigger tag,
    // reserved, flags A, B and D, third, fourth and fifth tags, two items (format 0; format 4 with its
    // option)
    b.U8(1).U8(1).U8(1).U8(0);
    Tag(b, numbers.source);
    Tag(b, numbers.trigger);
    Tag(b, numbers.firstControl);
    b.U32(0).U8(0x03).U8(0x08).U16(0);
    Tag(b, numbers.thirdControl);
    Tag(b, numbers.secondControl);
    Unused(b);
    b.U32(2);
    b.U8(1).U8(0x04).U16(5);
    b.U8(1).U8(0x11).U16(6);
    // channel 1: in use, data format 0 with its count 250 in place of the second tag
    b.U8(1).U8(0).U8(0).U8(0);
    Tag(b, numbers.source);
    b.U16(250).U8(0).Raw(std::string(5, '\0'));
    Unused(b);
    b.U32(0).U8(0).U8(0).U16(0);
    Unused(b);
    Unused(b);
    Unused(b);
    b.U32(1).U8(0).U8(0x04).U16(0);
    for (int channel = 2; channel < 20; ++channel)
        UnusedChannel(b);
    // global block: N, the flags (mode 0, tag-1 flag), G1 to G5, global tags 1 to 3, H1 and H2 after two
    // zero bytes, the option quad with bit 2 set, tag O1, two default tags, the second quad, tags P1, P6
    // and P7
    b.U8(deviceLogs).U8(0x03).U16(1).U16(2).U16(3).U16(0).U16(20);
    Tag(b, numbers.alarm);
    Unused(b);
    Unused(b);
    b.U8(0).U8(0).U8(0).U8(0);
    b.U8(0x04).U8(0).U8(0x3B).U8(0);
    Unused(b);
    Unused(b);
    Unused(b);
    b.U8(0).U8(0).U8(0x3B).U8(0);
    Unused(b);
    Unused(b);
    Unused(b);
    // the device-log entries: no sub-item enabled (0xFFFF), kind code 0, then the entry's one tag
    for (uint8_t entry = 0; entry < deviceLogs; ++entry)
    {
        b.U16(0xFFFF).U16(0).U8(0).U8(0).U16(0);
        if (entry == 0)
            Tag(b, numbers.firstGroup);
        else
            Unused(b);
    }
    // the value table: sixteen words an entry, the first value in the low half
    for (uint8_t entry = 0; entry < deviceLogs; ++entry)
        for (uint16_t j = 0; j < 16; ++j)
            b.U16(entry == 0 ? static_cast<uint16_t>(100 + j) : 0).U16(0);
    return b.Bytes();
}
} // namespace golden290
