#include "Goldens330.h"

#include "ExpectedBytes.h"

namespace golden330
{
namespace
{
std::string Field(const std::string& text, size_t width)
{
    std::string bytes = text.substr(0, width);
    bytes.resize(width, '\0');
    return bytes;
}

ExpectedBytes& Address(ExpectedBytes& b, uint8_t device, uint8_t station, uint8_t bit, uint32_t number)
{
    return b.U8(device).U8(station).U8(bit).U8(0).U32(number);
}

ExpectedBytes& Empty(ExpectedBytes& b)
{
    return b.U8(0).U8(0).U8(255).U8(0).U32(0);
}

ExpectedBytes& Ref(ExpectedBytes& b, uint32_t number)
{
    return b.U8(1).U8(0).U8(255).U8(0).U32(number);
}

ExpectedBytes& Zeros(ExpectedBytes& b, size_t count)
{
    return b.Raw(std::string(count, '\0'));
}

// The one item an editor's entry holds as made: type 0, no marker, number 0.
void DefaultItem(ExpectedBytes& b)
{
    b.U8(0).U8(0x02).U16(0);
}

// The entry of a logging block out of use (editor code 1, stored 0), all its addresses out of use, its
// one item.
void UnusedEntry(ExpectedBytes& b)
{
    b.U8(0).U8(0).U8(0).U8(0);
    Empty(b);
    Zeros(b, 8); // the period 0 of the fixed sampling
    Empty(b);
    b.U32(0).U8(0).U8(0).U16(0);
    Empty(b);
    Empty(b);
    Empty(b);
    b.U32(1);
    DefaultItem(b);
}
} // namespace

// The file of the layout tables for the settings the tests design, block by block.
std::string ExpectedImage(const std::vector<Station>& stations, Script script, uint8_t model)
{
    const uint32_t n = static_cast<uint32_t>(stations.size());
    ExpectedBytes b;
    // 1 header: size, 0, version 3.30 as its second, third and first part, 0, the value, 0, model,
    // the five setting bytes
    b.U16(static_cast<uint16_t>(584 + 28 * n)).U16(0).U8(0x30).U8(0x00).U8(0x03).U8(0).U32(0x11223344).U32(0);
    b.U8(model).U8(0x02).U8(1).U8(2).U8(3).U8(0xFF).U16(0);
    // 2 panel block: three words, the switches through their maps, switch A and B as 64, an address
    b.I16(7).I16(-2).I16(0).U8(255).U8(1).I16(9).U8(64).U8(0);
    Address(b, 1, 2, 255, 0x100);
    b.U8(1).U8(0xAB).U8(1).U8(0).U8(1).U8(0).I16(0).U32(77);
    // 3 first tag reference; 4 flag block; 5 code pair; 6 second tag reference (no address)
    Address(b, 1, 0, 5, 0x20);
    b.U8(1).Raw(std::string(11, '\0'));
    b.U8(0).U8(1).U16(0);
    Address(b, 0, 0, 255, 0);
    // 7 option block: its bit bytes and codes, its address, the link-area words at 20 and 22
    b.U8(0x01).U8(0).U8(0x08).U8(0).U8(0x27).U8(1).U16(0).U8(1).U8(0x33).U8(1).U8(0);
    Address(b, 1, 1, 255, 0x55);
    b.U16(0x120).U16(0x240);
    // 8 access block: its bits, no address, the eight-character text
    b.U8(1).U8(0xFE).U8(0xFF).U8(0x3F);
    Address(b, 0, 0, 255, 0);
    b.Raw("ABCDEFGH");
    // 9 name block: three texts and the serial
    b.Raw(Field("Line", 52)).Raw(Field("Plant A", 44)).Raw(Field("", 44)).U32(0x01020304);
    // 10 default message format: flag, first value, second value + 1, no address
    b.U8(1).U8(3).U8(2).U8(0);
    Address(b, 0, 0, 255, 0);
    // 11 project script, 12 its trigger condition
    if (script == Script::Off)
        b.U16(0).U16(0).Raw(std::string(8, '\0')).U8(0).U8(0).U16(0);
    else
        b.U16(1).U16(12).U32(20).U32(0).U8(7).U8(0).U16(0);
    // 13 station block: size word, flags 2 and 4, count, the byte, the second byte (its flag set), the
    // two addresses their flags leave as the fresh image has them
    b.U32(280 + 28 * n).U8(0x14).U8(static_cast<uint8_t>(n)).U8(3).U8(9);
    Address(b, 0, 0, 0, 0);
    Address(b, 0, 0, 0, 0);
    // 14 station entries
    for (const Station& station : stations)
        b.Raw(Field(station.text, 8))
            .U8(0)
            .U8(station.level)
            .U16(station.value)
            .Raw(Field(station.secondText, 16));
    // 15 name list: text 7 of the string resources, the settings' names
    b.Raw(Field("ui 7", 16)).Raw(Field("Operators", 16)).Raw(Field("Maintenance team", 16));
    b.Raw(std::string(13 * 16, '\0'));
    return b.Bytes();
}

// The file of the settings the logging tests design, field by field from the layout tables.
std::string LoggingSettingsFile(uint8_t groups, const LoggingDesignNumbers& numbers)
{
    ExpectedBytes b;
    // 1 header: format word, the header and entries with their 21 items, the own address, flags
    b.U32(8).U32(1300 + 4 * 21);
    Ref(b, numbers.list);
    b.U16(0).U8(1).U8(0x03);
    // 2 entry 1: in use (stored 1), trigger bit, the first extra address used
    b.U8(1).U8(1).U8(1).U8(0);
    Ref(b, numbers.source);            // source
    Ref(b, numbers.trigger);           // trigger
    Ref(b, numbers.firstControl);      // first extra
    b.U32(0).U8(0x03).U8(0x08).U16(0); // second extra and the further flag; the fourth extra
    Ref(b, numbers.thirdControl);
    Ref(b, numbers.secondControl);
    Empty(b);
    b.U32(2);
    b.U8(1).U8(0x02).U16(5); // type 0
    b.U8(1).U8(0x11).U16(6); // type 4, marked
    // entry 2: in use, a fixed period of 250
    b.U8(1).U8(0).U8(0).U8(0);
    Ref(b, numbers.source);
    b.U16(250).U8(0).Raw(std::string(5, '\0'));
    Empty(b);
    b.U32(0).U8(0).U8(0).U16(0);
    Empty(b);
    Empty(b);
    Empty(b);
    b.U32(1);
    DefaultItem(b);
    for (int entry = 2; entry < 20; ++entry)
        UnusedEntry(b);
    // 3 alarm section: the groups with one address each, the first address, the five values
    b.U8(groups).U8(0x03).U16(1).U16(2).U16(3).U16(0).U16(20);
    Ref(b, numbers.alarm); // A
    Empty(b);              // B
    Empty(b);              // D
    Empty(b);              // C
    b.U8(0x07).U8(0).U8(0).U8(0);
    b.U8(0).U8(0).U8(0x3B).U8(0);
    Empty(b); // E
    Empty(b); // reserved
    Empty(b); // reserved
    b.U8(0).U8(0).U8(0x3F).U8(0);
    Empty(b); // F
    Empty(b); // G
    Empty(b); // H
    // 4 each group's head (first flags stored inverted: none set; code 1 stored 0) and its address
    for (uint8_t g = 0; g < groups; ++g)
    {
        b.U16(0xFFFF).U16(0).U8(0).U8(0).U16(0);
        if (g == 0)
            Ref(b, numbers.firstGroup);
        else
            Empty(b);
    }
    // 5 two values a bit
    for (uint8_t g = 0; g < groups; ++g)
        for (uint16_t j = 0; j < 16; ++j)
            b.U16(g == 0 ? static_cast<uint16_t>(100 + j) : 0).U16(0);
    return b.Bytes();
}

} // namespace golden330
