#include "Goldens310.h"

#include "ExpectedBytes.h"
#include "DisplayParts330Goldens.h"
#include "OperationParts330Goldens.h"
#include "Parts410Goldens.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden310
{
namespace
{
// The 3.30 goldens 3.10 stores otherwise or not at all: its own calendar, and the composites (the
// numeric input is the 3.30 one in the 3.10 layout).
constexpr int32_t kKindsOfTheirOwn[] = {TYPE_CALENDAR, TYPE_MULTI_BUTTON, TYPE_MULTI_FUNCTION_COMMAND};

bool IsOwnKind(int32_t typeCode)
{
    for (int32_t kind : kKindsOfTheirOwn)
        if (kind == typeCode)
            return true;
    return false;
}
} // namespace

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
std::string CalendarGolden(int screenKind, uint8_t device, uint8_t fontNumber, uint8_t clockBit)
{
    constexpr int kLibraryScreen = 2;
    ExpectedBytes b;
    // the extended part: header block (class number 1), extension block, trailer block
    b.U8(12).U8(2).U16(1).U16(0).U16(0).U32(0);
    b.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);
    // head block: the Calendar block at 10 + 6 + 4, code 0x11, kind number 1, no header flag, 1, 0, 0
    b.U8(20).U8(0x11).U16(1).U16(0).U16(1).U8(0).U8(0);
    // text pair: the empty Calendar text, "Cal", 3 - ((0 + 3 - 1) AND 3) = 1 zero; the empty second text
    b.U8(0).Raw("Cal").U8(0).U8(0).PaddedText("");
    // Calendar block: display kind 1 (format 3), 2, option bits 0 and 4 with style 2 (bit 6), second
    // option 1, the anchor (49, 5) of the centred text in the design's area (4, 4)-(95, 25), colours 5
    // and 3, 0, the font, kind 1, type code 1 (style 2), magnifications 3 and 1 (7 is none), 0, 0x11, 0
    b.U8(1).U8(2).U8(0x51).U8(1).I16(49).I16(5).U8(5).U8(3);
    b.U8(0).U8(fontNumber).U8(1).U8(1).U8(3).U8(1).U8(0).U8(0x11).U16(0);
    // alarm fields year, month and weekday; month 0x12, year 0x59, hour, day, seconds, minute 0, weekday 0
    b.U8(0x43).U8(0x12).U8(0x59).U8(0).U8(0).U8(0).U8(0).U8(0);
    golden410::StoredAddress(b, device, 500, clockBit);
    // display block: 100 x 30, design 77, 0, counts 2 and 1; the three entries
    b.I16(100).I16(30).U16(77).U32(0).U8(2).U8(1);
    b.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U8(3).U8(13).U8(0).U8(23);
    // security block, and the library security block of a library screen
    if (screenKind != kLibraryScreen)
        return b.U8(9).U16(0).U8(0).Bytes();
    return b.U32(0).U32(9).U32(0).Bytes();
}

std::vector<golden410::PartGolden> PartGoldens310(int32_t panelTextKind)
{
    constexpr uint32_t kCalendarBlock = 24;
    constexpr uint8_t kPanelFont = 1; // the panel font of the 3.30 goldens
    std::vector<golden410::PartGolden> parts;
    for (const std::vector<golden410::PartGolden>& list :
         {golden330::DisplayPartGoldens(panelTextKind), golden330::OperationPartGoldens()})
        for (const golden410::PartGolden& part : list)
        {
            if (IsOwnKind(part.typeCode))
                continue;
            parts.push_back(part);
            if (part.typeCode == TYPE_NUM_INPUT)
                parts.back().bytes = golden330::NumInputWithoutDecimalPoint(part.bytes);
        }
    parts.push_back({TYPE_CALENDAR, CalendarGolden(0, golden410::kWordDevice, kPanelFont), {{0u, kCalendarBlock}}, {}, "D 00500"});
    return parts;
}
} // namespace golden310
