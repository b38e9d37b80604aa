#include "DisplayGoldens270Inputs.h"

#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden270
{
namespace
{
constexpr uint32_t kKindItem = 24;

// The 24-byte prefix of part 1.
void Prefix(ExpectedBytes& bytes)
{
    bytes.U8(12).U8(2).U16(1).U32(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
}
} // namespace

std::string AlarmLogGolden()
{
    ExpectedBytes bytes;
    Prefix(bytes);
    // kind header item: length 8 + 4 + 8, code 31, ordinal 1, the comment flag, 1
    bytes.U8(20).U8(31).U16(1).U16(1).U16(1).PaddedText("Log").PaddedText("Shift");
    // offsets: the size block after the six text items of 16 bytes, the first text item at 20 + 84
    bytes.U32(20 + 84 + 6 * 16).U32(0).U32(20 + 84).U32(0);
    // list block: value A 3, pitch 16, flags A and B, the colours 1, 2, 4, 3, the part colour and 5
    bytes.U32(0).I16(3).I16(16).U8(0x03).U8(7).U8(21).U8(25).U8(29).U8(246).U8(5).U8(0);
    // the list area (14, 24) to (201, 131) trimmed to 3 lines under the title of 32: 24 + 32 + 1 + 3 x 19
    bytes.I16(14).I16(24).I16(201).I16(114).I16(15).I16(25);
    // colour 1 and the part colour again, 0, 1, font code 1, style 2 as 1, height 2, width 0
    bytes.U8(7).U8(246).U8(0).U8(1).U8(1).U8(1).U8(2).U8(0);
    // six zeros, value B 7, 0, 1, choice 4, flags (always, C and D), texts literal, 0, values C 5 and D 6
    bytes.U32(0).U16(0).I16(7).U16(0).U16(1).U8(1).U8(0x07).U8(0).U8(0).I16(5).I16(6);
    // the pair on: 100 to 200
    bytes.U8(1).U8(0).U8(0).U8(0).I32(100).I32(200);
    // text items: value byte, mode byte (mode 1 with second setting 0; none; mode 2; mode 4 with second
    // setting 0), message number; entries 5 and 6 their texts alone
    struct Entry
    {
        uint8_t value, mode;
        uint16_t number;
    };
    const Entry entries[6] = {{2, 0x0B, 11}, {3, 0, 12}, {4, 0x11, 13}, {5, 0x23, 14}, {1, 0, 0}, {1, 0, 0}};
    for (int k = 0; k < 6; ++k)
    {
        bytes.U16(16).U8(static_cast<uint8_t>(k + 1)).U8(1).U8(entries[k].value).U8(entries[k].mode);
        bytes.U16(0).U16(entries[k].number).U16(0).PaddedText("T" + std::to_string(k + 1));
    }
    // size block: 200 x 120, design 9, lists of two and one
    bytes.U16(200).U16(120).U16(9).U32(0).U8(2).U8(1);
    bytes.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(0).U8(9);
    return bytes.Bytes();
}

std::vector<golden410::PartGolden> InputAndLogPartGoldens()
{
    return {{TYPE_ALARM_LOG, AlarmLogGolden(), {{0u, kKindItem}}, {}, "", {kAlarmLogAreaAt}}};
}
} // namespace golden270
