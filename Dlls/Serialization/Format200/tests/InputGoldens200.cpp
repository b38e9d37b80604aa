/*
 * Writes the stored bytes of three part records from structs of plain values, so that a test can
 * change one field and get the matching record. Each builder starts with Head, then appends its
 * fields in layout order; the order of the calls is the layout itself. Comment and design lists
 * vary in length, so whatever follows them moves with their size.
 */
#include "InputGoldens200.h"

#include "ExpectedBytes.h"

namespace InputGoldens200
{
namespace
{
// Shared by all three records; the stored type that Head writes, 18, 19 or 27, tells them apart.
const Address kDataPartAddress = {122, 0, 0};

void Head(ExpectedBytes& bytes, uint8_t storedType, uint32_t flagValue)
{
    PartGoldens200::PartHeader(bytes, kDataPartAddress, 0);
    bytes.U8(0).U8(storedType).U16(0).U32(flagValue);
}

// A constant is followed by a zero 32-bit value, so it fills eight bytes.
void LimitBytes(ExpectedBytes& bytes, const Limit& limit, bool fromAddress)
{
    if (fromAddress)
        PartGoldens200::AddressBytes(bytes, limit.address);
    else
        bytes.U32(limit.constant).U32(0);
}

// The whole first list, then the whole second, with nothing between them; only the counts written
// before them show where one ends.
void Lists(ExpectedBytes& bytes, const Designs& designs)
{
    for (const auto* list : {&designs.firstList, &designs.secondList})
        for (const uint32_t item : *list)
            bytes.U32(item);
}

// design number, a reserved 32-bit value, d1, d2 (the inputs' two reserved words come first)
void SizeTail(ExpectedBytes& bytes, const Designs& designs)
{
    bytes.U16(designs.number).U32(0);
    // Each count is one byte taken from the list's real size, so a list must stay at 255 items or
    // fewer for count and items to agree.
    bytes.U8(static_cast<uint8_t>(designs.firstList.size())).U8(static_cast<uint8_t>(designs.secondList.size()));
    Lists(bytes, designs);
}

// bytes 0 to 6 reserved, type, code, style, the two scales, four reserved
void FontBlock(ExpectedBytes& bytes, const Font& font)
{
    // Sixteen bytes in all: 7 reserved, 5 of font values and 4 reserved.
    bytes.Field("", 7).U8(font.type).U8(font.code).U8(font.textStyle);
    bytes.U8(font.horizontalScale).U8(font.verticalScale).U32(0);
}
} // namespace

std::string NumDisplayBytes(const NumDisplay& display)
{
    ExpectedBytes bytes;
    Head(bytes, 18, display.flagValue);
    bytes.U8(display.textPosition).U8(0).U16(0);
    bytes.PaddedText(display.comment);
    PartGoldens200::AddressBytes(bytes, display.address);
    bytes.Field("", 16); // two reserved blocks
    const Font& font = display.font;
    bytes.U8(display.typeByte).U8(display.optionFlags).U8(display.digitCount).U8(display.secondDigitCount);
    // FontBlock does not fit here, because the first colour sits inside the seven bytes that come
    // before the font type: 4 + 1 + 2.
    bytes.U32(0).U8(display.firstColour).U16(0).U8(font.type).U8(font.code).U8(font.textStyle);
    bytes.U8(font.horizontalScale).U8(font.verticalScale).U32(0).U8(display.limitFlags).U16(0).U8(0);
    // One bit decides for both limits: flags of 0x03 store two constants, 0x07 two addresses.
    const bool fromAddresses = (display.limitFlags & 0x04) != 0;
    // The second limit is stored ahead of the first, here and in NumInputBytes.
    LimitBytes(bytes, display.secondLimit, fromAddresses);
    LimitBytes(bytes, display.firstLimit, fromAddresses);
    PartGoldens200::AddressBytes(bytes, display.secondAddress);
    bytes.I16(display.width).I16(display.height);
    SizeTail(bytes, display.designs);
    // These fields follow the lists, so each list item moves them four bytes further on.
    PartGoldens200::AddressBytes(bytes, display.thirdAddress);
    bytes.U8(display.partColour).U8(display.secondColour).U16(0);
    return bytes.Bytes();
}

std::string NumInputBytes(const NumInput& input)
{
    ExpectedBytes bytes;
    Head(bytes, 19, input.flagValue);
    bytes.PaddedText(input.comment);
    bytes.Field("", 16); // reserved block
    bytes.Field("", 8).I16(input.width).I16(input.height).U8(input.digitCount).U8(input.secondDigitCount);
    bytes.U8(input.typeByte).U8(input.optionFlags).U8(input.firstColour).U8(input.partColour);
    bytes.U8(input.textPosition).U8(input.thirdColour).U8(input.firstSwitch).U8(input.secondSwitch);
    bytes.U16(input.settings[0]).U16(input.settings[1]).U16(input.settings[2]);
    FontBlock(bytes, input.font);
    PartGoldens200::AddressBytes(bytes, input.address);
    PartGoldens200::AddressBytes(bytes, input.secondAddress);
    bytes.U16(0).U16(0);
    SizeTail(bytes, input.designs);
    // Unlike in the display record, the limit flags and both limits come after the lists and close
    // the record.
    bytes.U8(input.firstCode).U8(0).U8(input.secondCode).U8(input.limitFlags);
    const bool fromAddresses = (input.limitFlags & 0x04) != 0;
    LimitBytes(bytes, input.secondLimit, fromAddresses);
    LimitBytes(bytes, input.firstLimit, fromAddresses);
    return bytes.Bytes();
}

std::string ChrInputBytes(const ChrInput& input)
{
    ExpectedBytes bytes;
    Head(bytes, 27, input.flagValue);
    bytes.PaddedText(input.comment);
    bytes.Field("", 16); // reserved block
    bytes.Field("", 8).I16(input.width).I16(input.height).U8(input.firstCount).U8(input.secondCount);
    bytes.U8(input.firstColour).U8(input.partColour).U8(input.textPosition).U8(input.inputSwitch);
    bytes.U16(input.settings[0]).U16(input.settings[1]).U16(input.settings[2]);
    FontBlock(bytes, input.font);
    PartGoldens200::AddressBytes(bytes, input.address);
    bytes.U8(input.thirdColour).U8(input.option).U16(0);
    bytes.U16(0).U16(0);
    SizeTail(bytes, input.designs);
    bytes.U8(input.firstSwitch).U8(0).U8(input.secondSwitch).U8(input.secondAddressUsed);
    // Written whatever the byte before it says, so that byte does not change the record's length.
    PartGoldens200::AddressBytes(bytes, input.secondAddress);
    return bytes.Bytes();
}
} // namespace InputGoldens200
