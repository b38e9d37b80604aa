#include "ProjectFile230Golden.h"

#include "ExpectedBytes.h"

namespace golden230
{
namespace
{
ExpectedBytes& Address(ExpectedBytes& bytes, uint32_t number, uint8_t bit = 255)
{
    return bytes.TagRef(1, 0, bit, number);
}

ExpectedBytes& Filled(ExpectedBytes& bytes, size_t count, char value)
{
    return bytes.Raw(std::string(count, value));
}

// Block 16: entry 0 of a plain value 9 at 12, entry 1 of codes 3 and 5, the rest zeros.
std::string LoggingEntries()
{
    ExpectedBytes bytes;
    bytes.U8(0).U8(0).U8(1).U8(0);
    Address(bytes, 60);
    bytes.U8(9);
    Filled(bytes, 7, 0);
    Filled(bytes, 12, '\xCC'); // read but not kept
    bytes.U8(3);
    Filled(bytes, 3, 0);
    Address(bytes, 61);
    bytes.U8(3).U8(5);
    Filled(bytes, 42, 0);
    Filled(bytes, 18 * 44, 0);
    return bytes.Bytes();
}

// Blocks 2 to 25 after the header, each holding values.
void FilledBlocks(const ProjectFileBytes& f, ExpectedBytes& b)
{
    // 2: general options
    b.U16(7).U16(3).U16(f.passwordWord).U8(0).U8(1).U16(5).U8(1).U8(0).U8(1).U8(0x33).U8(0).U8(0).U8(1).U8(0);
    b.U16(0);
    // 3: serial port 2, its bytes 5 to 7 unused
    b.U8(f.serial2BaudCode).U8(0).U8(1).U8(2).U8(1);
    Filled(b, 3, '\x33');
    // 4: serial port 1, its bytes 8 to 11 unused
    b.U8(8).U8(1).U8(1).U8(2).U8(1).U8(f.serialLinkCode).U8(6).U8(7);
    Filled(b, 4, '\xEE');
    b.U8(12).U8(13).U8(14).U8(1).U32(99);
    Address(b, 30);                                // 5: address A
    Filled(b, 12, 0);                              // 6
    b.U8(1).U8(1).U8(0).U8(0);                     // 7
    Address(b, 31);                                // 8: address B
    Filled(b, 4, 0);                               // 9
    b.U16(0xFFFE).U8(f.systemLinkFlag).U8(5).U16(0).U8(1).U8(9); // 10: system flags
    b.U8(0x1F).U8(1).U8(0).U8(0).U8(0).U8(42).U8(1).U8(0); // 11: byte 0 not read, address C used
    Address(b, 32, 3);                             // 12: address C
    b.Raw("STATION8");                             // 13: eight characters, no zero
    b.U8(2).U8(7).U8(1).U8(3);                     // 14: codes (the last 3: not 1, so 0)
    Filled(b, 8, '\x55');
    b.U8(10).U8(0x5A).U8(2).U8(3).U8(4).U8(2).U8(0).U8(1); // 15: option codes
    b.Raw(LoggingEntries());                       // 16
    b.U32(f.nameCode).Field(f.projectName, 256).Field("First", 44).Field("Second", 44).U32(4711); // 17
    b.U8(static_cast<uint8_t>(f.alarmChannels.size())).U8(f.alarmBits); // 18: alarm settings
    b.U16(1).U16(2).U16(3).U16(0x7777).U16(20);
    Address(b, 40);                                // 19: address E
    Address(b, 41);                                // 20: address F
    b.U8(0).U8(0).U8(4).U8(0);                     // 21: the alarm code 4
    b.U8(0x03).U8(0x07).U16(0);                    // 22: group 1, its address in use
    Address(b, 42);                                // 23: address G
    b.U8(0x02).U8(0x00).U16(0);                    // 24: group 2, its address not
    Address(b, 43);                                // 25: address H
}

void BlankBlocks(const ProjectFileBytes& f, ExpectedBytes& b)
{
    using Layout = ProjectFileLayout;
    std::string blocks(Layout::kChannels - Layout::kOptions, '\0');
    golden260::Put<uint16_t>(blocks, 4, f.passwordWord);
    golden260::Put<uint8_t>(blocks, Layout::kAlarmSettings - Layout::kOptions,
                            static_cast<uint8_t>(f.alarmChannels.size()));
    b.Raw(blocks);
}
} // namespace

std::string Header(const golden260::HeaderBytes& h, uint16_t headerWord)
{
    ExpectedBytes bytes;
    bytes.U16(headerWord).U16(0).U8(h.versionSecond).U8(h.versionThird).U8(h.versionFirst).U8(0).U32(77).U32(0);
    bytes.U8(h.model).U8(4).U8(h.first).U8(h.second).U8(h.third).U8(0).U16(0);
    return bytes.Bytes();
}

std::string ProjectFile(const ProjectFileBytes& f)
{
    ExpectedBytes b;
    b.Raw(Header(f.header, static_cast<uint16_t>(ProjectFileLayout::kChannels)));
    if (f.blank)
        BlankBlocks(f, b);
    else
        FilledBlocks(f, b);
    for (const AlarmChannel& channel : f.alarmChannels) // 26
    {
        b.U16(channel.firstMask).U16(channel.secondMask).U8(channel.code);
        Filled(b, 3, 0);
        Address(b, channel.address);
    }
    for (size_t k = 0; k < 16 * f.alarmChannels.size(); ++k) // 27
        b.U16(static_cast<uint16_t>(k + 1)).U16(static_cast<uint16_t>(1000 + k));
    return b.Bytes();
}

std::string ProjectFile(const golden260::HeaderBytes& header, const std::vector<AlarmChannel>& channels,
                        uint16_t passwordWord)
{
    ProjectFileBytes file;
    file.header = header;
    file.alarmChannels = channels;
    file.passwordWord = passwordWord;
    file.blank = true;
    return ProjectFile(file);
}
} // namespace golden230
