#include "AlarmParts410Goldens.h"

#include "ExpectedBytes.h"

namespace golden410
{
namespace
{
constexpr int kLibrary = 2;

// The 24-byte head of part 1: 12, 2, the part number, two reserved words, the reserved address and
// four reserved bytes.
void Head(ExpectedBytes& bytes)
{
    bytes.U8(12).U8(2).U16(1).U32(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
}

// The layout block of a part of 200 x 120 with the design value (9 unless told) and its attribute lists
// of two and one.
void Layout(ExpectedBytes& bytes, uint8_t firstCount = 2, uint16_t designValue = 9)
{
    bytes.U16(200).U16(120).U16(designValue).U32(0).U8(firstCount).U8(1);
    bytes.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(0).U8(9);
}

// "Alarms" at (10, 20), 200 x 120, laid out at (14, 24) to (201, 131) with rows of 16 dots, two alarm
// words D300 and D301 and their 32 message numbers (the first -1), notification address D40.
} // namespace

std::string AlarmListGolden(int screenKind, uint8_t device, uint16_t revision)
{
    ExpectedBytes bytes;
    Head(bytes);
    bytes.U8(20).U8(29).U16(1).U16(0).U16(revision).PaddedText("Alarms").PaddedText("");
    bytes.U32(20 + 68 + 32).U32(0).U32(20 + 68 + 32 + 12 + 12).U32(0);
    // display block: design 3, row height 16, two words, both flag bits, colours 7 and 1, the list
    // area with the bottom of its last whole row (24 + 1 + 16 + 4 x 19), colour 2, style codes
    bytes.U32(0).I16(3).I16(16).U8(2).U8(3).U8(7).U8(1).I16(14).I16(24).I16(201).I16(117).I16(15).I16(25);
    bytes.U8(2).U8(7).U8(0).U8(1).U8(1).U8(1).U8(2).U8(0).U8(2).U16(0).U8(0);
    bytes.U8(device).U8(0).U8(255).U8(0).U32(40);
    bytes.U16(100).U8(1).U8(1).U8(2).U8(0).U8(1).U8(1);
    bytes.U16(0xFFFF).U16(0x0001).U32(0).U8(device).U8(0).U8(255).U8(0).U32(300);
    bytes.U16(0x00FF).U16(0x8000).U32(0).U8(device).U8(0).U8(255).U8(0).U32(301);
    Layout(bytes);
    bytes.U8(0).U8(2).U8(1).U8(screenKind == kLibrary ? 0 : 4).U8(3).U8(0).U8(0).U8(0).I16(-6).I16(7);
    if (screenKind == kLibrary)
        bytes.I32(4).I32(0);
    bytes.U16(0xFFFF);
    for (int i = 1; i < 32; ++i)
        bytes.U16(static_cast<uint16_t>(1000 + i));
    return bytes.Bytes();
}

// "Log" at (10, 20), 200 x 120, rows of 16 dots under a title of 2 x 16 dots (bottom 24 + 1 + 32 +
// 3 x 19), four states, range 100 to 200, columns titled T1 to T6 with their numbers and formats.
std::string AlarmLogGolden(int screenKind, uint16_t designValue)
{
    ExpectedBytes bytes;
    Head(bytes);
    bytes.U8(16).U8(31).U16(1).U16(0).U16(10).PaddedText("Log").PaddedText("");
    bytes.U32(16 + 160 + 6 * 4).U32(0).U32(16 + 88).U32(0);
    bytes.U32(0).I16(3).I16(16).U8(0x05).U8(1);
    bytes.U8(20).U8(0x11).U8(24).U8(0).U8(28).U8(0x01).U8(34).U8(0x10).U8(247).U8(0);
    bytes.I16(14).I16(24).I16(201).I16(114).I16(15).I16(25);
    bytes.U8(1).U8(247).U8(0).U8(1).U8(5).U8(1).U8(2).U8(0);
    bytes.U32(0).U16(0).U16(7).U16(0).U16(1);
    bytes.U8(1).U8(0x21).U8(0).U8(screenKind == kLibrary ? 0 : 4).I16(5).I16(6);
    bytes.U8(1).U8(0).U8(15).U8(1).I32(100).I32(200);
    if (screenKind == kLibrary)
        bytes.I32(4).I32(0);
    struct Column
    {
        uint8_t value, format;
        uint16_t number;
    };
    const Column columns[6] = {{2, 0x0B, 11}, {3, 0, 12}, {4, 0x17, 13}, {5, 0x21, 14}, {1, 0, 0}, {1, 0, 0}};
    for (int k = 0; k < 6; ++k)
    {
        bytes.U16(16).U8(static_cast<uint8_t>(k + 1)).U8(1).U8(columns[k].value).U8(columns[k].format);
        bytes.U16(0).U16(columns[k].number).U16(0).PaddedText("T" + std::to_string(k + 1));
    }
    Layout(bytes, 2, designValue);
    return bytes.Bytes();
}

} // namespace golden410
