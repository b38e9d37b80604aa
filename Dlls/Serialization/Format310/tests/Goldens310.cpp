#include "Goldens310.h"

#include "ExpectedBytes.h"

namespace golden310
{

std::string ExpectedImage310(const std::vector<Station>& stations, Script script, uint8_t model)
{
    const uint32_t n = static_cast<uint32_t>(stations.size());
    ExpectedBytes b;
    // 1 header: size, 0, version 3.10 as its second, third and first part, 0, the value, 0, model, the
    // five setting bytes, the header flag at 22
    b.U16(static_cast<uint16_t>(572 + 28 * n)).U16(0).U8(0x10).U8(0x00).U8(0x03).U8(0).U32(0x11223344).U32(0);
    b.U8(model).U8(0x02).U8(1).U8(2).U8(3).U8(0xFF).U8(1).U8(0);
    // 2 panel block (24): three words and their switches, switch A as its plain byte (no 64), no
    // address; the switches of 3.30's bytes 20 to 25 at 12 to 17; 0; byte 20 copied with the first
    // tag reference, then three zeros
    b.I16(7).I16(-2).I16(0).U8(255).U8(1).I16(9).U8(1).U8(0);
    b.U8(1).U8(0xAB).U8(1).U8(0).U8(1).U8(0).I16(0).U32(77);
    // 3 first tag reference; 4 flag block, a set flag stored as 255; 5 code pair; 6 second tag reference
    b.TagRef(1, 0, 5, 0x20);
    b.U8(255).Raw(std::string(11, '\0'));
    b.U8(0).U8(1).U16(0);
    b.TagRef(0, 0, 255, 0);
    // 7 option block (12), bit 6 of byte 2 never stored; 8 its address, in use
    b.U8(0x01).U8(0).U8(0x08).U8(0).U8(0x27).U8(1).U16(0).U8(1).U8(0x33).U8(1).U8(0);
    b.TagRef(1, 1, 255, 0x55);
    // 9 access block: its bits, no address, the eight-character text
    b.U8(1).U8(0xFE).U8(0xFF).U8(0x3F);
    b.TagRef(0, 0, 255, 0);
    b.Raw("ABCDEFGH");
    // 10 name block: three texts and the serial
    b.Field("Line", 52).Field("Plant A", 44).Field("", 44).U32(0x01020304);
    // 11 block of the default message format: flag, first value, second value + 1, no address
    b.U8(1).U8(3).U8(2).U8(0);
    b.TagRef(0, 0, 255, 0);
    // 12 network flag (the project script's words), 13 its condition block: switched off, the block
    // as a new worker holds it (kind byte 255)
    if (script == Script::Off)
        b.U16(0).U16(0).Raw(std::string(8, '\0')).U8(255).U8(0).U16(0);
    else
        b.U16(1).U16(12).U32(20).U32(0).U8(7).U8(0).U16(0);
    // 14 station block: size word, flags 2 and 4, count, the byte, the second byte (its flag set), the
    // two addresses their flags leave as a new worker holds them
    b.U32(280 + 28 * n).U8(0x14).U8(static_cast<uint8_t>(n)).U8(3).U8(9);
    b.TagRef(0, 0, 255, 0);
    b.TagRef(0, 0, 255, 0);
    // 15 station entries
    for (const Station& station : stations)
        b.Field(station.text, 8)
            .U8(0)
            .U8(station.level)
            .U16(station.value)
            .Field(station.secondText, 16);
    // 16 name list: text 7 of the string resources, the settings' names
    b.Field("ui 7", 16).Field("Operators", 16).Field("Maintenance team", 16);
    b.Raw(std::string(13 * 16, '\0'));
    return b.Bytes();
}
} // namespace golden310
