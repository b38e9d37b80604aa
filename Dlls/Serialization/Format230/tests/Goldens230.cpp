#include "Goldens230.h"

#include "ExpectedBytes.h"

namespace golden230
{
namespace
{
constexpr uint32_t kHead = 48;

// The part area from the offset and its object table.
std::pair<std::string, std::string> PartArea(const std::vector<golden260::StoredPart>& parts, uint32_t offset)
{
    std::string area, entries;
    for (const golden260::StoredPart& part : parts)
    {
        if (part.category != 0)
            entries += golden260::Entry(part.category, part.kindCode, offset + static_cast<uint32_t>(area.size()),
                                        part.bodyAt);
        area += part.bytes;
    }
    return {area, entries};
}

// The header, title and figure area of a screen whose table (base screens) stands at tableAt.
std::string Screen(const ScreenBytes& screen, uint8_t colour, uint8_t popupBits, bool withTable)
{
    const uint32_t figure = kHead + 8; // the title "MAIN" padded
    const uint32_t figureEnd = figure + static_cast<uint32_t>(screen.figures.size()) + 4;
    const uint32_t table = withTable ? figureEnd : 0;
    const uint32_t part = withTable ? figureEnd + static_cast<uint32_t>(screen.screenTable.size()) + 4 : figureEnd;
    const auto [area, entries] = PartArea(screen.parts, part);
    const uint32_t index = part + static_cast<uint32_t>(area.size()) + 8;
    const uint32_t trailing = index + static_cast<uint32_t>(entries.size());
    ExpectedBytes bytes;
    bytes.U8(1).U8(colour).I16(screen.number).I16(320).I16(240).U8(0).U8(popupBits).I16(screen.modeWord);
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(0).U32(0).U32(index).U32(0).U32(trailing);
    bytes.PaddedText("MAIN");
    std::string image = bytes.Bytes() + screen.figures + ExpectedBytes().U32(0xFFFFFFFF).Bytes();
    if (withTable)
        image += screen.screenTable + ExpectedBytes().U32(0).Bytes();
    image += area + ExpectedBytes().U32(7).U32(9).Bytes() + entries;
    return image + ExpectedBytes().U8(1).U8(0).U8(255).U8(0).U32(100).U32(screen.lastWord).Bytes();
}
} // namespace

std::string LinkedScreen(int16_t number, int16_t x, int16_t y)
{
    return ExpectedBytes().I16(number).U16(0).I16(x).I16(y).Bytes();
}

std::string BaseScreen(const ScreenBytes& screen)
{
    return Screen(screen, 5, 0, true);
}

std::string PopupScreen(const ScreenBytes& screen)
{
    return Screen(screen, 9, screen.popupBits, false);
}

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
} // namespace

std::string ProjectFile(const ProjectFileBytes& f)
{
    ExpectedBytes b;
    b.Raw(golden260::Header({2, 0x30, 0, 21, 5, 2, 6}));
    // 2: general options
    b.U16(7).U16(3).U16(f.passwordWord).U8(0).U8(1).U16(5).U8(1).U8(0).U8(1).U8(0x33).U8(0).U8(0).U8(1).U8(0);
    b.U16(0);
    // 3: serial port 2, its bytes 5 to 7 unused
    b.U8(f.serial2BaudCode).U8(0).U8(1).U8(2).U8(1);
    Filled(b, 3, '\x33');
    // 4: serial port 1, its bytes 8 to 11 unused
    b.U8(8).U8(1).U8(1).U8(2).U8(1).U8(3).U8(6).U8(7);
    Filled(b, 4, '\xEE');
    b.U8(12).U8(13).U8(14).U8(1).U32(99);
    Address(b, 30);                                // 5: address A
    Filled(b, 12, 0);                              // 6
    b.U8(1).U8(1).U8(0).U8(0);                     // 7
    Address(b, 31);                                // 8: address B
    Filled(b, 4, 0);                               // 9
    b.U16(0xFFFE).U8(1).U8(5).U16(0).U8(1).U8(9);  // 10: system flags
    b.U8(0x1F).U8(1).U8(0).U8(0).U8(0).U8(42).U8(1).U8(0); // 11: byte 0 not read, address C used
    Address(b, 32, 3);                             // 12: address C
    b.Raw("STATION8");                             // 13: eight characters, no zero
    b.U8(2).U8(7).U8(1).U8(3);                     // 14: codes (the last 3: not 1, so 0)
    Filled(b, 8, '\x55');
    b.U8(10).U8(0x5A).U8(2).U8(3).U8(4).U8(2).U8(0).U8(1); // 15: option codes
    b.Raw(LoggingEntries());                       // 16
    b.U32(f.nameCode).Field(f.projectName, 256).Field("First", 44).Field("Second", 44).U32(4711); // 17
    b.U8(f.channels).U8(f.alarmBits).U16(1).U16(2).U16(3).U16(0x7777).U16(20); // 18: alarm settings
    Address(b, 40);                                // 19: address E
    Address(b, 41);                                // 20: address F
    b.U8(0).U8(0).U8(4).U8(0);                     // 21: the alarm code 4
    b.U8(0x03).U8(0x07).U16(0);                    // 22: group 1, its address in use
    Address(b, 42);                                // 23: address G
    b.U8(0x02).U8(0x00).U16(0);                    // 24: group 2, its address not
    Address(b, 43);                                // 25: address H
    for (int channel = 0; channel < f.channels; ++channel)
    {
        b.U16(channel == 0 ? 0xFFFE : 0xFFFF).U16(channel == 0 ? 0x0001 : 0x0000).U8(channel == 0 ? 1 : 5);
        Filled(b, 3, 0);
        Address(b, 50 + static_cast<uint32_t>(channel));
    }
    for (int k = 0; k < 16 * f.channels; ++k)
        b.U16(static_cast<uint16_t>(k)).U16(static_cast<uint16_t>(1000 + k));
    return b.Bytes();
}
} // namespace golden230
