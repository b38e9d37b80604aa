#include "GraphicParts270Goldens.h"

#include "DesignDoubles.h"
#include "DisplayParts330Goldens.h"
#include "DisplayParts410Goldens.h"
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

// Where the later formats keep the level byte: the trend chart's in its range block, the
// potentiometer's and the selector switch's after their texts (of "Flow" and of "Sel" and "pump").
constexpr size_t kTrendLevelAt = 24 + 8 + 12 + 16 + 8 + 8 + 31;
constexpr size_t kPotentioMeterLevelAt = 24 + 11 + 5 + 4 + 3;
// The selector switch's option block after its texts: 2.70 stores its mode, flag and value alone.
constexpr size_t kSelectorOptionTailAt = 24 + 12 + 4 + 8 + 4, kSelectorOptionTailSize = 4;

std::string WithoutLevel(std::string bytes, size_t at)
{
    bytes[at] = 0;
    return bytes;
}
} // namespace

std::string MeterGolden(uint8_t device)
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
    bytes.U8(7).U8(0).U16(0).I32(10).U8(9).U8(0).U16(0).I32(-20).U8(10).U8(0).U16(0).I32(100);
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
    return WithoutLevel(golden330::TrendChartGolden(device, minimum), kTrendLevelAt);
}

std::string PotentioMeterGolden(uint8_t device)
{
    constexpr uint8_t kSigned32 = 11;
    return WithoutLevel(golden410::PotentioMeterGolden(false, device, 1, kSigned32), kPotentioMeterLevelAt);
}

std::string SelectorSwitchGolden(uint8_t device)
{
    return golden410::SelectorSwitchGolden(device, 2).erase(kSelectorOptionTailAt, kSelectorOptionTailSize);
}

std::vector<golden410::PartGolden> GraphicPartGoldens()
{
    constexpr uint32_t kKindSection = 24;
    const uint8_t device = golden410::kWordDevice;
    std::vector<golden410::PartGolden> parts = {
        {TYPE_METER, MeterGolden(device)},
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
