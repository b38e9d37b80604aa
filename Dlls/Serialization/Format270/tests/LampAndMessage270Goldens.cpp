#include "LampAndMessage270Goldens.h"

#include "ExpectedBytes.h"
#include "Parts410Goldens.h"

namespace golden270
{
namespace
{
constexpr uint8_t kWordDevice = 16;
constexpr uint8_t kFontCode = 1;
constexpr uint16_t kDesign = 77;
constexpr uint8_t kCentred = 0x11; // horizontal 1 (bit 0) and vertical 1 (bit 4)

// The design double's answer for design 77: two items of the first list, one of the second, each as
// its byte, the low byte of its value, a zero and the high byte.
constexpr uint8_t kFirstItems = 2, kSecondItems = 1;
ExpectedBytes& DesignItems(ExpectedBytes& bytes)
{
    return bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U8(3).U8(13).U8(0).U8(23);
}

// The 24 bytes every extended part starts with: its record header, the constant address and a zero word.
ExpectedBytes& ExtendedPrefix(ExpectedBytes& bytes, uint16_t number)
{
    bytes.U8(12).U8(2).U16(number).U32(0).U32(0);
    return bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
}

ExpectedBytes& Word(ExpectedBytes& bytes, uint32_t number)
{
    return golden410::StoredAddress(bytes, kWordDevice, number);
}

// The design double lays a part's text out 4 points inside it: left, top, right, bottom.
struct TextArea
{
    int16_t left, top, right, bottom;
};
TextArea AreaOf(int16_t width, int16_t height)
{
    return {4, 4, static_cast<int16_t>(width - 5), static_cast<int16_t>(height - 5)};
}
} // namespace

// "Pilot" ("red"), 40 by 20, bound to bit 2 of word 0x30 of device 1 (lamp mode 2), its states the
// values 77 of design 77, its labels "Off" and "On" centred in colours 4 and 5, label values 1 and 2.
std::string LampGolden(uint16_t number, uint16_t lampNumber)
{
    constexpr int16_t kWidth = 40, kHeight = 20;
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(number).U32(0).U32(0); // the record header
    bytes.U32(0).U32(0).U8(3).U8(0).U16(0);       // the trigger condition block of no condition
    // T = 8 + "Pilot" + "red", panel code 12, the ordinal, no comment flag, the texts
    bytes.U8(8 + 8 + 4).U8(12).U16(lampNumber).U32(0).PaddedText("Pilot").PaddedText("red");
    // lamp block: the rectangle's extent, flags of lamp mode 2, the lamp address, the size, the two state
    // values, state mode 1 twice, the design list counts
    bytes.U16(0).U16(0).I16(kWidth - 1).I16(kHeight - 1).U8(0x03).U8(0).U16(0);
    golden410::StoredAddress(bytes, 1, 0x30, 2);
    bytes.I16(kWidth).I16(kHeight).U16(kDesign).U16(kDesign).U8(1).U8(1).U8(kFirstItems).U8(kSecondItems);
    DesignItems(bytes);
    // label block: colours, the label position (the centre), font value 1 and code 1, style 0, scales 1,
    // the alignment, texts of their own, label values 1 and 2, the parts of label 2 and of label 1
    bytes.U8(4).U8(5).U16(0).I16((kWidth - 1) / 2).I16((kHeight - 1) / 2);
    bytes.U8(0).U8(0).U8(0).U8(1).U8(kFontCode).U8(0).U8(1).U8(1).U8(0).U8(kCentred).U16(0);
    bytes.U8(0).U8(0).U16(0).I16(1).I16(2).U16(4).U16(4);
    return bytes.PaddedText("Off").PaddedText("On").Bytes();
}

// "Msg", 100 by 20, shows "Temp \@ C" (two text parts) with the two words of D330, in colour 5 on 3,
// centred, message 7 named; both extra addresses (D340, D341) in use in colours 6 and 7. The font
// double gives no character cell, so the text box is the centre of the text area.
std::string MessageDisplayGolden(uint16_t number, uint16_t displayNumber, uint8_t verticalText)
{
    constexpr int16_t kWidth = 100, kHeight = 20;
    const TextArea area = AreaOf(kWidth, kHeight);
    const auto startX = static_cast<int16_t>((area.left + area.right + 1) / 2);
    const auto centreX = static_cast<int16_t>((area.left + area.right) / 2);
    const auto startY = static_cast<int16_t>((area.top + area.bottom + 1) / 2);
    const auto centreY = static_cast<int16_t>((area.top + area.bottom) / 2);

    ExpectedBytes bytes;
    ExtendedPrefix(bytes, number);
    // T = 12 + "Msg" + "", panel code 30, the ordinal, no comment flag, a zero word, the texts
    bytes.U8(12 + 4 + 4).U8(30).U16(displayNumber).U32(0).U32(0).PaddedText("Msg").PaddedText("");
    // display block: two text parts, one value entry, the text box, colours, font 1 of attribute 1,
    // style 0, scales 1, the alignment, not from a message, byte 29 zero, message 7, the size, the
    // design and its list counts
    bytes.U8(0).U8(2).U8(1).U8(0);
    bytes.I16(startX).I16(startY).I16(centreX).I16(centreY).I16(centreX).I16(centreY);
    bytes.U8(5).U8(3).U8(0).U8(kFontCode).U8(1).U8(0).U8(1).U8(1).U8(verticalText).U8(kCentred).U8(0).U8(0);
    bytes.U8(0).U8(0).I16(7).I16(kWidth).I16(kHeight).U16(kDesign).U32(0).U8(kFirstItems).U8(kSecondItems);
    DesignItems(bytes);
    Word(bytes, 330).U8(2).U8(0).U8(0).U8(0); // the value entry of two words
    bytes.PaddedText("Temp \\@ C");
    // option block: both extra addresses on, their colours, a zero byte, the text area
    bytes.U8(0x07).U8(6).U8(7).U8(0).I16(area.left).I16(area.top).I16(area.right).I16(area.bottom);
    Word(bytes, 340);
    Word(bytes, 341);
    return bytes.Bytes();
}

// "Mode", 80 by 20, on D320 in switching mode 0, its items the messages 1 (its own colours 4 and 5) and
// 300, in colour 3 on 7, centred; the texts come from the message files, so each stored text is empty
// and the anchor is the centre of the text area.
std::string MessageSwitchGolden(uint16_t number, uint16_t switchNumber, uint8_t messageFontKind, uint8_t verticalText)
{
    constexpr int16_t kWidth = 80, kHeight = 20;
    const TextArea area = AreaOf(kWidth, kHeight);

    ExpectedBytes bytes;
    ExtendedPrefix(bytes, number);
    bytes.U8(12 + 8 + 4).U8(28).U16(switchNumber).U32(0).U32(0).PaddedText("Mode").PaddedText("");
    bytes.U16(2).U8(0).U8(0); // count block: two items, mode 0
    Word(bytes, 320);
    // display block: the text area, the anchor, colours, font, style, scales, the alignment, the
    // message flag, three zero bytes, the size, the design and its list counts
    bytes.I16(area.left).I16(area.top).I16(area.right).I16(area.bottom);
    bytes.I16(static_cast<int16_t>((area.left + area.right) / 2)).I16(static_cast<int16_t>((area.top + area.bottom) / 2));
    bytes.U8(3).U8(7).U8(0).U8(kFontCode).U8(messageFontKind).U8(0).U8(1).U8(1).U8(verticalText).U8(kCentred);
    bytes.U8(0).U8(0);
    bytes.U8(1).U8(0).U8(0).U8(0).I16(kWidth).I16(kHeight).U16(kDesign).U32(0).U8(kFirstItems).U8(kSecondItems);
    DesignItems(bytes);
    // items: text offset, colours, own-colour flag, a zero byte, the value
    bytes.U16(0).U8(4).U8(5).U8(1).U8(0).I16(1);
    bytes.U16(4).U8(6).U8(7).U8(0).U8(0).I16(300);
    return bytes.PaddedText("").PaddedText("").Bytes();
}

} // namespace golden270
