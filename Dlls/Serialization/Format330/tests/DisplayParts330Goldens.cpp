#include "DisplayParts330Goldens.h"

#include <cstring>
#include <map>

#include "DesignDoubles.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "LampAndMessageParts410Goldens.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden330
{
namespace
{
// The message texts' font kind on a panel of text kind 0, and on one of another text kind.
constexpr uint8_t kPlainPanelMessageFontKind = 2, kColourPanelMessageFontKind = 1;

constexpr uint32_t kExtendedKindBlock = 12 + 12; // after the part header and the reserved bytes
constexpr int kLibraryScreen = 2;
constexpr uint16_t kDesign = DesignDoubles::kDesignNumber;
constexpr uint8_t kPanelFont = 1, kFontKind = 1;
constexpr uint8_t kCentred = 0x11; // horizontal 1 (bit 0) and vertical 1 (bit 4)

// The common section of a part on the section base: the 12-byte block of part number n, the 8-byte
// block of the reserved address and the 4 reserved bytes.
ExpectedBytes& SectionHead(ExpectedBytes& bytes, uint16_t number)
{
    return bytes.U8(12).U8(2).U16(number).U32(0).U32(0).U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
}

// The first sections of a part on the block base: the 12-byte block of part number n and the design
// section of no condition (design type 3: no byte list).
ExpectedBytes& BlockHead(ExpectedBytes& bytes, uint16_t number)
{
    return bytes.U8(12).U8(2).U16(number).U32(0).U32(0).U32(0).U32(0).U8(3).U8(0).U16(0);
}

// The record header of a kind section: its length, the kind's type byte, its running number, the
// object flag (1 for an editor record whose flag word is 1) and the kind's 3.30 revision.
ExpectedBytes& KindHeader(ExpectedBytes& bytes, uint8_t length, uint8_t typeByte, uint16_t number, uint16_t revision,
                          uint16_t objectFlag = 0)
{
    return bytes.U8(length).U8(typeByte).U16(number).U16(objectFlag).U16(revision);
}

// The design double's items of design 77: two of the first list, one of the second, each its three
// bytes in bytes 0, 1 and 3 of its entry.
ExpectedBytes& DesignItems(ExpectedBytes& bytes)
{
    return bytes.U32(0x15000B01).U32(0x16000C02).U32(0x17000D03);
}

ExpectedBytes& Word(ExpectedBytes& bytes, uint8_t device, uint32_t number)
{
    return golden410::StoredAddress(bytes, device, number);
}

uint8_t PaddedSize(const std::string& text)
{
    return static_cast<uint8_t>(ExpectedBytes().PaddedText(text).Bytes().size());
}
} // namespace

// "Log": type byte 31, revision 2, two padded texts; the offset block (geometry block at the header
// length + 16 + 72 + 6 column blocks, the first column block at the header length + 88); the 72-byte
// settings block; the six column blocks of 12 bytes and their padded texts; the geometry block with its
// two list lengths and the lists.
std::string AlarmLogGolden(int screenKind, uint16_t designValue)
{
    const bool library = screenKind == kLibraryScreen;
    constexpr uint32_t kHeader = 8 + 4 + 4, kColumns = 6 * (12 + 4);
    ExpectedBytes bytes;
    SectionHead(bytes, 1);
    KindHeader(bytes, kHeader, 31, 1, 2).PaddedText("Log").PaddedText("");
    bytes.U32(kHeader + 16 + 72 + kColumns).U32(0).U32(kHeader + 88).U32(0);
    bytes.U32(0).I16(3).I16(16).U8(0x05).U8(1);
    bytes.U8(20).U8(0x11).U8(24).U8(0).U8(28).U8(0x01).U8(34).U8(0x10).U8(247).U8(0);
    bytes.I16(14).I16(24).I16(201).I16(114).I16(15).I16(25);
    bytes.U8(1).U8(247).U8(0).U8(1).U8(5).U8(1).U8(2).U8(0);
    bytes.U32(0).U16(0).U16(7).U16(0).U16(1);
    bytes.U8(1).U8(0x21).U8(0).U8(library ? 0 : 4).I16(5).I16(6);
    bytes.U8(1).U8(0).U8(15).U8(1).I32(100).I32(200);
    if (library)
        bytes.I32(4).I32(0);
    const struct
    {
        uint8_t value, format;
        uint16_t number;
    } columns[6] = {{2, 0x0B, 11}, {3, 0, 12}, {4, 0x17, 13}, {5, 0x21, 14}, {1, 0, 0}, {1, 0, 0}};
    for (int k = 0; k < 6; ++k)
    {
        bytes.U16(16).U8(static_cast<uint8_t>(k + 1)).U8(1).U8(columns[k].value).U8(columns[k].format);
        bytes.U16(0).U16(columns[k].number).U16(0).PaddedText("T" + std::to_string(k + 1));
    }
    bytes.U16(200).U16(120).U16(designValue).U32(0).U8(2).U8(1);
    bytes.U8(1).U8(2).U8(0).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(0).U8(9);
    return bytes.Bytes();
}

// "BG": the block base, the 12-byte header block (type byte 14, revision 1, then three zero fields),
// two padded texts, the 76-byte settings block (byte 20 the two bars), the address block and the
// 4-byte block, the 16-byte block with the list lengths in bytes 14 and 15, the lists, per bar its
// 4-byte block, address and 20-byte scale block, the graph scale block, the graph block and the third
// text.
std::string BarGraphGolden(bool library, uint8_t device)
{
    ExpectedBytes bytes;
    BlockHead(bytes, 0);
    KindHeader(bytes, 20, 14, 0, 1).U32(0).PaddedText("BG").PaddedText("");
    bytes.U32(0).U32(0).U32(200).U32(0).U32(0);
    bytes.U8(2).U8(2).U8(11).U8(5);
    bytes.I32(1000).U32(0).I32(0).U32(0).I32(100).U32(0);
    bytes.I16(4).I16(4).I16(95).I16(45);
    bytes.U8(0x4A).U8(library ? 0 : 4).U16(0);
    bytes.I32(900).U32(0).U32(0).U32(0);
    if (library)
        bytes.I32(4).I32(0);
    golden410::StoredAddress(bytes, device, 200, 3).U16(7).U16(0);
    bytes.U8(28).U8(0).U8(0).U8(0).U16(100).U16(50).U16(kDesign).U32(0).U8(2).U8(1);
    DesignItems(bytes);
    for (uint32_t number : {100u, 110u})
    {
        Word(bytes.U8(32).U8(0).U8(0).U8(0), device, number);
        bytes.U32(0).U8(3).U8(7).U8(0).U8(2).U32(0).U8(5).U8(3).U8(0).U8(2).U32(0);
    }
    bytes.U16(64).U8(0x1D).U8(10).U8(5).U8(3).U8(3).U8(0);
    bytes.I32(1000).U32(0).I32(0).U32(0).U8(3).U8(5).U8(1).U8(0);
    bytes.U16(36).U8(1).U8(0).U32(0).U32(0).U8(7).U8(248);
    bytes.U8(0).U8(1).U8(6).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).I16(12);
    bytes.PaddedText("Level");
    return bytes.Bytes();
}

// "M1": the 9-byte head (type byte 21, revision 1, one more byte) with the kind text ending on a
// multiple of 4, the second text, the 32-byte meter block, the address and 12-byte blocks, the 16-byte
// block with the list lengths, the lists, the 28- and 24-byte blocks, the empty text of four zero bytes,
// the scale count and three scale entries.
std::string MeterGolden(bool library, uint8_t device, uint8_t dataType, const std::array<int32_t, 3>& zoneBounds)
{
    ExpectedBytes bytes;
    SectionHead(bytes, 0);
    KindHeader(bytes, 16, 21, 0, 1, 1).U8(7).Raw(std::string("M1\0", 3)).PaddedText("");
    bytes.U32(0).U32(0).U32(96).U32(0).U32(0);
    bytes.U8(2).U8(dataType).U8(7).U8(library ? 0 : 5).I32(100).I32(-2);
    if (library)
        bytes.I32(5).I32(0);
    Word(bytes, device, 300);
    bytes.I16(4).I16(4).I16(95).I16(55).U8(9).U8(0).U16(0);
    bytes.U8(28).U8(0).U16(0).I16(100).I16(60).U16(kDesign).U32(0).U8(2).U8(1);
    DesignItems(bytes);
    bytes.U16(60).U8(3).U8(4).U8(2).U8(10).U8(3).U8(0).I32(100).U32(0).I32(-2).U32(0).U8(0).U8(0).U8(1).U8(0);
    bytes.U16(32).U8(0).U8(1).U32(0).U16(0).U16(0);
    bytes.U8(0).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U32(0);
    bytes.U32(0);
    bytes.U16(28).U8(1).U8(3);
    bytes.U8(7).U8(0).U16(0).I32(zoneBounds[0]).U8(9).U8(0).U16(0).I32(zoneBounds[1]);
    bytes.U8(10).U8(0).U16(0).I32(zoneBounds[2]);
    return bytes.Bytes();
}

// "P1": the 8-byte kind header (length, kind byte 20, running number, header flag), two padded texts,
// the chart block (two slices, shape code 3, data-type code 9, group 6 on a base screen, the chart
// area), the library block, the design block, the lists, and per slice its address and colour entry.
std::string PieChartGolden(bool library, uint8_t device)
{
    ExpectedBytes bytes;
    SectionHead(bytes, 0);
    bytes.U8(16).U8(20).U16(0).U32(0).PaddedText("P1").PaddedText("");
    bytes.U8(2).U8(3).U8(9).U8(library ? 0 : 6).I16(4).I16(4).I16(95).I16(55);
    if (library)
        bytes.I32(6).I32(0);
    bytes.U8((2 + 1 + 4) * 4).U8(0).U16(0).U16(100).U16(60).U16(kDesign).U32(0).U8(2).U8(1);
    DesignItems(bytes);
    Word(bytes, device, 100).U8(3).U8(4).U8(0).U8(7).U32(0);
    Word(bytes, device, 102).U8(5).U8(6).U8(0).U8(9).U32(0);
    return bytes.Bytes();
}

// "Off" and "On" on bit 2 of device 1's word 0x30: the block base of part 1; the kind header (kind byte
// 12, lamp 1, header flag 0) with "Pilot" and "red"; the lamp block of a 40 x 20 lamp; the lists; the
// text block, centred in the lamp; the two state texts.
std::string LampGolden()
{
    constexpr int16_t kWidth = 40, kHeight = 20;
    ExpectedBytes bytes;
    BlockHead(bytes, 1);
    bytes.U8(static_cast<uint8_t>(8 + PaddedSize("Pilot") + PaddedSize("red"))).U8(12).U16(1).U32(0);
    bytes.PaddedText("Pilot").PaddedText("red");
    bytes.I16(0).I16(0).I16(kWidth - 1).I16(kHeight - 1).U8(0x03).U8(0).U16(0);
    golden410::StoredAddress(bytes, 1, 0x30, 2);
    bytes.I16(kWidth).I16(kHeight).U16(kDesign).U16(kDesign).U8(1).U8(1).U8(2).U8(1);
    DesignItems(bytes);
    bytes.U8(4).U8(5).U16(0).I16((kWidth - 1) / 2).I16((kHeight - 1) / 2);
    bytes.U8(0).U8(0).U8(0).U8(kPanelFont).U8(kFontKind).U8(0).U8(1).U8(1).U8(0).U8(kCentred).U16(0);
    bytes.U8(0).U8(2).U16(0).I16(1).I16(2).U16(0).I16(PaddedSize("Off"));
    return bytes.PaddedText("Off").PaddedText("On").Bytes();
}

// "Msg" on D330 with its text "Temp \@ C": the block base of part 2, the 12-byte header (type byte 30,
// revision 0, four zero bytes), the 44-byte display block (one message entry, the list lengths in its
// last two bytes), the lists, the entry, the text, the 12-byte block and the two optional addresses.
std::string MessageDisplayGolden()
{
    constexpr int16_t kWidth = 100, kHeight = 20;
    // the design double's text area, 4 in from each side, and the unmeasured text centred in it
    constexpr int16_t kLeft = 4, kTop = 4, kRight = kWidth - 1 - 4, kBottom = kHeight - 1 - 4;
    ExpectedBytes bytes;
    BlockHead(bytes, 2);
    KindHeader(bytes, 12 + 4 + 4, 30, 1, 0).U32(0).PaddedText("Msg").PaddedText("");
    bytes.U8(0).U8(2).U8(1).U8(0);
    bytes.I16((kRight + kLeft + 1) / 2).I16((kBottom + kTop + 1) / 2).I16((kRight + kLeft) / 2);
    bytes.I16((kBottom + kTop) / 2).I16((kLeft + kRight) / 2).I16((kBottom + kTop) / 2);
    bytes.U8(5).U8(3).U8(0).U8(kPanelFont).U8(kFontKind).U8(0).U8(1).U8(1).U8(0).U8(kCentred).U16(0);
    bytes.U8(0).U8(1).I16(7);
    bytes.I16(kWidth).I16(kHeight).U16(kDesign).U32(0).U8(2).U8(1);
    DesignItems(bytes);
    Word(bytes, golden410::kWordDevice, 330).U8(2).U8(0).U8(0).U8(0);
    bytes.PaddedText("Temp \\@ C");
    bytes.U8(0x07).U8(6).U8(7).U8(0).I16(kLeft).I16(kTop).I16(kRight).I16(kBottom);
    Word(bytes, golden410::kWordDevice, 340);
    Word(bytes, golden410::kWordDevice, 341);
    return bytes.Bytes();
}

// "Mode" on D320, two messages from the message files: the section head of part 3, the 12-byte header
// (type byte 28, revision 0, four zero bytes), the count and two bytes, the address block, the 40-byte
// settings block (the list lengths in its last two bytes), the lists, the two entries and their empty
// texts. The messages' font kind is the one given.
std::string MessageSwitchGolden(uint8_t messageFontKind)
{
    constexpr int16_t kWidth = 80, kHeight = 20;
    constexpr int16_t kLeft = 4, kTop = 4, kRight = kWidth - 1 - 4, kBottom = kHeight - 1 - 4;
    ExpectedBytes bytes;
    SectionHead(bytes, 3);
    KindHeader(bytes, static_cast<uint8_t>(12 + PaddedSize("Mode") + 4), 28, 1, 0).U32(0);
    bytes.PaddedText("Mode").PaddedText("");
    bytes.I16(2).U8(0).U8(0);
    Word(bytes, golden410::kWordDevice, 320);
    bytes.I16(kLeft).I16(kTop).I16(kRight).I16(kBottom);
    bytes.I16((kRight + kLeft) / 2).I16((kBottom + kTop) / 2).U8(3).U8(7).U8(0);
    bytes.U8(kPanelFont).U8(messageFontKind).U8(0).U8(1).U8(1).U8(0).U8(kCentred).U16(0);
    bytes.U8(1).U8(2).U8(3).U8(0);
    bytes.I16(kWidth).I16(kHeight).I16(kDesign).U32(0).U8(2).U8(1);
    DesignItems(bytes);
    bytes.U16(0).U8(4).U8(5).U8(1).U8(0).I16(1);
    bytes.U16(4).U8(6).U8(7).U8(0).U8(0).I16(300);
    return bytes.PaddedText("").PaddedText("").Bytes();
}

// "Cal" on the clock words from D500: the block base, the 10-byte head (type byte 17, revision 2, two
// reserved bytes), the empty reserved text and the kind text ending on a multiple of 4, the comment,
// the 136-byte settings block (year, month and weekday of both sets), the own address, the geometry
// block, the lists and the list-value block.
std::string CalendarGolden(bool library, uint8_t device, uint8_t fontNumber, uint8_t clockBit)
{
    ExpectedBytes bytes;
    BlockHead(bytes, 0);
    KindHeader(bytes, 20, 17, 0, 2).U8(0).U8(0);
    bytes.U8(0).Raw(std::string("Cal", 3)).U8(0).U8(0);
    bytes.PaddedText("");
    bytes.U8(1).U8(2).U8(0x59).U8(1).I16(49).I16(5).U8(5).U8(3);
    bytes.U8(0).U8(fontNumber).U8(1).U8(1).U8(3).U8(1).U8(0).U8(17).U16(0);
    bytes.U8(0x43).U8(0).U8(1).U8(0);
    bytes.U32(0x12).U32(0).U32(0x59).U32(0);
    for (int i = 0; i < 5; ++i)
        bytes.U32(0).U32(0);
    bytes.U32(0x01).U32(0).U32(0x60).U32(0);
    for (int i = 0; i < 4; ++i)
        bytes.U32(0).U32(0);
    bytes.U32(0x02).U32(0);
    golden410::StoredAddress(bytes, device, 500, clockBit);
    bytes.U16(100).U16(30).U16(kDesign).U32(0).U8(2).U8(1);
    DesignItems(bytes);
    bytes.U8(library ? 0 : 9).U8(0).U8(0).U8(0);
    if (library)
        bytes.I32(9).I32(0);
    return bytes.Bytes();
}

// "C1" ("batch name") of 16 characters on D300: the section head of part 0, the header (type byte 27,
// revision 2), the offset block (H + 68 and H + 68 + 12 + 4 (m + k)), the input block, two words, the
// text block, the input address, the text and screen block, the geometry block, the lists, the
// condition block and the design section's size, then the design section of no condition.
std::string ChrInputGolden(bool library, uint8_t device, uint8_t fontNumber)
{
    constexpr uint32_t kHeader = 8 + 4 + 12;
    ExpectedBytes bytes;
    SectionHead(bytes, 0);
    KindHeader(bytes, kHeader, 27, 0, 2, 1).PaddedText("C1").PaddedText("batch name");
    bytes.U32(kHeader + 68).U32(0).U32(kHeader + 68 + 12 + 4 * 3).U32(0);
    bytes.U32(0).U16(0).U16(0).U16(100).U16(20);
    bytes.U8(16).U8(12).U8(5).U8(3).U8(0).U8(1).U16(1200);
    bytes.U16(15).U16(25).I16(95).I16(10);
    bytes.U8(0).U8(0).U8(0).U8(fontNumber).U8(1).U8(2).U8(1).U8(2);
    bytes.U8(0).U8(18).U16(0);
    Word(bytes, device, 300);
    bytes.U8(7).U8(1).U8(library ? 0 : 0x17).U8(0);
    if (library)
        bytes.I32(7).I32(1);
    bytes.U16(101).U16(21).U16(kDesign).U32(0).U8(2).U8(1);
    DesignItems(bytes);
    bytes.U8(0x39).U8(255).U8(1).U8(1);
    Word(bytes, device, 310);
    Word(bytes, device, 400);
    bytes.U32(0).U32(0);
    bytes.U16(12).U16(0).U32(0).U32(0).U8(3).U8(0).U16(0);
    return bytes.Bytes();
}

// "N1" ("tank level") on D300 of station 2: the block base, the 12-byte header (type byte 18, revision
// 1, four reserved bytes), the texts, the value address and its two reserved words, the separator
// block, the 24-byte display block, the limits and the limit address, the option block, the geometry
// block, the lists, the second address, the colour block and no expression.
std::string ExpressionBlock(const std::string& code, const std::string& text, uint16_t dataTypeCode)
{
    ExpectedBytes padded;
    padded.Raw(code).Raw(std::string((4 - code.size() % 4) % 4, '\0'));
    const std::string codeBytes = padded.Bytes();
    const uint16_t textSize = PaddedSize(text);
    constexpr uint16_t kTrailer = 4;
    ExpectedBytes bytes;
    bytes.U16(static_cast<uint16_t>(textSize + kTrailer + codeBytes.size() + 16)).U16(0);
    bytes.U32(static_cast<uint32_t>(codeBytes.size())).U32(0).U8(2).U8(0).U16(dataTypeCode);
    bytes.Raw(codeBytes).U16(textSize).U16(kTrailer).PaddedText(text).U32(0);
    return bytes.Bytes();
}

std::string NumDisplayGolden(bool library, uint8_t device, const std::string& expression, int16_t optionWord,
                             int32_t lowerLimit, uint8_t dataOverBit)
{
    ExpectedBytes bytes;
    BlockHead(bytes, 0);
    KindHeader(bytes, 28, 18, 0, 1, 1).U32(0).PaddedText("N1").PaddedText("tank level");
    golden410::StoredAddress(bytes, device, 300, 255, 2).U32(0).U32(0);
    bytes.U8(',').U8(0).U16(0).U32(0);
    bytes.U8(0x11).U8(0x0E).U8(2).U8(6).I16(25).I16(5);
    bytes.U8(5).U8(3).U8(0).U8(34).U8(1).U8(2).U8(0).U8(2).U8(0).U8(17).U16(0);
    bytes.U8(0x1B).U8(library ? 0 : 6).U16(0);
    if (library)
        bytes.I32(6).I32(0);
    bytes.I32(4000).U32(0).I32(lowerLimit).U32(0);
    golden410::StoredAddress(bytes, device, 400, dataOverBit);
    bytes.U8(1).U8(3).I16(optionWord);
    bytes.U16(51).U16(21).U16(kDesign).U32(0).U8(2).U8(1);
    DesignItems(bytes);
    golden410::StoredAddress(bytes, device, 310, 255, 2);
    bytes.U8(3).U8(5).U16(0);
    if (expression.empty())
        bytes.U16(0).U16(0);
    else
        bytes.Raw(expression);
    return bytes.Bytes();
}

// "I1" ("set point") on D300: the section head, the header (type byte 19, revision 3), the offsets,
// the format block, the input setting block with its decimal-point character, the keypad values, the
// text block, the input and second addresses, the geometry block and its first list, the option and
// limit block, the limit address, the range block, the condition block and no expressions.
std::string NumInputGolden(bool library, uint8_t device, const std::string& secondExpression, uint8_t digits,
                           int16_t optionWord, uint8_t dataOverBit, int32_t lowerLimit)
{
    ExpectedBytes bytes;
    SectionHead(bytes, 0);
    KindHeader(bytes, 24, 19, 0, 3, 1).PaddedText("I1").PaddedText("set point");
    bytes.U32(104).U32(0).U32(128).U32(172);
    bytes.U32(0).U16(0).U16(0).U16(50).U16(20);
    bytes.U8(2).U8(digits).U8(0x13).U8(0x1E).U8(':').U8(0).U8(0).U8(0);
    bytes.U8(5).U8(3).U8(library ? 0 : 0x25).U8(7).U8(0).U8(1).U16(3005);
    if (library)
        bytes.I32(5).I32(2);
    bytes.I16(30).I16(40);
    bytes.I16(5).I16(15).U8(0).U8(0).U8(0).U8(21).U8(1).U8(1).U8(1).U8(3).U8(0).U8(16).U16(0);
    Word(bytes, device, 300);
    Word(bytes, device, 310);
    bytes.U16(51).U16(21).U16(kDesign).U32(0).U8(2).U8(1);
    bytes.U32(0x15000B01).U32(0x16000C02).U32(0); // the second list stays zero
    bytes.U8(0x31).U8(255).U8(1).U8(0x0B);
    bytes.I32(300).U32(0).I32(lowerLimit).U32(0);
    golden410::StoredAddress(bytes, device, 400, dataOverBit);
    bytes.U8(1).U8(4).I16(optionWord);
    bytes.U16(12).U16(0).U32(0).U32(0).U8(3).U8(0).U16(0);
    bytes.U32(0); // no first expression
    if (secondExpression.empty())
        bytes.U32(0);
    else
        bytes.Raw(secondExpression);
    return bytes.Bytes();
}

// "V1" on D200: the block base, the kind header (kind byte 16, header flag 1, the reserved word 3),
// the picture block (both address pairs used), the display address, the frame block (bit 4 always set),
// the four pair addresses, the reserved block, the reference block, the offset table and the picture
// entries (bits 0 and 1 set, bit 7 the picture option).
std::string PictureDisplayGolden(bool library, uint8_t listMode, const std::vector<int16_t>& pictureNumbers,
                                 uint8_t device)
{
    ExpectedBytes bytes;
    BlockHead(bytes, 0);
    bytes.U8(16).U8(16).U16(0).U16(1).U16(3).PaddedText("V1").PaddedText("");
    bytes.U8(static_cast<uint8_t>(pictureNumbers.size())).U8(listMode).U8(3).U8(0);
    Word(bytes, device, 200);
    bytes.U8(0x11).U8(0).U16(0).U16(0).U16(0).U16(100).U16(60);
    for (uint32_t number : {210, 211, 212, 213})
        Word(bytes, device, number);
    bytes.U32(0).U32(0).U32(0).U32(0);
    bytes.U8(0).U8(library ? 0 : 6).U16(0);
    if (library)
        bytes.I32(6).I32(0);
    for (size_t i = 0; i < pictureNumbers.size(); ++i)
        bytes.U16(static_cast<uint16_t>(4 * pictureNumbers.size() + 12 * i)).U16(0);
    for (int16_t number : pictureNumbers)
        bytes.U8(131).U8(0).I16(number).U32(0).U32(0);
    return bytes.Bytes();
}

// "Multi" watching word 200 of the device given: the section head of part 1, the kind header (kind 32,
// lamp 1, the word 3), the texts, the state block of two states, the watched address, the 64-byte text
// block (a 100 x 40 part, text at (49, 19), no panel font or font kind, sizes 2 and 1, centred), the states' offset
// table and the two states: no design, messages 1 and 2 in colours 4 and 5.
std::string MultiLampGolden(uint8_t device)
{
    ExpectedBytes bytes;
    SectionHead(bytes, 1);
    bytes.U8(8 + 8 + 4).U8(32).U16(1).U16(0).U16(3).PaddedText("Multi").PaddedText("");
    bytes.U8(2).U8(0).U16(0);
    Word(bytes, device, 200);
    bytes.U8(1).U8(0).Raw(std::string(6, '\0')).I16(100).I16(40).Raw(std::string(32, '\0'));
    bytes.I16(49).I16(19).Raw(std::string(3, '\0')).U8(0).U8(0).U8(2).U8(2).U8(1).U8(0).U8(0x11);
    bytes.U16(0).U8(0).U8(0).I16(0);
    const std::string off = ExpectedBytes().U8(1).U8(0).I16(0).U16(1).U8(4).U8(0).PaddedText("Off").Bytes();
    const std::string on = ExpectedBytes().U8(1).U8(0).I16(0).U16(2).U8(5).U8(0).PaddedText("On").Bytes();
    bytes.U16(8).U16(0).U16(static_cast<uint16_t>(8 + off.size())).U16(0).Raw(off).Raw(on);
    return bytes.Bytes();
}

std::string TrendChartGolden(uint8_t device, int32_t minimum)
{
    using golden410::StoredAddress;
    constexpr uint32_t kTexts = 8 + 4, kPens = 3 * 4, kDesignItems = 3 * 4;
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0); // command head of part number 0
    bytes.U32(0).U32(0).U8(3).U8(0).U16(0);  // the trigger block of no condition
    bytes.U8(8 + kTexts).U8(26).U16(0).U16(0).U16(1).PaddedText("Tr01").PaddedText("");
    bytes.U32(96 + kTexts + kPens).U32(0).U32(96 + kTexts + kPens + 12 + kDesignItems).U32(0);
    bytes.U32(0).U8(1).U8(3).U8(3).U8(7); // mode 1, three pens, signed 16-bit, chart colour
    StoredAddress(bytes, 0, 0);           // no device-mode address in mode 1
    bytes.U16(40).U16(100).I32(minimum).U32(0).I32(99).U32(0); // lower value, then upper
    bytes.I16(4).I16(4).I16(95).I16(35).U16(0).U8(1).U8(2); // plot area, control flag, reference
    for (uint32_t number = 100; number <= 102; ++number)
        StoredAddress(bytes, device, number);
    bytes.U8(5).U8(9).U8(3).U8(3).U8(6).U8(10).U8(4).U8(5).U8(7).U8(11).U8(1).U8(1); // the pens
    bytes.U16(100).U16(40).U16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1);
    bytes.U32(0x15000B01).U32(0x16000C02).U32(0);
    for (int i = 0; i < 5; ++i)
        bytes.U32(0); // no limits
    StoredAddress(bytes, 0, 0);
    // scale 1 with its direct label "Temp"
    bytes.U16(56 + 8).U8(0x01 | 0x10).U8(5).U8(2).U8(3).U8(3).U8(0).I32(minimum).U32(0).I32(99).U32(0);
    bytes.U8(3).U8(4).U8(1).U8(0);
    bytes.U16(28 + 8).U8(0).U8(0).U32(0).U32(0).U8(6).U8(248).U8(0).U8(1).U8(5).U8(0).U8(1).U8(1);
    bytes.U8(0).U8(1).U8(0).U8(0).U8(0).U8(0).U16(0).PaddedText("Temp");
    // scale 2 shows no label: the label block keeps its constructor bytes but its length
    bytes.U16(60).U8(0x08).U8(1).U8(1).U8(0).U8(3).U8(0).I32(minimum).U32(0).I32(99).U32(0);
    bytes.U8(1).U8(0).U8(1).U8(0);
    bytes.U16(28 + 4).U8(0).U8(0).U32(0).U32(0).U8(0).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1);
    bytes.U8(0).U8(1).U8(0).U8(0).U8(0).U8(0).U16(0).U32(0);
    return bytes.Bytes();
}

std::vector<golden410::PartGolden> DisplayPartGoldens(int32_t panelTextKind)
{
    const uint8_t device = golden410::kWordDevice;
    const std::map<int32_t, std::string> own = {
        {TYPE_ALARM_LOG, AlarmLogGolden(0, 0)},
        {TYPE_BAR_GRAPH, BarGraphGolden(false, device)},
        {TYPE_CALENDAR, CalendarGolden(false, device, kPanelFont)},
        {TYPE_CHR_INPUT, ChrInputGolden(false, device, kPanelFont)},
        {TYPE_NUM_INPUT, NumInputGolden(false, device)},
        {TYPE_NUM_DISPLAY, NumDisplayGolden(false, device)},
        {TYPE_METER, MeterGolden(false, device)},
        {TYPE_PIE_CHART, PieChartGolden(false, device)},
        {TYPE_PICTURE_DISPLAY, PictureDisplayGolden(false, 0, {}, device)},
        {TYPE_TREND_CHART, TrendChartGolden(device, 0)}};
    // The kinds' places in the screen, their index entries and main addresses are the same in every
    // format; the bytes are this format's.
    std::vector<golden410::PartGolden> parts;
    for (golden410::PartGolden part : golden410::DisplayPartGoldens())
    {
        const auto bytes = own.find(part.typeCode);
        if (bytes == own.end())
            continue;
        part.bytes = bytes->second;
        parts.push_back(part);
    }
    parts.push_back({TYPE_MULTI_LAMP, MultiLampGolden(device), {{0u, kExtendedKindBlock}}, {}, "D 00200"});
    const std::map<int32_t, std::string> lampsAndMessages = {
        {TYPE_LAMP, LampGolden()},
        {TYPE_MESSAGE_DISPLAY, MessageDisplayGolden()},
        {TYPE_MESSAGE_SWITCH,
         MessageSwitchGolden(panelTextKind == 0 ? kPlainPanelMessageFontKind : kColourPanelMessageFontKind)}};
    for (golden410::PartGolden part : golden410::LampAndMessagePartGoldens())
    {
        part.bytes = lampsAndMessages.at(part.typeCode);
        parts.push_back(part);
    }
    return parts;
}

std::string NumInputWithoutDecimalPoint(std::string bytes)
{
    constexpr size_t kHeadAt = 24, kOffsetBlock = 16, kDecimalPointAt = 16, kDecimalPointBytes = 4;
    const size_t offsetsAt = kHeadAt + static_cast<uint8_t>(bytes[kHeadAt]);
    bytes[kHeadAt + 6] = 2;
    bytes[kHeadAt + 7] = 0;
    for (size_t at : {offsetsAt, offsetsAt + 8, offsetsAt + 12})
    {
        uint32_t offset = 0;
        std::memcpy(&offset, bytes.data() + at, sizeof offset);
        offset -= kDecimalPointBytes;
        std::memcpy(&bytes[at], &offset, sizeof offset);
    }
    bytes.erase(offsetsAt + kOffsetBlock + kDecimalPointAt, kDecimalPointBytes);
    return bytes;
}
} // namespace golden330
