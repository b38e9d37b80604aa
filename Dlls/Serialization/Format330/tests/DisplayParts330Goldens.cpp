#include "DisplayParts330Goldens.h"

#include <cstring>

#include "DesignDoubles.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "LampAndMessageParts410Goldens.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden330
{
namespace
{
struct KindRevision
{
    int32_t typeCode;
    uint16_t revision;
};
constexpr KindRevision kRevisions[] = {
    {TYPE_ALARM_LOG, 2},   {TYPE_BAR_GRAPH, 1},       {TYPE_METER, 1},
    {TYPE_CALENDAR, 2},    {TYPE_CHR_INPUT, 2},       {TYPE_NUM_INPUT, 3},
    {TYPE_NUM_DISPLAY, 1}, {TYPE_PICTURE_DISPLAY, 3}, {TYPE_MULTI_LAMP, 3}};
constexpr uint16_t kLaterRevision = 10;
// The message texts' font kind on a panel of text kind 0, and on one of another text kind.
constexpr uint8_t kPlainPanelMessageFontKind = 2, kColourPanelMessageFontKind = 1;
constexpr size_t kRevisionAt = 24 + 6;

// The kinds of the 4.10 display goldens that format 3.30 stores in these bytes (the alarm list
// display and the operation parts have goldens of their own).
bool IsDisplayKind330(int32_t typeCode)
{
    for (const KindRevision& row : kRevisions)
        if (row.typeCode == typeCode)
            return true;
    return typeCode == TYPE_PIE_CHART;
}

constexpr uint32_t kExtendedKindBlock = 12 + 12; // after the part header and the reserved bytes
} // namespace

uint16_t DisplayRevision330(int32_t typeCode)
{
    for (const KindRevision& row : kRevisions)
        if (row.typeCode == typeCode)
            return row.revision;
    return kLaterRevision;
}

std::string WithRevision330(int32_t typeCode, std::string bytes410)
{
    const uint16_t revision = DisplayRevision330(typeCode);
    if (revision == kLaterRevision)
        return bytes410;
    bytes410[kRevisionAt] = static_cast<char>(revision & 0xFF);
    bytes410[kRevisionAt + 1] = static_cast<char>(revision >> 8);
    return bytes410;
}

std::string MultiLamp410Bytes(uint8_t device)
{
    ExpectedBytes lamp;
    lamp.Raw(golden410::MultiLampHead(2, 0, 200, 0, 1, 0, device));
    const std::string off = golden410::MultiLampState(1, 4, "Off"),
                      on = golden410::MultiLampState(2, 5, "On");
    lamp.U16(8).U16(0).U16(static_cast<uint16_t>(8 + off.size())).U16(0).Raw(off).Raw(on);
    return lamp.Bytes();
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
    std::vector<golden410::PartGolden> parts;
    for (golden410::PartGolden part : golden410::DisplayPartGoldens())
        if (IsDisplayKind330(part.typeCode))
        {
            part.bytes = WithRevision330(part.typeCode, part.bytes);
            parts.push_back(part);
        }
        else if (part.typeCode == TYPE_TREND_CHART)
        {
            part.bytes = TrendChartGolden(golden410::kWordDevice, 0);
            parts.push_back(part);
        }
    parts.push_back({TYPE_MULTI_LAMP,
                     WithRevision330(TYPE_MULTI_LAMP, MultiLamp410Bytes(golden410::kWordDevice)),
                     {{0u, kExtendedKindBlock}},
                     {},
                     "D 00200"});
    for (golden410::PartGolden part : golden410::LampAndMessagePartGoldens())
    {
        if (part.typeCode == TYPE_MESSAGE_SWITCH)
            part.bytes = golden410::MessageSwitchGolden(
                3, 1, panelTextKind == 0 ? kPlainPanelMessageFontKind : kColourPanelMessageFontKind);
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
