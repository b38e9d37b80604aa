/*
 * Builds the stored bytes of a message display or a message switch from a test's values. Both
 * builders append to one ExpectedBytes in stream order: the lead with its comment, a few counts,
 * the shared style block, then the kind's own lists. Offsets follow from that order alone, so a
 * call moved or widened shifts what comes after it.
 */
#include "MessageGoldens200.h"

#include "ExpectedBytes.h"

namespace MessageGoldens200
{
namespace
{
const Address kDataPartAddress = {122, 0, 0};

// the part header, reserved byte, stored type, count, the 32-bit value at 28, the text position code
void Lead(ExpectedBytes& bytes, uint8_t storedType, uint16_t count, uint32_t flagValue, uint8_t textPosition,
          const std::string& comment)
{
    PartGoldens200::PartHeader(bytes, kDataPartAddress, 0);
    // After the 24-byte part header the stored type falls at 25, the count at 26 and the text
    // position at 32, so the comment starts at 36.
    bytes.U8(0).U8(storedType).U16(count).U32(flagValue).U8(textPosition).U16(0).U8(0);
    bytes.PaddedText(comment);
}

// from offset 4 of style block A: reserved to 15, colours at 16 and 17, font type 19, font code 20,
// text style 21, scales 22 and 23, width 28, height 30, design number 32, design counts 38 and 39
void Style(ExpectedBytes& bytes, const MessageStyle& style)
{
    bytes.Field("", 12).U8(style.firstColour).U8(style.secondColour).U8(0).U8(style.fontType);
    bytes.U8(style.fontCode).U8(style.textStyle).U8(style.horizontalScale).U8(style.verticalScale).U32(0);
    bytes.I16(style.width).I16(style.height).U16(style.designNumber).U32(0);
    bytes.U8(static_cast<uint8_t>(style.firstList.size())).U8(static_cast<uint8_t>(style.secondList.size()));
    for (const auto* list : {&style.firstList, &style.secondList})
        for (const uint32_t item : *list)
            bytes.U32(item);
}
} // namespace

std::string MessageDisplayBytes(const MessageDisplay& display)
{
    ExpectedBytes bytes;
    Lead(bytes, 30, 0, display.flagValue, display.textPosition, display.comment);
    // A count given by the test replaces the real one in the bytes only; 17 over two sources still
    // writes two entries.
    const int sources =
        display.sourceCountStored == -1 ? static_cast<int>(display.sources.size()) : display.sourceCountStored;
    // These four bytes are offsets 0 to 3 of style block A, which is why Style starts at 4.
    bytes.U8(0).U8(static_cast<uint8_t>(display.texts.size())).U8(static_cast<uint8_t>(sources)).U8(0);
    Style(bytes, display.style);
    for (const MessageSource& source : display.sources)
    {
        PartGoldens200::AddressBytes(bytes, source.address);
        bytes.U8(source.code).U16(0).U8(0);
    }
    for (const std::string& text : display.texts)
        bytes.PaddedText(text);
    bytes.U8(display.controlFlags).U8(display.thirdColour).U8(display.fourthColour).Field("", 9);
    PartGoldens200::AddressBytes(bytes, display.firstControl);
    PartGoldens200::AddressBytes(bytes, display.secondControl);
    return bytes.Bytes();
}

std::string MessageSwitchBytes(const MessageSwitch& messages)
{
    ExpectedBytes bytes;
    Lead(bytes, 28, messages.count, 0, messages.textPosition, messages.comment);
    const int states =
        messages.stateCountStored == -1 ? static_cast<int>(messages.states.size()) : messages.stateCountStored;
    bytes.I16(static_cast<int16_t>(states)).U8(messages.switchMode).U8(0);
    PartGoldens200::AddressBytes(bytes, messages.address);
    Style(bytes, messages.style);
    for (const SwitchState& state : messages.states)
        bytes.U16(0).U8(state.firstColour).U8(state.secondColour).U8(state.flag).U16(0).U8(0);
    // The texts follow all the 8-byte state entries, in the same order, so text k belongs to entry
    // k.
    for (const SwitchState& state : messages.states)
        bytes.PaddedText(state.text);
    return bytes.Bytes();
}
} // namespace MessageGoldens200
