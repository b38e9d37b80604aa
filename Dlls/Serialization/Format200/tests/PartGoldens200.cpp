/*
 * Builds the exact bytes a stored part record should have by chaining writes onto one
 * ExpectedBytes, block after block. The order of the writes is the layout itself, so moving,
 * adding or widening one shifts everything behind it. The timer, trend chart and selector switch
 * begin with the shared part header and come back as whole records. Buttons and commands are
 * split: a head from one function and a tail from another, which the caller joins head first. List
 * counts are stored apart from the items, so each function writes the counts before it appends the
 * lists.
 */
#include "PartGoldens200.h"

#include "ExpectedBytes.h"

namespace PartGoldens200
{
// Takes 1 + 1 + 2 + 4 = 8 bytes, a size the block sizes below count on.
void AddressBytes(ExpectedBytes& bytes, const Address& address)
{
    bytes.U8(address.device).U8(0).U16(address.station).U32(address.number);
}

// length 12, category 2, count, two reserved words, the address, the command mode flag, three zeros
void PartHeader(ExpectedBytes& bytes, const Address& address, uint8_t commandModeFlag, uint16_t count)
{
    // These 12 bytes, the 8 of the address and the 4 after it make the 24 of the header.
    bytes.U8(12).U8(2).U16(count).U32(0).U32(0);
    AddressBytes(bytes, address);
    bytes.U8(commandModeFlag).U16(0).U8(0);
}

namespace
{
// Writes the items alone, four bytes each, with neither count nor terminator. The caller has
// already stored the count in one byte, so a list must stay within 255 items for count and items
// to agree.
void List(ExpectedBytes& bytes, const std::vector<uint32_t>& items)
{
    for (const uint32_t item : items)
        bytes.U32(item);
}

// The trend chart and the selector switch carry this fixed address in their header; the addresses
// a test varies go into later blocks.
const Address kDataPartAddress = {122, 0, 0};
} // namespace

std::string TimerBytes(const Timer& timer)
{
    // With the default timer the second block holds 7, 0, 300, 0: the first value is signed, the
    // second unsigned.
    ExpectedBytes bytes;
    PartHeader(bytes, timer.address, timer.commandModeFlag, timer.count);
    bytes.U8(0).U8(58).U16(timer.firstBlockCount).U32(0);             // first timer block
    bytes.PaddedText(timer.comment);                                  // comment
    bytes.I16(timer.firstValue).U16(0).U16(timer.secondValue).U16(0); // second timer block
    bytes.U32(0).U32(0);                                              // third timer block
    return bytes.Bytes();
}

std::vector<TrendChannel> TwoTrendChannels()
{
    return {{1, 4, 3, 2}, {2, 5, 9, 4}};
}

// The channel count and the channels are written independently. A test can set channelCountStored
// to 5 while two channels follow, which makes a record whose count disagrees with its contents;
// zero is a stored count too, and only a negative value falls back to the real number of channels.
std::string TrendChartBytes(const TrendChart& chart)
{
    ExpectedBytes bytes;
    PartHeader(bytes, kDataPartAddress, 0);
    bytes.U8(0).U8(26).U16(0).U32(0); // first block
    bytes.PaddedText(chart.comment);
    bytes.Field("", 16); // second block
    const auto count = static_cast<uint8_t>(
        chart.channelCountStored < 0 ? chart.channels.size() : static_cast<size_t>(chart.channelCountStored));
    bytes.U32(0).U8(chart.mode).U8(count).U8(chart.lineStyle).U8(chart.colour); // mode block
    AddressBytes(bytes, chart.single);
    // These values fill 16 bytes, so the 14 reserved ones put the flag at byte 30 and end the
    // block at 32.
    bytes.U16(chart.rangeValue).U8(chart.rangeByte).U8(0).U32(chart.lower).U32(0).U32(chart.upper);
    bytes.Field("", 14).U8(chart.threeAddresses).U8(0); // range block: flag at 30
    // All three addresses are written whatever the flag before them says.
    for (const Address& address : chart.addresses)
        AddressBytes(bytes, address);
    for (const TrendChannel& channel : chart.channels)
        bytes.U8(channel.number).U8(channel.colour).U8(channel.lineCode).U8(channel.markCode);
    bytes.U16(chart.width).U16(chart.height).U16(chart.designNumber).U32(0); // size block
    // Both counts come before either list, so a reader knows the two lengths before the first
    // item.
    bytes.U8(static_cast<uint8_t>(chart.firstList.size())).U8(static_cast<uint8_t>(chart.secondList.size()));
    List(bytes, chart.firstList);
    List(bytes, chart.secondList);
    return bytes.Bytes();
}

void StateBlockBytes(ExpectedBytes& bytes, const SelectorState& state)
{
    // The order is top, right, bottom, left, not the usual left, top, right, bottom. With the 6
    // reserved bytes the four offsets end at 14; the design number follows at 24 and the two list
    // counts at 30 and 31.
    bytes.Field("", 6).I16(state.top).I16(state.right).I16(state.bottom).I16(state.left);
    bytes.Field("", 10).U16(state.designNumber).U32(0);
    bytes.U8(static_cast<uint8_t>(state.firstList.size())).U8(static_cast<uint8_t>(state.secondList.size()));
    List(bytes, state.firstList);
    List(bytes, state.secondList);
    bytes.Field("", 24);
}

// The mode is stored but not checked against the number of state blocks, so the caller must fill
// states to suit it. Three labels are written in every case, while the third address depends on
// storesThirdAddress.
std::string SelectorSwitchBytes(const SelectorSwitch& selector)
{
    ExpectedBytes bytes;
    PartHeader(bytes, kDataPartAddress, 0);
    bytes.U8(0).U8(25).Field("", 10); // first switch block
    bytes.PaddedText(selector.comment);
    bytes.U32(selector.mode);
    bytes.U32(0).I16(selector.width).I16(selector.height).U16(selector.designNumber).U32(0); // second block
    bytes.U8(static_cast<uint8_t>(selector.firstList.size()))
        .U8(static_cast<uint8_t>(selector.secondList.size()));
    List(bytes, selector.firstList);
    List(bytes, selector.secondList);
    for (const SelectorState& state : selector.states)
        StateBlockBytes(bytes, state);
    for (size_t i = 0; i < selector.labels.size(); ++i)
    {
        // label block: colour number at byte 4, 16 at byte 6, ones at 7, 8, 10 and 11
        bytes.U32(0).U8(selector.labelColours[i]).U8(0).U8(16).U8(1).U8(1).U8(0).U8(1).U8(1).U32(0);
        bytes.PaddedText(selector.labels[i]);
    }
    // Each value stands directly before its own address, 12 bytes a pair, so leaving out the third
    // pair shortens the record by 12.
    for (size_t i = 0; i < (selector.storesThirdAddress ? 3u : 2u); ++i)
    {
        bytes.U32(selector.addressValues[i]);
        AddressBytes(bytes, selector.addresses[i]);
    }
    bytes.U32(0).U32(0).U8(selector.finalColour).U8(0).U16(0); // final block: colour number at byte 8
    return bytes.Bytes();
}
std::string ButtonBytes(const Button& button)
{
    ExpectedBytes bytes;
    // Only 12 bytes and no address, unlike the 24-byte part header: the button's address comes
    // after its position and size.
    bytes.U8(12).U8(7).U16(0).U32(0).U32(0); // header block
    bytes.I16(button.switchX)
        .I16(button.switchY)
        .I16(button.width)
        .I16(button.height)
        .U8(button.flags)
        .U8(button.flagByte)
        .U16(0)
        .U32(0);
    AddressBytes(bytes, button.address); // button address
    bytes.U32(0)
        .I16(button.firstNumber)
        .I16(button.secondNumber)
        .U8(button.designMode)
        .U8(button.displayMode);
    bytes.U8(static_cast<uint8_t>(button.firstList.size()))
        .U8(static_cast<uint8_t>(button.secondList.size()));
    List(bytes, button.firstList);
    List(bytes, button.secondList);
    // The two colours, fonts and style take 13 + 11 = 24 bytes, and both texts follow them.
    bytes.U8(button.firstColour).U8(button.secondColour).Field("", 9).U8(button.fontType).U8(button.fontCode);
    bytes.U8(button.textStyle)
        .U8(button.horizontalScale)
        .U8(button.verticalScale)
        .Field("", 8); // style block
    bytes.PaddedText(button.firstText).PaddedText(button.secondText);
    return bytes.Bytes();
}

std::string CommandHeaderBytes(const Address& address, uint8_t commandModeFlag)
{
    ExpectedBytes bytes;
    PartHeader(bytes, address, commandModeFlag);
    return bytes.Bytes();
}

namespace
{
// not interpreted, stored type, count, flag value, then the padded comment
// The kind block's first byte, which the records do not read, is the length of the kind block and the
// comment: the screen document skips it to look at the action block of a stored type 51.
void KindBlockBytes(ExpectedBytes& bytes, const KindBlock& kind)
{
    // The comment is built on its own first because the block's leading byte counts its padded
    // size, which is known only after padding. The sum must fit in one byte, so the padded comment
    // may take at most 247 bytes.
    const std::string comment = ExpectedBytes().PaddedText(kind.comment).Bytes();
    bytes.U8(static_cast<uint8_t>(8 + comment.size()))
        .U8(kind.storedType)
        .I16(kind.count)
        .U32(kind.flagValue);
    bytes.Raw(comment);
}
} // namespace

std::string ActionTailBytes(const ActionTail& tail)
{
    ExpectedBytes bytes;
    KindBlockBytes(bytes, tail.kind);
    // The action block is 12 bytes, and the address and four option bytes bring it to 24.
    bytes.U8(tail.actionFlags).U8(0).U8(tail.keyMark).U8(0).I32(tail.code).U32(0); // action block
    AddressBytes(bytes, tail.bit);
    for (const uint8_t option : tail.option)
        bytes.U8(option);
    return bytes.Bytes();
}

// For stored type 70 the target comes after x and y, and for 71 it sits at offset 2 instead of 0.
// A type with no case ends after the comment.
std::string ScreenTailBytes(const ScreenTail& tail)
{
    ExpectedBytes bytes;
    KindBlockBytes(bytes, tail.kind);
    switch (tail.kind.storedType)
    {
    case 50:
        bytes.I16(tail.target).U16(0);
        break;
    case 70:
        bytes.I16(tail.x).I16(tail.y).I16(tail.target).I16(0);
        break;
    case 71:
        bytes.U16(0).I16(tail.target);
        break;
    default:
        break;
    }
    return bytes.Bytes();
}

std::string WordTailBytes(const WordTail& tail)
{
    ExpectedBytes bytes;
    // Written here and not through KindBlockBytes because the first byte is zero in this tail, not
    // a length.
    bytes.U8(0).U8(tail.kind.storedType).I16(tail.kind.count).U32(tail.kind.flagValue); // type block
    bytes.PaddedText(tail.kind.comment);
    switch (tail.kind.storedType)
    {
    case 51:
        bytes.U8(tail.typeByte).U8(0).U16(0).U32(tail.constant).U32(0); // value block
        AddressBytes(bytes, tail.target);
        bytes.U32(0);
        break;
    case 52:
        bytes.U8(0).U8(tail.copyMode).U16(0); // copy block
        AddressBytes(bytes, tail.source);
        AddressBytes(bytes, tail.target);
        break;
    case 56:
    case 57:
        // The flag is merged into the type byte: typeByte 1 with an address operand is stored as
        // 0x41, with a constant as 0x01.
        bytes
            .U8(static_cast<uint8_t>(tail.typeByte |
                                     (tail.operandIsAddress ? 0x40 : 0))) // bit 6: address operand
            .U8(0)
            .U8(tail.operation)
            .U8(0); // operation block
        AddressBytes(bytes, tail.source);
        // Both forms take 8 bytes, the constant being filled up with four zeros, so the target
        // stays at offset 20 of the block.
        if (tail.operandIsAddress)
            AddressBytes(bytes, tail.operandAddress);
        else
            bytes.U32(tail.constant).U32(0);
        AddressBytes(bytes, tail.target);
        break;
    default:
        break;
    }
    return bytes.Bytes();
}
} // namespace PartGoldens200
