#include "DisplayGoldens270Inputs.h"

#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden270
{
namespace
{
constexpr uint32_t kKindItem = 24;
// The font code the project's font manager gives the panel font.
constexpr uint8_t kPanelFontCode = 1;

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

std::string BarGraphGolden(uint8_t device, bool bars)
{
    const std::vector<uint32_t> barAddresses =
        bars ? std::vector<uint32_t>{100u, 110u} : std::vector<uint32_t>{};
    const auto barCount = static_cast<uint8_t>(barAddresses.size());
    ExpectedBytes bytes;
    Prefix(bytes);
    // kind header item: length 12 + 4 + 4, code 14, ordinal 1, no comment flag, 1, four zeros
    bytes.U8(20).U8(14).U16(1).U16(0).U16(1).U32(0).PaddedText("BG").PaddedText("");
    // graph block: the first scale block at 20 + 76 + 8 + 4 + 16 + 4 x 3 + 32 a bar
    bytes.U32(0).U32(0).U32(136u + 32u * barCount).U32(0).U32(0);
    // the bars, direction 1 as 2, signed 32 bits as 11, colour 5; the range values 1000, 0 and 100
    bytes.U8(barCount).U8(2).U8(11).U8(5).I32(1000).U32(0).I32(0).U32(0).I32(100).U32(0);
    // the design rectangle, the upper limit and the third address on, no level; the upper limit 900, the
    // lower one off
    bytes.I16(4).I16(4).I16(95).I16(45).U8(0x0A).U8(0).U16(0).I32(900).U32(0).U32(0).U32(0);
    // the third address and two zero words
    golden410::StoredAddress(bytes, device, 200, 3).U16(0).U16(0);
    // design block: 16 + 4 x 3, 100 x 50, design 77, lists of two and one
    bytes.U8(28).U8(0).U8(0).U8(0).U16(100).U16(50).U16(77).U32(0).U8(2).U8(1);
    bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U8(3).U8(13).U8(0).U8(23);
    // bars: 32, the address, colours 3 and 7, pattern 3 as 2, colours 5 and 3, the pattern again
    for (uint32_t number : barAddresses)
    {
        golden410::StoredAddress(bytes.U8(32).U8(0).U8(0).U8(0), device, number);
        bytes.U32(0).U8(3).U8(7).U8(0).U8(2).U32(0).U8(5).U8(3).U8(0).U8(2).U32(0);
    }
    // scale block 1: 56 + 8, switches 1 and 3, the choice 2, the text shown; 10, 5, colour 3, 3; the range
    // values 1000 and 0; scale code 2 as 3, colour 5, 1
    bytes.U16(64).U8(0x1D).U8(10).U8(5).U8(3).U8(3).U8(0);
    bytes.I32(1000).U32(0).I32(0).U32(0).U8(3).U8(5).U8(1).U8(0);
    // scale block 2: 28 + 8, direction 1; text colour 7, 248, 1 at 15, font code 6, 1 at 18, 19 and 21,
    // upward, texts literal, message number 12; the scale text
    bytes.U16(36).U8(1).U8(0).U32(0).U32(0).U8(7).U8(248);
    bytes.U8(0).U8(1).U8(6).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).I16(12);
    bytes.PaddedText("Level");
    return bytes.Bytes();
}

std::string CalendarGolden(uint8_t device, uint8_t fontCode, uint8_t clockBit)
{
    ExpectedBytes bytes;
    Prefix(bytes);
    // kind header block: length 10 + 6 + 4, code 17, ordinal 1, the comment flag in 32 bits, 0
    bytes.U8(20).U8(17).U16(1).U32(0).U16(0);
    // the two-text item: the empty first text, its zero, the name and 4 - (3 - 1) zeros; the comment
    bytes.U8(0).Raw(std::string("Cal", 3)).U8(0).U8(0).PaddedText("");
    // display block: a date, 2, flag B, format 3 and separator 2, flag A; the anchor (49, 5), colours 5
    // and 3, 0, the font code, 1, style 2 as 1, height 3, width 7 as 1, 0, centred, 0 0
    bytes.U8(1).U8(2).U8(0x51).U8(1).I16(49).I16(5).U8(5).U8(3);
    bytes.U8(0).U8(fontCode).U8(1).U8(1).U8(3).U8(1).U8(0).U8(17).U16(0);
    // the year, month and weekday switched on; month 0x12, year 0x59, hour, day, 0, minute, weekday 7
    bytes.U8(0x43).U8(0x12).U8(0x59).U8(0).U8(0).U8(0).U8(0).U8(7);
    golden410::StoredAddress(bytes, device, 500, clockBit);
    // size block: 100 x 30, design 77, four zeros, lists of two and one
    bytes.U16(100).U16(30).U16(77).U32(0).U8(2).U8(1);
    bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U8(3).U8(13).U8(0).U8(23);
    return bytes.Bytes();
}

std::string ChrInputGolden(uint8_t device, uint8_t fontCode, InputOptionBytes options)
{
    ExpectedBytes bytes;
    Prefix(bytes);
    // T = 8 + 4 + 12, code 27, ordinal 1, the comment flag, the constant 2
    bytes.U8(24).U8(27).U16(1).U16(1).U16(2).PaddedText("C1").PaddedText("batch name");
    // the size block at T + 68 = 92, the option block at 92 + 12 + 4 x 3
    bytes.U32(92).U32(0).U32(116).U32(0);
    // zeros, 100 x 20, 16 and 12 characters, colours 5 and 3, flag 0, mode 1, the words 1200, 15, 25
    bytes.U32(0).U16(0).U16(0).I16(100).I16(20).U8(16).U8(12).U8(5).U8(3).U8(0).U8(1);
    bytes.U16(1200).U16(15).U16(25);
    // the anchor (95, 10) of a right-aligned text, the font code, attribute 1, style 3 as 2, height 5 as 1,
    // width 2, 0, right aligned (18), 0 0
    bytes.I16(95).I16(10).U8(0).U8(0).U8(0).U8(fontCode).U8(1).U8(2).U8(1).U8(2).U8(0).U8(18).U16(0);
    golden410::StoredAddress(bytes, device, 300);
    // colour 7 switched on, no level
    bytes.U8(7).U8(1).U16(0);
    // size block: 101 x 21, design 77, 0, lists of two and one; the second list as a zero word
    bytes.U16(101).U16(21).U16(77).U32(0).U8(2).U8(1);
    bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U32(0);
    // option block: options 1 and the third address (bits 0 and 3), no input order, the option byte, the
    // second address on; D310, D400, eight zeros
    bytes.U8(options.options).U8(options.order).U8(1).U8(1);
    golden410::StoredAddress(bytes, device, 310);
    golden410::StoredAddress(bytes, device, 400);
    bytes.U32(0).U32(0);
    // the condition size 12 and 0, the trigger block of no condition
    bytes.U16(12).U16(0).U32(0).U32(0).U8(3).U8(0).U16(0);
    return bytes.Bytes();
}

std::string NumInputGolden(uint8_t device, uint8_t fontCode, InputOptionBytes options, uint8_t digits,
                           int32_t lowerLimit)
{
    ExpectedBytes bytes;
    Prefix(bytes);
    // T = 8 + 4 + 12, code 19, ordinal 1, the comment flag, the constant 1
    bytes.U8(24).U8(19).U16(1).U16(1).U16(1).PaddedText("I1").PaddedText("set point");
    // the design block at T + 76 = 100, the option block at 100 + 12 + 4 x 3
    bytes.U32(100).U32(0).U32(124).U32(0);
    // zeros, 50 x 20, 2 places, 6 digits, type 1 as code 3 with the value option, input flag 0, the
    // second address, the second input flag and the display flag
    bytes.U32(0).U16(0).U16(0).I16(50).I16(20).U8(2).U8(digits).U8(0x13).U8(0x1E);
    // colours 5 and 3, no level, colour 7 switched off, mode 1, the words 3005, 30 and 40
    bytes.U8(5).U8(3).U8(0).U8(7).U8(0).U8(1).U16(3005).U16(30).U16(40);
    // the anchor (5, 15) of a left and bottom aligned text, the font code, attribute 1, style 2 as 1, height
    // 7 as 1, width 3, 0, left aligned (16), 0 0
    bytes.I16(5).I16(15).U8(0).U8(0).U8(0).U8(fontCode).U8(1).U8(1).U8(1).U8(3).U8(0).U8(16).U16(0);
    golden410::StoredAddress(bytes, device, 300);
    golden410::StoredAddress(bytes, device, 310);
    // design block: 51 x 21, design 77, 0, lists of two and one; the second list as a zero word
    bytes.U16(51).U16(21).U16(77).U32(0).U8(2).U8(1);
    bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U32(0);
    // option block: option A, no input order, the counted option, both limits as constants
    bytes.U8(options.options).U8(options.order).U8(1).U8(0x03);
    bytes.I32(300).U32(0).I32(lowerLimit).U32(0);
    // the condition size 12 and 0, the trigger block of no condition
    bytes.U16(12).U16(0).U32(0).U32(0).U8(3).U8(0).U16(0);
    return bytes.Bytes();
}

std::string NumDisplayGolden(uint8_t device, uint8_t fontCode, int32_t lowerLimit, uint8_t dataOverBit)
{
    ExpectedBytes bytes;
    // the record header of part 1 and the trigger block of no condition
    bytes.U8(12).U8(2).U16(1).U32(0).U32(0);
    bytes.U32(0).U32(0).U8(3).U8(0).U16(0);
    // head: 12 + 4 + 12, code 18, ordinal 1, the comment flag in 32 bits, zeros
    bytes.U8(28).U8(18).U16(1).U32(1).U32(0).PaddedText("N1").PaddedText("tank level");
    golden410::StoredAddress(bytes, device, 300, 255, 2);
    bytes.U32(0).U32(0).U32(0).U32(0); // the two reserved blocks
    // type 4 as code 1 with the value option, display flag 0, the last address and the second display
    // flag, 2 places, 6 digits, the anchor (25, 5) of a centred, top-aligned text
    bytes.U8(0x11).U8(0x0E).U8(2).U8(6).I16(25).I16(5);
    // colours 5 and 3, 0, font code 34, attribute 1, style 3 as 2, height 0, width 2, 0, centred (17), 0 0
    bytes.U8(5).U8(3).U8(0).U8(fontCode).U8(1).U8(2).U8(0).U8(2).U8(0).U8(17).U16(0);
    // limits: both on, the third address and the fourth flag; no level
    bytes.U8(0x1B).U8(0).U16(0);
    bytes.I32(4000).U32(0).I32(lowerLimit).U32(0);
    golden410::StoredAddress(bytes, device, 400, dataOverBit);
    // design block: 51 x 21, design 77, 0, lists of two and one
    bytes.U16(51).U16(21).U16(77).U32(0).U8(2).U8(1);
    bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U8(3).U8(13).U8(0).U8(23);
    golden410::StoredAddress(bytes, device, 310, 255, 2);
    bytes.U8(3).U8(5).U16(0); // colour block
    return bytes.Bytes();
}

// The inputs and the numeric display address the generated controller's word device: the editor's
// check counts an input's second and third addresses only where the device manager knows the address.
std::vector<golden410::PartGolden> InputAndLogPartGoldens(bool editorValues)
{
    using golden410::kWordDevice;
    // the older pages' values: the numeric input's four digits of a hexadecimal 16-bit word and both
    // parts' lower limit 0, the display's data-over output a bit; the calendar's alarm output a bit of
    // the word device (the controller's device 1 counts its address digits 0 to 7, so D500 of it is none)
    constexpr uint8_t kEditorDigits = 4, kEditorOutputBit = 0, kEditorClockBit = 0;
    constexpr int32_t kEditorLowest = 0;
    return {{TYPE_ALARM_LOG, AlarmLogGolden(), {{0u, kKindItem}}, {}, "", {kAlarmLogAreaAt}},
            {TYPE_BAR_GRAPH, BarGraphGolden(), {{0u, kKindItem}}},
            {TYPE_CALENDAR,
             editorValues ? CalendarGolden(kWordDevice, kPanelFontCode, kEditorClockBit) : CalendarGolden(1, kPanelFontCode),
             {{0u, kKindItem}}},
            {TYPE_CHR_INPUT, ChrInputGolden(kWordDevice, kPanelFontCode), {{0u, kKindItem}}},
            {TYPE_NUM_INPUT,
             editorValues ? NumInputGolden(kWordDevice, kPanelFontCode, {0x01, 0}, kEditorDigits, kEditorLowest)
                          : NumInputGolden(kWordDevice, kPanelFontCode),
             {{0u, kKindItem}}},
            {TYPE_NUM_DISPLAY,
             editorValues ? NumDisplayGolden(kWordDevice, kPanelFontCode, kEditorLowest, kEditorOutputBit)
                          : NumDisplayGolden(kWordDevice, kPanelFontCode),
             {{0u, kKindItem}}}};
}
} // namespace golden270
