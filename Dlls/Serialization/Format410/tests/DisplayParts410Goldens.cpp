#include "DisplayParts410Goldens.h"

#include <map>

#include "AlarmParts410Goldens.h"
#include "DesignDoubles.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden410
{
namespace
{
constexpr int kBaseScreen = 0;
constexpr uint8_t kPanelFont = 1;
// The stored data-type code of signed 16 bits: the potentiometer's page offers no floating type, and
// its golden lower limit is -5.
constexpr uint8_t kSigned16Code = 3;

// The design double's layout block of a part's size: design 77, its two first items and one second.
ExpectedBytes& DesignLists(ExpectedBytes& bytes)
{
    return bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U8(3).U8(13).U8(0).U8(23);
}

// An item {a, a + 1, a + 2} of the potentiometer's layer double as a stored entry: bytes 0, 1 and 3.
uint32_t Entry(uint8_t a)
{
    return a | static_cast<uint32_t>(a + 1) << 8 | static_cast<uint32_t>(a + 2) << 24;
}

ExpectedBytes& KnobItem(ExpectedBytes& bytes, int16_t left, int16_t top, int16_t width, int16_t height,
                        uint16_t design, uint8_t first)
{
    bytes.U8((1 + 1 + 14) * 4).U8(0).U8(0).U8(0);
    bytes.I16(left)
        .I16(top)
        .I16(static_cast<int16_t>(left + width - 1))
        .I16(static_cast<int16_t>(top + height - 1));
    bytes.I16(left).I16(top).U8(static_cast<uint8_t>(design + 1)).U8(0).U8(0).U8(0);
    bytes.I16(width).I16(height).U16(design).U32(0).U8(1).U8(1);
    bytes.U32(Entry(first)).U32(Entry(90));
    return bytes.Raw(std::string(24, '\0'));
}

ExpectedBytes& SwitchState(ExpectedBytes& bytes, uint16_t left, uint8_t index, uint16_t number,
                           const std::string& text)
{
    bytes.U16(left).U16(3).U8(4).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U8(index).U16(0);
    return bytes.U16(number).U16(0).PaddedText(text);
}
} // namespace

std::string BarGraphGolden(bool library, uint8_t device)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0); // command head
    bytes.U32(0).U32(0).U8(3).U8(0).U16(0);  // the trigger block of no condition
    bytes.U8(20).U8(14).U16(0).U16(0).U16(10).U32(0).PaddedText("BG").PaddedText("");
    bytes.U32(0).U32(0).U32(200).U32(0).U32(0);           // the scale block's offset
    bytes.U8(2).U8(2).U8(11).U8(5);                       // two bars, direction 1, signed 32 bits
    bytes.I32(1000).U32(0).I32(0).U32(0).I32(100).U32(0); // third, second, first range value
    bytes.I16(4).I16(4).I16(95).I16(45);                  // the bar area
    bytes.U8(0x4A).U8(library ? 0 : 4).U16(0);            // upper limit, option bit, data option
    bytes.I32(900).U32(0).U32(0).U32(0);                  // upper limit; the lower one disabled
    if (library)
        bytes.I32(4).I32(0);
    StoredAddress(bytes, device, 200, 3).U16(7).U16(0); // option bit address, extra word
    bytes.U8(28).U8(0).U8(0).U8(0).U16(100).U16(50).U16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1);
    DesignLists(bytes);
    for (uint32_t number : {100u, 110u})
    {
        StoredAddress(bytes.U8(32).U8(0).U8(0).U8(0), device, number);
        bytes.U32(0).U8(3).U8(7).U8(0).U8(2).U32(0).U8(5).U8(3).U8(0).U8(2).U32(0);
    }
    bytes.U16(64).U8(0x1D).U8(10).U8(5).U8(3).U8(3).U8(0); // scale block: flags, values, colour
    bytes.I32(1000).U32(0).I32(0).U32(0).U8(3).U8(5).U8(1).U8(0);
    bytes.U16(36).U8(1).U8(0).U32(0).U32(0).U8(7).U8(248); // the second block for group 1
    bytes.U8(0).U8(1).U8(6).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).I16(12);
    bytes.PaddedText("Level");
    return bytes.Bytes();
}

std::string CalendarGolden(bool library, uint8_t device, uint8_t fontNumber, uint8_t clockBit)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);               // command head
    bytes.U32(0).U32(0).U8(3).U8(0).U16(0);                // the trigger block of no condition
    bytes.U8(20).U8(17).U16(0).U16(0).U16(10).U8(0).U8(0); // kind head and two reserved bytes
    bytes.U8(0).Raw(std::string("Cal", 3)).U8(0).U8(0);    // empty text, name, one byte of padding
    bytes.PaddedText("");
    bytes.U8(1).U8(2).U8(0x59).U8(1).I16(49).I16(5).U8(5).U8(3); // date shown, options, anchor, colours
    bytes.U8(0).U8(fontNumber).U8(1).U8(1).U8(3).U8(1).U8(0).U8(17).U16(0); // font, flag, style, sizes,
                                                                            // centre
    bytes.U8(0x43).U8(0).U8(1).U8(0); // year, month, weekday; constants; both sets
    // month, year, hour, day, second, minute, weekday
    bytes.U32(0x12).U32(0).U32(0x59).U32(0);
    for (int i = 0; i < 5; ++i)
        bytes.U32(0).U32(0);
    bytes.U32(0x01).U32(0).U32(0x60).U32(0);
    for (int i = 0; i < 4; ++i)
        bytes.U32(0).U32(0);
    bytes.U32(0x02).U32(0);
    StoredAddress(bytes, device, 500, clockBit); // clock address
    bytes.U16(100).U16(30).U16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1);
    DesignLists(bytes);
    bytes.U8(library ? 0 : 9).U8(0).U8(0).U8(0);
    if (library)
        bytes.I32(9).I32(0);
    return bytes.Bytes();
}

std::string ChrInputGolden(bool library, uint8_t device, uint8_t fontNumber)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U8(122).U8(0).U8(0).U8(0).U32(0).U32(0); // extended head
    bytes.U8(24).U8(27).U16(0).U16(1).U16(10).PaddedText("C1").PaddedText("batch name");
    bytes.U32(92).U32(0).U32(116).U32(0);                  // offsets of the design and option blocks
    bytes.U32(0).U16(0).U16(0).U16(100).U16(20);           // reserved, width and height
    bytes.U8(16).U8(12).U8(5).U8(3).U8(0).U8(1).U16(1200); // characters, colours, choices, first word
    bytes.U16(15).U16(25).I16(95).I16(10);                 // two more words, the text anchor
    bytes.U8(0).U8(0).U8(0).U8(fontNumber).U8(1).U8(2).U8(1).U8(2); // font code and byte, style, height,
                                                                    // width
    bytes.U8(0).U8(18).U16(0);                                      // right aligned
    StoredAddress(bytes, device, 300);
    bytes.U8(7).U8(1).U8(library ? 0 : 0x17).U8(0);
    if (library)
        bytes.I32(7).I32(1);
    bytes.U16(101).U16(21).U16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1);
    DesignLists(bytes);
    bytes.U8(0x39).U8(255).U8(1).U8(1); // options, input order -1, fourth choice
    StoredAddress(bytes, device, 310);
    StoredAddress(bytes, device, 400);
    bytes.U32(0).U32(0);
    bytes.U16(12).U16(0).U32(0).U32(0).U8(3).U8(0).U16(0); // the trigger block of no condition
    return bytes.Bytes();
}

std::string MeterGolden(bool library, uint8_t device, const std::array<int32_t, 3>& zoneBounds)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0);   // the family's reserved address and bytes
    bytes.U8(16).U8(21).U16(0).U16(1).U16(10).U8(7); // header: 9 + 3 + 4
    bytes.Raw(std::string("M1\0", 3)).PaddedText("");
    bytes.U32(0).U32(0).U32(96).U32(0).U32(0); // distance to the end of the lists
    bytes.U8(2).U8(13).U8(7).U8(library ? 0 : 5).I32(100).I32(-2);
    if (library)
        bytes.I32(5).I32(0);
    StoredAddress(bytes, device, 300);
    bytes.I16(4).I16(4).I16(95).I16(55).U8(9).U8(0).U16(0);
    bytes.U8(28).U8(0).U16(0).I16(100).I16(60).I16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1);
    DesignLists(bytes);
    bytes.U16(60).U8(3).U8(4).U8(2).U8(10).U8(3).U8(0).I32(100).U32(0).I32(-2).U32(0).U8(0).U8(0).U8(1).U8(0);
    bytes.U16(32).U8(0).U8(1).U32(0).U16(0).U16(0);
    bytes.U8(0).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U32(0);
    bytes.U32(0); // the scale text, never stored
    bytes.U16(28).U8(1).U8(3);
    bytes.U8(7).U8(0).U16(0).I32(zoneBounds[0]).U8(9).U8(0).U16(0).I32(zoneBounds[1]);
    bytes.U8(10).U8(0).U16(0).I32(zoneBounds[2]);
    return bytes.Bytes();
}

std::string NumDisplayGolden(bool library, uint8_t device, int16_t optionWord, int32_t lowerLimit,
                             uint8_t dataOverBit)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0); // command head
    bytes.U32(0).U32(0).U8(3).U8(0).U16(0);  // the trigger block of no condition
    bytes.U8(28).U8(18).U16(0).U16(1).U16(10).U32(0).PaddedText("N1").PaddedText("tank level");
    StoredAddress(bytes, device, 300, 255, 2).U32(0).U32(0);
    bytes.U8(',').U8(0).U16(0).U32(0);                  // separator and seven zero bytes
    bytes.U8(0x11).U8(0x0E).U8(2).U8(6).I16(25).I16(5); // type, options, places, digits, anchor
    bytes.U8(5).U8(3).U8(0).U8(34).U8(1).U8(2).U8(0).U8(2).U8(0).U8(17).U16(0);
    bytes.U8(0x1B).U8(library ? 0 : 6).U16(0); // data-over bits and the group
    if (library)
        bytes.I32(6).I32(0);
    bytes.I32(4000).U32(0).I32(lowerLimit).U32(0); // upper and lower limit
    StoredAddress(bytes, device, 400, dataOverBit);
    bytes.U8(1).U8(3).I16(optionWord); // option block
    bytes.U16(51).U16(21).U16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1);
    DesignLists(bytes);
    StoredAddress(bytes, device, 310, 255, 2);
    bytes.U8(3).U8(5).U16(0); // colour block
    bytes.U16(0).U16(0);      // no expression
    return bytes.Bytes();
}

std::string NumInputGolden(bool library, uint8_t device, uint8_t digits, int16_t optionWord, uint8_t dataOverBit,
                           int32_t lowerLimit)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U8(122).U8(0).U8(0).U8(0).U32(0).U32(0); // extended head
    bytes.U8(24).U8(19).U16(0).U16(1).U16(10).PaddedText("I1").PaddedText("set point");
    bytes.U32(104).U32(0).U32(128).U32(172);    // offsets
    bytes.U32(0).U16(0).U16(0).U16(50).U16(20); // format block: width and height
    bytes.U8(2).U8(digits).U8(0x13).U8(0x1E).U8(':').U8(0).U8(0).U8(0);
    bytes.U8(5).U8(3).U8(library ? 0 : 0x25).U8(7).U8(0).U8(1).U16(3005);
    if (library)
        bytes.I32(5).I32(2);
    bytes.I16(30).I16(40); // keypad values 2 and 3
    bytes.I16(5).I16(15).U8(0).U8(0).U8(0).U8(21).U8(1).U8(1).U8(1).U8(3).U8(0).U8(16).U16(0);
    StoredAddress(bytes, device, 300);
    StoredAddress(bytes, device, 310);
    bytes.U16(51).U16(21).U16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1);
    bytes.U8(1).U8(11).U8(0).U8(21).U8(2).U8(12).U8(0).U8(22).U32(0); // the second list stays zero
    bytes.U8(0x31).U8(255).U8(1).U8(0x0B); // options, input order -1, option 8, limits
    bytes.I32(300).U32(0).I32(lowerLimit).U32(0);
    StoredAddress(bytes, device, 400, dataOverBit);
    bytes.U8(1).U8(4).I16(optionWord);
    bytes.U16(12).U16(0).U32(0).U32(0).U8(3).U8(0).U16(0); // the trigger block of no condition
    bytes.U32(0).U32(0);                                   // no expressions
    return bytes.Bytes();
}

std::string PictureDisplayGolden(bool library, uint8_t listMode, const std::vector<int16_t>& pictureNumbers,
                                 uint8_t device)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
    bytes.U32(0).U32(0).U8(3).U8(0).U16(0); // the trigger block of no condition
    bytes.U8(16).U8(16).U16(0).U16(1).U16(10).PaddedText("V1").PaddedText("");
    bytes.U8(static_cast<uint8_t>(pictureNumbers.size())).U8(listMode).U8(3).U8(0);
    StoredAddress(bytes, device, 200);
    bytes.U8(0x11).U8(0).U16(0).U16(0).U16(0).U16(100).U16(60);
    for (uint32_t number : {210, 211, 212, 213})
        StoredAddress(bytes, device, number);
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

std::string PieChartGolden(bool library, uint8_t device)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0);
    bytes.U8(122).U8(0).U8(0).U8(0).U32(0).U32(0); // the family's reserved address and bytes
    bytes.U8(16).U8(20).U16(0).U32(0).PaddedText("P1").PaddedText("");
    bytes.U8(2).U8(3).U8(9).U8(library ? 0 : 6).I16(4).I16(4).I16(95).I16(55);
    if (library)
        bytes.I32(6).I32(0);
    bytes.U8(28).U8(0).U16(0).U16(100).U16(60).U16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1);
    DesignLists(bytes);
    StoredAddress(bytes, device, 100).U8(3).U8(4).U8(0).U8(7).U32(0);
    StoredAddress(bytes, device, 102).U8(5).U8(6).U8(0).U8(9).U32(0);
    return bytes.Bytes();
}

std::string TrendChartGolden(uint8_t device, const std::array<uint16_t, 3>& penValues)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0); // command head of part number 0
    bytes.U32(0).U32(0).U8(3).U8(0).U16(0);  // the trigger block of no condition
    bytes.U8(8 + 4 + 8).U8(26).U16(0).U16(0).U16(10).PaddedText("Tr01").PaddedText("");
    bytes.U32(8 + 4 + 96 + 24).U32(0).U32(8 + 4 + 108 + 24 + 12).U32(0);
    bytes.U32(0).U8(1).U8(3).U8(3).U8(7); // mode 1, three pens, signed 16-bit, chart colour
    StoredAddress(bytes, 0, 0);                 // no device-mode address in mode 1
    bytes.U16(40).U16(100).I32(-100).U32(0).I32(99).U32(0); // lower value, then upper
    bytes.I16(4).I16(4).I16(95).I16(35).U16(0).U8(1).U8(2); // plot area, control flag, reference
    for (uint32_t number = 100; number <= 102; ++number)
        StoredAddress(bytes, device, number);
    bytes.U8(5).U8(0).U16(penValues[0]).U8(0).U8(9).U8(3).U8(3);
    bytes.U8(6).U8(0).U16(penValues[1]).U8(0).U8(10).U8(4).U8(5);
    bytes.U8(7).U8(0).U16(penValues[2]).U8(0).U8(11).U8(1).U8(1);
    bytes.U16(100).U16(40).U16(DesignDoubles::kDesignNumber).U32(0).U8(2).U8(1);
    bytes.U32(0x15000B01).U32(0x16000C02).U32(0);
    for (int i = 0; i < 5; ++i)
        bytes.U32(0); // no limits
    StoredAddress(bytes, 0, 0);
    // scale 1 with its direct label "Temp"
    bytes.U16(56 + 8).U8(0x01 | 0x10).U8(5).U8(2).U8(3).U8(3).U8(0).I32(99).U32(0).I32(-100).U32(0);
    bytes.U8(3).U8(4).U8(1).U8(0);
    bytes.U16(28 + 8).U8(0).U8(0).U32(0).U32(0).U8(6).U8(248).U8(0).U8(1).U8(5).U8(0).U8(1).U8(1);
    bytes.U8(0).U8(1).U8(0).U8(0).U8(0).U8(0).U16(0).PaddedText("Temp");
    // scale 2 shows no label: the label block keeps its constructor bytes but its length and group bit
    bytes.U16(60).U8(0x08).U8(1).U8(1).U8(0).U8(3).U8(0).I32(99).U32(0).I32(-100).U32(0);
    bytes.U8(1).U8(0).U8(1).U8(0);
    bytes.U16(28 + 4).U8(1).U8(0).U32(0).U32(0).U8(0).U8(248).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1);
    bytes.U8(0).U8(1).U8(0).U8(0).U8(0).U8(0).U16(0).U32(0);
    return bytes.Bytes();
}

std::string PotentioMeterGolden(bool library, uint8_t device, uint16_t revision, uint8_t dataType)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U8(122).U8(0).U8(0).U8(0).U32(0).U32(0); // extended head
    bytes.U8(11 + 5 + 4).U8(23).I16(0).I16(0).U16(revision).I16(0).U8(0);
    bytes.Raw(std::string("Flow", 4)).U8(0).PaddedText("");
    bytes.U8(0).U8(dataType).U8(4).U8(library ? 0 : 0x53).I32(100).I32(-5);
    if (library)
        bytes.I32(3).I32(5);
    StoredAddress(bytes, device, 300);
    bytes.I16(5).I16(5).I16(94).I16(34);
    bytes.U8((2 + 1 + 4) * 4).U8(0).U8(0).U8(0).I16(100).I16(40).I16(7).U32(0).U8(2).U8(1);
    bytes.U32(Entry(1)).U32(Entry(4)).U32(Entry(90));
    bytes.U8(6).U8(0).U8(0).U8(0);
    KnobItem(bytes, 0, 10, 10, 20, 8, 10);
    KnobItem(bytes, 90, 10, 20, 20, 9, 20);
    bytes.I16(12).I16(0).U32(0).U32(0).U8(3).U8(0).U16(0); // the trigger block of no condition
    return bytes.Bytes();
}

std::string SelectorSwitchGolden(uint8_t device, uint16_t revision)
{
    ExpectedBytes bytes;
    bytes.U8(12).U8(2).U16(0).U32(0).U32(0).U8(122).U8(0).U8(0).U8(0).U32(0).U32(0); // extended head
    bytes.U8(12 + 4 + 8).U8(25).I16(0).I16(1).U16(revision).I16(77).I16(0).PaddedText("Sel").PaddedText("pump");
    bytes.U8(1).U8(0).I16(500).U8(1).U8(0x35).I16(0);
    bytes.U8(24).U8(0).U8(0).U8(0).I16(40).I16(30).I16(9).U32(0).U8(1).U8(1).U32(0x04000201).U32(0x07000504);
    bytes.U8(64).U8(0).U8(0).U8(0).I16(1).I16(2).I16(3).I16(4).I16(1).I16(2).U8(5).U8(0).U8(0).U8(0);
    bytes.I16(3).I16(3).I16(8).U32(0).U8(1).U8(1).U32(0x0C000B0A).U32(0x5C005B5A).Raw(std::string(24, '\0'));
    SwitchState(bytes, 3, 0, 11, "On");
    bytes.Raw(std::string(20, '\0')).PaddedText(""); // no middle state
    SwitchState(bytes, 36, 2, 12, "Off");
    bytes.U8(1).U8(0).U16(0);
    StoredAddress(bytes, device, 100);
    bytes.U8(1).U8(0).U16(0);
    StoredAddress(bytes, device, 101);
    bytes.I16(1).I16(2).I16(30).I16(20).U8(6).U8(0).U8(1).U8(0);
    bytes.I16(12).I16(0).U32(0).U32(0).U8(3).U8(0).U16(0);
    return bytes.Bytes();
}

std::vector<PartGolden> DisplayPartGoldens()
{
    // Each is indexed at its head and at its kind block, after the 12-byte head and the condition block.
    constexpr uint32_t kKindBlock = 24;
    std::vector<PartGolden> parts = {{TYPE_ALARM_LIST_DISPLAY, AlarmListGolden(kBaseScreen, kWordDevice)},
            {TYPE_ALARM_LOG, AlarmLogGolden(kBaseScreen, 0)},
            {TYPE_BAR_GRAPH, BarGraphGolden(false, kWordDevice)},
            {TYPE_CALENDAR, CalendarGolden(false, kWordDevice, kPanelFont)},
            {TYPE_CHR_INPUT, ChrInputGolden(false, kWordDevice, kPanelFont)},
            {TYPE_NUM_INPUT, NumInputGolden(false, kWordDevice)},
            {TYPE_NUM_DISPLAY, NumDisplayGolden(false, kWordDevice)},
            {TYPE_METER, MeterGolden(false, kWordDevice)},
            {TYPE_PIE_CHART, PieChartGolden(false, kWordDevice)},
            {TYPE_PICTURE_DISPLAY, PictureDisplayGolden(false, 0, {}, kWordDevice)},
            {TYPE_TREND_CHART, TrendChartGolden(kWordDevice)},
            {TYPE_POTENTIO_METER, PotentioMeterGolden(false, kWordDevice, 10, kSigned16Code)},
            {TYPE_SELECTOR_SWITCH, SelectorSwitchGolden(kWordDevice)}};
    parts[0].screenRects = {kAlarmListAreaAt};
    parts[1].screenRects = {kAlarmLogAreaAt};
    // The main addresses as the device manager writes them; a project of one station (the generated
    // one) names no station in them, so the numeric display's D300 on station 2 reads as D300.
    const std::map<int32_t, std::string> mainAddresses = {{TYPE_CALENDAR, "D 00500"},
                                                          {TYPE_CHR_INPUT, "D 00300"},
                                                          {TYPE_NUM_DISPLAY, "D 00300"},
                                                          {TYPE_PICTURE_DISPLAY, "D 00200"},
                                                          {TYPE_POTENTIO_METER, "D 00300"}};
    for (PartGolden& part : parts)
    {
        part.indexed = {{0u, kKindBlock}};
        const auto address = mainAddresses.find(part.typeCode);
        if (address != mainAddresses.end())
            part.mainAddress = address->second;
    }
    return parts;
}
} // namespace golden410
