/*
 * Builds the byte strings that lamp, picture display and calendar readers are tested against, and
 * six ready parts for generated screens. Each builder appends its fields to an ExpectedBytes in
 * stored order, so the order of the calls is the layout itself. All three begin with the part
 * header, a zero byte and the stored type, and write the counts ahead of the items they count. The
 * function at the end fills the structs, swaps in the device's addresses and passes them through
 * those builders.
 */
#include "LampPictureCalendarGoldens200.h"

#include "ExpectedBytes.h"

namespace LampPictureCalendarGoldens200
{
namespace
{
// Each number is written into the part's bytes and again into its index entry, and the two have to
// agree.
constexpr uint8_t kLampType = 12, kPictureDisplayType = 16, kCalendarType = 17;
// Stands in the header of picture displays and calendars, whose own address follows later in the
// body; a lamp puts its own address in the header.
const Address kDataPartAddress = {122, 0, 0};

// Writes the items alone; the caller must have written their count before.
void List(ExpectedBytes& bytes, const std::vector<uint32_t>& items)
{
    for (const uint32_t item : items)
        bytes.U32(item);
}

uint8_t CountOf(const std::vector<uint32_t>& items)
{
    // The count is stored in one byte, so a list of 256 items would be written as 0.
    return static_cast<uint8_t>(items.size());
}

// Each text with its zero, then 3 - ((L1 + L2 - 1) mod 4) filler bytes, the remainder taken 0 to 3.
void JointTexts(ExpectedBytes& bytes, const std::string& first, const std::string& second)
{
    // "abc" with an empty text gives length 3, remainder 2 and one filler byte, 6 bytes in all.
    // The texts begin at offset 34, so the block after them starts at 40, a multiple of four.
    const int length = static_cast<int>(first.size() + second.size());
    // The remainder of a negative number is negative in C++: two empty texts give -1, which adding
    // 4 turns into 3, so no filler follows.
    const int remainder = ((length - 1) % 4 + 4) % 4;
    bytes.Raw(first).U8(0).Raw(second).U8(0).Field("", static_cast<size_t>(3 - remainder));
}
} // namespace

std::string LampBytes(const Lamp& lamp)
{
    ExpectedBytes bytes;
    PartGoldens200::PartHeader(bytes, lamp.address, lamp.commandModeFlag);
    bytes.U8(0).U8(kLampType).Field("", 6).PaddedText(lamp.comment);
    // the lamp block: four reserved 16-bit values, mode 8, flag 9, size 12, numbers 16, display mode 20
    bytes.Field("", 8).U8(lamp.lampMode).U8(lamp.flagByte).U16(0).I16(lamp.width).I16(lamp.height);
    bytes.I16(lamp.firstNumber).I16(lamp.secondNumber).U8(lamp.displayMode).U8(1);
    // Both counts come before either list, at offsets 22 and 23 of the block, so the items start
    // at 24.
    bytes.U8(CountOf(lamp.firstList)).U8(CountOf(lamp.secondList));
    List(bytes, lamp.firstList);
    List(bytes, lamp.secondList);
    // the button's style block: colours 0 and 1, font type 11, font code 12, text style 13, scales 14, 15
    bytes.U8(lamp.firstColour).U8(lamp.secondColour).Field("", 9).U8(lamp.fontType).U8(lamp.fontCode);
    bytes.U8(lamp.textStyle).U8(lamp.horizontalScale).U8(lamp.verticalScale).Field("", 8);
    // Each text is padded on its own here, unlike the calendar's two, which share one filler.
    bytes.PaddedText(lamp.firstText).PaddedText(lamp.secondText);
    return bytes.Bytes();
}

std::string PictureDisplayBytes(const PictureDisplay& display)
{
    ExpectedBytes bytes;
    PartGoldens200::PartHeader(bytes, kDataPartAddress, 0);
    bytes.U8(0).U8(kPictureDisplayType).Field("", 6).PaddedText(display.comment);
    // Any value but -1 is stored as it is, so a test can make the count disagree with the pictures
    // that follow.
    const int count = display.countStored == -1 ? static_cast<int>(display.pictures.size()) : display.countStored;
    bytes.U8(static_cast<uint8_t>(count)).Field("", 3);
    PartGoldens200::AddressBytes(bytes, display.selection);
    bytes.U8(display.displayFlags).Field("", 7);
    for (const int16_t picture : display.pictures)
        bytes.U16(0).I16(picture);
    return bytes.Bytes();
}

std::string CalendarBytes(const Calendar& calendar)
{
    ExpectedBytes bytes;
    PartGoldens200::PartHeader(bytes, kDataPartAddress, 0);
    bytes.U8(0).U8(kCalendarType).U16(calendar.count).U32(calendar.flagValue).U8(calendar.textPosition).U8(calendar.firstColour);
    JointTexts(bytes, calendar.firstText, calendar.comment);
    // the calendar block: display kind 0, style 2, switch 3, second colour 8, font 11 to 15, fixed 20 to 27
    bytes.U8(calendar.displayKind).U8(2).U8(calendar.styleFlags).U8(calendar.switchByte).U32(0);
    bytes.U8(calendar.secondColour).U16(0).U8(calendar.fontType).U8(calendar.fontCode).U8(calendar.textStyle);
    bytes.U8(calendar.horizontalScale).U8(calendar.verticalScale).U32(0).U8(calendar.fixedFlags);
    // The seven bytes fill offsets 21 to 27 of the block, right after the flags at 20.
    for (const uint8_t fixed : calendar.fixedBytes)
        bytes.U8(fixed);
    PartGoldens200::AddressBytes(bytes, calendar.address);
    bytes.I16(calendar.width).I16(calendar.height).U16(calendar.designNumber).U32(0);
    bytes.U8(CountOf(calendar.firstList)).U8(CountOf(calendar.secondList));
    List(bytes, calendar.firstList);
    List(bytes, calendar.secondList);
    return bytes.Bytes();
}
} // namespace LampPictureCalendarGoldens200

namespace golden200
{
std::vector<golden260::StoredPart> LampsPicturesAndCalendars(const PartGoldens200::OnDevice& on)
{
    using namespace LampPictureCalendarGoldens200;
    constexpr uint8_t kPartCategory = 2;
    Lamp plain;
    plain.address = on.Bit(plain.address);
    // Copied after the address was replaced, so both lamps use the device's bit.
    Lamp pictures = plain;
    pictures.lampMode = 1;
    // This lamp shows pictures 7, its default first number, and 3, and carries no design items.
    pictures.displayMode = 3;
    pictures.secondNumber = 3;
    pictures.firstList = {};
    pictures.secondList = {};
    PictureDisplay shown;
    shown.selection = on(shown.selection);
    shown.pictures = on.displayedPictures;
    PictureDisplay empty = shown;
    empty.pictures = {};
    Calendar fixed;
    fixed.address = on.Bit(fixed.address); // the alarm output
    fixed.fixedFlags = 0x5F;
    // In stored order the second value comes before the first, so 0x98 is the first value and 0x12
    // the second.
    fixed.fixedBytes = {0x12, 0x98, 0x10, 0x25, 0, 0x30, 3};
    Calendar withoutDesign;
    withoutDesign.address = fixed.address;
    withoutDesign.displayKind = 2;
    // An empty text and "Clock" give remainder 0 and so the longest filler, three bytes.
    withoutDesign.firstText = "";
    withoutDesign.comment = "Clock";
    withoutDesign.fixedFlags = on.clockAlarmFlags;
    withoutDesign.fixedBytes = on.clockAlarmBytes;
    return {
        {LampBytes(plain), kPartCategory, kLampType, 0},
        {LampBytes(pictures), kPartCategory, kLampType, 0},
        {PictureDisplayBytes(shown), kPartCategory, kPictureDisplayType, 0},
        {PictureDisplayBytes(empty), kPartCategory, kPictureDisplayType, 0},
        {CalendarBytes(fixed), kPartCategory, kCalendarType, 0},
        {CalendarBytes(withoutDesign), kPartCategory, kCalendarType, 0},
    };
}
} // namespace golden200
