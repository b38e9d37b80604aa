#include "GraphicParts270Goldens.h"

#include "DesignDoubles.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden270
{
namespace
{
using golden410::StoredAddress;

// The 24-byte prefix of an extended part of the number given.
ExpectedBytes& ExtendedPrefix(ExpectedBytes& bytes, uint16_t number = 0)
{
    bytes.U8(12).U8(2).U16(number).U32(0).U32(0);
    return bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
}

// The design block of a part of the size given, design 77 of the design double with its two first items
// and its one second item.
ExpectedBytes& DesignBlock(ExpectedBytes& bytes, uint16_t width, uint16_t height)
{
    bytes.U8(16 + 4 * 3).U8(0).U16(0).U16(width).U16(height).U16(DesignDoubles::kDesignNumber).U32(0);
    bytes.U8(2).U8(1);
    return bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U8(3).U8(13).U8(0).U8(23);
}

ExpectedBytes& LampState(ExpectedBytes& bytes, uint16_t message, uint8_t colour, const std::string& text)
{
    // flags (bit 0 always), no items, no design number; the message number, the colour and the text
    return bytes.U8(1).U8(0).U16(0).U16(message).U8(colour).U8(0).PaddedText(text);
}

// An item {a, a + 1, a + 2} of the layer double as a design list stores it: bytes 0, 1 and 3.
ExpectedBytes& LayerItem(ExpectedBytes& bytes, uint8_t a)
{
    return bytes.U8(a).U8(static_cast<uint8_t>(a + 1)).U8(0).U8(static_cast<uint8_t>(a + 2));
}

// A potentiometer's item section: its length, its rectangle from the design origin (and its left and
// top again), the attribute byte, its size, its design word, the counts of its two lists (one each),
// the items and the 24 reserved bytes.
ExpectedBytes& KnobSection(ExpectedBytes& bytes, int16_t left, int16_t top, int16_t width, int16_t height,
                           uint16_t design, uint8_t firstItem)
{
    const auto right = static_cast<int16_t>(left + width - 1), bottom = static_cast<int16_t>(top + height - 1);
    bytes.U16(56 + 4 * 2).U16(0).I16(left).I16(top).I16(right).I16(bottom).I16(left).I16(top);
    bytes.U8(static_cast<uint8_t>(design + 1)).U8(0).U8(0).U8(0).I16(width).I16(height).U16(design).U32(0).U8(1).U8(1);
    LayerItem(bytes, firstItem);
    LayerItem(bytes, 90);
    return bytes.Raw(std::string(24, '\0'));
}

// A selector switch position's 20-byte block (its left, its design bytes, its index and message
// number), then its label.
ExpectedBytes& SwitchPosition(ExpectedBytes& bytes, uint16_t left, uint8_t index, uint16_t number,
                              const std::string& label)
{
    bytes.U16(left).U16(3).U8(4).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U8(index).U16(0);
    return bytes.U16(number).U16(0).PaddedText(label);
}

// A selector switch's prefix, head block ("Sel" and "pump"; kind code 25, the comment flag 1, 2, the
// design number 77) and mode word (the mode given, flag clear, the editor's value 500).
ExpectedBytes& SelectorHead(ExpectedBytes& bytes, uint8_t mode)
{
    ExtendedPrefix(bytes);
    bytes.U8(12 + 4 + 8).U8(25).U16(0).U16(1).U16(2).U16(77).U16(0).PaddedText("Sel").PaddedText("pump");
    return bytes.U8(mode).U8(0).I16(500);
}

// The trigger condition block of no condition: eight zero bytes, stored type 3, no flags, no data type.
ExpectedBytes& NoCondition(ExpectedBytes& bytes)
{
    return bytes.U32(0).U32(0).U8(3).U8(0).U16(0);
}
} // namespace

std::string MeterGolden(uint8_t device, int32_t secondZoneBound)
{
    ExpectedBytes bytes;
    ExtendedPrefix(bytes);
    // head: 9 + the name's 3 + the comment's 4, code 21, ordinal 0, comment flag, 1, base colour
    bytes.U8(16).U8(21).U16(0).U16(1).U16(1).U8(7);
    bytes.Raw(std::string("M1\0", 3)).PaddedText("");
    // value block: the scale block at 85 + 2 + 12 - 3, shape 2, code 11, the base colour again, no
    // level, the limits
    bytes.U32(0).U32(0).U32(96).U32(0).U32(0);
    bytes.U8(2).U8(11).U8(7).U8(0).I32(100).I32(-2);
    StoredAddress(bytes, device, 300);
    bytes.I16(4).I16(4).I16(95).I16(55).U8(9).U8(0).U16(0); // layout and second colour
    DesignBlock(bytes, 100, 60);
    // scale block 56 without a text: both flags, counts 4 and 2, colour 10, 3, the limits, 0 0 1 0
    bytes.U16(56).U8(3).U8(4).U8(2).U8(10).U8(3).U8(0).I32(100).U32(0).I32(-2).U32(0);
    bytes.U8(0).U8(0).U8(1).U8(0);
    bytes.U16(28).U8(0).U8(1).U32(0).U32(0).U8(0).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U32(0);
    bytes.U32(0); // the empty text
    bytes.U16(8 * 3 + 4).U8(1).U8(3);
    bytes.U8(7).U8(0).U16(0).I32(10).U8(9).U8(0).U16(0).I32(secondZoneBound).U8(10).U8(0).U16(0).I32(100);
    return bytes.Bytes();
}

std::string MultiLampGolden(uint8_t device, uint8_t fontCode, uint8_t fontAttribute, uint16_t number)
{
    ExpectedBytes bytes;
    ExtendedPrefix(bytes, number);
    bytes.U8(8 + 8 + 4).U8(32).U16(number).U16(0).U16(3).PaddedText("Multi").PaddedText("");
    bytes.U8(2).U8(0).U16(0); // two states, no state flag
    StoredAddress(bytes, device, 300);
    // main block: first option, 100 x 40, the anchor (49, 19), the font's attribute and code, style,
    // scales, centred (1 + 16), the texts of their own; no level at 61
    bytes.U8(1).U8(0).Raw(std::string(6, '\0')).U16(100).U16(40).Raw(std::string(32, '\0'));
    bytes.I16(49).I16(19).Raw(std::string(3, '\0')).U8(fontAttribute).U8(fontCode).U8(2).U8(2).U8(1);
    bytes.U8(0).U8(0x11).U16(0).U8(0).U8(0).U16(0);
    // the offset table: 4 x 2, then the first state's 4 + 4 + 4
    bytes.U32(8).U32(8 + 12);
    LampState(bytes, 7, 4, "Off");
    LampState(bytes, 8, 5, "On\nnow"); // stored without its carriage return
    return bytes.Bytes();
}

std::string PictureDisplayGolden(const std::vector<int16_t>& pictureNumbers, uint8_t device)
{
    const auto count = static_cast<uint8_t>(pictureNumbers.size());
    ExpectedBytes bytes;
    ExtendedPrefix(bytes);
    bytes.U8(8 + 4 + 4).U8(16).U16(0).U16(1).U16(3).PaddedText("V1").PaddedText("");
    bytes.U8(count).U8(1).U8(3).U8(0); // the pair mode, both pairs used
    StoredAddress(bytes, device, 200);
    bytes.U8(0x11).Raw(std::string(7, '\0')).U16(100).U16(60);
    for (uint32_t number : {210, 211, 212, 213})
        StoredAddress(bytes, device, number);
    bytes.Raw(std::string(20, '\0')); // no level at 17
    for (uint16_t i = 0; i < count; ++i)
        bytes.U16(static_cast<uint16_t>(4 * count + 12 * i)).U16(0);
    for (int16_t number : pictureNumbers)
        bytes.U8(0x83).U8(0).I16(number).U32(0).U32(0);
    return bytes.Bytes();
}

std::string PieChartGolden(uint8_t device)
{
    ExpectedBytes bytes;
    ExtendedPrefix(bytes);
    bytes.U8(16).U8(20).U16(0).U32(0).PaddedText("P1").PaddedText("");
    bytes.U8(2).U8(3).U8(9).U8(0).I16(4).I16(4).I16(95).I16(55); // no level at 3
    DesignBlock(bytes, 100, 60);
    StoredAddress(bytes, device, 100).U8(3).U8(4).U8(0).U8(7).U32(0);
    StoredAddress(bytes, device, 102).U8(5).U8(6).U8(0).U8(9).U32(0);
    return bytes.Bytes();
}

std::string TrendChartGolden(uint8_t device, int32_t minimum)
{
    constexpr uint32_t kPens = 3, kFirstItems = 2, kSecondItems = 1, kTexts = 8 + 4;
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0); // the part block of part number 0
    NoCondition(bytes);
    bytes.U8(8 + kTexts).U8(26).U16(0).U16(0).U16(1).PaddedText("Tr01").PaddedText("");
    // the lengths: of the blocks up to the pens, and of the data ("Tr01" counts 4, "" none)
    bytes.U32(96 + kTexts + 4 * kPens).U32(0).U32(116 + 4 * (kPens + kFirstItems + kSecondItems) + 4).U32(0);
    bytes.U32(0).U8(1).U8(kPens).U8(3).U8(7); // chart kind 1, the pens, display mode 3, chart colour 7
    StoredAddress(bytes, 0, 0);               // no source address for chart kind 1
    // range: axis values 40 and 100, the limits, bytes 20 to 29 kept as read, the control addresses
    // in use, byte 31 zero
    bytes.U16(40).U16(100).I32(minimum).U32(0).I32(99).U32(0);
    bytes.I16(4).I16(4).I16(95).I16(35).U16(0).U8(1).U8(0);
    for (uint32_t number = 100; number <= 102; ++number)
        StoredAddress(bytes, device, number);
    bytes.U8(5).U8(9).U8(3).U8(3).U8(6).U8(10).U8(4).U8(5).U8(7).U8(11).U8(1).U8(1); // value, colour, style, width
    bytes.U16(100).U16(40).U16(DesignDoubles::kDesignNumber).U32(0).U8(kFirstItems).U8(kSecondItems);
    bytes.U32(0x15000B01).U32(0x16000C02).U32(0);
    bytes.Raw(std::string(20, '\0')); // no limits
    StoredAddress(bytes, 0, 0);        // no data address
    // first scale: its caption "Temp" in use, counts 5 and 2, colour 3, the limits, format code 3
    bytes.U16(60 + 4).U8(0x01 | 0x10).U8(5).U8(2).U8(3).U8(3).U8(0).I32(minimum).U32(0).I32(99).U32(0);
    bytes.U8(3).U8(4).U8(1).U8(0);
    bytes.U16(32 + 4).U8(0).U8(0).U32(0).U32(0).U8(6).U8(248).U8(0).U8(1).U8(5).U8(0).U8(1).U8(1);
    bytes.U8(0).U8(1).U8(0).U8(0).U8(0).U8(0).U16(0).PaddedText("Temp");
    // second scale: style 1, no caption; its caption block of the defaults, bit 0 of byte 2 clear
    bytes.U16(60).U8(0x08).U8(1).U8(1).U8(0).U8(3).U8(0).I32(minimum).U32(0).I32(99).U32(0);
    bytes.U8(1).U8(0).U8(1).U8(0);
    bytes.U16(32).U8(0).U8(0).U32(0).U32(0).U8(0).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1);
    bytes.U8(0).U8(1).U8(0).U8(0).U8(0).U8(0).U16(0).PaddedText("");
    return bytes.Bytes();
}

std::string PotentioMeterGolden(uint8_t device, const PotentioMeterValue& value)
{
    ExpectedBytes bytes;
    ExtendedPrefix(bytes);
    // head: 11 + "Flow" with its zero + the padded comment, code 23, ordinal 0, no comment flag, 1,
    // design number 0
    const auto headLength = static_cast<uint8_t>(11 + 5 + (value.comment.size() / 4 + 1) * 4);
    bytes.U8(headLength).U8(23).U16(0).U16(0).U16(1).U16(0).U8(0);
    bytes.Raw(std::string("Flow", 4)).U8(0).PaddedText(value.comment);
    // settings: no switch, the data-type code, base colour 4, the range values A and B
    bytes.U8(0).U8(value.typeCode).U8(4).U8(0).I32(value.rangeA).I32(value.rangeB);
    StoredAddress(bytes, device, 300);
    bytes.I16(5).I16(5).I16(94).I16(34); // the main area from the design origin
    bytes.U8(16 + 4 * 3).U8(0).U8(0).U8(0).U16(100).U16(40).U16(7).U32(0).U8(2).U8(1);
    LayerItem(bytes, 1);
    LayerItem(bytes, 4);
    LayerItem(bytes, 90);
    bytes.U8(6).U8(0).U8(0).U8(0); // the third colour
    KnobSection(bytes, 0, 10, 10, 20, 8, 10);
    KnobSection(bytes, 90, 10, 20, 20, 9, 20);
    bytes.U16(12).U16(0); // the condition's size
    return NoCondition(bytes).Bytes();
}

std::string SelectorSwitchGolden(uint8_t device)
{
    ExpectedBytes bytes;
    SelectorHead(bytes, 1);
    bytes.U8(16 + 4 * 2).U8(0).U8(0).U8(0).I16(40).I16(30).I16(9).U32(0).U8(1).U8(1);
    bytes.U32(0x04000201).U32(0x07000504);
    // mode 1 writes design group B alone
    bytes.U8(64).U8(0).U8(0).U8(0).I16(1).I16(2).I16(3).I16(4).I16(1).I16(2).U8(5).U8(0).U8(0).U8(0);
    bytes.I16(3).I16(3).I16(8).U32(0).U8(1).U8(1).U32(0x0C000B0A).U32(0x5C005B5A).Raw(std::string(24, '\0'));
    SwitchPosition(bytes, 3, 0, 11, "On");
    bytes.Raw(std::string(20, '\0')).PaddedText(""); // the second position's block, zero below mode 3
    SwitchPosition(bytes, 36, 2, 12, "Off");
    StoredAddress(bytes.U32(1), device, 100);
    StoredAddress(bytes.U32(1), device, 101);                    // no third position value below mode 3
    bytes.I16(1).I16(2).I16(30).I16(20).U8(6).U8(0).U8(1).U8(0); // tail block
    bytes.U32(12);                                               // the size of the base's own block
    return NoCondition(bytes).Bytes();
}

std::string SelectorSwitchOfLayoutGolden(uint8_t device)
{
    ExpectedBytes bytes;
    SelectorHead(bytes, 3);
    // the layer's design block: the body 100 x 40 of layer word 7, its two first items and one second
    bytes.U8(16 + 4 * 3).U8(0).U8(0).U8(0).I16(100).I16(40).I16(7).U32(0).U8(2).U8(1);
    LayerItem(bytes, 1);
    LayerItem(bytes, 4);
    LayerItem(bytes, 90);
    // mode 3: both design groups, the items A1 and A0 from the body's corner
    KnobSection(bytes, 0, 10, 10, 20, 8, 10);
    KnobSection(bytes, 90, 10, 20, 20, 9, 20);
    // three positions over the body's width: at 3, the middle and 4 from the right, in colours 4 to 6
    const char* const labels[] = {"Auto", "Off", "Hand"};
    const uint16_t lefts[] = {3, (100 - 1) / 2, 100 - 4};
    for (uint8_t i = 0; i < 3; ++i)
    {
        bytes.U16(lefts[i]).U16(3).U8(static_cast<uint8_t>(4 + i)).U8(248).U8(0).U8(1).U8(1).U8(1).U8(1).U8(1);
        bytes.U8(0).U8(i).U16(0).U16(static_cast<uint16_t>(11 + i)).U16(0).PaddedText(labels[i]);
    }
    // the three position values (mode 3 has a third) and their addresses D100 to D102
    for (uint32_t i = 0; i < 3; ++i)
        StoredAddress(bytes.U32(1), device, 100 + i);
    // tail block: the face (15, 25) to (104, 54) from the body's corner, the switch colour 6
    bytes.I16(5).I16(5).I16(90).I16(30).U8(6).U8(0).U8(0).U8(0);
    bytes.U16(12).U16(0); // the condition's size
    return NoCondition(bytes).Bytes();
}

std::vector<golden410::PartGolden> GraphicPartGoldens(bool editorValues)
{
    // the older page's zones rise within the range
    constexpr int32_t kEditorSecondZoneBound = 40;
    constexpr uint32_t kKindSection = 24;
    const uint8_t device = golden410::kWordDevice;
    std::vector<golden410::PartGolden> parts = {
        {TYPE_METER, editorValues ? MeterGolden(device, kEditorSecondZoneBound) : MeterGolden(device)},
        {TYPE_MULTI_LAMP, MultiLampGolden(device, 0, 0), {}, {}, "D 00300"},
        {TYPE_PICTURE_DISPLAY, PictureDisplayGolden({}, device), {}, {}, "D 00200"},
        {TYPE_PIE_CHART, PieChartGolden(device)},
        {TYPE_TREND_CHART, TrendChartGolden(device)},
        {TYPE_POTENTIO_METER, PotentioMeterGolden(device), {}, {}, "D 00300"},
        {TYPE_SELECTOR_SWITCH, SelectorSwitchGolden(device)}};
    for (golden410::PartGolden& part : parts)
        part.indexed = {{0u, kKindSection}};
    return parts;
}
} // namespace golden270
